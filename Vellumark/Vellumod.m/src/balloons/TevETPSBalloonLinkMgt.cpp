// Follows the leader of a 3D-annotation balloon to its product, and links the balloon's text to that product's
// line.
#include "balloons/TevETPSBalloonLinkMgt.h"

#include "TevIDftBOM.h"
#include "TevIReport.h"
#include "TevIReportableObject.h"
#include "annotation/TevAnnotation.h"
#include "annotation/TevConnector.h"
#include "base/Drafting.h"
#include "base/Features.h"
#include "base/Names.h"
#include "base/Products.h"
#include "drafting/TevLinks.h"
#include "product/TevProduct.h"

namespace {

constexpr const char* kUnlinkedText = "?";

/// The drawing balloon through which a 3D balloon shows its text; null without one.
TevIDftAnnotation_var DrawableOf(const TevIVeskDrawable_var& balloon) {
    return balloon ? balloon->GetDrawable() : nullptr;
}

TevIAnnApplicativeConnectorBase_var ConnectorOf(const TevBaseUnknown_var& pointed) {
    if (TevIAnnApplicativeConnectorBase_var connector = pointed) return connector;
    const TevIAnnLink_var link = pointed;
    TevBaseUnknown_var connector;
    return link && SUCCEEDED(link->GetConnector(connector)) ? connector : nullptr;
}

/// The path to what the first leader points at; null without one.
TevIAnnConnectorPath_var PointedPath(const TevIDrwEltWithLeader_var& balloon) {
    TevIDrwLeader_var leader;
    balloon->GetLeader(leader, 1);
    const TevIDrwLeaderEnd_var end = leader ? leader->GetEndElement() : nullptr;
    const auto connector = ConnectorOf(end ? end->GetPointedObject() : nullptr);
    return connector ? connector->GetPath() : nullptr;
}

/// The first level is that of the first component, unless the report lists that one through its children, as it
/// does a phantom product that it hides; the report says which product of the path it lists.
TevBaseUnknown_var FirstLevelComponent(const TevListValTevBaseUnknown_var& components,
                                       const TevIReport_var& report) {
    const TevIPrdObject_var deepest = components[components.Size()];
    TevIDftLinkableObject_var link;
    TevIReportableObject_var listed;
    const bool known = deepest && TevDfsLinksToolbox::BuildDftLink(link, deepest) == S_OK &&
                       report->GetReportableObject(listed, link, deepest) == S_OK;
    if (known) {
        for (const auto& component : components) {
            if (component && ReferenceOf(component) == listed) return component;
        }
    }
    return components[1];
}

/// The element of the path at the level that the bill of material lists.
TevILinkableObject_var GetLinkableOfPath(const TevIAnnConnectorPath_var& path, const TevIReport_var& report,
                                         const TevIDftBOM_var& bom) {
    TEV_REQUIRE_HANDLE(path, nullptr);
    const TevListValTevBaseUnknown_var components = path->ListComponents();
    if (components.IsEmpty()) {
        TevBaseUnknown_var object;
        return SUCCEEDED(path->GetObject(object)) ? object : nullptr;
    }
    int type = 0;
    TEV_REQUIRE_SUCCEEDED(bom->GetBOMType(type), nullptr);
    return type == ToInt(BomType::FirstLevel) ? FirstLevelComponent(components, report)
                                              : components[components.Size()];
}

/// A representation stands for the first of its products; anything else for itself.
TevBaseUnknown_var ProductOf(const TevILinkableObject_var& linkable) {
    const TevIPsiRepresentationReference_var representation = linkable;
    if (!representation) return linkable;

    TevListValTevBaseUnknown_var products;
    representation->ListProducts(products);
    const TevIPrdObject_var first = products.IsEmpty() ? nullptr : products[1];
    TevBaseUnknown_var product;
    if (first) first->QueryProduct(product, IID_TevIPrdObject);
    return product;
}

/// Null when the report has no such value for the product.
TevIKveParm_var ParameterFor(const TevIReport_var& report, const TevIReportableObject_var& product,
                             const TevUnicodeString& id) {
    TevListValTevUnicodeString ids;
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
    if (!leaders || leaders->GetNbLeader() == 0) return S_OK;
    const TevBaseUnknown_var product = ProductOf(GetLinkableOfPath(PointedPath(leaders), lines, bom));
    TEV_REQUIRE_HANDLE(product, E_UNEXPECTED);

    TevBaseUnknown_var formerParameter;
    TevIDftBOM_var formerBom;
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
        const TevISpecObject_var line = FatherOf(linked);
        if (const TevIDftBOM_var owner = FatherOf(line)) {
            parameter = linked;
            bom = owner;
            result = S_OK;
        }
    }
    return result;
}
