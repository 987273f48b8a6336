// Follows the leader of a 3D-annotation balloon to its product, and links the balloon's text to that product's
// line.
#include "balloons/TevETPSBalloonLinkMgt.h"

#include "TevIDftBOM.h"
#include "TevIReport.h"
#include "TevIReportableObject.h"
#include "annotation/TevAnnotation.h"
#include "base/Annotations.h"
#include "base/Drafting.h"
#include "base/Features.h"

namespace {

// Ties the text of a 3D-annotation balloon to a parameter of a report, looks that tie up and
// undoes it. All three operations work on the drawable behind the annotation, because the
// parameter links sit there. LinkToReport finds the product through the balloon's leader, clears
// an earlier link to a bill of material with GetLinkedBOM and Unlink, and then shows the parameter
// that the report has for the product.
constexpr const char* kUnlinkedText = "?";

/// The drawing balloon through which a 3D balloon shows its text; null without one.
TevIDftAnnotation_var DrawableOf(const TevIVeskDrawable_var& balloon) {
    return balloon ? balloon->GetDrawable() : nullptr;
}

/// Null when the report has no such value for the product.
TevIKveParm_var ParameterFor(const TevIReport_var& report, const TevIReportableObject_var& product,
                             const TevUnicodeString& id) {
    TevListValTevUnicodeString ids;
    // An empty id leaves the list empty, so the report is asked without naming a property. Either
    // way the first parameter of the answer is used; these lists count from 1.
    if (!id.IsEmpty()) ids.Append(id);
    TevListValTevIKveParm_var parameters;
    const bool found = report->GetPropertiesParms(product, ids, parameters, true) == S_OK && !parameters.IsEmpty();
    return found ? parameters[1] : nullptr;
}

}  // namespace

HRESULT TevETPSBalloonLinkMgt::LinkToReport(const TevBaseUnknown_var& report, const TevUnicodeString& id) {
    if (!report) return E_INVALIDARG;
    const TevIReport_var lines = report;
    TEV_REQUIRE_HANDLE(lines, E_UNEXPECTED);
    const TevIDftBOM_var bom = report;
    TEV_REQUIRE_HANDLE(bom, E_INVALIDARG);
    const TevIDftBalloon_var text = DrawableOf(this);
    TEV_REQUIRE_HANDLE(text, E_UNEXPECTED);

    const TevIDrwEltWithLeader_var leaders = this;
    // A balloon without a leader points at no product. That is no error, and a link it already has
    // stays as it is.
    if (!leaders || leaders->GetNbLeader() == 0) return S_OK;
    const TevBaseUnknown_var product = PointedProduct(leaders, lines);
    TEV_REQUIRE_HANDLE(product, E_UNEXPECTED);

    TevBaseUnknown_var formerParameter;
    TevIDftBOM_var formerBom;
    // The outputs of GetLinkedBOM serve only to learn whether there is a link. Unlink runs before
    // the new parameter is looked up, so when that lookup fails the balloon is left showing "?".
    if (GetLinkedBOM(formerParameter, formerBom) == S_OK && Unlink() != S_OK) return E_FAIL;

    const TevIKveParm_var parameter = ParameterFor(lines, product, id);
    if (!parameter) return E_FAIL;
    TEV_RETURN_IF_FAILED(ShowInBalloon(text, parameter));
    Redraw(text);
    return S_OK;
}

HRESULT TevETPSBalloonLinkMgt::Unlink() {
    const TevIDrwParmLinks_var links = DrawableOf(this);
    TEV_REQUIRE_HANDLE(links, E_UNEXPECTED);
    const TevIDftBalloon_var text = links;
    TEV_REQUIRE_HANDLE(text, E_UNEXPECTED);
    const TevIDrwParmLinksMediator_var editor = links;
    TEV_REQUIRE_HANDLE(editor, E_UNEXPECTED);

    // Without linked parameters the text stays untouched and the answer is still S_OK. A removal
    // that fails ends the loop, with the links before it already gone.
    for (const auto& parameter : LinkedParameters(links)) {
        if (editor->RemoveParmLink(parameter) != S_OK) return E_FAIL;
        editor->UpdateParmLinks();
        text->SetText(kUnlinkedText);
        Redraw(text);
    }
    return S_OK;
}

HRESULT TevETPSBalloonLinkMgt::GetLinkedBOM(TevBaseUnknown_var& parameter, TevIDftBOM_var& bom) {
    const TevIDrwParmLinks_var links = DrawableOf(this);
    TEV_REQUIRE_HANDLE(links, E_UNEXPECTED);

    HRESULT result = E_FAIL;
    for (const auto& linked : LinkedParameters(links)) {
        // The bill is two steps up: the parameter's father is the line, and the line's father is
        // the bill. The loop does not stop at a match, so with several the last one is returned;
        // with none, both outputs keep what the caller put in them.
        const TevISpecObject_var line = FatherOf(linked);
        if (const TevIDftBOM_var owner = FatherOf(line)) {
            parameter = linked;
            bom = owner;
            result = S_OK;
        }
    }
    return result;
}
