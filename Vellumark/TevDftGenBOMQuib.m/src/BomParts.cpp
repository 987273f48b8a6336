// The ways from a bill of material to its parts, and the turning over of its tables.
#include "TevDftGenBOMQuib.m/src/BomParts.h"

#include "base/Drafting.h"
#include "base/Lists.h"
#include "base/ScopeGuard.h"

namespace {

template <class Interface>
TevHandle<Interface> Checked(TevHandle<Interface> handle, SourceLine where) {
    CheckHandle(handle, where);
    return handle;
}

}  // namespace

TevIDftBOM_var BomOf(const TevBaseUnknown_var& feature, SourceLine where) {
    return Checked<TevIDftBOM>(feature, where);
}
TevIReport_var ReportOf(const TevBaseUnknown_var& feature, SourceLine where) {
    return Checked<TevIReport>(feature, where);
}

TevIReportRep_var RepOf(const TevBaseUnknown_var& feature, SourceLine where) {
    TevIReportRep_var rep;
    if (const TevIReport_var report = feature) report->GetReportRep(rep);
    return Checked(rep, where);
}

TevINumbering_var NumberingOf(const TevBaseUnknown_var& feature, SourceLine where) {
    TevINumbering_var numbering;
    if (const TevIReport_var report = feature) report->GetNumbering(numbering);
    return Checked(numbering, where);
}

std::optional<std::vector<TevIDrwTable_var>> DrawingTablesOf(const TevIReportRep_var& rep) {
    std::vector<TevIDrwTable_var> drawingTables;
    for (const auto& table : All<TevIReportTable>(rep->GetReportTables())) {
        if (!drawingTables.emplace_back(DrawingTableOf(table))) return std::nullopt;
    }
    return drawingTables;
}

TevIDrwTable_var LastDrawingTableOf(const TevIReportRep_var& rep) {
    TevIDrwTable_var last;
    for (const auto& table : Each<TevIReportTable>(rep->GetReportTables())) {
        last = DrawingTableOf(table);
        if (!last) return nullptr;
    }
    return Checked(last, SourceLine::Here());
}

HRESULT FlipTables(const TevIReportRep_var& rep, int former) {
    std::vector<TevIDrwTable_var> flipped;
    ScopeGuard undo([&] {
        for (const auto& table : flipped) Check(SUCCEEDED(table->Invert(TevIDrwTable::kInvertRows)));
        Check(SUCCEEDED(rep->SetInversion(former)));
    });

    const auto tables = DrawingTablesOf(rep);
    if (!tables) return E_UNEXPECTED;
    for (const auto& table : *tables) {
        TEV_REQUIRE_SUCCEEDED(table->Invert(TevIDrwTable::kInvertRows), E_UNEXPECTED);
        flipped.push_back(table);
    }
    undo.Dismiss();

    for (const auto& table : flipped) Redraw(table);
    return S_OK;
}
