// The root product and the options of a bill of material.
#include "report/TevEDftBOM.h"

#include "base/Attribute.h"
#include "base/Products.h"
#include "base/Properties.h"
#include "drafting/TevLinks.h"

namespace {

// Each option is declared once, so that its setter and its getter below cannot drift apart on the
// stored name.
constexpr ShortOption kBomType{"BOMType"};
constexpr ShortOption kPhantomProducts{"PhantomProductsVisibility"};
constexpr ShortOption kFakeParts{"FakePartsVisibility"};
constexpr ShortOption kDeformedComponents{"DeformedComponentsVisibility"};

/// What the host's link service says of a link.
enum class LinkStatus { Loaded = 1, NotLoaded = 2, Unset = 3, LoadedOtherwise = 4, Unknown = 5 };

}  // namespace

// Takes only a product that is a reference. Every check on it comes before the write, so a refused
// product leaves the stored root as it was.
HRESULT TevEDftBOM::SetPointedRootProduct(TevBaseUnknown* product) {
    TEV_REQUIRE_POINTER(product, E_INVALIDARG);
    const TevIPrdObject_var reference = product;
    TEV_REQUIRE_HANDLE(reference, E_INVALIDARG);
    TEV_REQUIRE(reference->IsReference(), E_INVALIDARG);
    const TevILinkableObject_var linkable = product;
    TEV_RETURN_IF_FAILED(CheckInAnotherDocument(linkable, this));

    const Attribute root(this, kRootProductAttribute);
    TEV_REQUIRE_HANDLE(root, E_UNEXPECTED);
    return root.PutLink(linkable);
}

HRESULT TevEDftBOM::GetPointedRootProduct(TevBaseUnknown_var& product) {
    const Attribute root(this, kRootProductAttribute);
    TEV_REQUIRE_HANDLE(root, E_UNEXPECTED);
    return root.GetLink(product);
}

HRESULT TevEDftBOM::IsPointedRootProductLoaded(bool& loaded) {
    const Attribute root(this, kRootProductAttribute);
    // Only the access is required, not the attribute as a whole, so that a root that is not set
    // still gets an answer from the status below.
    TEV_REQUIRE_HANDLE(root.Access(), E_UNEXPECTED);

    TevIDftLinkableObject_var link;
    // Starts as Unknown, so that a call that fails before it writes a status can be told from one
    // that found the link unloaded.
    int status = ToInt(LinkStatus::Unknown);
    const HRESULT resolved =
        TevDfsLinksToolbox::GetExternalObject(link, root.Access(), root.Key(), 0, kLinkFlavour, false, &status);

    using enum LinkStatus;
    const LinkStatus found{status};
    // Set ahead of both returns, so the caller gets a value even with a failure.
    loaded = found == Loaded || found == LoadedOtherwise;
    // A resolution that the host refused before telling any status says nothing of whether the product is there:
    // taken for one that is not loaded, it would let the balloons wait and the sheet read as up to date.
    if (root) TEV_REQUIRE(SUCCEEDED(resolved) || found != Unknown, resolved);
    // S_FALSE passes a SUCCEEDED test, so callers must read `loaded` too. Status 2, for example,
    // gives false and S_FALSE even if the resolution failed, while status 1 gives true and the
    // resolution's own result.
    return found == NotLoaded || found == Unset || found == Unknown ? S_FALSE : resolved;
}

// Kept in this object and not written to an attribute, unlike the options below.
HRESULT TevEDftBOM::SetType(unsigned char type) {
    type_ = type;
    return S_OK;
}

HRESULT TevEDftBOM::SetSinglePartBOM(unsigned char singlePart) {
    singlePart_ = singlePart;
    return S_OK;
}

HRESULT TevEDftBOM::SetExpandLevel(int) {
    FailCheck("Expand level modification after creation is no more allowed");
    return E_NOTIMPL;
}

HRESULT TevEDftBOM::SetBOMType(int type) { return kBomType.Write(this, type); }
HRESULT TevEDftBOM::GetBOMType(int& type) { return kBomType.Read(this, type); }
HRESULT TevEDftBOM::SetPhantomProductsVisibility(int visible) { return kPhantomProducts.Write(this, visible); }
HRESULT TevEDftBOM::GetPhantomProductsVisibility(int& visible) { return kPhantomProducts.Read(this, visible); }
HRESULT TevEDftBOM::SetFakePartsVisibility(int visible) { return kFakeParts.Write(this, visible); }
HRESULT TevEDftBOM::GetFakePartsVisibility(int& visible) { return kFakeParts.Read(this, visible); }
HRESULT TevEDftBOM::SetDeformedComponentsVisibility(int visible) {
    return kDeformedComponents.Write(this, visible);
}
HRESULT TevEDftBOM::GetDeformedComponentsVisibility(int& visible) {
    return kDeformedComponents.Read(this, visible);
}
