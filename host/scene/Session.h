// The running host, as a program that drives it sees it: plug-ins, logs, faults and leaks.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "object/TevDictionary.h"

namespace scene {

/// Loads a plug-in and calls every entry of its registration table. Loading it again changes nothing. The
/// empty path stands for the program itself, which is a plug-in only where the plug-in's objects are linked
/// into the program's own file: a plug-in's shared library is loaded by its path, also when the program links
/// it. Raises a TevError that names the file, or the program, when it cannot be loaded or has no module record.
TEV_HOST_API const TevOMModule& LoadPlugin(const std::string& path);

/// What the plug-ins have registered, in order: "Interface", "Class: Interface, kind 4, on Type" or "new Class".
TEV_HOST_API std::vector<std::string> Registrations();

/// A component of a late type that has no face but those that plug-ins give it.
TEV_HOST_API TevBaseUnknown_var BareObject(const char* lateType);

/// How many components exist. What a piece of work leaves of them is a leak.
TEV_HOST_API int LiveComponents();

/// While it exists, logs and traces are collected here and not written to standard error.
class TEV_HOST_API Diagnostics {
public:
    Diagnostics();
    ~Diagnostics();
    Diagnostics(const Diagnostics&) = delete;
    Diagnostics& operator=(const Diagnostics&) = delete;

    bool developmentStage = false;
    std::string activeTrace;  ///< The name of the traces that are switched on.

    std::vector<std::string> errors;
    std::vector<std::string> abends;
    std::string traces;

private:
    Diagnostics* previous_;
};

/// Asked before each interface query ("QueryInterface") and each host operation that can fail (by its name;
/// all writes of an attribute value are "SetAttribute"). True refuses the call; it may also raise a TevError.
using FaultRule = std::function<bool(std::string_view operation)>;

/// While it exists, the host fails as the rule says.
class TEV_HOST_API ScopedFaults {
public:
    explicit ScopedFaults(FaultRule rule);
    ~ScopedFaults();
    ScopedFaults(const ScopedFaults&) = delete;
    ScopedFaults& operator=(const ScopedFaults&) = delete;

private:
    FaultRule rule_;
    const FaultRule* previous_;
};

/// The rule that refuses every call of one operation.
inline FaultRule Refusing(std::string name) {
    return [name = std::move(name)](std::string_view operation) { return operation == name; };
}

}  // namespace scene
