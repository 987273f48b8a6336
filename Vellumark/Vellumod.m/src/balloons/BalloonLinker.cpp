// Links a balloon's text to a parameter of its report line.
#include "balloons/BalloonLinker.h"

#include "base/Drafting.h"
#include "base/Items.h"

HRESULT BalloonLinker::Link(const BalloonRecord& record, const BalloonItem& item) {
    const TevIReportLine_var& reportLine = item.line;
    // The value that a line kept from a column that went is nobody's to bring up to date, and may be that of
    // the product that the line listed before.
    const TevIKveParm_var parameter = linesKeep_ ? ParameterOf(reportLine, property_) : nullptr;
    if (linesKeep_ && !parameter) return E_UNEXPECTED;
    const TevIDrwParmLinks_var text = record.balloon;
    TEV_REQUIRE_HANDLE(text, E_UNEXPECTED);

    // The next build leaves a line that only tracks the instance to the product that it lists, or blank: the
    // balloon is not that product's.
    if (const TevIReportLine_var listing = item.ListingLine()) record.line->SetReportLine(listing);

    // A text with several links or with none is the user's work, except for the label of a phantom product.
    // A link whose parameter went with its line or its column still counts.
    const TevListValTevIKveParm_var linked = LinkedParameters(text);
    const bool isPhantomLabel = record.phantomMark && !record.reportLine;
    if (linked.Size() > 1 || (text->GetLinks().IsEmpty() && !isPhantomLabel)) return S_OK;
    if (!parameter) return SUCCEEDED(ShowLost(record.balloon)) ? kNoValueToShow : E_UNEXPECTED;
    const bool ownValue = ShowsOwnValue(record.balloon, linked);
    const bool staysOnItsLine = linked.Size() == 1 && linked[1] == parameter;
    if (ownValues_ == OwnValues::AsShown && !ownValue && staysOnItsLine) return S_OK;

    TEV_RETURN_IF_FAILED(ShowInBalloon(record.balloon, parameter, linked.IsEmpty() ? nullptr : linked[1]));
    const HRESULT result = ownValue ? ShowOwnValue(record.balloon, record.instance, reportLine) : S_OK;
    Redraw(record.balloon);
    return result;
}

/// A set that was not told which its balloons show reads it from the balloon: one that shows something other
/// than the value of the parameter that it links shows its instance's own share.
bool BalloonLinker::ShowsOwnValue(const TevIDftBalloon_var& balloon,
                                  const TevListValTevIKveParm_var& linked) const {
    if (ownValues_ != OwnValues::AsShown) return ownValues_ == OwnValues::Yes;
    TevUnicodeString shown;
    return linked.Size() == 1 && SUCCEEDED(balloon->GetText(shown)) && shown != linked[1]->GetValueText();
}

HRESULT BalloonLinker::ShowOwnValue(const TevIDftBalloon_var& balloon, const TevIDftLinkableObject_var& instance,
                                    const TevIReportLine_var& reportLine) {
    const auto value = items_.OwnValue(instance, reportLine, property_);
    if (value) TEV_REQUIRE_SUCCEEDED(balloon->SetText(*value), E_UNEXPECTED);
    return S_OK;
}
