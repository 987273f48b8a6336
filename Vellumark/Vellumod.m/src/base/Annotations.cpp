// What a 3D-annotation balloon points at, for the areas that link it and those that relink it.
#include "base/Annotations.h"

#include "TevIDftBOM.h"
#include "TevIReportableObject.h"
#include "annotation/TevAnnotation.h"
#include "annotation/TevConnector.h"
#include "base/Names.h"
#include "base/Products.h"
#include "drafting/TevLinks.h"
#include "product/TevProduct.h"

namespace {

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
TevILinkableObject_var GetLinkableOfPath(const TevIAnnConnectorPath_var& path, const TevIReport_var& report) {
    TEV_REQUIRE_HANDLE(path, nullptr);
    const TevListValTevBaseUnknown_var components = path->ListComponents();
    if (components.IsEmpty()) {
        TevBaseUnknown_var object;
        return SUCCEEDED(path->GetObject(object)) ? object : nullptr;
    }
    const TevIDftBOM_var bom = report;
    TEV_REQUIRE_HANDLE(bom, nullptr);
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

}  // namespace

TevBaseUnknown_var PointedProduct(const TevIDrwEltWithLeader_var& balloon, const TevIReport_var& report) {
    return balloon && report ? ProductOf(GetLinkableOfPath(PointedPath(balloon), report)) : nullptr;
}

TevIDrwEltWithLeader_var AnnotationOfDrawable(const TevISpecObject_var& drawable) {
    TevListPtrTevSpecPointing pointing;
    if (!drawable || FAILED(drawable->ListPointing(pointing))) return nullptr;
    return AnnotationOfDrawable(drawable, pointing);
}

TevIDrwEltWithLeader_var AnnotationOfDrawable(const TevISpecObject_var& drawable,
                                              const TevListPtrTevSpecPointing& pointing) {
    for (const TevSpecPointing& holder : pointing) {
        const TevIVeskDrawable_var annotation = holder.GetAccess();
        if (annotation && TevISpecObject_var(annotation->GetDrawable()) == drawable) return annotation;
    }
    return nullptr;
}
