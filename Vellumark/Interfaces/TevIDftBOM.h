#pragma once

#include "Vellumod.h"

/// What makes a report a bill of material: its root product, and which products under it become lines.
///
/// The options are 0 or 1, and 0 until set; any other value is E_INVALIDARG. They take effect at the next build.
class VELLUMOD_API TevIDftBOM : public TevBaseUnknown {
public:
    VELLUMOD_INTERFACE_STATICS;

    /// The product must be a reference of another document, else E_INVALIDARG.
    virtual HRESULT SetPointedRootProduct(TevBaseUnknown* product) = 0;

    /// Null when none is set or it is not loaded.
    virtual HRESULT GetPointedRootProduct(TevBaseUnknown_var& product) = 0;

    /// False, with S_FALSE, when the link does not resolve; false, with the failure, when the host refused to
    /// resolve it.
    virtual HRESULT IsPointedRootProductLoaded(bool& loaded) = 0;

    virtual HRESULT Reserved1() = 0;
    virtual HRESULT Reserved2() = 0;

    /// A byte for the host's use; 1 until set. Not stored with the document.
    virtual HRESULT SetType(unsigned char type) = 0;
    virtual unsigned char GetType() = 0;

    /// Whether the last build found a root without children. Not stored with the document.
    virtual HRESULT SetSinglePartBOM(unsigned char singlePart) = 0;
    virtual unsigned char IsSinglePartBOM() = 0;

    /// 1 lists the parts of all levels, 0 the products of the first level.
    virtual HRESULT SetBOMType(int type) = 0;
    virtual HRESULT GetBOMType(int& type) = 0;

    /// Always E_NOTIMPL.
    virtual HRESULT SetExpandLevel(int level) = 0;

    /// 0 lists the children of a phantom product in its place.
    virtual HRESULT SetPhantomProductsVisibility(int visible) = 0;
    virtual HRESULT GetPhantomProductsVisibility(int& visible) = 0;

    /// 1 also lists the parts that exist only in the engineering structure.
    virtual HRESULT SetFakePartsVisibility(int visible) = 0;
    virtual HRESULT GetFakePartsVisibility(int& visible) = 0;

    /// 0 lists a deformed component as the part that it was made from.
    virtual HRESULT SetDeformedComponentsVisibility(int visible) = 0;
    virtual HRESULT GetDeformedComponentsVisibility(int& visible) = 0;
};
