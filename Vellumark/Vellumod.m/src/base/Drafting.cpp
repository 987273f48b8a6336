// Shared steps on drawing tables, texts and balloons.
#include "base/Drafting.h"

#include <algorithm>

#include "TevIBalloonLine.h"
#include "TevIDftBOM.h"
#include "base/Lists.h"
#include "base/Names.h"
#include "base/ScopeGuard.h"

// Reads which parameters a drawing text links, swaps the parameter that a balloon shows, and finds
// the products and balloon lines behind a balloon. Both readings of links share one visitor, so
// they agree on which links count. A relink runs as one transaction: the old text is kept aside
// until the new link stands, and comes back on any earlier return.
TevIDrwTable_var DrawingTableOf(const TevIReportTable_var& table, SourceLine where) {
    TevIDrwTableModel_var model;
    if (table) table->GetTableModel(model);
    // The model is converted to the drawing table that it also is. A null report table leaves the
    // model null, so the one check below covers both cases and reports them at the caller's place.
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

namespace {

/// Hands `visit` each parameter that a link of the text resolves to, in order.
template <class Visit>
void VisitLinkedParameters(const TevIDrwParmLinks_var& text, Visit visit) {
    for (const TevIDrwParmLink_var& link : text->GetLinks()) {
        TevIKveParm_var parameter;
        int state = TevIDrwParmLink::kUnknown;
        // A link that the host does not read is no broken one.
        if (!Check(SUCCEEDED(link->GetParameter(parameter, state)))) continue;
        // A link in any other state is passed over without a report, so the callers see only
        // parameters that still exist. The move is harmless, as the next round starts with a fresh
        // handle.
        if (state == TevIDrwParmLink::kResolved) visit(std::move(parameter));
    }
}

}  // namespace

TevListValTevIKveParm_var LinkedParameters(const TevIDrwParmLinks_var& text) {
    TevListValTevIKveParm_var parameters;
    VisitLinkedParameters(text, [&parameters](TevIKveParm_var parameter) {
        if (!parameters.Contains(parameter)) parameters.Append(std::move(parameter));
    });
    return parameters;
}

TevIKveParm_var SoleLinkedParameter(const TevIDrwParmLinks_var& text) {
    // Read for every balloon at every question: no list.
    TevIKveParm_var sole;
    // Repeated links to one parameter count as one: links to A and A give A, links to A and B give
    // null, and no resolved link gives null too.
    bool found = false, several = false;
    VisitLinkedParameters(text, [&](TevIKveParm_var parameter) {
        if (!found) {
            found = true;
            sole = std::move(parameter);
        } else if (!(parameter == sole)) {
            several = true;
        }
    });
    return several ? nullptr : sole;
}

HRESULT ShowInBalloon(const TevIDftBalloon_var& balloon, const TevIKveParm_var& parameter,
                      const TevIKveParm_var& former) {
    // Both interfaces and the present text are fetched before anything changes, so a failure up to
    // here needs no undoing.
    const TevIDrwSubString_var text = balloon;
    TEV_REQUIRE_HANDLE(text, E_UNEXPECTED);
    const TevIDrwParmLinksMediator_var links = balloon;
    TEV_REQUIRE_HANDLE(links, E_UNEXPECTED);
    TevUnicodeString shown;
    TEV_REQUIRE_SUCCEEDED(balloon->GetText(shown), E_UNEXPECTED);

    // A relink that cannot finish leaves the balloon as it was and linked as before, for the next build to try.
    ScopeGuard restore([&] {
        if (former) text->SetParameter(former);
        // The text is written back by hand only where there is no former parameter or where its
        // value is not what the balloon showed, such as the "?" from ShowLost.
        if (!former || shown != former->GetValueText()) balloon->SetText(shown);
    });
    // From here on each failed step returns through the guard. The old text and link go before the
    // new parameter is set, so that the balloon does not show both.
    TEV_REQUIRE_SUCCEEDED(balloon->SetText(""), E_UNEXPECTED);
    if (former) TEV_REQUIRE_SUCCEEDED(links->RemoveParmLink(former), E_UNEXPECTED);
    TEV_REQUIRE_SUCCEEDED(links->UpdateParmLinks(), E_UNEXPECTED);
    TEV_REQUIRE_SUCCEEDED(text->SetParameter(parameter), E_UNEXPECTED);
    // Without this the guard would put the former text and link back over the finished relink.
    restore.Dismiss();
    return S_OK;
}

HRESULT ShowLost(const TevIDftBalloon_var& balloon) {
    TEV_REQUIRE_SUCCEEDED(balloon->SetText(kLostText), E_UNEXPECTED);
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
        // What points at the balloon can be of other kinds. Those give a null handle here and are
        // left out.
        if (const TevIBalloonLine_var line = holder.GetAccess()) lines.Append(line);
    }
    return lines;
}

bool HoldsABalloonLine(const TevListPtrTevSpecPointing& pointing) {
    return std::ranges::any_of(pointing, [](const TevSpecPointing& holder) {
        return static_cast<bool>(TevIBalloonLine_var(holder.GetAccess()));
    });
}

TevListValTevIPrdObject_var ProductsBehindBalloon(const TevIDftLinkableObject_var& instance, bool allLevels) {
    TevListValTevIPrdObject_var products;
    if (allLevels) {
        // On a list of all levels only the instance itself can be the product shown, so the path
        // above it is not read.
        if (const TevIPrdObject_var product = instance->GetLinkedProduct(0)) products.Append(product);
    } else {
        instance->GetProductPath(products);
    }
    return products;
}

bool ListsAllLevels(const TevBaseUnknown_var& bom) {
    // The preset decides for an object that is no bill of material. Below, each type other than
    // FirstLevel counts as all levels.
    int type = ToInt(BomType::AllLevels);
    if (const TevIDftBOM_var face = bom) face->GetBOMType(type);
    return BomType{type} != BomType::FirstLevel;
}
