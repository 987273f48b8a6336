// The point of one draw item at which a leader can end.
#pragma once

#include <optional>

#include "drafting/TevGenView.h"
#include "math/TevMath.h"

/// About the middle of a curve. Nothing for what is hidden or hatching, nor for an isolated point of an instance
/// that has curves. `tolerance` is the distance under which a point lies on a curve.
std::optional<TevMathPoint2D> GetDrawItemPoint(const TevIDrawItem_var& item, bool curvesPresent, double tolerance);
