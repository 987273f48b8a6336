// The running host.
#include "scene/Session.h"

#include "object/Dictionary.h"
#include "object/Object.h"
#include "system/Diagnostics.h"
#include "system/Library.h"
#include "system/TevError.h"

namespace scene {

const TevOMModule& LoadPlugin(const std::string& path) {
    std::string reason;
    const void* library = host::OpenLibrary(path, reason);
    if (!library) throw TevError("Cannot load the plug-in " + path + ": " + reason);

    for (const TevOMModule* module : host::Modules()) {
        // Modules of other libraries may be listed too; the library's handle tells which one
        // belongs to this path.
        if (host::LibraryAt(module) != library) continue;
        const TevOMModuleInfo& table = module->GetInfo();
        // The slot at first is passed over: a table of four slots calls three functions. A table
        // must therefore hold at least that one slot.
        std::for_each(table.first + 1, table.last, [](TevRegistrationFunction entry) { entry(); });
        return *module;
    }
    throw TevError((path.empty() ? "The program itself" : "The library " + path) +
                   " is no plug-in: it has no module record");
}

std::vector<std::string> Registrations() { return host::Registrations(); }

TevBaseUnknown_var BareObject(const char* lateType) {
    return host::Make<host::Object>(host::LateType(lateType)).get();
}

int LiveComponents() { return host::g_liveComponents; }

Diagnostics::Diagnostics() : previous_(std::exchange(host::g_diagnostics, this)) {}
Diagnostics::~Diagnostics() { host::g_diagnostics = previous_; }

// The host gets the address of the member, not of the parameter, so the rule lives as long as the
// scope. rule_ is declared before previous_ and is thus filled before the host can see it.
ScopedFaults::ScopedFaults(FaultRule rule)
    : rule_(std::move(rule)), previous_(std::exchange(host::g_faultRule, &rule_)) {}
ScopedFaults::~ScopedFaults() { host::g_faultRule = previous_; }

}  // namespace scene
