// Draws a sheet from what the host's objects hold. All lengths are millimetres of paper.
#include "SheetSvg.h"

#include <cmath>
#include <fstream>
#include <numbers>
#include <numeric>

#include "scene/GeneratedViews.h"

namespace {

using scene::PaperPoint;

constexpr double kFrameLine = 0.7;
constexpr double kThickLine = 0.5;
constexpr double kOutline = 0.35;
constexpr double kThinLine = 0.25;
constexpr double kHatchLine = 0.13;

constexpr double kMargin = 10;
constexpr double kBindingMargin = 20;
constexpr double kZoneBand = 5;
// The length aimed at; the real one is adjusted so that whole zones fill the frame.
constexpr double kZoneLength = 50;
constexpr double kZoneTextHeight = 3;

constexpr double kCellPadding = 2;
constexpr double kNarrowColumn = 20;  ///< Up to this width, a column's texts are centred.

constexpr double kBalloonRadius = 5;
constexpr double kBalloonTextHeight = 5;
constexpr double kDotRadius = 0.8;
constexpr double kCaptionDrop = 15;

PaperPoint operator+(PaperPoint a, PaperPoint b) { return {a.x + b.x, a.y + b.y}; }

// One pass over the input, so the ampersands it writes are not escaped again. Quotes can stay,
// because the result goes between tags and not into an attribute.
std::string Escaped(const std::string& text) {
    std::string escaped;
    for (const char letter : text) {
        switch (letter) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            default: escaped += letter;
        }
    }
    return escaped;
}

/// An SVG document in the sheet's coordinates, whose y runs upwards.
class Canvas {
public:
    enum class Align { Left, Centre };

    // The view box has the sheet's size in millimetres, so one SVG unit is one millimetre and
    // coordinates need no scaling.
    Canvas(std::ostream& out, scene::PaperSize size) : out_(out), height_(size.height) {
        out_ << "<svg xmlns='http://www.w3.org/2000/svg' width='" << size.width << "mm' height='" << size.height
             << "mm' viewBox='0 0 " << size.width << ' ' << size.height
             << "' font-family='sans-serif' stroke-linecap='square'>\n"
             << "<rect width='100%' height='100%' fill='white'/>\n";
    }
    // The document is complete only once the canvas is gone, so the stream must outlive it and be
    // checked afterwards.
    ~Canvas() { out_ << "</svg>\n"; }
    // A copy would write a second closing tag.
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void Line(PaperPoint from, PaperPoint to, double thickness) {
        out_ << "<path d='M" << from.x << ' ' << Down(from.y) << 'L' << to.x << ' ' << Down(to.y) << "'";
        EndOutline(thickness);
    }

    void Box(PaperPoint topLeft, PaperPoint bottomRight, double thickness) {
        // As a path, the box may be given by any two opposite corners; a rect element would need a
        // positive width and height.
        out_ << "<path d='M" << topLeft.x << ' ' << Down(topLeft.y) << 'H' << bottomRight.x << 'V'
             << Down(bottomRight.y) << 'H' << topLeft.x << "Z'";
        EndOutline(thickness);
    }

    void Circle(PaperPoint centre, double radius, double thickness, const char* fill) {
        out_ << "<circle cx='" << centre.x << "' cy='" << Down(centre.y) << "' r='" << radius << "'";
        EndOutline(thickness, fill);
    }

    /// Counter-clockwise, in degrees. In two halves, since SVG cannot close a circle in one arc.
    void Arc(PaperPoint centre, double radius, double from, double to, double thickness) {
        out_ << "<path d='";
        // A full circle from 0 to 360 goes through 0, 180 and 360. The first point moves the pen
        // and the others each draw a half.
        for (const double degrees : {from, std::midpoint(from, to), to}) {
            const double angle = degrees * std::numbers::pi / 180;
            if (degrees == from) {
                out_ << 'M';
            } else {
                // The zeros are the rotation, the large-arc flag and the sweep flag. No half
                // exceeds 180 degrees, so the small arc is right, and sweep 0 runs
                // counter-clockwise on the page.
                out_ << 'A' << radius << ' ' << radius << " 0 0 0 ";
            }
            out_ << centre.x + radius * std::cos(angle) << ' ' << Down(centre.y + radius * std::sin(angle));
        }
        out_ << "'";
        EndOutline(thickness);
    }

