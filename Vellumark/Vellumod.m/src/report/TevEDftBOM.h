/*
 * Keeps what a bill of material is made from: a link to its root product and the options that
 * choose what it lists. The root and the visibility options go to attributes of the extended
 * object, whereas the type and the single part flag live in members of this one. Whether the root
 * can be read is asked separately from fetching it.
 */
#pragma once

#include "TevExtension.h"
#include "TevIDftBOM.h"

class TevEDftBOM final : public TevExtension<TevEDftBOM, TevIDftBOM> {
public:
    static constexpr TevClassInfo kClass{"TevEDftBOM", ENUMTypeOfClass::DataExtension, {"BOM"}};

    HRESULT SetPointedRootProduct(TevBaseUnknown* product) override;
    HRESULT GetPointedRootProduct(TevBaseUnknown_var& product) override;
    HRESULT IsPointedRootProductLoaded(bool& loaded) override;
    HRESULT Reserved1() override { return S_OK; }
    HRESULT Reserved2() override { return S_OK; }
    HRESULT SetType(unsigned char type) override;
    unsigned char GetType() override { return type_; }
    HRESULT SetSinglePartBOM(unsigned char singlePart) override;
    unsigned char IsSinglePartBOM() override { return singlePart_; }
    HRESULT SetBOMType(int type) override;
    HRESULT GetBOMType(int& type) override;
    HRESULT SetExpandLevel(int level) override;
    HRESULT SetPhantomProductsVisibility(int visible) override;
    HRESULT GetPhantomProductsVisibility(int& visible) override;
    HRESULT SetFakePartsVisibility(int visible) override;
    HRESULT GetFakePartsVisibility(int& visible) override;
    HRESULT SetDeformedComponentsVisibility(int visible) override;
    HRESULT GetDeformedComponentsVisibility(int& visible) override;

private:
    /* A new object starts with these values, and no method here reads them back from an attribute. */
    unsigned char type_ = 1;
    unsigned char singlePart_ = 0;
};
