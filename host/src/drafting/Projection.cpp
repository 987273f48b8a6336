// The lines, circles and points of a generated view.
#include "drafting/Projection.h"

#include <cmath>
#include <numbers>

#include "drafting/Drawing.h"

namespace host {
namespace {

using scene::Arc;
using scene::Segment;
using scene::ViewPoint;

constexpr double kFullTurn = 360;
constexpr double kQuarterTurn = 90;
constexpr double kRadiansPerDegree = std::numbers::pi / 180;
// A length on paper; GetTolerance turns it into one of the view by dividing by the scale.
constexpr double kPaperTolerance = 0.001;
// Below this length a direction means nothing, and dividing by its square would blow up.
constexpr double kNullLength = 1e-9;

// A segment's parameter runs from 0 to 1; an arc's is its angle in degrees.

std::pair<double, double> RangeOf(const Segment&) { return {0, 1}; }
std::pair<double, double> RangeOf(const Arc& arc) { return {arc.from, arc.to}; }

// The parameter is not clamped, so values outside 0 to 1 give points on the line's extension.
ViewPoint Evaluate(const Segment& line, double t) {
    return {std::lerp(line.from.x, line.to.x, t), std::lerp(line.from.y, line.to.y, t)};
}

ViewPoint Evaluate(const Arc& arc, double degrees) {
    const double angle = degrees * kRadiansPerDegree;
    return {arc.centre.x + arc.radius * std::cos(angle), arc.centre.y + arc.radius * std::sin(angle)};
}

/// The parameter of the nearest point; nothing when all are as near.
std::optional<double> Project(const Segment& line, ViewPoint point) {
    const double dx = line.to.x - line.from.x;
    const double dy = line.to.y - line.from.y;
    if (std::hypot(dx, dy) < kNullLength) return std::nullopt;
    // The share of the line's length at which the point's foot falls, again unclamped. For a line
    // from (0, 0) to (10, 0) and the point (15, 3) it is 150 / 100 = 1.5.
    return ((point.x - line.from.x) * dx + (point.y - line.from.y) * dy) / (dx * dx + dy * dy);
}

std::optional<double> Project(const Arc& arc, ViewPoint point) {
    const double dx = point.x - arc.centre.x;
    const double dy = point.y - arc.centre.y;
    // Every point of a circle is equally far from its centre.
    if (std::hypot(dx, dy) < kNullLength) return std::nullopt;
    // std::atan2 answers between -180 and 180 degrees; the added turn and the remainder bring that
    // into 0 up to, but not including, 360. Straight below the centre, -90 becomes 270. The whole
    // circle is meant here, not just the arc's own range.
    return std::fmod(std::atan2(dy, dx) / kRadiansPerDegree + kFullTurn, kFullTurn);
}

void Store(ViewPoint point, double coordinates[2]) {
    coordinates[0] = point.x;
    coordinates[1] = point.y;
}

// One class serves both shapes by overloading: a further shape needs its own RangeOf, Evaluate and
// Project.
template <class Shape>
class Curve final : public Implements<DrawItem, IDMCurve2D> {
public:
    Curve(const TevIDftLinkableObject_var& instance, char kind, Shape shape)
        : Implements(instance, kind), shape_(shape) {}

    void GetEndPoints(double start[2], double end[2]) override {
        Store(Evaluate(shape_, RangeOf(shape_).first), start);
        Store(Evaluate(shape_, RangeOf(shape_).second), end);
    }

    HRESULT GetParamRange(double& first, double& last) override {
        if (Refused()) return E_FAIL;
        std::tie(first, last) = RangeOf(shape_);
        return S_OK;
    }

    HRESULT ProjectPoint(int count, const double point[2], double projection[2], double* distance,
                         double* parameter, int* indicator) override {
        // Only single points are handled, though the interface has room for a count.
        if (Refused() || count != 1) return E_FAIL;
        const std::optional<double> unique = Project(shape_, {point[0], point[1]});
        // Without a unique nearest point the start of the curve stands in and the indicator
        // becomes 1. The centre of an arc of radius 5 that starts at 0 degrees gives parameter 0
        // and distance 5.
        const double t = unique.value_or(RangeOf(shape_).first);
        const ViewPoint nearest = Evaluate(shape_, t);
        // Each result is optional, and a null pointer skips it.
        if (projection) Store(nearest, projection);
        if (distance) *distance = std::hypot(nearest.x - point[0], nearest.y - point[1]);
        if (parameter) *parameter = t;
        if (indicator) *indicator = unique ? 0 : 1;
        return S_OK;
    }

    HRESULT EvalPoint(int count, const double& parameter, double point[2]) override {
        if (Refused() || count != 1) return E_FAIL;
        Store(Evaluate(shape_, parameter), point);
        return S_OK;
    }

