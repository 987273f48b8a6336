// What the rest of the host asks of the dictionary.
#pragma once

#include <vector>

#include "object/TevDictionary.h"

namespace host {

IID IidOfInterface(const char* name);

/// The module records of all libraries in the process.
const std::vector<TevOMModule*>& Modules();

/// A line for each thing registered, in order: "Interface", "Class: Interface, kind 4, on Type" or "new Class".
const std::vector<std::string>& Registrations();

}  // namespace host
