// Keeps a generated balloon, its instance and its report line in the attributes of a "BalloonLine" feature.
#include "balloons/TevEBalloonLine.h"

#include "TevIBalloonsRep.h"
#include "TevIReportLine.h"
#include "base/Attribute.h"
#include "base/Features.h"
#include "drafting/TevLinks.h"
#include "drafting/TevText.h"

namespace {

// Each part of the record is an attribute of the feature: the balloon and the report line as
// components, the instance as an external link, the phantom mark as an integer. Setters ensure
// their attribute before they write, except that marking a phantom also unsets the report line.
// Getters of these parts clear their output first, so a failed read leaves no stale value with the
// caller.
constexpr const char* kBalloons = "AssociatedBalloonsList";
constexpr const char* kInstances = "AssociatedRepInstancesList";
constexpr const char* kReportLine = "AssociatedReportLine";
constexpr const char* kPhantomMark = "BLForPhantomPrd";

// Unmarking writes 0 and keeps the attribute; IsForPhantomProduct reads that as false.
HRESULT WritePhantomMark(const TevBaseUnknown_var& line, bool marked) {
    const Attribute mark = Attribute::Ensure(line, kPhantomMark, AttributeKind::Integer);
    TEV_REQUIRE_HANDLE(mark, E_UNEXPECTED);
    TEV_REQUIRE_SUCCEEDED(mark.SetInteger(marked ? 1 : 0), E_UNEXPECTED);
    return S_OK;
}

}  // namespace

// The set is the feature's father, so no attribute has to be kept in step with it.
HRESULT TevEBalloonLine::GetBalloonsRep(TevIBalloonsRep_var& rep) { return GetFatherAs(this, rep); }

HRESULT TevEBalloonLine::SetBalloon(const TevIDftBalloon_var& balloon) {
    TEV_REQUIRE_HANDLE(balloon, E_INVALIDARG);
    const Attribute balloons = Attribute::EnsureList(this, kBalloons, AttributeKind::Component);
    TEV_REQUIRE_HANDLE(balloons, E_UNEXPECTED);
    return balloons.Put(balloon);
}

HRESULT TevEBalloonLine::GetBalloon(TevIDftBalloon_var& balloon) {
    balloon = nullptr;
    const Attribute balloons(this, kBalloons);
    TEV_REQUIRE_HANDLE(balloons.Access(), E_UNEXPECTED);
    // E_FAIL is kept for a balloon that is gone, whether the attribute or its content is missing.
    // Callers rely on the difference: TevEBalloonsRep::GetView removes the line on E_FAIL, but
    // gives up on E_UNEXPECTED.
    if (!balloons) return E_FAIL;
    const auto features = balloons.Access()->ListSpecObjectsOfType(balloons.Key(), IID_TevISpecObject);
    if (features.IsEmpty()) return E_FAIL;

    // The list counts from 1. An entry that does not answer as a balloon gives E_UNEXPECTED, so
    // its line is not taken for a dead one.
    balloon = features[1];
    TEV_REQUIRE_HANDLE(balloon, E_UNEXPECTED);
    return S_OK;
}

HRESULT TevEBalloonLine::SetInstance(const TevIDftLinkableObject_var& instance) {
    TEV_REQUIRE_HANDLE(instance, E_INVALIDARG);
    const Attribute instances = Attribute::EnsureList(this, kInstances, AttributeKind::ExternalLink);
    TEV_REQUIRE_HANDLE(instances, E_UNEXPECTED);
    return TevDfsLinksToolbox::SetExternalObject(instance, instances.Access(), instances.Key(), 0);
}

HRESULT TevEBalloonLine::GetInstance(TevIDftLinkableObject_var& instance) {
    instance = nullptr;
    const Attribute instances(this, kInstances);
    TEV_REQUIRE_HANDLE(instances, E_UNEXPECTED);
    return TevDfsLinksToolbox::GetExternalObject(instance, instances.Access(), instances.Key(), 1, kLinkFlavour,
                                                 false);
}

// Leaves the phantom mark as it is: a phantom's record that gets a line also needs
// UnsetForPhantomProduct.
HRESULT TevEBalloonLine::SetReportLine(const TevIReportLine_var& line) {
    const Attribute reportLine = Attribute::EnsureList(this, kReportLine, AttributeKind::Component);
    TEV_REQUIRE_HANDLE(reportLine, E_UNEXPECTED);
    return reportLine.Put(line);
}

// S_OK with a null line means that none is stored, as for a phantom's balloon.
HRESULT TevEBalloonLine::GetReportLine(TevIReportLine_var& line) {
    line = nullptr;
    const Attribute reportLine(this, kReportLine);
    TEV_REQUIRE_HANDLE(reportLine, E_UNEXPECTED);
    const TevISpecObject_var held = reportLine.Feature();
    line = held;
    // A line that is stored but does not answer is not a phantom's missing one.
    if (held) TEV_REQUIRE_HANDLE(line, E_UNEXPECTED);
    return S_OK;
}

// Drops the old report line as well, so that the balloon no longer counts as bound to an item.
HRESULT TevEBalloonLine::SetForPhantomProduct() {
    TEV_RETURN_IF_FAILED(WritePhantomMark(this, true));
    const Attribute reportLine(this, kReportLine);
    TEV_REQUIRE_HANDLE(reportLine, E_UNEXPECTED);
    TEV_REQUIRE_SUCCEEDED(reportLine.Unset(), E_UNEXPECTED);
    return S_OK;
}

HRESULT TevEBalloonLine::UnsetForPhantomProduct() { return WritePhantomMark(this, false); }

HRESULT TevEBalloonLine::IsForPhantomProduct(bool& phantom) {
    phantom = false;
    const Attribute mark(this, kPhantomMark);
    TEV_REQUIRE_HANDLE(mark.Access(), E_UNEXPECTED);
    // Only 1 counts as marked; a missing mark or another number reads as false, without an error.
    phantom = mark && mark.Integer() == 1;
    return S_OK;
}