    HRESULT GetPeriod(double periodAndOffset[2]) override {
        if (Refused()) return E_FAIL;
        // An arc repeats after a full turn; 0 says that a segment does not repeat.
        periodAndOffset[0] = std::is_same_v<Shape, Arc> ? kFullTurn : 0;
        periodAndOffset[1] = 0;
        return S_OK;
    }

private:
    Shape shape_;
};

class Dot final : public Implements<DrawItem, IDMPoint2D> {
public:
    Dot(const TevIDftLinkableObject_var& instance, char kind, ViewPoint point)
        : Implements(instance, kind), point_(point) {}

    void GetCoords(double point[2]) override { Store(point_, point); }

private:
    ViewPoint point_;
};

template <class Shape>
using ItemOf = std::conditional_t<std::is_same_v<Shape, ViewPoint>, Dot, Curve<Shape>>;

/// A box that grows around the shapes that it is given.
struct Bounds {
    // Empty until the first point arrives, so that "nothing shown" differs from a box of no size.
    std::optional<TevDraftingBox2D> box;

    void operator()(ViewPoint point) {
        const auto [x, y] = point;
        // The first point is its own box. Starting from zeros instead would always pull the view's
        // origin in.
        if (!box) box = {x, y, x, y};
        box = {std::min(box->xmin, x), std::min(box->ymin, y), std::max(box->xmax, x), std::max(box->ymax, y)};
    }
    void operator()(const Segment& line) {
        (*this)(line.from);
        (*this)(line.to);
    }
    void operator()(const Arc& arc) {
        (*this)(Segment{Evaluate(arc, arc.from), Evaluate(arc, arc.to)});
        // An arc reaches furthest either at its ends or at a multiple of 90 degrees, so only those
        // are tried. From 30 to 200 degrees the loop starts at ceil(30 / 90) = 1, takes 90 and
        // 180, and stops at 270.
        for (auto quarter = std::lround(std::ceil(arc.from / kQuarterTurn));; ++quarter) {
            const double angle = static_cast<double>(quarter) * kQuarterTurn;
            if (angle >= arc.to) break;
            (*this)(Evaluate(arc, angle));
        }
    }
};

}  // namespace

void Projection::Show(const TevIDftLinkableObject_var& instance, scene::Strokes strokes) {
    // emplace leaves a known instance's position alone, and size() is the index that a new entry
    // is about to get. Showing an instance again thus replaces its strokes but keeps its place in
    // the order.
    const auto [position, isNew] = positions_.emplace(instance.Identity(), shown_.size());
    if (isNew) shown_.push_back({instance, {}});
    shown_[position->second].strokes = std::move(strokes);
}

// Both go together, because positions_ holds indices into shown_.
void Projection::Clear() {
    shown_.clear();
    positions_.clear();
}

std::optional<TevDraftingBox2D> Projection::GetGeometryBox() {
    if (Refused()) return std::nullopt;
    Bounds bounds;
    for (const auto& [link, strokes] : shown_) {
        if (link->IsNull()) continue;
        // The visitor is passed as an lvalue, so one box grows over all strokes.
        for (const scene::Stroke& stroke : strokes) std::visit(bounds, stroke.shape);
    }
    return bounds.box;
}

HRESULT Projection::GetInstances(TevListValTevIDftLinkableObject_var& instances) {
    // Emptied even when the call is then refused, so no old entries survive.
    instances.RemoveAll();
    if (Refused()) return E_FAIL;
    for (const scene::ShownInstance& instance : shown_) {
        if (!instance.link->IsNull()) instances.Append(instance.link);
    }
    return S_OK;
}

// Items are made afresh on each call and hold their own copy of the shape, so a later Show or
// Clear does not change those already given out. An instance that was never shown gives an empty
// list.
TevListValTevIDrawItem_var Projection::GetDrawItems(int, const TevIDftLinkableObject_var& instance) {
    TevListValTevIDrawItem_var items;
    const auto position = positions_.find(instance.Identity());
    if (position == positions_.end()) return items;
    for (const scene::Stroke& stroke : shown_[position->second].strokes) {
        const auto makeItem = [&]<class Shape>(const Shape& shape) {
            return Face<TevIDrawItem>(Make<ItemOf<Shape>>(instance, stroke.kind, shape).get());
        };
        items.Append(std::visit(makeItem, stroke.shape));
    }
    return items;
}

HRESULT Projection::GetPresentationContext(TevIAnn2DPresentationContext_var& context) {
    context = Face<TevIAnn2DPresentationContext>(Refused() ? nullptr : this);
    return context ? S_OK : E_FAIL;
}

}  // namespace host

TevDibTolerances::TevDibTolerances(const TevBaseUnknown_var& view) {
    const auto* model = host::As<host::View>(view);
    // Anything but a sheet's View, such as a 3D-annotation view or null, counts as drawn at scale
    // 1.
    scale_ = model ? model->Scale() : 1;
}

// At scale 0.5 the tolerance doubles to 0.002, which is again 0.001 once drawn on paper.
double TevDibTolerances::GetTolerance(int) const { return host::kPaperTolerance / scale_; }
