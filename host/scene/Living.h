// For the scene's own sources: between its handles and the host's objects.
#pragma once

#include "object/Object.h"
#include "system/TevError.h"

namespace scene {

/// The host's own object behind a handle.
template <class T>
T& Living(const TevBaseUnknown_var& object) {
    auto* living = host::As<T>(object);
    if (!living || living->IsNull()) throw TevError("The drawing has no such object, or it is deleted");
    return *living;
}

/// Unambiguous for a class of many faces.
inline TevBaseUnknown_var Handle(TevComponent& component) { return &component; }

}  // namespace scene
