// Where logs and traces go.
#pragma once

#include "scene/Session.h"

namespace host {

/// The recorder in force; without one, logs and traces go to standard error.
inline scene::Diagnostics* g_diagnostics = nullptr;

}  // namespace host
