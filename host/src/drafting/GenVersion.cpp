// The generation version, kept in an attribute of the extended feature.
#include "drafting/TevGenVersion.h"
#include "feature/Feature.h"

HRESULT TevDftGenVersionAdpt::GetGenVersion(int& version) {
    auto* feature = host::As<host::Feature>(this);
    if (!feature) return E_FAIL;
    version = feature->GetInteger(feature->GetAttrKey(kAttribute), 0);
    return S_OK;
}

HRESULT TevDftGenVersionAdpt::Upgrade() {
    auto* feature = host::As<host::Feature>(this);
    if (host::Refused() || !feature) return E_FAIL;
    // The key comes from AddAttribute and not from GetAttrKey as in GetGenVersion, so that a
    // feature which has no version yet can be upgraded too.
    return feature->SetInteger(feature->AddAttribute(kAttribute, host::kIntegerKind, 0), kCurrentVersion, 0);
}

HRESULT TevDftGenVersionAdpt::GetVersionStatus(int& status) {
    int version = 0;
    const HRESULT result = GetGenVersion(version);
    // Set to 1 for the current version and 0 for any other. It is written even when GetGenVersion
    // fails, so callers must look at the result first.
    status = version == kCurrentVersion;
    return result;
}
