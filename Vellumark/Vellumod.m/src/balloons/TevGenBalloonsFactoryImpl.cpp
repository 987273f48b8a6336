// Keeps a view's generation parameters, prepares the set that receives its balloons, and removes them again.
#include "balloons/TevGenBalloonsFactoryImpl.h"

#include "TevIReportFactory.h"
#include "balloons/BalloonGeneration.h"
#include "base/Features.h"
#include "base/Lists.h"

namespace {

/// Empty when the report has no such column.
TevUnicodeString PropertyAt(const TevIReport_var& report, int index) {
    TevListValTevUnicodeString ids;
    TevListValTevUnicodeString titles;
    if (report) report->GetReportedProperties(ids, titles);
    // Columns count from 1: with three ids, 1 to 3 pick one, while 0 and 4 give the empty string.
    // A null report leaves the list empty, so then no index is in range.
    return index >= 1 && index <= ids.Size() ? ids[index] : "";
}

// A set that still has lines is left alone, and so is one whose report cannot be had.
void DropIfEmpty(const TevIBalloonsRep_var& rep) {
    TevIReport_var report;
    if (rep->GetListBalloonLines().Size() == 0 && SUCCEEDED(rep->GetReport(report))) report->RemoveBalloonsRep(rep);
}

}  // namespace

HRESULT TevGenBalloonsFactoryImpl::SetParameters(const TevIReport_var& report,
                                                 const TevIBalloonsRep_var& balloonsRep,
                                                 const unsigned char& perProduct, const TevUnicodeString& property,
                                                 const unsigned char& phantomBalloons, const unsigned char&,
                                                 const unsigned char& mode) {
    // Assigned as a whole, so that nothing of an earlier generation carries over into this one.
    // The exception is the generation option, which has its own setter and is copied from the old
    // request. Any nonzero `mode` asks for reuse of an existing set.
    request_ = {.report = report,
                .rep = balloonsRep,
                .property = property,
                .perProduct = perProduct != 0,
                .phantomBalloons = phantomBalloons != 0,
                .reuse = mode != 0,
                .generationOption = request_.generationOption};

    const TevIView_var view = this;
    const TevIDftView_var draftingView = this;
    TevBaseUnknown_var generated;
    // Any other kind of view leaves `generated` null. The E_FAIL that follows stops the public
    // entry before it removes or creates anything, although the request has been replaced by then.
    if (view && view->GetViewKind() == TevIView::kOrdinary && draftingView) {
        draftingView->QueryGeneratedView(IID_TevIDftGenView, generated);
    }
    generatedView_ = generated;
    return generatedView_ ? S_OK : E_FAIL;
}

HRESULT TevGenBalloonsFactoryImpl::SetGenerationOption(unsigned char option) {
    request_.generationOption = option;
    return S_OK;
}

HRESULT TevGenBalloonsFactoryImpl::GenerateBalloons() {
    // Emptied first, so that after a run that creates nothing GetGeneratedBalloons fails instead
    // of answering with the balloons of the run before.
    created_.RemoveAll();
    return BalloonGeneration(this, request_, frame_, created_).Run(generatedView_);
}

HRESULT TevGenBalloonsFactoryImpl::GetGeneratedBalloons(TevListValTevBaseUnknown_var& balloons) {
    if (created_.IsEmpty()) return E_FAIL;
    balloons = created_;
    return S_OK;
}

HRESULT TevGenBalloonsFactoryImpl::GenerateBalloons(const TevBaseUnknown_var& bom, const unsigned char& perProduct,
                                                    const int& propertyIndex, const unsigned char& phantomBalloons,
                                                    const unsigned char& removeFirst, const unsigned char& mode,
                                                    TevListValTevBaseUnknown_var& balloons) {
    if (!bom) return E_INVALIDARG;
    const TevIReport_var report = bom;
    TEV_RETURN_IF_FAILED(SetParameters(report, nullptr, perProduct, PropertyAt(report, propertyIndex),
                                       phantomBalloons, removeFirst, mode));
    // Comes after SetParameters, so a view that cannot take balloons keeps the ones it has. It
    // comes before the search for a set, so a set that the removal takes off the report is not
    // picked up again.
    if (removeFirst) TEV_RETURN_IF_FAILED(RemoveGeneratedBalloons());

    // Reuse needs a set that this view already has; without one the call ends in success and
    // leaves `balloons` as it was. When `bom` is not a report, neither branch runs and the set
    // stays null.
    if (report && request_.reuse) {
        request_.rep = FindBalloonsRep();
        if (!request_.rep) return S_OK;
    } else if (report) {
        TEV_RETURN_IF_FAILED(StartBalloonsRep());
    }

    const HRESULT result = GenerateBalloons();
    // Handed over before the result is tested, so that the caller also learns of balloons created
    // by a run that failed later.
    balloons = created_;
    TEV_RETURN_IF_FAILED(result);
    // A new set stored the report's settings in StartBalloonsRep, before the generation. A reused
    // one stores them here, and only once the generation has succeeded.
    return request_.reuse && IsBillOfMaterial(report) ? request_.rep->StoreReportSettings() : S_OK;
}

