// Shared libraries. Apart from the rest, because the Windows headers define names that the host has too.
#pragma once

#include <string>

namespace host {

/// Loads a library for good; the empty path is the program itself. Null, with the reason, on failure.
const void* OpenLibrary(const std::string& path, std::string& reason);

/// The library that holds an address, as OpenLibrary identifies it.
const void* LibraryAt(const void* address);

}  // namespace host
