// Names the link that the host follows when it opens a drawing with a bill of material.
#include "TevEBOMLinkForOpen.h"

#include "base/Attribute.h"

TevEBOMLinkForOpen::TevEBOMLinkForOpen() = default;
TevEBOMLinkForOpen::~TevEBOMLinkForOpen() = default;

HRESULT TevEBOMLinkForOpen::GetAttrInfoForOpen(TevISpecAttrAccess_var& access, TevListValTevISpecAttrKey_var& keys,
                                               unsigned char& follow) {
    const Attribute rootProduct(this, kRootProductAttribute);
    access = rootProduct.Access();
    if (!rootProduct) return E_FAIL;
    keys = {rootProduct.Key()};
    follow = 1;
    return S_OK;
}
