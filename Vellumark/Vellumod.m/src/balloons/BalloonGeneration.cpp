// Takes a view's instances through selection, placement and labelling, and makes and records their balloons.
#include "balloons/BalloonGeneration.h"

#include "TevIReportFactory.h"

namespace {

/// Makes the balloon and the end of its leader follow the draw item.
HRESULT Anchor(const TevIDftBalloon_var& balloon, const TevIDrawItem_var& drawItem) {
    // The balloon is reached through two of its interfaces, and the lack of either one fails
    // before anything is changed.
    const TevISpecObject_var feature = balloon;
    TEV_REQUIRE_HANDLE(feature, E_UNEXPECTED);
    const TevIDrwAnnotation_var annotation = balloon;
    TEV_REQUIRE_HANDLE(annotation, E_UNEXPECTED);

    annotation->AssociateGeometry(drawItem, 0, true);
    TevIDrwLeader_var leader;
    // A balloon without a leader is still associated with the draw item; only the anchoring of the
    // leader falls away.
    if (const TevIDrwEltWithLeader_var withLeader = balloon) withLeader->GetLeader(leader, 1);
    if (leader) leader->AnchorOn(drawItem);
    if (SUCCEEDED(annotation->AssociateGeometry(drawItem, 0, true))) {
        feature->Update(nullptr);
        Redraw(balloon);
    }
    return S_OK;
}

/// Updates link the balloons to the property that their set names, whichever column is the first by then.
HRESULT NamePropertyIfUnnamed(const TevIBalloonsRep_var& rep, const TevUnicodeString& property) {
    TevUnicodeString named;
    TEV_RETURN_IF_FAILED(rep->GetAttrInBalloon(named));
    // A set that already names a property keeps it, even when this generation was asked for
    // another one.
    return named.IsEmpty() ? rep->SetAttrInBalloon(property) : S_OK;
}

}  // namespace

// The order matters: the settings and the item finder come before the planning that reads them,
// and the frame has to surround the view before attach points are measured against its sides.
// Balloons are made only in the last step, so a failure before it adds none.
HRESULT BalloonGeneration::Run(const TevIDrwResult_var& generatedView) {
    TEV_REQUIRE_HANDLE(view_, E_UNEXPECTED);
    if (IsBillOfMaterial(request_.report)) TEV_RETURN_IF_FAILED(ReadBillOfMaterial());

    TEV_REQUIRE_HANDLE(generatedView, E_UNEXPECTED);
    const TevIHlrView_var geometry = generatedView->GetHlrView();
    TEV_REQUIRE_HANDLE(geometry, E_UNEXPECTED);
    frame_.Surround(view_, geometry);

    // Reuse asks the set which instances have a balloon already. Without a set the run ends as a
    // success with nothing made, and Plan can rely on the set whenever it reuses.
    if (request_.reuse && !request_.rep) return S_OK;
    TEV_RETURN_IF_FAILED(Plan(geometry));
    return CreateBalloons();
}

HRESULT BalloonGeneration::ReadBillOfMaterial() {
    // The settings come first because the item finder is built from them. The property is resolved
    // before it is offered to the set, since a request may leave it empty to mean the first
    // column.
    TEV_RETURN_IF_FAILED(settings_.Read(request_.report));
    TEV_RETURN_IF_FAILED(ResolveProperty(request_.report, request_.property));
    if (request_.rep) TEV_RETURN_IF_FAILED(NamePropertyIfUnnamed(request_.rep, request_.property));
    request_.report->ResetProvisionalItemNumber();
    items_.emplace(request_.report, settings_);
    return S_OK;
}

HRESULT BalloonGeneration::Plan(const TevIHlrView_var& geometry) {
    TevListValTevIDftLinkableObject_var instances;
    TEV_REQUIRE_SUCCEEDED(geometry->GetInstances(instances), E_UNEXPECTED);

    // A null finder tells the selection that there is no bill of material, and it then looks at
    // neither report lines nor EBOM flags.
    BalloonSelection selection(request_, settings_, items_ ? &*items_ : nullptr);
    BalloonLabelling labelling(view_, request_, settings_);
    // The set's later updates must write what its balloons are made to show now.
    if (request_.rep) TEV_RETURN_IF_FAILED(request_.rep->SetGenerationOption(request_.generationOption));
    if (request_.reuse) {
        TEV_RETURN_IF_FAILED(request_.rep->Update());
        TEV_RETURN_IF_FAILED(selection.SkipBallooned(request_.rep));
    }

    for (const TevIDftLinkableObject_var& instance : instances) {
        BalloonCandidate candidate;
        const HRESULT due = selection.Examine(instance, candidate);
        // S_FALSE is a success code and passes this check, so it needs the test below: a failure
        // ends the generation, while S_FALSE only skips the instance.
        TEV_RETURN_IF_FAILED(due);
        if (due != S_OK) continue;

        geometry->SetDrawItemMode(0);
        const auto attach = frame_.ComputeAttachPoint(geometry->GetDrawItems(0, instance));
        // Skipped before it takes its product or uses up a number. With two instances of one
        // product, the first hidden and the second visible, the second still gets the product's
        // balloon.
        if (!attach) continue;

        BalloonText text;
        const HRESULT labelled = labelling.ChooseText(candidate, text);
        TEV_RETURN_IF_FAILED(labelled);
        if (labelled != S_OK) continue;

        // A provisional number belongs to one instance, so the product stays open and its next
        // instance can get a balloon too.
        if (!text.isProvisional) selection.Take(candidate.item);
        // Both lists grow together, so one index serves them in CreateBalloons. Numbers are given
        // out in the order of the instances, not in that of the walk around the frame.
        planned_.push_back({instance, candidate.item.line, candidate.item.ListingLine(), text});
        attachPoints_.push_back(*attach);
    }
    return S_OK;
}

