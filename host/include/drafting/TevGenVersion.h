// The generation version: which release of the drafting application generated a feature.
#pragma once

#include "feature/TevFeature.h"

TEV_DECLARE_INTERFACE(TevIDftGenVersion);
class TevIDftGenVersion : public TevInterface<TevIDftGenVersion> {
public:
    /// The stamp; 0 on a feature that has none.
    virtual HRESULT GetGenVersion(int& version) = 0;
    /// Stamps the feature with the host's current version.
    virtual HRESULT Upgrade() = 0;
    /// 1 when the stamp is the current version, else 0.
    virtual HRESULT GetVersionStatus(int& status) = 0;
};

/// The operations of TevIDftGenVersion for an extension of any feature.
class TEV_HOST_API TevDftGenVersionAdpt : public TevBaseUnknown {
public:
    /// The integer attribute that holds the stamp, and what Upgrade writes there.
    static constexpr const char* kAttribute = "GenVersion";
    static constexpr int kCurrentVersion = 6425003;

    virtual HRESULT GetGenVersion(int& version);
    virtual HRESULT Upgrade();
    virtual HRESULT GetVersionStatus(int& status);
};
