// How the drafting application learns that something it shows is out of date.
#pragma once

#include "feature/TevFeature.h"

TEV_DECLARE_INTERFACE(TevIDibUpdateStatusGatherer);
TEV_DECLARE_INTERFACE(TevIDrwAppUpdateListener);
TEV_DECLARE_INTERFACE(TevIDrwUpdateListener);
TEV_DECLARE_INTERFACE(TevIDrwUpdateObservable);

/// A view: it is out of date while one of the features that it depends on is, and updates them with itself.
class TevIDrwUpdateListener : public TevInterface<TevIDrwUpdateListener> {};

/// An application that follows updates. The stand-in has none.
class TevIDrwAppUpdateListener : public TevInterface<TevIDrwAppUpdateListener> {};

/// A feature that is computed from something outside the drawing.
class TevIDrwUpdateObservable : public TevInterface<TevIDrwUpdateObservable> {
public:
    /// Whether the feature still matches its source. If not, it marks itself for update.
    virtual bool IsUpToDate() = 0;

    /// Make a view depend on the feature, once, and end that.
    virtual HRESULT AddUpdateImpact(TevIDrwUpdateListener* listener) = 0;
    virtual HRESULT RemoveUpdateImpact(TevIDrwUpdateListener* listener) = 0;

    virtual HRESULT AddApplicativeUpdateListener(TevIDrwAppUpdateListener* listener) = 0;
    virtual HRESULT RemoveApplicativeUpdateListener(TevIDrwAppUpdateListener* listener) = 0;

    /// Whether the feature is not marked for update.
    virtual bool IsFeatureUpToDate() = 0;
    /// Always false.
    virtual bool ReservedQuery() = 0;
};

/// The listeners' part of TevIDrwUpdateObservable, for an extension of any feature.
class TEV_HOST_API TevCompLeafDrwUpdateAdapter : public TevIDrwUpdateObservable {
public:
    HRESULT AddUpdateImpact(TevIDrwUpdateListener* listener) override;
    HRESULT RemoveUpdateImpact(TevIDrwUpdateListener* listener) override;

    /// E_NOTIMPL.
    HRESULT AddApplicativeUpdateListener(TevIDrwAppUpdateListener* listener) override;
    HRESULT RemoveApplicativeUpdateListener(TevIDrwAppUpdateListener* listener) override;
};

class TEV_HOST_API TevDrwUpdateToolbox {
public:
    /// Makes the view depend on a feature that answers TevIDrwUpdateObservable, until that is deleted.
    static HRESULT AddDependency(const TevIDrwUpdateListener_var& listener, const TevISpecObject_var& feature);
};

/// The PLM component of a drawing, a layout or a 3D-annotation view: it collects the features whose status
/// makes up its own.
class TevIDibUpdateStatusGatherer : public TevInterface<TevIDibUpdateStatusGatherer> {
public:
    /// Counts the feature in, once, until it is deleted.
    virtual HRESULT NotifyAtom(const TevBaseUnknown_var& feature) = 0;
};
