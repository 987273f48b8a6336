# Installs both libraries, their public headers and the CMake package Vellumark, with the targets
# Vellumark::Vellumod, Vellumark::TevHost and Vellumark::TevScene.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(headers ${CMAKE_INSTALL_INCLUDEDIR}/Vellumark)
set(package ${CMAKE_INSTALL_LIBDIR}/cmake/Vellumark)

set_target_properties(Vellumod PROPERTIES INSTALL_RPATH $ORIGIN)
install(TARGETS Vellumod EXPORT Vellumark INCLUDES DESTINATION ${headers}/Interfaces)
install(TARGETS TevHost EXPORT Vellumark INCLUDES DESTINATION ${headers}/host/include)
install(TARGETS TevScene EXPORT Vellumark INCLUDES DESTINATION ${headers}/host)
install(DIRECTORY Vellumark/Interfaces DESTINATION ${headers})
install(DIRECTORY host/include host/scene DESTINATION ${headers}/host FILES_MATCHING PATTERN *.h)

install(EXPORT Vellumark NAMESPACE Vellumark:: FILE VellumarkConfig.cmake DESTINATION ${package})
write_basic_package_version_file(VellumarkConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/VellumarkConfigVersion.cmake DESTINATION ${package})
