// Views generated from a product. The stand-in has no geometry kernel, so it is told what each instance looks like:
//
//     const GeneratedView front(sheet.AddView("Front", {150, 150}, 0.5));
//     front.Show(gearbox.Occurrence({shaft}), Rectangle({-80, -10}, {80, 10}));
#pragma once

#include <variant>

#include "drafting/TevGenView.h"
#include "scene/Drawings.h"

namespace scene {

/// In view coordinates: millimetres of the product. On paper they are multiplied by the view's scale.
struct ViewPoint {
    double x = 0;
    double y = 0;
};

struct Segment {
    ViewPoint from;
    ViewPoint to;
};

/// Counter-clockwise, in degrees from the x axis; by default a whole circle.
struct Arc {
    ViewPoint centre;
    double radius;
    double from = 0;
    double to = 360;
};

struct Stroke {
    std::variant<Segment, Arc, ViewPoint> shape;
    char kind = TevIDrawItem::kVisible;
};
using Strokes = std::vector<Stroke>;

/// The closed outline through these corners.
TEV_HOST_API Strokes Polygon(const std::vector<ViewPoint>& corners);
inline Strokes Rectangle(ViewPoint a, ViewPoint b) { return Polygon({a, {b.x, a.y}, b, {a.x, b.y}}); }

struct ShownInstance {
    TevIDftLinkableObject_var link;
    Strokes strokes;
};

class TEV_HOST_API GeneratedView : public View {
public:
    /// Makes a view of a sheet a generated one, unless it is already.
    explicit GeneratedView(const View& view);

    /// Lists an instance last, or redraws one that is listed. Without strokes, others cover it entirely.
    void Show(const TevIDftLinkableObject_var& instance, Strokes strokes) const;
    /// Shows nothing any more. The balloons stay.
    void Clear() const;
};

/// What a view shows of the instances that still exist; nothing unless it is generated.
TEV_HOST_API std::vector<ShownInstance> ShownIn(const View& view);

/// The instance that a balloon follows and on whose geometry its leader is anchored; null unless both hold.
TEV_HOST_API TevIDftLinkableObject_var AnchorOf(const Balloon& balloon);

}  // namespace scene
