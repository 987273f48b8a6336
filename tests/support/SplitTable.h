// The host's command that continues a bill of material in a further table.
#pragma once

#include "TevIReportRep.h"
#include "TevIReportTable.h"
#include "drafting/TevTable.h"
#include "drafting/TevText.h"
#include "knowledge/TevParameters.h"
#include "scene/Drawings.h"
#include "system/TevError.h"

namespace split_table {

inline void Require(HRESULT result) {
    if (result != S_OK) throw TevError("The table cannot be split there");
}

/// A table beside `source` that has only its title row, with the same widths and links.
inline scene::Table AddTitleRowLike(const scene::Table& source, int titleRow) {
    constexpr double kGap = 10;
    const std::vector<double> widths = source.Widths();
    std::vector<std::string> titles;
    scene::PaperPoint position = {source.Position().x + kGap, source.Position().y};
    for (const double width : widths) {
        titles.push_back(source.Text(titleRow, static_cast<int>(titles.size()) + 1));
        position.x += width;
    }
    const scene::View view(TevISpecObject_var(source.Object())->GetFather()->GetFather());
    scene::Table table = view.AddTable({titles}, position);
    table.Apply(source.Style());

    const TevIDrwTable_var from = source.Object();
    const TevIDrwTable_var to = table.Object();
    int column = 0;
    for (const double width : widths) {
        table.ResizeColumn(++column, width);
        TevIDrwParmLinks_var original;
        TevIDrwText_var copy;
        Require(from->GetCellObject(titleRow, column, IID_TevIDrwParmLinks, original));
        Require(to->GetCellObject(1, column, IID_TevIDrwText, copy));
        for (const auto& link : original->GetLinks()) {
            TevIKveParm_var title;
            int state = TevIDrwParmLink::kUnknown;
            Require(link->GetParameter(title, state));
            Require(copy->InsertParameter(0, title, ""));
        }
    }
    return table;
}

/// A new feature that makes a drawing table a report table.
inline TevIReportTable_var AttachReportTable(const TevIDrwTableModel_var& model) {
    TevISpecObject_var feature;
    const TevIContainer_var container = TevISpecObject_var(model)->GetFeatContainer();
    TevICatalogManager_var(container)->OpenCatalog("DraftCatalog.feat", TevIContainer::ClassName());
    Require(TevOsmSUHandler("ReportTable", "", "DraftCatalog.feat").Instanciate(feature, container, ""));
    Require(model->SetAppExtension(feature));
    return feature;
}

}  // namespace split_table

/// Moves the row of an item, and all rows after it, to a new table with a title row of its own, which it answers.
/// The item must have a row, and must not be the first of its table's range. Both tables stay open for new items.
inline TevIReportTable_var SplitTable(const TevIReportTable_var& table, int firstItemOfNewTable) {
    using namespace split_table;
    TevIReportRep_var rep;
    TevIDrwTableModel_var model;
    TevRawCollint ids;
    int titleRow = 0;
    int first = 0;
    int last = 0;
    Require(table->GetReportRep(rep));
    Require(table->GetTableModel(model));
    Require(table->GetRowIDs(ids));
    Require(table->GetTitleRow(titleRow));
    Require(table->GetFirstReportItem(first));
    Require(table->GetLastReportItem(last));
    const int row = ids.Locate(firstItemOfNewTable);
    Require(row != 0 && firstItemOfNewTable > first ? S_OK : E_INVALIDARG);

    const TevIDrwTableModel_var newModel = AddTitleRowLike(scene::Table(model), titleRow).Object();
    // The rows go from the far edge of the table inwards, so that neither table shifts the rows that stay, and
    // keep their order beside the new title row.
    const bool inverted = row < titleRow;
    const int count = inverted ? row : ids.Size() - row + 1;
    for (int moved = 0; moved < count; ++moved) {
        Require(newModel->MoveRowFrom(model, inverted ? 1 : ids.Size() - moved, inverted ? moved + 1 : 2));
    }
    TevRawCollint newIds;
    if (!inverted) newIds.Append(ids[titleRow]);
    for (int moved = 1; moved <= count; ++moved) newIds.Append(ids[inverted ? moved : row + moved - 1]);
    if (inverted) newIds.Append(ids[titleRow]);

    TevIReportTable_var newTable = AttachReportTable(newModel);
    Require(table->SetLastReportItem(firstItemOfNewTable - 1));
    Require(newTable->Initialize(rep, firstItemOfNewTable, last));
    Require(newTable->SetRowIDs(newIds));
    return newTable;
}
