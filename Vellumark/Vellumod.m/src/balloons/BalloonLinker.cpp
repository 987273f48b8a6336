// Links a balloon's text to a parameter of its report line.
#include "balloons/BalloonLinker.h"

#include "base/Drafting.h"
#include "base/Items.h"

HRESULT BalloonLinker::Link(const BalloonRecord& record, const TevIReportLine_var& reportLine) {
    const TevIKveParm_var parameter = ParameterOf(reportLine, property_);
    if (!parameter) return E_UNEXPECTED;
    const TevIDrwParmLinks_var text = record.balloon;
    TEV_REQUIRE_HANDLE(text, E_UNEXPECTED);

    record.line->SetReportLine(reportLine);

    // A text with several links or with none is the user's work, except for the label of a phantom product.
    // A link whose parameter went with its line or its column still counts.
    const TevListValTevIKveParm_var linked = LinkedParameters(text);
    const bool isPhantomLabel = record.phantomMark && !record.reportLine;
    if (linked.Size() > 1 || (text->GetLinks().IsEmpty() && !isPhantomLabel)) return S_OK;
    const bool staysOnItsLine = linked.Size() == 1 && linked[1] == parameter;
    if (ownValues_ == OwnValues::AsShown && staysOnItsLine) return S_OK;

    TEV_RETURN_IF_FAILED(ShowInBalloon(record.balloon, parameter, linked.IsEmpty() ? nullptr : linked[1]));
    const HRESULT result = ShowOwnValue(record.balloon, record.instance, reportLine);
    Redraw(record.balloon);
    return result;
}

HRESULT BalloonLinker::ShowOwnValue(const TevIDftBalloon_var& balloon, const TevIDftLinkableObject_var& instance,
                                    const TevIReportLine_var& reportLine) {
    const bool wanted = ownValues_ == OwnValues::Yes;
    const auto value = wanted ? items_.OwnValue(instance, reportLine, property_) : std::nullopt;
    if (value) TEV_REQUIRE_SUCCEEDED(balloon->SetText(*value), E_UNEXPECTED);
    return S_OK;
}
