// The outlines of the gearbox's parts, in millimetres. The output shaft runs along the x axis.
#include "GearboxSection.h"

#include <algorithm>
#include <map>

namespace {

using scene::Rectangle;
using scene::Strokes;
using scene::ViewPoint;

// The centre distance of the gears: with module 2, the pitch radii of 20 and 60 teeth are 20 and
// 60.
constexpr double kPinionAxis = 80;
// Measured along y; at 45 degrees the lines lie 6 / sqrt(2), about 4.2, apart.
constexpr double kHatchPitch = 6;

/// Neighbouring parts are hatched in opposite directions.
enum Hatching { kRising = 1, kFalling = -1 };

Strokes operator+(Strokes a, const Strokes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

/// The outline of a cut face, hatched at 45 degrees.
Strokes Cut(const std::vector<ViewPoint>& corners, Hatching hatching) {
    // The enumerators are used as numbers: 1 rises to the right and -1 falls.
    const double slope = hatching;
    // The height at which the hatch line through a point meets x = 0. It is the same for all
    // points of one line, so a line is known by this number alone.
    const auto level = [slope](ViewPoint point) { return point.y - slope * point.x; };
    const auto [lowest, highest] = std::ranges::minmax(corners, {}, level);

    Strokes strokes = scene::Polygon(corners);
    // Lines start half a pitch above the lowest corner. The cover runs from level 50 to 224, which
    // gives 29 lines at 53, 59 and so on to 221. A last line that lands above the highest corner
    // crosses nothing.
    for (int line = 0; level(lowest) + line * kHatchPitch < level(highest); ++line) {
        const double height = level(lowest) + (line + 0.5) * kHatchPitch;
        std::vector<ViewPoint> crossings;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const ViewPoint a = corners[i], b = corners[(i + 1) % corners.size()];
            // A corner exactly on the line counts as not below it for both its edges, so a closed
            // outline is crossed an even number of times. Edges parallel to the hatching are
            // skipped too, which keeps the divisor below from being zero.
            if ((level(a) < height) == (level(b) < height)) continue;
            const double share = (height - level(a)) / (level(b) - level(a));
            crossings.push_back({a.x + share * (b.x - a.x), a.y + share * (b.y - a.y)});
        }
        std::ranges::sort(crossings, {}, &ViewPoint::x);
        // In order of x the line enters and leaves the face by turns, so each pair bounds a
        // stretch inside. This also holds for faces with recesses, like those of the housing.
        for (std::size_t i = 1; i < crossings.size(); i += 2) {
            strokes.push_back({scene::Segment{crossings[i - 1], crossings[i]}, TevIDrawItem::kSectionHatching});
        }
    }
    return strokes;
}

/// Mirrors where a factor is -1, and then lifts.
std::vector<ViewPoint> Placed(std::vector<ViewPoint> corners, double xFactor, double yFactor, double lift = 0) {
    for (ViewPoint& corner : corners) corner = {corner.x * xFactor, corner.y * yFactor + lift};
    return corners;
}

/// Both cut faces of a ring around a horizontal axis.
Strokes Ring(const std::vector<ViewPoint>& upperFace, double side, double axis, Hatching hatching) {
    // The face is given relative to the axis and mirrored before it is lifted. On the axis at 80,
    // a corner at height 21 lands at 101 and at 59.
    return Cut(Placed(upperFace, side, 1, axis), hatching) + Cut(Placed(upperFace, side, -1, axis), hatching);
}

/// A shaft is not cut. It starts at `x`; each step is given by its end and its radius.
Strokes Shaft(double axis, double x, const std::vector<ViewPoint>& steps) {
    Strokes strokes;
    // Each step begins where the last one ended, so the ends must rise from `x`. The first step of
    // the pinion shaft spans x from -125 to -80 and y from 70 to 90.
    for (const auto [end, radius] : steps) {
        strokes = strokes + Rectangle({x, axis - radius}, {end, axis + radius});
        x = end;
    }
    return strokes;
}

Strokes Housing() {
    const std::vector<ViewPoint> faces[] = {{{6, -70},
                                             {35, -70},
                                             {35, -26},
                                             {60, -26},
                                             {60, -84},
                                             {92, -84},
                                             {92, -96},
                                             {42, -96},
                                             {42, -82},
                                             {6, -82}},
                                            {{35, 26}, {60, 26}, {60, 54}, {35, 54}},
                                            {{35, 106}, {60, 106}, {60, 122}, {82, 122}, {82, 132}, {35, 132}}};
    Strokes strokes;
    // Only the right half is listed. The left one is mirrored before it is hatched, so that both
    // halves of the same part are hatched in one direction.
    for (const auto& face : faces) strokes = strokes + Cut(face, kRising) + Cut(Placed(face, -1, 1), kRising);
    return strokes;
}

Strokes GearWheel() {
    const std::vector<ViewPoint> face = {{-22, 16},  {22, 16},    {22, 27},  {6, 30},  {6, 47},  {15, 49},
                                         {15, 57.5}, {-15, 57.5}, {-15, 49}, {-6, 47}, {-6, 30}, {-22, 27}};
    // The rim is cut up to radius 57.5 and the tooth beyond it is left unhatched. It is drawn only
    // below the axis; above it the pinion reaches down to 80 - 22 = 58.
    return Ring(face, 1, 0, kFalling) + Rectangle({-15, -57.5}, {15, -62});
}

/// Where one of the four bearing units sits. The input shaft leaves on the left, the output shaft on the right.
struct Seat {
    // 1 for the right and -1 for the left; it multiplies the x coordinates.
    double side;
    double axis;
    // Whether the shaft passes through the cap, which then needs a bore.
    bool open;
};
// Bearings and caps take their seat by instance index and screws by index / 4, so the order pairs
// them up. The four entries match the four bearing units of the gearbox.
constexpr Seat kSeats[] = {{1, 0, true}, {-1, kPinionAxis, true}, {-1, 0, false}, {1, kPinionAxis, false}};

Strokes Bearing(const Seat& seat) {
    Strokes strokes;
    for (const double half : {1, -1}) {
        strokes =
            strokes + Rectangle({38 * seat.side, seat.axis + 12.5 * half}, {53 * seat.side, seat.axis + 26 * half});
        // The ball sits in the middle of its section: 45.5 is halfway between 38 and 53, and 19.25
        // halfway between 12.5 and 26.
        strokes.push_back({scene::Arc{{45.5 * seat.side, seat.axis + 19.25 * half}, 4.2}});
    }
    return strokes;
}

Strokes BearingCap(const Seat& seat) {
    std::vector<ViewPoint> face = {{60, 21}, {53, 21}, {53, 26}, {60, 26}, {60, 38}, {68, 38}};
    if (seat.open) {
        face.insert(face.end(), {{68, 12.5}, {60, 12.5}});
        return Ring(face, seat.side, seat.axis, kFalling);
    }
    const std::vector<ViewPoint> lowerHalf = Placed(face, 1, -1);
    // A closed cap is a single face across the axis. The mirrored half is appended backwards, so
    // that the outline runs on from (68, 38) to (68, -38) and back to the start; in forward order
    // it would cross itself.
    face.insert(face.end(), lowerHalf.rbegin(), lowerHalf.rend());
    return Cut(Placed(face, seat.side, 1, seat.axis), kFalling);
}

/// Of each cap's four screws, two lie in front of the cutting plane.
Strokes CapScrew(int index) {
    // Screw 5 belongs to seat 1 and is drawn at 80 - 31 = 49, while screw 6 of the same seat has
    // no outline.
    const Seat& seat = kSeats[index / 4];
    const double y = seat.axis + (index % 2 == 0 ? 31 : -31);
    return index % 4 < 2 ? Rectangle({68 * seat.side, y - 5}, {74 * seat.side, y + 5}) : Strokes();
}

/// The first pair hides the others.
Strokes CoverScrew(int index) {
    const double x = index == 0 ? -71 : 71;
    return index < 2 ? Rectangle({x - 6.5, 142}, {x + 6.5, 150}) : Strokes();
}

/// `index` counts the instances of one part.
Strokes OutlineOf(const std::string& part, int index) {
    if (part == "Housing") return Housing();
    if (part == "Cover") return Cut({{-82, 132}, {82, 132}, {82, 142}, {-82, 142}}, kFalling);
    if (part == "Pinion shaft") {
        return Shaft(kPinionAxis, -125, {{-80, 10}, {-38, 12.5}, {-18, 16}, {18, 22}, {38, 16}, {55, 12.5}});
    }
    if (part == "Output shaft") return Shaft(0, -55, {{-38, 12.5}, {-22, 19}, {38, 16}, {80, 12.5}, {130, 11}});
    if (part == "Gear wheel") return GearWheel();
    if (part == "Ball bearing 6205") return Bearing(kSeats[index]);
    if (part == "Bearing cap") return BearingCap(kSeats[index]);
    if (part == "Cap screw M6x16") return CapScrew(index);
    // Matched by its beginning, so an M8 screw of another length keeps its outline.
    if (part.starts_with("Cap screw M8")) return CoverScrew(index);
    if (part == "Breather") return Rectangle({-34, 142}, {-16, 148}) + Rectangle({-31, 148}, {-19, 162});
    if (part == "Drain plug") return Rectangle({-6, -82}, {6, -70}) + Rectangle({-10, -90}, {10, -82});
    if (part == "Oil sight glass") return Rectangle({-60, -68}, {-70, -44}) + Rectangle({-70, -64}, {-76, -48});
    // A part without an outline here is still shown in the view, just without strokes.
    return {};
}

}  // namespace

void DrawSection(const scene::GeneratedView& view, const scene::Product& gearbox) {
    view.Clear();
    // Counts the instances met so far by part name; a new name starts at index 0.
    std::map<std::string, int> drawn;
    // The order of the leaves matters: the four screws of a bearing unit have to follow one
    // another for `CapScrew` to find their seat.
    for (const TevIDftLinkableObject_var& instance : gearbox.Leaves()) {
        TevBaseUnknown_var reference;
        instance->GetLinkedProduct(0)->QueryReference(reference, IID_TevIAlias);
        const std::string part = TevIAlias_var(reference)->GetAlias().Bytes();
        view.Show(instance, OutlineOf(part, drawn[part]++));
    }
}
