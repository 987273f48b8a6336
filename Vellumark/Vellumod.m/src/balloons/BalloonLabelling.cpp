// Gives a balloon its line's value, a provisional item number, or the next free label of the drawing.
#include "balloons/BalloonLabelling.h"

#include "base/Items.h"
#include "base/Lists.h"

namespace {

/// The balloons of the view's drawing, apart from those on sheets of details.
HRESULT ListViewBalloons(const TevIView_var& view, TevListValTevBaseUnknown_var& balloons) {
    const TevISheet_var ownSheet = view->GetSheet();
    const TevIDrawing_var drawing = ownSheet ? ownSheet->GetDrawing() : nullptr;
    TEV_REQUIRE_HANDLE(drawing, E_UNEXPECTED);
    TevListValTevISpecObject_var sheets;
    drawing->GetSheets(sheets);
    // The result of GetSheets is not looked at, so an empty list is what reveals a failure: the
    // view's own sheet should be in it.
    TEV_REQUIRE(!sheets.IsEmpty(), E_UNEXPECTED);

    for (const auto& sheet : Each<TevISheet>(sheets)) {
        bool special = false;
        sheet->IsSpecialSheet(special);
        if (special) continue;
        const TevIDftSheetViews_var sheetViews = sheet;
        TEV_REQUIRE_HANDLE(sheetViews, E_UNEXPECTED);
        TevListValTevBaseUnknown_var views;
        TEV_REQUIRE_SUCCEEDED(sheetViews->GetViews(views), E_UNEXPECTED);
        ListBalloons(views, balloons);
    }
    return S_OK;
}

// Starts from 0, so in a drawing without numbered balloons the first label is 1.
int HighestNumberShown(const TevListValTevBaseUnknown_var& balloons) {
    int highest = 0;
    for (const auto& balloon : Each<TevIDftBalloon>(balloons)) {
        TevUnicodeString text;
        if (!Check(SUCCEEDED(balloon->GetText(text)))) continue;
        const int number = ItemOfLabel(text, LabelType::Digits);
        // A number above the limit is passed over, so that it cannot drag the count up with it.
        if (number <= BalloonLabel::kHighest) highest = std::max(highest, number);
    }
    return highest;
}

}  // namespace

HRESULT BalloonLabelling::ChooseText(const BalloonCandidate& candidate, BalloonText& text) {
    // A report line decides first, for phantoms too: the balloon then links the line's parameter
    // and uses up no number.
    if (candidate.item.line) {
        text.parameter = ParameterOf(candidate.item.line, request_.property);
        text.phantomMark = candidate.phantom && settings_.phantomsShown;
        return text.parameter ? S_OK : S_FALSE;
    }
    // BalloonSelection lets a phantom without a line through only when the settings hide phantoms,
    // and it marks phantoms only with a bill of material. The report is therefore there to be
    // asked.
    if (candidate.phantom) return ChooseForHiddenPhantom(candidate.instance, text);

    int number = 0;
    TEV_RETURN_IF_FAILED(GetNextLabel(number));
    // BalloonUpdate reads this number back and counts on from it when a balloon becomes a
    // phantom's.
    if (request_.rep) request_.rep->SetLastBalloonNumber(number);
    text.label = ItemLabel(number, LabelType::Digits);
    return S_OK;
}

HRESULT BalloonLabelling::ChooseForHiddenPhantom(const TevIDftLinkableObject_var& instance, BalloonText& text) {
    if (!unlisted_) unlisted_.emplace(request_.report, settings_.itemCount);
    // The report's own provisional number is preferred. Only when it gives none does the phantom
    // get a plain label, with the mark that tells later updates what it is.
    text.parameter = ProvisionalNumber(instance);
    text.isProvisional = static_cast<bool>(text.parameter);
    if (text.isProvisional) return S_OK;

    int number = unlisted_->NumberOf(instance);
    if (number == 0) {
        TEV_RETURN_IF_FAILED(GetNextLabel(number));
        // Claim can answer with another number than the one asked for, and the count has to follow
        // it. If 7 was the last number, 8 is asked for and 10 is granted, the next label is 11.
        lastNumber_ = number = unlisted_->Claim(number, instance);
        if (request_.rep) request_.rep->SetLastBalloonNumber(number);
    }
    text.label = ItemLabel(number, settings_.labelType);
    text.phantomMark = true;
    return S_OK;
}

/// The report counts on from its last item at each question, unaware of the balloons that exist. Null when it
/// gives no number.
TevIKveParm_var BalloonLabelling::ProvisionalNumber(const TevIDftLinkableObject_var& instance) {
    for (int previous = 0;;) {
        TevListValTevUnicodeString ids{request_.property, PropertyId::kItemNumber};
        TevListValTevIKveParm_var parameters;
        const HRESULT result =
            request_.report->GetPropertiesParms(instance->GetLinkedProduct(0), ids, parameters, false);
        if (FAILED(result) || parameters.Size() != 1 || !parameters[1]) return nullptr;

        const int number = ItemOfLabel(parameters[1]->GetValueText(), settings_.labelType);
        // Each answer must exceed the one before, or the loop would not end. If 13 is taken, the
        // report is asked again: 14 is tried, but a second 13 gives up, as does a label that
        // yields 0.
        if (number <= previous) return nullptr;
        if (unlisted_->Claim(number, instance) == number) return parameters[1];
        previous = number;
    }
}

HRESULT BalloonLabelling::GetNextLabel(int& number) {
    // The drawing is searched once. After that the count alone advances, because the balloons
    // planned so far do not exist yet and a new search would miss them.
    if (!lastNumber_) {
        TevListValTevBaseUnknown_var balloons;
        TEV_RETURN_IF_FAILED(ListViewBalloons(view_, balloons));
        lastNumber_ = HighestNumberShown(balloons);
    }
    number = ++*lastNumber_;
    return S_OK;
}
