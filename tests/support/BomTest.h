// The fixture of the tests that work with a bill of material in a drawing.
#pragma once

#include "TevIDftBOM.h"
#include "TevINumbering.h"
#include "TevIReport.h"
#include "TevIReportFactory.h"
#include "TevIReportLine.h"
#include "TevIReportRep.h"
#include "TevIReportTable.h"
#include "drafting/TevTable.h"
#include "drafting/TevUpdate.h"
#include "scene/Drawings.h"
#include "scene/Products.h"
#include "support/LibraryTest.h"

using scene::Assembly;
using scene::FakePart;
using scene::Part;

/// A bill of material. Each face is cast afresh, so it stays good when its document is reopened.
class Bom {
public:
    explicit Bom(const TevBaseUnknown_var& feature) : feature_(feature.Identity()) {}

    const TevBaseUnknown_var& Object() const { return feature_; }
    TevIReport_var Report() const { return feature_; }
    TevIDftBOM_var Options() const { return feature_; }

    TevIReportRep_var Rep() const {
        TevIReportRep_var rep;
        Report()->GetReportRep(rep);
        return rep;
    }

    TevINumbering_var Numbering() const {
        TevINumbering_var numbering;
        Report()->GetNumbering(numbering);
        return numbering;
    }

    /// Null when no line has this number.
    TevIReportLine_var Line(int item) const {
        TevIReportLine_var line;
        Numbering()->GetReportLine(item, line);
        return line;
    }

    /// The parameter that shows the number of the line of this number; null when no line has it.
    TevIKveParm_var ItemNumberOf(int item) const {
        TevIKveParm_var number;
        if (const TevIReportLine_var line = Line(item)) line->GetItemNumberParm(number);
        return number;
    }

    std::vector<TevIReportTable_var> ReportTables() const {
        std::vector<TevIReportTable_var> tables;
        for (TevListIterator table = Report()->GetReportTables(); !table.IsDone(); ++table) {
            tables.emplace_back(table.CurrentItem());
        }
        return tables;
    }

    /// The table of this number, from 1, in the host's editor.
    scene::Table Table(int number = 1) const {
        TevIDrwTableModel_var model;
        ReportTables().at(number - 1)->GetTableModel(model);
        return scene::Table(model);
    }

private:
    TevBaseUnknown_var feature_;
};

class BomTest : public LibraryTest {
protected:
    using Texts = std::vector<std::string>;
    using StyleOptions = std::map<std::string, std::string>;

    /// A style whose columns are titled by their ids. It lists all levels, and its options are otherwise those
    /// that a style has when it does not name them.
    static scene::BomStyle StyleOf(const Texts& ids, const StyleOptions& options = {}) {
        scene::BomStyle style;
        for (const std::string& id : ids) style.columns.push_back({id, id});
        for (const auto& [option, value] : options) style.With(option, value);
        return style;
    }

    /// A new bill of material in the drawing's main view. The fixture keeps its product open.
    Bom InsertBom(const scene::Product& product, const Texts& ids = {"ItemNumber", "V_Name", "Quantity"},
                  const StyleOptions& options = {}) {
        return InsertStyledBom(product, StyleOf(ids, options));
    }

    Bom InsertStyledBom(const scene::Product& product, const scene::BomStyle& style) {
        openProducts_.push_back(product);
        drawing.AddStyle(style);
        const double position[2] = {10, 200};
        TevIReportTable_var table;
        TevIDftBOM_var bom;
        const TevIReportFactory_var factory = drawing.MainView().Object();
        EXPECT_EQ(factory->CreateBOM(position, product.Reference().get(), table, bom, style.name, 0, 0), S_OK);
        return Bom(bom);
    }

    static bool IsUpToDate(const Bom& bom) { return TevIDrwUpdateObservable_var(bom.Object())->IsUpToDate(); }
    static HRESULT Build(const Bom& bom) { return TevIBuild_var(bom.Object())->Build(); }

    /// A build that must succeed and leave the bill of material up to date.
    static void Update(const Bom& bom) {
        EXPECT_EQ(Build(bom), S_OK);
        EXPECT_TRUE(IsUpToDate(bom));
    }

    /// The rows that show items, table by table and in each from the title row outwards: "2|Bolt M6|4".
    /// A row that is struck through ends in " (struck)".
    static Texts ItemRows(const Bom& bom) {
        Texts rows;
        int inverted = 0, number = 0;
        bom.Rep()->GetInversion(inverted);
        for (const auto& reportTable : bom.ReportTables()) {
            const scene::Table table = bom.Table(++number);
            const Texts texts = table.Rows();
            const std::vector<int> struck = table.StruckRows();
            TevRawCollint ids;
            reportTable->GetRowIDs(ids);
            EXPECT_EQ(ids.Size(), table.RowCount());
            for (int i = 1; i <= ids.Size(); ++i) {
                const int row = inverted ? ids.Size() + 1 - i : i;
                if (ids[row] > 0)
                    rows.push_back(texts.at(row - 1) + (std::ranges::count(struck, row) ? " (struck)" : ""));
            }
        }
        return rows;
    }

    scene::Drawing drawing;

private:
    std::vector<scene::Product> openProducts_;
};