    /// `at` is level with the middle of the capitals.
    void Text(PaperPoint at, const std::string& text, double height, Align align = Align::Centre) {
        constexpr double kHalfCapital = 0.36;
        if (text.empty()) return;
        // SVG places text by its baseline, so it is lowered by about half a capital: 1.8 mm for a
        // height of 5. The shift is added after the flip, where y runs downwards.
        out_ << "<text x='" << at.x << "' y='" << Down(at.y) + height * kHalfCapital << "' font-size='" << height
             << (align == Align::Centre ? "' text-anchor='middle'>" : "'>") << Escaped(text) << "</text>\n";
    }

private:
    // SVG's y runs down from the top edge: on a sheet 297 high, 287 becomes 10.
    double Down(double y) const { return height_ - y; }
    // Finishes an element whose tag the caller left open. The default fill is spelled out because
    // SVG would otherwise fill the shape black.
    void EndOutline(double thickness, const char* fill = "none") {
        out_ << " fill='" << fill << "' stroke='black' stroke-width='" << thickness << "'/>\n";
    }

    std::ostream& out_;
    double height_;
};

/// The frame, in a band of zones that are numbered from the left and lettered from the top.
void DrawFrame(Canvas& canvas, scene::PaperSize size) {
    const double left = kBindingMargin, right = size.width - kMargin, top = size.height - kMargin, bottom = kMargin;
    canvas.Box({left, top}, {right, bottom}, kFrameLine);
    canvas.Box({left - kZoneBand, top + kZoneBand}, {right + kZoneBand, bottom - kZoneBand}, kThinLine);

    // An A3 frame is 390 wide, and 390 / 50 = 7.8 rounds to 8 zones of 48.75. Its height of 277
    // gives 6 rows in the same way.
    const int columns = static_cast<int>(std::lround((right - left) / kZoneLength));
    for (int zone = 0; zone < columns; ++zone) {
        const double width = (right - left) / columns, x = left + zone * width;
        for (const double y : {top, bottom - kZoneBand}) {
            // The first zone needs no line, since the frame's corner already bounds it.
            if (zone > 0) canvas.Line({x, y}, {x, y + kZoneBand}, kThinLine);
            canvas.Text({x + width / 2, y + kZoneBand / 2}, std::to_string(zone + 1), kZoneTextHeight);
        }
    }

    const int rows = static_cast<int>(std::lround((top - bottom) / kZoneLength));
    for (int zone = 0; zone < rows; ++zone) {
        const double height = (top - bottom) / rows, y = top - zone * height;
        for (const double x : {left - kZoneBand, right}) {
            if (zone > 0) canvas.Line({x, y}, {x + kZoneBand, y}, kThinLine);
            // The braces make a string of one letter. The letters follow the character codes from
            // A, so they last for 26 rows.
            canvas.Text({x + kZoneBand / 2, y - height / 2}, {static_cast<char>('A' + zone)}, kZoneTextHeight);
        }
    }
}

void DrawCell(Canvas& canvas, const scene::Table& table, int row, int column, PaperPoint topLeft, double width) {
    const scene::TableStyle style = table.Style();
    const PaperPoint middleLeft = topLeft + PaperPoint{0, -style.rowHeight / 2};
    canvas.Box(topLeft, topLeft + PaperPoint{width, -style.rowHeight}, kThinLine);

    // In the gearbox's bill the columns of 16 are centred, and those of 38 and more start at the
    // padding.
    const bool centred = width <= kNarrowColumn;
    canvas.Text(middleLeft + PaperPoint{centred ? width / 2 : kCellPadding, 0}, table.Text(row, column),
                style.textHeight, centred ? Canvas::Align::Centre : Canvas::Align::Left);
    // Drawn after the text so that the line lies over it, and kept clear of the cell's borders by
    // half the padding.
    if (table.IsStruck(row, column)) {
        canvas.Line(middleLeft + PaperPoint{kCellPadding / 2, 0},
                    middleLeft + PaperPoint{width - kCellPadding / 2, 0}, kThinLine);
    }
}

void DrawTable(Canvas& canvas, const scene::Table& table, PaperPoint viewOrigin) {
    const PaperPoint corner = viewOrigin + table.Position();
    const std::vector<double> widths = table.Widths();
    const double rowHeight = table.Style().rowHeight;

    for (int row = 1; row <= table.RowCount(); ++row) {
        // Rows count from 1 and go down the page, so the first one starts at the corner itself.
        PaperPoint cell = corner + PaperPoint{0, -(row - 1) * rowHeight};
        int column = 0;
        for (const double width : widths) {
            DrawCell(canvas, table, row, ++column, cell, width);
            cell.x += width;
        }
    }
    // The 0.0 makes the sum a double; with a plain 0 each partial sum would be cut to an integer.
    const PaperPoint extent = {std::accumulate(widths.begin(), widths.end(), 0.0), -table.RowCount() * rowHeight};
    // Drawn last, so that the thick border covers the thin outer lines of the cells.
    canvas.Box(corner, corner + extent, kThickLine);
}

