// Answers the balloons' small questions.
#include "balloons/Queries.h"

#include "TevIReportLine.h"
#include "base/Drafting.h"
#include "base/Reports.h"
#include "product/TevEngineering.h"

// Reads the phantom and excluded flags, recognises a bill of material, fills in an empty property
// and loads what a balloon line ties together. The phantom flag comes from the reference and the
// excluded flag from the instance itself, so one product can be left out in one place and kept in
// another.
EbomFlags GetEBOMFlags(const TevIPrdObject_var& instance) {
    const TevIPLMNavInstance_var navigable = instance;
    if (!navigable) return {};
    TevIPLMNavReference_var reference;
    navigable->GetInstantiatedReference(reference);
    const TevIPrdSynchroEBOMProperties_var ofReference = reference;
    const TevIPrdSynchroEBOMProperties_var ofInstance = instance;
    return {.phantom = ofReference && ofReference->IsPhantom(), .excluded = ofInstance && ofInstance->IsExcluded()};
}

bool IsBillOfMaterial(const TevIReport_var& report) { return report && report->GetImpl()->IsAKindOf("BOM"); }

HRESULT ResolveProperty(const TevIReport_var& report, TevUnicodeString& property) {
    const TevIReportRep_var rep = RepOf(report);
    if (!rep) return E_UNEXPECTED;
    // Only an empty property is looked up, with columns counted from 1; a given one stays as it
    // is, even if the report has no such column.
    if (property.IsEmpty()) TEV_REQUIRE_SUCCEEDED(rep->GetColumnID(1, property), E_UNEXPECTED);
    return S_OK;
}

BalloonRecord::BalloonRecord(const TevIBalloonLine_var& balloonLine) : line(balloonLine) {
    // A line whose balloon was deleted answers E_FAIL, without a failed check.
    const HRESULT balloonRead = line->GetBalloon(balloon);
    // E_FAIL for the balloon lets the other reads go on. Any other failure stops the chain, so the
    // handles after it stay null and phantomMark stays false.
    readable = (SUCCEEDED(balloonRead) || balloonRead == E_FAIL) && SUCCEEDED(line->GetInstance(instance)) &&
               SUCCEEDED(line->GetReportLine(reportLine)) && SUCCEEDED(line->IsForPhantomProduct(phantomMark));
}
