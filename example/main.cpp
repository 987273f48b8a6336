// Inserts the bill of material, the balloons and the design table of a gearbox in a drawing, changes the gearbox,
// and updates the drawing. The sheets are written to the current directory.
#include <iostream>
#include <stdexcept>

#include "Gearbox.h"
#include "GearboxSection.h"
#include "PrintTable.h"
#include "SheetSvg.h"
#include "TevIDftDesignTableFactory.h"
#include "drafting/TevDftDesignTable.h"
#include "drafting/TevGenBOM.h"
#include "product/TevProduct.h"
#include "scene/Session.h"

namespace {

void Require(bool condition, const char* problem) {
    if (!condition) throw std::runtime_error(problem);
}

void Show(const scene::Drawing& drawing, const scene::Table& table, const std::string& fileStem) {
    PrintTable(std::cout, table);
    for (const auto& file : WriteSheets(drawing, fileStem)) std::cout << "Wrote " << file.string() << '\n';
}

void PlaceDesignTable(const scene::View& view, const scene::DesignTable& source) {
    const TevIDftDesignTableFactory_var factory = view.Object();
    TevIDftDesignTable_var placed;
    Require(SUCCEEDED(factory->CreateDesignTable(source.Object(), kVariantsPosition, placed)),
            "No design table was made");
}

/// One balloon for each product, with its item number, in place of those generated before.
void GenerateBalloons(const scene::View& view, const TevIDftGenBOM_var& bom) {
    constexpr int kItemColumn = 1;
    constexpr unsigned char kNewSet = 0;
    const TevIDftPublicGenBalloonsFactory_var factory = view.Object();
    TevListValTevBaseUnknown_var made;
    Require(SUCCEEDED(factory->GenerateBalloons(bom, /*perProduct=*/true, kItemColumn, /*phantomBalloons=*/false,
                                                /*removeFirst=*/true, kNewSet, made)),
            "The balloons were not generated");
}

void Run() {
    scene::LoadPlugin(VELLUMOD_LIBRARY);
    const scene::Product gearbox = MakeGearbox();
    const scene::Drawing drawing = MakeGearboxDrawing();

    // The plug-in has given every drawing this interface. The columns come from the drawing's standard.
    const TevIDftBOMCreationFactory_var factory = drawing.Object();
    TevIDftGenBOM_var bom;
    Require(SUCCEEDED(factory->CreateBOM(kBomPosition, gearbox.Reference(), bom)), "No bill of material was made");
    const scene::Table table = drawing.MainView().Tables().back();

    // Parts are ordered by item number, so the number of a part that goes stays taken, on a struck line.
    constexpr int kStrikeThrough = 2;
    Require(SUCCEEDED(bom->SetDeletedProductsMode(kStrikeThrough)), "The option was refused");

    const scene::GeneratedView section(
        drawing.Sheets().front().AddView("SECTION THROUGH THE SHAFTS (1:2)", kSectionPosition, kSectionScale));
    DrawSection(section, gearbox);
    GenerateBalloons(section, bom);

    const scene::DesignTable variants = MakeVariants();
    PlaceDesignTable(drawing.MainView(), variants);

    std::cout << "The gearbox as first drawn:\n";
    Show(drawing, table, "gearbox-before");

    std::cout << "\nThe cover gets longer screws, the breather goes, and an oil sight glass comes.\n";
    gearbox.Replace("Cap screw M8x25", MakePart("Cap screw M8x30", "Socket head, class 8.8", "Steel"));
    gearbox.Remove("Breather");
    gearbox.Add(MakePart("Oil sight glass", "G 1/2, with seal", "Brass"));
    std::cout << "The design table gets a third variant.\n";
    variants.AddLine({"GB-1200-02", "1.5:1", "32", "48", "2", "80"});

    Require(!drawing.IsUpToDate(), "The drawing has missed the change");
    std::cout << "The drawing is out of date. After its update:\n";
    Require(drawing.Update() && drawing.IsUpToDate(), "The update failed");
    DrawSection(section, gearbox);
    GenerateBalloons(section, bom);
    Show(drawing, table, "gearbox-after");
}

}  // namespace

int main() {
    try {
        Run();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "gearbox: " << error.what() << '\n';
        return 1;
    }
}
