// The ways from a report to its parts, and the turning over of its tables.
#include "base/Reports.h"

#include "base/Attribute.h"
#include "base/Drafting.h"
#include "base/ScopeGuard.h"
#include "base/Stored.h"

// Reaches the parts that a report holds under stored attribute names, and turns its drawing tables
// over together. ChangeInversion gathers the tables through DrawingTablesOf before it touches one,
// then flips them and stores the option. A failure on the way undoes the flips already made.
TevIReportRep_var RepOf(const TevBaseUnknown_var& report, SourceLine where) {
    TevIReportRep_var rep;
    GetHeldFeature(report, Stored::kRep, rep, where);
    return rep;
}

TevINumbering_var NumberingOf(const TevBaseUnknown_var& report, SourceLine where) {
    TevINumbering_var numbering;
    GetHeldFeature(report, Stored::kNumbering, numbering, where);
    return numbering;
}

std::optional<std::vector<TevIDrwTable_var>> DrawingTablesOf(const TevIReportRep_var& rep) {
    const CheckWatch reading;  // A list that cannot be read comes as an empty one.
    std::vector<TevIDrwTable_var> drawingTables;
    for (const auto& table : All<TevIReportTable>(rep->GetReportTables())) {
        drawingTables.push_back(DrawingTableOf(table));
    }
    // A single failed check during the walk discards the whole result; a list that is empty
    // without a failure still gives an empty vector.
    return reading.AllHeld() ? std::optional(std::move(drawingTables)) : std::nullopt;
}

HRESULT ChangeInversion(const TevIReportRep_var& rep, bool inverted) {
    int former = 0;
    TEV_REQUIRE_SUCCEEDED(rep->GetInversion(former), E_UNEXPECTED);
    if (inverted == (former != 0)) return rep->SetInversion(inverted);  // Which stores an absent option.
    const auto tables = DrawingTablesOf(rep);
    if (!tables) return E_UNEXPECTED;

    std::vector<TevIDrwTable_var> flipped;
    // Inverting the rows a second time restores them. If the third of three tables fails, the
    // first two are flipped back, since a table joins `flipped` only after its own success.
    ScopeGuard undo([&flipped] {
        for (const auto& table : flipped) Check(SUCCEEDED(table->Invert(TevIDrwTable::kInvertRows)));
    });
    for (const auto& table : *tables) {
        TEV_REQUIRE_SUCCEEDED(table->Invert(TevIDrwTable::kInvertRows), E_UNEXPECTED);
        flipped.push_back(table);
    }
    // Stored while the guard is still armed, so a failure here turns all the tables back.
    TEV_REQUIRE_SUCCEEDED(rep->SetInversion(inverted), E_UNEXPECTED);
    undo.Dismiss();

    // Redrawn only once the change is final, so an undone flip causes no redraw here.
    for (const auto& table : flipped) Redraw(table);
    return S_OK;
}
