#pragma once

#include "Vellumod.h"

class TevAttributeInfos;
class TevListPtrTevReportAttrInfos;
class TevOmbLifeCycleRootsBag;
using TevListValTevAttributeInfos = TevList<TevAttributeInfos>;
TEV_DECLARE_HANDLE(TevIKveParm);
TEV_DECLARE_HANDLE(TevIPrdObject);
TEV_DECLARE_HANDLE(TevISpecObject);
TEV_DECLARE_HANDLE(TevIType);

/// Services around reports that belong to no one feature.
class VELLUMOD_API TevDftReportServices {
public:
    // Version marks

    /// The data version of a report, bill of material or line: 0 or 1. E_INVALIDARG for another feature.
    static HRESULT GetCurrentVersion(TevBaseUnknown* feature, int& version);
    static HRESULT MarkWithCurrentVersion(TevBaseUnknown* feature);

    /// Stamps a report or a balloons representation with the host's current generation version.
    static HRESULT AddDftReportVersion(TevISpecObject_var feature);
};
