// The one gate through which a test makes the host fail.
#pragma once

#include "scene/Session.h"

namespace host {

/// The rule in force, set by scene::ScopedFaults; null while the host works as it should.
inline const scene::FaultRule* g_faultRule = nullptr;

/// Whether the calling operation is to fail. Every interface query and every operation that can report a
/// failure asks first, before it changes anything.
inline bool Refused(const char* operation = __builtin_FUNCTION()) {
    return g_faultRule && (*g_faultRule)(operation);
}

}  // namespace host
