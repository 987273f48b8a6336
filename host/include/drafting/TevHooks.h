// What the drafting application asks of the features that plug-ins add to a drawing.
#pragma once

#include "feature/TevFeature.h"

TEV_DECLARE_INTERFACE(TevIAnnApplicativeUpdate);
TEV_DECLARE_INTERFACE(TevIDftBOMAccess);
TEV_DECLARE_INTERFACE(TevIDftExternalLinkForOpen);
TEV_DECLARE_INTERFACE(TevIDibUpdateStatusAtom);
TEV_DECLARE_INTERFACE(TevIDibUpgrade);

/// A feature that its application recomputes.
class TevIAnnApplicativeUpdate : public TevInterface<TevIAnnApplicativeUpdate> {
public:
    static constexpr int kStatusUnknown = 0;
    static constexpr int kUpToDate = 1;
    static constexpr int kOutOfDate = 2;

    virtual HRESULT GetUpdateStatus(int& status) = 0;
    /// Recomputes the feature, whatever its status.
    virtual HRESULT Update() = 0;
};

/// A feature whose status is part of its document's.
class TevIDibUpdateStatusAtom : public TevInterface<TevIDibUpdateStatusAtom> {
public:
    virtual bool IsToUpdate() = 0;
    /// Recomputes the feature if need be.
    virtual HRESULT Update() = 0;
    /// Hands the feature to the gatherer of its PLM component; S_FALSE when that has none.
    virtual HRESULT NotifyGatherer() = 0;

    virtual HRESULT Reserved1() = 0;
    virtual HRESULT Reserved2() = 0;
};

/// The base of an extension that answers TevIDibUpdateStatusAtom through a forwarder.
class TevEDibUpdateStatusAtomAdapter : public TevBaseUnknown {
public:
    virtual bool IsToUpdate() = 0;
    virtual HRESULT Update() = 0;
    virtual HRESULT NotifyGatherer() = 0;
    virtual HRESULT Reserved1() = 0;
    virtual HRESULT Reserved2() = 0;
};

/// While it exists, updates run in the geometry toolkit's compatibility mode. The stand-in has no such toolkit.
class PxgTkCompatCtx {};

/// A feature of an older document that can be brought to the current generation version.
class TevIDibUpgrade : public TevInterface<TevIDibUpgrade> {
public:
    virtual HRESULT Upgrade() = 0;
};

/// A feature that points at documents which are to be opened with its own.
class TevIDftExternalLinkForOpen : public TevInterface<TevIDftExternalLinkForOpen> {
public:
    /// The feature's attributes, and the keys of those that hold the links, in place of what the list held.
    virtual HRESULT GetAttrInfoForOpen(TevISpecAttrAccess_var& access, TevListValTevISpecAttrKey_var& keys,
                                       unsigned char& follow) = 0;
};

/// A drawing or a layout.
class TevIDftBOMAccess : public TevInterface<TevIDftBOMAccess> {
public:
    /// Replaces the list by the reports; S_FALSE when there are none.
    virtual HRESULT GetBOMList(TevListValTevBaseUnknown_var& reports) = 0;
};
