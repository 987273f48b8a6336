// From an instance to its report line: through the trackers, through its product, or through an ancestor.
#include "report/InstanceLookup.h"

#include "TevIDftBOM.h"
#include "TevIReportableObject.h"
#include "base/Names.h"
#include "base/Products.h"
#include "base/Tracking.h"
#include "drafting/TevLinks.h"
#include "feature/TevFeature.h"
#include "product/TevEngineering.h"

namespace {

/// Whether an entry of a tracker's list is an occurrence on `path`.
bool LiesOn(const TevBaseUnknown_var& entry, const TevPathElement& path) {
    const TevIBuildPath_var builder = entry;
    if (!builder) return false;  // The instance of a fake part has no path.
    TevPathElement ownPath;
    TEV_REQUIRE_SUCCEEDED(builder->ExtractPathElement(path, ownPath), false);
    ownPath.InitToLeafElement();
    const TevBaseUnknown_var leaf = ownPath.NextFatherElement();
    return CheckHandle(leaf) && path.FindElement(leaf) != 0;
}

}  // namespace

HRESULT InstanceLookup::FindLine(bool trackedLineFirst, TevIReportLine_var& line) const {
    if (trackedLineFirst) {
        TevIDftLinkableObject_var link;
        TEV_RETURN_IF_FAILED(BuildLink(link));
        if (report_.FindReportLineOfInstance(link, line) == S_OK) return S_OK;
    }
    return FindLineThroughProduct(line);
}

HRESULT InstanceLookup::FindLineThroughProduct(TevIReportLine_var& line) const {
    const TevIDftBOM_var bom = &report_;
    TEV_REQUIRE_HANDLE(bom, E_UNEXPECTED);
    int type = 0;
    TEV_REQUIRE_OK(bom->GetBOMType(type), E_UNEXPECTED);
    const bool firstLevel = BomType{type} != BomType::AllLevels;

    TevIReportableObject_var product;
    if (firstLevel) {
        TevIDftLinkableObject_var link;
        TEV_RETURN_IF_FAILED(BuildLink(link));
        GetFirstLevelProduct(link, product);
    }
    if (!product) TEV_RETURN_IF_FAILED(GetOwnReference(product));

    line = FindLineOfProduct(report_, product);
    return !line && firstLevel ? FindLineOfAncestor(line) : S_OK;
}

HRESULT InstanceLookup::FindLineOfAncestor(TevIReportLine_var& line) const {
    const TevIPathAccess_var access = instance_;
    TEV_REQUIRE_HANDLE(access, E_UNEXPECTED);
    TevPathElement path;
    TEV_REQUIRE_SUCCEEDED(access->GetPathElement(path), E_UNEXPECTED);

    line = FindLineByTracker(report_, [&path](const auto& tracker) {
        return std::ranges::any_of(ListedEntriesOf(tracker),
                                   [&path](const auto& entry) { return LiesOn(entry, path); });
    });
    return S_OK;
}

HRESULT InstanceLookup::GetFirstLevelProduct(const TevIDftLinkableObject_var& link,
                                             TevIReportableObject_var& product) const {
    TevListValTevIPrdObject_var path;
    link->GetProductPath(path);
    if (path.IsEmpty()) return E_FAIL;
    if (path.Size() == 1) return GetOwnReference(product);

    int phantomsShown = 0;
    TEV_REQUIRE_OK(TevIDftBOM_var(&report_)->GetPhantomProductsVisibility(phantomsShown), E_UNEXPECTED);
    for (const auto& step : path) {
        TEV_REQUIRE_HANDLE(step, E_UNEXPECTED);
        const TevIPrdObject_var reference = ReferenceOf(step);
        TEV_REQUIRE_HANDLE(reference, E_UNEXPECTED);

        if (!phantomsShown) {
            const TevIPrdSynchroEBOMExtensionAttr_var engineering = reference;
            if (!engineering) break;
            bool included = false;
            if (SUCCEEDED(engineering->GetEBOMInclusion(included)) && !included) continue;
        }
        product = reference;
        break;
    }
    return product ? S_OK : E_FAIL;
}

HRESULT InstanceLookup::GetOwnReference(TevIReportableObject_var& reference) const {
    reference = ReferenceOf(instance_);
    TEV_REQUIRE_HANDLE(reference, E_UNEXPECTED);
    return S_OK;
}

HRESULT InstanceLookup::BuildLink(TevIDftLinkableObject_var& link) const {
    const TevILinkableObject_var linkable = instance_;
    TEV_REQUIRE_HANDLE(linkable, E_UNEXPECTED);
    TEV_REQUIRE_OK(TevDfsLinksToolbox::BuildDftLink(link, linkable), E_UNEXPECTED);
    TEV_REQUIRE_HANDLE(link, E_UNEXPECTED);
    return S_OK;
}
