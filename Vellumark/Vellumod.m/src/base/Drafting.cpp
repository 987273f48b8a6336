// Shared steps on drawing tables, texts and balloons.
#include "base/Drafting.h"

#include "TevIBalloonLine.h"
#include "base/Lists.h"

TevIDrwTable_var DrawingTableOf(const TevIReportTable_var& table, SourceLine where) {
    TevIDrwTableModel_var model;
    if (table) table->GetTableModel(model);
    TevIDrwTable_var drawingTable = model;
    CheckHandle(drawingTable, where);
    return drawingTable;
}

HRESULT SetStrikeThrough(const TevIDrwTable_var& table, int row, int column, bool struck) {
    const auto text = CellOf<TevIDftText>(table, row, column);
    TEV_REQUIRE_POINTER(text, E_FAIL);
    TevIDftTextProperties_var properties;
    text->GetTextProperties(properties);
    TEV_REQUIRE_POINTER(properties, E_FAIL);
    TEV_REQUIRE_SUCCEEDED(properties->SetStrikeThrough(struck), E_UNEXPECTED);
    return S_OK;
}

TevListValTevIKveParm_var LinkedParameters(const TevIDrwParmLinks_var& text) {
    TevListValTevIKveParm_var parameters;
    for (const TevIDrwParmLink_var& link : text->GetLinks()) {
        TevIKveParm_var parameter;
        int state = TevIDrwParmLink::kUnknown;
        const bool resolved = link->GetParameter(parameter, state) == S_OK && state == TevIDrwParmLink::kResolved;
        if (resolved && !parameters.Contains(parameter)) parameters.Append(parameter);
    }
    return parameters;
}

HRESULT ShowInBalloon(const TevIDftBalloon_var& balloon, const TevIKveParm_var& parameter,
                      const TevIKveParm_var& former) {
    const TevIDrwSubString_var text = balloon;
    TEV_REQUIRE_HANDLE(text, E_UNEXPECTED);
    const TevIDrwParmLinksMediator_var links = balloon;
    TEV_REQUIRE_HANDLE(links, E_UNEXPECTED);

    balloon->SetText("");
    if (former) links->RemoveParmLink(former);
    links->UpdateParmLinks();
    TEV_REQUIRE_SUCCEEDED(text->SetParameter(parameter), E_UNEXPECTED);
    return S_OK;
}

HRESULT ShowLost(const TevIDftBalloon_var& balloon) {
    TEV_REQUIRE_SUCCEEDED(balloon->SetText("?"), E_UNEXPECTED);
    Redraw(balloon);
    return S_OK;
}

void ListBalloons(const TevListValTevBaseUnknown_var& views, TevListValTevBaseUnknown_var& balloons) {
    for (const auto& view : Each<TevIDftView>(views)) {
        Check(SUCCEEDED(view->GetComponents(IID_TevIDftBalloon, balloons)));
    }
}

TevListValTevIBalloonLine_var BalloonLinesOf(const TevISpecObject_var& balloon) {
    TevListPtrTevSpecPointing pointing;
    balloon->ListPointing(pointing);
    TevListValTevIBalloonLine_var lines;
    for (const TevSpecPointing& holder : pointing) {
        if (const TevIBalloonLine_var line = holder.GetAccess()) lines.Append(line);
    }
    return lines;
}
