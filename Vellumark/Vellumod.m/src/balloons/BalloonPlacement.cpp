// Chooses a side of the frame for each instance, and spaces the balloons along the sides.
#include "balloons/BalloonPlacement.h"

#include <array>
#include <limits>

#include "balloons/DrawItemPoint.h"

namespace {

// In millimetres of paper.
constexpr double kMargin = 50;
// Between the centres of neighbouring balloons on one side.
constexpr double kSpacing = 20;

// Matches the declaration order of Side, whose values also index the tallies in
// ComputeAttachPoint.
constexpr std::array kSides = {Side::Left, Side::Top, Side::Right, Side::Bottom};

double ScaleOf(const TevIAnnEltInContext_var& view) {
    TevIAnn2DPresentationContext_var context;
    double scale[2] = {1, 1};
    if (view && SUCCEEDED(view->GetPresentationContext(context)) && context) context->GetScale(scale);
    // Surround divides by the scale, so zero and negative values give way to 1.
    return scale[0] > 0 ? scale[0] : 1;
}

// Clockwise from the bottom left, the walk goes up the left side and rightwards along the top,
// then down the right side and leftwards along the bottom, where coordinates fall.
bool IsWalkedBackwards(Side side) { return side == Side::Right || side == Side::Bottom; }

/// The coordinate along the point's side, growing in the direction of the walk.
double AdvanceOf(const AttachPoint& attach) {
    const bool upright = attach.side == Side::Left || attach.side == Side::Right;
    const double coordinate = upright ? attach.point.GetY() : attach.point.GetX();
    // On the right side, points at y = 30 and y = 80 become -30 and -80, so the upper one sorts
    // first.
    return IsWalkedBackwards(attach.side) ? -coordinate : coordinate;
}

/// The indexes of the points on one side, in the order of the walk.
std::vector<std::size_t> WalkAlong(Side side, const std::vector<AttachPoint>& attachPoints) {
    std::vector<std::size_t> order;
    for (std::size_t index = 0; index < attachPoints.size(); ++index) {
        if (attachPoints[index].side == side) order.push_back(index);
    }
    // Points that are level with each other are met in reverse too.
    if (IsWalkedBackwards(side)) std::ranges::reverse(order);
    // The sort has to be stable to keep level points in the order prepared above.
    std::ranges::stable_sort(order, {}, [&](std::size_t index) { return AdvanceOf(attachPoints[index]); });
    return order;
}

}  // namespace

void BalloonFrame::Surround(const TevBaseUnknown_var& view, const TevIHlrView_var& geometry) {
    const double scale = ScaleOf(geometry);
    // Paper lengths become view lengths: at a scale of 0.5, a spacing of 20 mm is 40 units in the
    // view. Spacing and tolerance are renewed even when the view gives no box.
    spacing_ = kSpacing / scale;
    tolerance_ = TevDibTolerances(view).GetTolerance(TevDibTolerances::kOnCurve);
    if (const auto box = geometry->GetGeometryBox()) {
        const double margin = kMargin / scale;
        box_ = {box->xmin - margin, box->ymin - margin, box->xmax + margin, box->ymax + margin};
    }
}

std::optional<AttachPoint> BalloonFrame::ComputeAttachPoint(const TevListValTevIDrawItem_var& items) const {
    struct Tally {
        int count = 0;
        std::optional<AttachPoint> nearest;
    };
    std::array<Tally, kSides.size()> tallies;
    const auto tallyOf = [&tallies](Side side) -> Tally& { return tallies[static_cast<std::size_t>(side)]; };

    // Settled over all items beforehand, since the point taken from each one depends on whether
    // there is a curve among them.
    const bool curvesPresent = std::ranges::any_of(items, [](const auto& item) { return !!IDMCurve2D_var(item); });
    for (const TevIDrawItem_var& item : items) {
        const auto point = GetDrawItemPoint(item, curvesPresent, tolerance_);
        const auto side = point ? NearestSide(*point) : std::nullopt;
        if (!side) continue;
        auto& [count, nearest] = tallyOf(*side);
        ++count;
        // Of items equally near to the side, the first one stays.
        if (!nearest || DistanceTo(*side, *point) < DistanceTo(*side, nearest->point))
            nearest = {*point, *side, item};
    }

    // Of sides with equal counts, the earlier one here wins.
    Side chosen = Side::Top;
    for (const Side side : {Side::Left, Side::Bottom, Side::Right}) {
        // With counts of 1 at the top, 2 left, 3 at the bottom and 3 right, Left replaces Top,
        // Bottom replaces Left, and Right does not replace Bottom. If nothing was counted, Top
        // stays with no nearest item, and the answer is empty.
        if (tallyOf(side).count > tallyOf(chosen).count) chosen = side;
    }
    return tallyOf(chosen).nearest;
}

std::vector<BalloonPlace> BalloonFrame::OrderBalloonsAroundView(
    const std::vector<AttachPoint>& attachPoints) const {
    std::vector<BalloonPlace> places;
    for (const Side side : kSides) {
        // Each side starts afresh, so its first balloon stands exactly opposite its point.
        double firstFree = -std::numeric_limits<double>::infinity();
        for (const std::size_t index : WalkAlong(side, attachPoints)) {
            // With a spacing of 20, points at 0, 5 and 50 put balloons at 0, 20 and 50: the second
            // is pushed on, and the third is already clear.
            const double advance = std::max(AdvanceOf(attachPoints[index]), firstFree);
            places.push_back({index, PointOn(side, advance)});
            firstFree = advance + spacing_;
        }
    }
    return places;
}

// The distance is negative beyond the side, so a point outside the frame counts as nearest to the
// side that it lies furthest beyond.
double BalloonFrame::DistanceTo(Side side, TevMathPoint2D point) const {
    if (side == Side::Left) return point.GetX() - box_.xmin;
    if (side == Side::Top) return box_.ymax - point.GetY();
    if (side == Side::Right) return box_.xmax - point.GetX();
    return point.GetY() - box_.ymin;
}

std::optional<Side> BalloonFrame::NearestSide(TevMathPoint2D point) const {
    // Comparisons with NaN are false, so the minimum below would still name a side for such a
    // point.
    if (std::isnan(point.GetX()) || std::isnan(point.GetY())) return std::nullopt;
    // Of sides that are equally near, the earlier one here wins.
    return std::ranges::min(std::array{Side::Top, Side::Bottom, Side::Left, Side::Right}, {},
                            [&](Side side) { return DistanceTo(side, point); });
}

// Undoes the sign change of AdvanceOf: an advance of -80 on the right side is y = 80 again.
TevMathPoint2D BalloonFrame::PointOn(Side side, double advance) const {
    if (side == Side::Left) return {box_.xmin, advance};
    if (side == Side::Top) return {advance, box_.ymax};
    if (side == Side::Right) return {box_.xmax, -advance};
    return {-advance, box_.ymin};
}
