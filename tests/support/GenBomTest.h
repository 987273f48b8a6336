// The fixture of the tests that make a bill of material as a program does.
#pragma once

#include "drafting/TevGenBOM.h"
#include "support/BomTest.h"
#include "support/SplitTable.h"

/// A gearbox, and a drawing whose style lists item, name and quantity of its parts on all levels.
class GenBomTest : public BomTest {
protected:
    static constexpr const char* kTitles = "Item|Name|Qty";

    static scene::BomStyle Style(std::string name) {
        return {std::move(name), {{"ItemNumber", "Item"}, {"V_Name", "Name"}, {"Quantity", "Qty"}}};
    }

    static TevIDftGenBOM_var CreateBom(const scene::Drawing& holder, const scene::Product& root) {
        const double position[] = {200, 100};
        TevIDftGenBOM_var made;
        EXPECT_EQ(TevIDftBOMCreationFactory_var(holder.Object())->CreateBOM(position, root.Reference(), made),
                  S_OK);
        return made;
    }

    /// Continues the last table in a new one, from this item on.
    void SplitAt(int item) const { SplitTable(Bom(bom).ReportTables().back(), item); }

    /// Leaves the bill of material without tables.
    void DetachTables() const {
        for (const auto& table : Bom(bom).ReportTables()) Bom(bom).Rep()->RemoveReportTable(table.get());
    }

    scene::Table Table(int number = 1) const { return drawing.Tables().at(number - 1); }
    std::vector<std::string> Rows(int table = 1) const { return Table(table).Rows(); }

    scene::Product shaft = Part("Shaft");
    scene::Product drive = Assembly("Drive", {{shaft, 1}, {Part("Gear"), 2}});
    scene::Product gearbox = Assembly("Gearbox", {{Part("Housing"), 1}, {drive, 1}, {Part("Bolt"), 4}});
    TevIDftGenBOM_var bom = CreateStyledBom();

private:
    TevIDftGenBOM_var CreateStyledBom() const {
        drawing.AddStyle(Style("Default"));
        return CreateBom(drawing, gearbox);
    }
};
