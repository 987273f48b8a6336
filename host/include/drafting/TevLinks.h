// Drawing links: how a drawing points at what lies in other documents.
#pragma once

#include "product/TevProduct.h"

TEV_DECLARE_INTERFACE(TevIDftLinkableObject);

/// A link to a placed product is a face of its occurrence, so two links to one path are equal. A link to
/// anything else has no product and an empty path. Once its object is gone, a link gives nothing.
class TevIDftLinkableObject : public TevInterface<TevIDftLinkableObject> {
public:
    /// The occurrence.
    virtual TevIPrdObject_var GetLinkedProduct(int option) = 0;
    virtual HRESULT GetPointedProduct(TevBaseUnknown_var& product) = 0;

    /// The occurrence, or whatever else the link points at.
    virtual TevBaseUnknown_var GetLinkedObject(int option) = 0;

    /// Replaces the list by the instances from the top down; none for a root.
    virtual HRESULT GetProductPath(TevListValTevIPrdObject_var& path) = 0;

    /// Whether both point at one object.
    virtual bool IsSameLink(const TevIDftLinkableObject_var& other) = 0;
};

/// How a link is to be resolved.
using TevFlavorParam = int;

class TEV_HOST_API TevDfsLinksToolbox {
public:
    /// The link to an object: an occurrence or an engineering instance is its own, and a product reference
    /// gives its root occurrence. Null on failure.
    static HRESULT BuildDftLink(TevIDftLinkableObject_var& link, const TevILinkableObject_var& object);

    /// The link to the occurrence that a path of instances leads to from a root reference. Nulls in the path,
    /// and a reference at its end, are passed over. Null and E_FAIL for a path that the root does not have.
    static HRESULT BuildDftLink(TevIDftLinkableObject_var& link, const TevIPrdObject_var& root,
                                const TevListValTevIPrdObject_var& path);

    /// Stores the link's object in an attribute; the index is that of TevISpecAttrAccess.
    static HRESULT SetExternalObject(const TevIDftLinkableObject_var& link, const TevISpecAttrAccess_var& access,
                                     const TevISpecAttrKey_var& key, int index);

    /// The link to what an attribute stores; null with S_OK when that is unset or gone. The status becomes 1 for
    /// a loaded object, 2 for one that is gone or unloaded and 3 for an unset link; on failure it stays.
    static HRESULT GetExternalObject(TevIDftLinkableObject_var& link, const TevISpecAttrAccess_var& access,
                                     const TevISpecAttrKey_var& key, int index, TevFlavorParam flavor, bool load,
                                     int* status = nullptr);
};
