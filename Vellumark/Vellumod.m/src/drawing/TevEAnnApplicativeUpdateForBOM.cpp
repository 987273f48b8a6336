// Tells the host whether a bill of material is out of date, and updates it on request.
#include "drawing/TevEAnnApplicativeUpdateForBOM.h"

#include "TevIDftBOM.h"
#include "TevIReport.h"
#include "base/Checks.h"
#include "drafting/TevUpdate.h"
#include "product/TevComponents.h"
#include "system/TevError.h"

namespace {

/// An error that the host raises is only logged, so that the update of the drawing goes on.
HRESULT UpdateFeature(const TevISpecObject_var& feature) {
    [[maybe_unused]] const PxgTkCompatCtx compatibility;
    try {
        return feature->Update(nullptr);
    } catch (const TevError&) {
        FailCheck("TevISpecObject::Update has thrown an error!");
        return S_OK;
    }
}

}  // namespace

int TevEAnnApplicativeUpdateForBOM::Status() {
    const TevIDrwUpdateObservable_var observable = TevIDftBOM_var(this);
    if (!observable) return TevIAnnApplicativeUpdate::kStatusUnknown;
    return observable->IsUpToDate() ? TevIAnnApplicativeUpdate::kUpToDate : TevIAnnApplicativeUpdate::kOutOfDate;
}

HRESULT TevEAnnApplicativeUpdateForBOM::GetUpdateStatus(int& status) {
    status = Status();
    return S_OK;
}

bool TevEAnnApplicativeUpdateForBOM::IsToUpdate() { return Status() != TevIAnnApplicativeUpdate::kUpToDate; }

HRESULT TevEAnnApplicativeUpdateForBOM::BuildReport() {
    const TevIBuild_var build = TevIReport_var(this);
    return build ? build->Build() : E_FAIL;
}

HRESULT TevEAnnApplicativeUpdateForBOM::Update() {
    const HRESULT built = Status() == TevIAnnApplicativeUpdate::kOutOfDate ? BuildReport() : S_OK;

    const TevISpecObject_var feature = this;
    TEV_REQUIRE_POINTER(feature, E_UNEXPECTED);
    // The host builds a feature that is marked as modified, so this can be a failed build too.
    const HRESULT updated = UpdateFeature(feature);
    TEV_REQUIRE(SUCCEEDED(built) && SUCCEEDED(updated), E_UNEXPECTED);
    return S_OK;
}

HRESULT TevEAnnApplicativeUpdateForBOM::NotifyGatherer() {
    TevBaseUnknown_var component;
    TEV_REQUIRE_SUCCEEDED(TevPLMComponentInterfacesServices::GetPLMComponentOf(GetImpl(), component), E_UNEXPECTED);
    TEV_REQUIRE_HANDLE(component, E_UNEXPECTED);

    const TevIDibUpdateStatusGatherer_var gatherer = component;
    if (!gatherer) return S_FALSE;
    TEV_REQUIRE_SUCCEEDED(gatherer->NotifyAtom(GetImpl()), E_UNEXPECTED);
    return S_OK;
}
