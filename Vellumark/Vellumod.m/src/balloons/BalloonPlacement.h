// Where balloons go: on a frame around the view, each opposite a point of its instance's geometry.
#pragma once

#include <optional>
#include <vector>

#include "drafting/TevGenView.h"
#include "math/TevMath.h"

/// In the order of a clockwise walk from the bottom left corner.
enum class Side { Left, Top, Right, Bottom };

/// Where a leader ends, and the side of the frame that its balloon stands on.
struct AttachPoint {
    TevMathPoint2D point;
    Side side;
    TevIDrawItem_var drawItem;
};

struct BalloonPlace {
    std::size_t index;  ///< Of its attach point.
    TevMathPoint2D centre;
};

/// All lengths are in view coordinates.
class BalloonFrame {
public:
    /// A view that gives no box around its geometry leaves the frame where it was.
    void Surround(const TevBaseUnknown_var& view, const TevIHlrView_var& geometry);

    /// The side that most of the items are nearest to, and the item nearest to that side. Nothing when no item
    /// is a visible edge or point.
    std::optional<AttachPoint> ComputeAttachPoint(const TevListValTevIDrawItem_var& items) const;

    /// In clockwise order, each pushed on along its side as far as it takes to clear the one before.
    std::vector<BalloonPlace> OrderBalloonsAroundView(const std::vector<AttachPoint>& attachPoints) const;

private:
    double DistanceTo(Side side, TevMathPoint2D point) const;
    std::optional<Side> NearestSide(TevMathPoint2D point) const;
    TevMathPoint2D PointOn(Side side, double advance) const;

    TevDraftingBox2D box_;
    double spacing_ = 0;
    double tolerance_ = 0;
};