/// Balloons without a set would never be updated, so failing to make one ends the generation.
HRESULT TevGenBalloonsFactoryImpl::StartBalloonsRep() {
    const TevIReportFactory_var factory = this;
    TEV_REQUIRE_HANDLE(factory, E_UNEXPECTED);
    TevISpecObject_var feature;
    TEV_REQUIRE_SUCCEEDED(factory->CreateBalloonsRep(feature), E_UNEXPECTED);
    const TevIBalloonsRep_var rep = feature;
    TEV_REQUIRE_HANDLE(rep, E_UNEXPECTED);

    request_.rep = rep;
    TEV_REQUIRE_SUCCEEDED(request_.report->AddBalloonsRep(rep), E_UNEXPECTED);
    if (IsBillOfMaterial(request_.report)) TEV_RETURN_IF_FAILED(rep->StoreReportSettings());
    TEV_RETURN_IF_FAILED(rep->SetAttrInBalloon(request_.property));
    TEV_RETURN_IF_FAILED(rep->SetPhantomPrd(request_.phantomBalloons));
    // The request says "per product" and the set takes the opposite, hence the negation:
    // `perProduct` true arrives as 0, false as 1.
    return rep->SetNbBalloons(!request_.perProduct);
}

/// The view's latest set, whatever it was generated with. Sets without balloons leave the report on the way.
TevIBalloonsRep_var TevGenBalloonsFactoryImpl::FindBalloonsRep() {
    TevIBalloonsRep_var found;
    for (const auto& rep : Each<TevIBalloonsRep>(request_.report->GetListBalloonsRep())) {
        TevBaseUnknown_var view;
        // Each match replaces the one before, so the last in the report's list wins. This view's
        // own sets are kept even when empty; a set whose view cannot be had is treated like one of
        // another view.
        if (SUCCEEDED(rep->GetView(view)) && IsEqual(view.get())) {
            found = rep;
        } else {
            DropIfEmpty(rep);
        }
    }
    return found;
}

HRESULT TevGenBalloonsFactoryImpl::RemoveGeneratedBalloons() {
    const TevIView_var view = this;
    TEV_REQUIRE_HANDLE(view, E_UNEXPECTED);
    const TevIViewElements_var elements = view->GetElementsFeature();
    TEV_REQUIRE_HANDLE(elements, E_UNEXPECTED);
    TevListValTevISpecObject_var balloons;
    TEV_REQUIRE_SUCCEEDED(elements->ListElements(IID_TevIDftBalloon, balloons), E_UNEXPECTED);

    // Newest first, so that the view's list and the set's shrink from their ends.
    std::ranges::reverse(balloons);
    TevListValTevIBalloonsRep_var reps;
    for (const TevISpecObject_var& balloon : balloons) {
        // Gathered before the balloon leaves the view, because the loop below needs the lines to
        // find their sets. A balloon without lines stays in the view.
        const TevListValTevIBalloonLine_var lines = BalloonLinesOf(balloon);
        if (lines.IsEmpty()) continue;
        TEV_REQUIRE_SUCCEEDED(view->RemoveElement(balloon), E_UNEXPECTED);
        for (const TevIBalloonLine_var& line : lines) {
            // The line of a lost balloon has left its set already.
            const TevIBalloonsRep_var rep = FatherOf(line);
            if (!rep) continue;
            rep->RemoveBalloonLine(line);
            if (!reps.Contains(rep)) reps.Append(rep);
        }
    }
    // Waits until the balloons are gone: a set with three balloons of one line each is empty only
    // after the third. `reps` holds each set once, so none is taken off its report twice.
    std::ranges::for_each(reps, DropIfEmpty);
    return S_OK;
}