/// One balloon that fails does not stop the others. One that cannot be recorded does: no update would reach it.
HRESULT BalloonGeneration::CreateBalloons() {
    std::optional<BalloonLinker> linker;
    // Only ShowOwnValue is called on this linker, and it reads neither of the last two arguments.
    if (items_ && request_.ShowsOwnValues())
        linker.emplace(*items_, request_.property, OwnValues::Yes, /*linesKeepProperty=*/true);

    HRESULT result = S_OK;
    for (const BalloonPlace& place : frame_.OrderBalloonsAroundView(attachPoints_)) {
        const PlannedBalloon& planned = planned_[place.index];
        TevIDftBalloon_var balloon;
        if (FAILED(CreateBalloon(attachPoints_[place.index], place.centre, planned.text, balloon))) {
            result = E_UNEXPECTED;
        }
        // A balloon that was made but not finished is still recorded, and the result keeps its
        // error.
        if (!balloon || !request_.report || !request_.rep) continue;

        TEV_RETURN_IF_FAILED(Record(balloon, planned));
        // Counted balloons and hidden phantoms have no report line to take a share of. The own
        // value goes over the text that CreateBalloon linked, so it has to come later and needs a
        // redraw of its own.
        if (linker && planned.reportLine) {
            if (FAILED(linker->ShowOwnValue(balloon, planned.instance, planned.reportLine))) result = E_UNEXPECTED;
            Redraw(balloon);
        }
    }
    return result;
}

/// `balloon` is set as soon as it exists, even when it cannot be finished.
HRESULT BalloonGeneration::CreateBalloon(const AttachPoint& attach, TevMathPoint2D centre, const BalloonText& text,
                                         TevIDftBalloon_var& balloon) {
    const TevIDftAnnotationFactory_var factory = view_;
    TEV_REQUIRE_HANDLE(factory, E_UNEXPECTED);
    const double leaderEnd[2] = {attach.point.GetX(), attach.point.GetY()};
    const double position[2] = {centre.GetX(), centre.GetY()};
    TevBaseUnknown_var made;
    TEV_REQUIRE_SUCCEEDED(factory->CreateBalloon(leaderEnd, position, text.label, made), E_UNEXPECTED);
    balloon = made;
    TEV_REQUIRE_HANDLE(balloon, E_UNEXPECTED);
    // Handed to the caller before the steps that can still fail, so that an unfinished balloon is
    // in the list too.
    created_.Append(balloon);

    // Linking precedes Anchor, so that the update and redraw there already work with the
    // parameter's text.
    if (text.parameter) TEV_RETURN_IF_FAILED(ShowInBalloon(balloon, text.parameter));
    return Anchor(balloon, attach.drawItem);
}

HRESULT BalloonGeneration::Record(const TevIDftBalloon_var& balloon, const PlannedBalloon& planned) {
    const TevIReportFactory_var factory = view_;
    TEV_REQUIRE_HANDLE(factory, E_UNEXPECTED);
    TevISpecObject_var feature;
    TEV_REQUIRE_SUCCEEDED(factory->CreateBalloonLine(feature), E_UNEXPECTED);
    const TevIBalloonLine_var line = feature;
    TEV_REQUIRE_HANDLE(line, E_UNEXPECTED);

    TEV_RETURN_IF_FAILED(request_.rep->AddBalloonLine(line));
    TEV_REQUIRE_SUCCEEDED(line->SetBalloon(balloon), E_UNEXPECTED);
    TEV_REQUIRE_SUCCEEDED(line->SetInstance(planned.instance), E_UNEXPECTED);
    // This may differ from the line whose value the balloon shows, and is null where no line lists
    // the product.
    TEV_REQUIRE_SUCCEEDED(line->SetReportLine(planned.listingLine), E_UNEXPECTED);
    return planned.text.phantomMark ? line->SetForPhantomProduct() : S_OK;
}
