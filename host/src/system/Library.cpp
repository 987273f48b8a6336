// Shared libraries on Windows and on Linux.
#include "system/Library.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#include <link.h>
#endif

namespace host {

#ifdef _WIN32

// Loads shared libraries and finds the one that holds an address, once for Windows and once for
// systems with dlopen. Both functions identify a library alike, by module handle or by link map,
// so their results can be compared.
const void* OpenLibrary(const std::string& path, std::string& reason) {
    const HMODULE library = path.empty() ? GetModuleHandleA(nullptr) : LoadLibraryA(path.c_str());
    if (!library) reason = "system error " + std::to_string(GetLastError());
    return library;
}

const void* LibraryAt(const void* address) {
    HMODULE library = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       static_cast<const char*>(address), &library);
    return library;
}

#else

const void* OpenLibrary(const std::string& path, std::string& reason) {
    void* handle = dlopen(path.empty() ? nullptr : path.c_str(), RTLD_NOW);
    link_map* library = nullptr;
    // A failed dlopen skips dlinfo, and library then stays null, which tells the caller to read
    // the reason.
    if (!handle || dlinfo(handle, RTLD_DI_LINKMAP, &library) != 0) reason = dlerror();
    return library;
}

const void* LibraryAt(const void* address) {
    Dl_info symbol;
    void* library = nullptr;
    dladdr1(address, &symbol, &library, RTLD_DL_LINKMAP);
    return library;
}

#endif

}  // namespace host
