// The services of TevDftReportServices that read and write version marks.
#include "TevDftReportServices.h"
#include "base/Properties.h"
#include "drafting/TevGenVersion.h"

namespace {

constexpr const char* kVersion = "Version";
constexpr short kCurrentVersion = 1;

HRESULT GetVersionedProperties(TevBaseUnknown* feature, TevIProperty_var& properties) {
    const TevISpecObject_var spec = feature;
    TEV_REQUIRE_HANDLE(spec, E_UNEXPECTED);
    const TevUnicodeString type = spec->GetType();
    TEV_REQUIRE(type == "BOM" || type == "ReportLine" || type == "Report", E_INVALIDARG);

    properties = feature;
    TEV_REQUIRE_HANDLE(properties, E_UNEXPECTED);
    return S_OK;
}

}  // namespace

HRESULT TevDftReportServices::GetCurrentVersion(TevBaseUnknown* feature, int& version) {
    version = 0;
    TevIProperty_var properties;
    TEV_RETURN_IF_FAILED(GetVersionedProperties(feature, properties));

    const short stored = ReadProperty<short>(properties, kVersion).value_or(0);
    if (CheckWithMessage(stored >= 0 && stored <= kCurrentVersion, "BOM has an invalid version number!")) {
        version = stored;
    }
    return S_OK;
}

HRESULT TevDftReportServices::MarkWithCurrentVersion(TevBaseUnknown* feature) {
    TevIProperty_var properties;
    TEV_RETURN_IF_FAILED(GetVersionedProperties(feature, properties));
    WriteProperty(properties, kVersion, kCurrentVersion);
    return S_OK;
}

HRESULT TevDftReportServices::AddDftReportVersion(TevISpecObject_var feature) {
    const TevIDftGenVersion_var version = feature;
    TEV_REQUIRE_HANDLE(version, E_UNEXPECTED);
    TEV_REQUIRE_SUCCEEDED(version->Upgrade(), E_UNEXPECTED);
    return S_OK;
}
