/*
 * Builds the example's input: the gearbox assembly, a table of its variants and a drawing ready
 * for a bill of material. Parts are made with a name, a description and a material, and the
 * drawing's style reads the same attributes back as columns. The bearing unit is made first, since
 * the gearbox places it as one product. The title block is stacked line by line, each line handing
 * the next its corner.
 */
#include "Gearbox.h"

namespace {

/// Adds one line of the title block, with its top left corner at `corner`, and answers the corner of the next.
scene::PaperPoint AddTitleLine(const scene::View& view, scene::PaperPoint corner, const scene::TableStyle& style,
                               const std::vector<std::string>& texts, const std::vector<double>& widths) {
    // The line is a table of one row, so `texts` and `widths` must have the same length and order.
    const scene::Table line = view.AddTable({texts}, corner);
    line.Apply(style);
    int column = 0;
    // Columns count from 1, hence the increment before use.
    for (const double width : widths) line.ResizeColumn(++column, width);
    // Paper y runs upwards, so the next line lies lower by one row height. From 42 the corners go
    // to 24 and then to 19, and the last line ends at 10.
    return {corner.x, corner.y - style.rowHeight};
}

void AddTitleBlock(const scene::View& view) {
    const scene::TableStyle title = {"Title", 18, 7}, caption = {"Caption", 5, 2.2}, value = {"Value", 9, 3.5};
    // These add up to 180, the width of the title line, so that the right edges meet.
    const std::vector<double> fields = {44, 32, 32, 34, 19, 19};

    scene::PaperPoint corner = {230, 42};
    corner = AddTitleLine(view, corner, title, {"Spur gearbox, ratio 3:1"}, {180});
    corner = AddTitleLine(view, corner, caption,
                          {"DRAWING NUMBER", "DOCUMENT", "DRAWN BY", "DIMENSIONS", "SIZE", "SHEET"}, fields);
    AddTitleLine(view, corner, value, {"GB-1200-00", "Assembly", "Design office", "Millimetres", "A3", "1/1"},
                 fields);
}

}  // namespace

scene::Product MakePart(const std::string& name, const std::string& description, const std::string& material) {
    // The key has to match the one in the columns of `MakeGearboxDrawing`, or the description
    // column finds nothing.
    return scene::Part(name).Set("V_description", description).SetMaterial(scene::Material(material));
}

scene::Product MakeGearbox() {
    // One product placed four times below, so a gearbox has four bearings, four caps and 4 * 4 =
    // 16 of these screws. `DrawSection` picks outlines by these part names.
    const scene::Product bearingUnit =
        scene::Assembly("Bearing unit", {{MakePart("Ball bearing 6205", "25 x 52 x 15", "Bearing steel"), 1},
                                         {MakePart("Bearing cap", "Turned, with spigot", "Aluminium"), 1},
                                         {MakePart("Cap screw M6x16", "Socket head, class 8.8", "Steel"), 4}});

    return scene::Assembly("Gearbox", {{MakePart("Housing", "Cast and machined", "Cast iron"), 1},
                                       {MakePart("Cover", "Cast and machined", "Cast iron"), 1},
                                       {MakePart("Pinion shaft", "20 teeth, module 2", "Alloy steel"), 1},
                                       {MakePart("Output shaft", "Ground journals", "Alloy steel"), 1},
                                       {MakePart("Gear wheel", "60 teeth, module 2", "Alloy steel"), 1},
                                       {bearingUnit, 4},
                                       {MakePart("Cap screw M8x25", "Socket head, class 8.8", "Steel"), 6},
                                       {MakePart("Breather", "M12, sintered filter", "Brass"), 1},
                                       {MakePart("Drain plug", "M12, magnetic", "Steel"), 1}});
}

// The first row holds the headings. The ratio is wheel teeth over pinion teeth, and the centres
// are module times the sum of the teeth over two: 2 * (16 + 64) / 2 = 80.
scene::DesignTable MakeVariants() {
    return scene::DesignTable({{"Variant", "Ratio", "Pinion teeth", "Wheel teeth", "Module", "Centres"},
                               {"GB-1200-00", "3:1", "20", "60", "2", "80"},
                               {"GB-1200-01", "4:1", "16", "64", "2", "80"}});
}

scene::Drawing MakeGearboxDrawing() {
    const scene::Drawing drawing;
    // Each column gives its attribute, heading and width. The widths add up to 180, as wide as the
    // title block.
    drawing.AddStyle(scene::BomStyle{.columns = {{"ItemNumber", "Item", 16},
                                                 {"Quantity", "Qty", 16},
                                                 {"V_Name", "Part", 52},
                                                 {"V_description", "Description", 58},
                                                 {"Material", "Material", 38}}});
    AddTitleBlock(drawing.MainView());
    return drawing;
}
