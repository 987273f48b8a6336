// Finds a point that lies on a draw item, within its limits.
#include "balloons/DrawItemPoint.h"

#include <numeric>

#include "base/Checks.h"

namespace {

constexpr double kShortestPeriod = 1e-6;

TevMathPoint2D PointAt(const double coordinates[2]) { return {coordinates[0], coordinates[1]}; }

std::optional<TevMathPoint2D> Evaluate(const IDMCurve2D_var& curve, double parameter) {
    double point[2] = {};
    if (curve->EvalPoint(1, parameter, point) != S_OK) return std::nullopt;
    return PointAt(point);
}

/// Nothing when no single point of the curve is the nearest.
std::optional<TevMathPoint2D> Project(const IDMCurve2D_var& curve, const double point[2]) {
    double parameter = 0;
    int indicator = 0;
    if (FAILED(curve->ProjectPoint(1, point, nullptr, nullptr, &parameter, &indicator))) return std::nullopt;
    return indicator == 0 ? Evaluate(curve, parameter) : std::nullopt;
}

/// The range of an arc may run on into the next period, while a projection answers from the first.
bool IsInRangeOnePeriodOn(const IDMCurve2D_var& curve, double parameter, double first, double last) {
    double periodAndOffset[2] = {};
    if (FAILED(curve->GetPeriod(periodAndOffset))) return false;
    const auto [period, offset] = periodAndOffset;
    if (std::abs(period) <= kShortestPeriod) return false;
    const double remainder = std::fmod(parameter - offset, period);
    return first - offset - period <= remainder && remainder <= last - offset - period;
}

/// Whether the point lies on the curve, within its limits.
bool CheckPointOnCurve(const IDMCurve2D_var& curve, TevMathPoint2D point, double tolerance) {
    const double coordinates[2] = {point.GetX(), point.GetY()};
    double distance = 0;
    double parameter = 0;
    double first = 0;
    double last = 0;
    if (FAILED(curve->ProjectPoint(1, coordinates, nullptr, &distance, &parameter, nullptr))) return false;
    if (!(distance < tolerance) || FAILED(curve->GetParamRange(first, last))) return false;

    const auto start = Evaluate(curve, first);
    const auto end = Evaluate(curve, last);
    const auto projected = Evaluate(curve, parameter);
    TEV_REQUIRE_MESSAGE(start && end && projected, "IDMCurve wrong implementation", false);
    return projected->DistanceTo(*start) < tolerance || projected->DistanceTo(*end) < tolerance ||
           (first <= parameter && parameter <= last) || IsInRangeOnePeriodOn(curve, parameter, first, last);
}

/// The point over the middle of the chord; else the middle of the parameter range; else the start.
TevMathPoint2D MiddleOf(const IDMCurve2D_var& curve, double tolerance) {
    double start[2] = {};
    double end[2] = {};
    curve->GetEndPoints(start, end);
    const double chordMiddle[2] = {std::midpoint(start[0], end[0]), std::midpoint(start[1], end[1])};
    const auto projected = Project(curve, chordMiddle);
    if (projected && CheckPointOnCurve(curve, *projected, tolerance)) return *projected;

    double first = 0;
    double last = 0;
    if (FAILED(curve->GetParamRange(first, last))) return PointAt(start);
    return Evaluate(curve, std::midpoint(first, last)).value_or(PointAt(start));
}

}  // namespace

std::optional<TevMathPoint2D> GetDrawItemPoint(const TevIDrawItem_var& item, bool curvesPresent, double tolerance) {
    if (!item) return std::nullopt;
    const char kind = item->GetDrawKind();
    if (kind == TevIDrawItem::kHidden || kind == TevIDrawItem::kSectionHatching) return std::nullopt;
    if (const IDMCurve2D_var curve = item) return MiddleOf(curve, tolerance);

    const IDMPoint2D_var point = item;
    if (curvesPresent || !point) return std::nullopt;
    double coordinates[2] = {};
    point->GetCoords(coordinates);
    return PointAt(coordinates);
}
