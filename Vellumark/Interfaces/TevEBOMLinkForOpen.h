#pragma once

#include "TevExtension.h"
#include "drafting/TevHooks.h"

/// Has the host open the root product of a bill of material together with its drawing.
class VELLUMOD_API TevEBOMLinkForOpen final : public TevExtension<TevEBOMLinkForOpen, TevIDftExternalLinkForOpen> {
public:
    static constexpr TevClassInfo kClass{"TevEBOMLinkForOpen", ENUMTypeOfClass::CodeExtension, {"BOM"}};

    TevEBOMLinkForOpen();
    ~TevEBOMLinkForOpen() override;

    /// The one key of "PointedRootProd", with `follow` 1. After E_FAIL these two are as they were.
    HRESULT GetAttrInfoForOpen(TevISpecAttrAccess_var& access, TevListValTevISpecAttrKey_var& keys,
                               unsigned char& follow) override;
};