void DrawStroke(Canvas& canvas, const scene::Stroke& stroke, const scene::View& view) {
    const double scale = view.Scale();
    // Geometry is scaled and then moved to the view's place. Line thicknesses are paper sizes and
    // stay as they are.
    const auto onPaper = [&](scene::ViewPoint at) {
        return view.Position() + PaperPoint{at.x * scale, at.y * scale};
    };
    const double thickness = stroke.kind == TevIDrawItem::kVisible ? kOutline : kHatchLine;

    if (const auto* segment = std::get_if<scene::Segment>(&stroke.shape)) {
        canvas.Line(onPaper(segment->from), onPaper(segment->to), thickness);
    } else if (const auto* arc = std::get_if<scene::Arc>(&stroke.shape)) {
        // The radius is a length and is scaled; the angles are not.
        canvas.Arc(onPaper(arc->centre), arc->radius * scale, arc->from, arc->to, thickness);
    } else {
        // What is neither a segment nor an arc has to be a point. It becomes a filled dot whose
        // radius is the line thickness.
        canvas.Circle(onPaper(std::get<scene::ViewPoint>(stroke.shape)), thickness, thickness, "black");
    }
}

void DrawBalloon(Canvas& canvas, const scene::Balloon& balloon, PaperPoint viewOrigin) {
    const PaperPoint centre = viewOrigin + balloon.Position(), end = viewOrigin + balloon.LeaderEnd();
    // The leader runs from the balloon's centre, so it has to come before the white circle, which
    // hides the part inside the balloon.
    canvas.Line(centre, end, kThinLine);
    canvas.Circle(end, kDotRadius, kThinLine, "black");
    canvas.Circle(centre, kBalloonRadius, kThinLine, "white");
    canvas.Text(centre, balloon.Text(), kBalloonTextHeight);
}

/// The view's name, below its lowest balloon.
void DrawCaption(Canvas& canvas, const scene::View& view) {
    const std::vector<scene::Balloon> balloons = view.Balloons();
    // The caption is placed by the balloons, so a view without any gets none; `min` also needs a
    // range that is not empty.
    if (balloons.empty()) return;
    const auto lowest = std::ranges::min(balloons, {}, [](const auto& balloon) { return balloon.Position().y; });
    canvas.Text(view.Position() + PaperPoint{0, lowest.Position().y - kCaptionDrop}, view.Name(),
                kBalloonTextHeight);
}

void DrawView(Canvas& canvas, const scene::View& view) {
    for (const scene::ShownInstance& instance : ShownIn(view)) {
        for (const scene::Stroke& stroke : instance.strokes) DrawStroke(canvas, stroke, view);
    }
    // Later elements cover earlier ones in SVG, so the balloons follow the strokes of every
    // instance and their white discs stay readable.
    for (const scene::Balloon& balloon : view.Balloons()) DrawBalloon(canvas, balloon, view.Position());
    DrawCaption(canvas, view);
    for (const scene::Table& table : view.Tables()) DrawTable(canvas, table, view.Position());
}

void DrawSheet(std::ostream& out, const scene::Sheet& sheet) {
    // Local to this function, so the closing tag is written before the caller checks the stream.
    Canvas canvas(out, sheet.Size());
    DrawFrame(canvas, sheet.Size());
    for (const scene::View& view : sheet.Views()) DrawView(canvas, view);
}

}  // namespace

std::vector<std::filesystem::path> WriteSheets(const scene::Drawing& drawing, const std::string& stem) {
    std::vector<std::filesystem::path> files;
    for (const scene::Sheet& sheet : drawing.Sheets()) {
        // Numbered from 1 by the files listed so far: the stem `gearbox` gives `gearbox-1.svg`
        // first. The path is absolute, so it stays valid if the working directory changes.
        files.push_back(std::filesystem::absolute(stem + '-' + std::to_string(files.size() + 1) + ".svg"));
        std::ofstream out(files.back());
        DrawSheet(out, sheet);
        // One check covers opening and writing, as a stream that failed to open stays failed. The
        // first failure ends the run, and the sheets written before it remain on disk.
        if (!out.flush()) throw std::runtime_error("Cannot write " + files.back().string());
    }
    return files;
}
