// Passes the visual priority of a bill of material on to its drawing tables.
#include "drawing/TevEAnnVisuPriorityBOM.h"

#include "TevIReport.h"
#include "TevIReportTable.h"
#include "annotation/TevAnnotation.h"
#include "base/Lists.h"

namespace {

/// A report table without one is passed over.
std::vector<TevIDrwTable_var> ExistingDrawingTables(const TevIReport_var& report) {
    std::vector<TevIDrwTable_var> drawingTables;
    if (!report) return drawingTables;
    for (const auto& table : Each<TevIReportTable>(report->GetReportTables())) {
        TevIDrwTableModel_var model;
        table->GetTableModel(model);
        if (const TevIDrwTable_var drawingTable = model) drawingTables.push_back(drawingTable);
    }
    return drawingTables;
}

/// The display of the first 3D annotation that shows the table; null when none does.
TevITPSVisuUpdate_var AnnotationShowing(const TevISpecAttrAccess_var& table) {
    if (!table) return nullptr;
    for (const auto& annotation : table->ListPointingObjects(IID_TevITPS, 0, 0)) {
        if (TevITPSVisuUpdate_var display = annotation) return display;
    }
    return nullptr;
}

}  // namespace

HRESULT TevEAnnVisuPriorityBOM::Set(HRESULT (TevIAnnVisuPriority::*setter)(int), int value) {
    HRESULT result = E_FAIL;
    for (const auto& table : ExistingDrawingTables(this)) {
        if (const TevIAnnVisuPriority_var priority = table) result = (priority.get()->*setter)(value);
        if (const auto annotation = AnnotationShowing(table)) result = annotation->UpdateVisu();
    }
    return result;
}

HRESULT TevEAnnVisuPriorityBOM::Get(HRESULT (TevIAnnVisuPriority::*getter)(int&), int& value) {
    HRESULT result = E_FAIL;
    for (const auto& table : ExistingDrawingTables(this)) {
        if (const TevIAnnVisuPriority_var priority = table) result = (priority.get()->*getter)(value);
    }
    return result;
}
