// Decides what each balloon shows after its product or its bill of material has changed.
#include "balloons/BalloonUpdate.h"

#include "base/Drafting.h"
#include "base/Features.h"
#include "base/Items.h"
#include "base/Tracking.h"

namespace {

TevUnicodeString TextOf(const BalloonRecord& record) {
    TevUnicodeString text;
    record.balloon->GetText(text);
    return text;
}

void Write(const BalloonRecord& record, const TevUnicodeString& text) {
    Check(SUCCEEDED(record.balloon->SetText(text)));
    Redraw(record.balloon);
}

}  // namespace

bool MarkLost(const BalloonRecord& record) { return SUCCEEDED(ShowLost(record.balloon)); }

BalloonUpdate::BalloonUpdate(TevIBalloonsRep_var rep, TevIReport_var bom, const ReportSettings& settings,
                             const SettingsHistory& history, Options options)
    : rep_(std::move(rep)),
      bom_(std::move(bom)),
      settings_(settings),
      history_(history),
      options_(std::move(options)),
      lastNumber_(rep_->GetLastBalloonNumber()),
      items_(bom_, settings_),
      linker_(items_, options_.property, options_.ownValues, options_.linesKeepProperty) {}

void BalloonUpdate::Refresh(const BalloonRecord& record) {
    BalloonItem item;
    items_.Find(record.instance, item);
    if (item.line) {
        FollowLine(record, item);
    } else if (!record.reportLine) {
        RefreshWithoutLine(record);
    } else if (FatherOf(record.reportLine) == bom_) {
        LoseUnlessLineHolds(record);
    } else {
        LeaveRemovedLine(record);
    }
}

/// After a build that passed over something, the instance may still get its line; after a read that the host
/// refused in this update, it may have one. Its balloon then keeps its record, which the next update binds again
/// or drops: the failed check calls for it.
void BalloonUpdate::Lose(const BalloonRecord& record) {
    if (MarkLost(record) && !options_.linesMayBeMissing && watch_.AllHeld()) lost_.push_back(record.line);
}

void BalloonUpdate::FollowLine(const BalloonRecord& record, const BalloonItem& item) {
    if (record.phantomMark && !IsOutOfEbom(record)) record.line->UnsetForPhantomProduct();
    // A relink that the host refused leaves the balloon as it was, for the next build to try: the failed check
    // keeps the bill of material out of date meanwhile.
    linker_.Link(record, item);
}

/// A blank or struck-through line keeps its balloons, and so does one that the next build will give the
/// instance's new product.
void BalloonUpdate::LoseUnlessLineHolds(const BalloonRecord& record) {
    if (ProductOf(record.reportLine) && !items_.Tracks(record.reportLine, record.instance)) Lose(record);
}

/// A line that was taken out of the report lives on with its old number, which is another item's by now.
void BalloonUpdate::LeaveRemovedLine(const BalloonRecord& record) {
    const bool outOfEbom = IsOutOfEbom(record);
    if (options_.phantomBalloons && outOfEbom) {
        BecomePhantom(record);
    } else {
        LoseUnlessTypeChanged(record, outOfEbom);
    }
}

/// Another BOM type may list the instance nowhere, and its line comes back with the type. Until then the balloon
/// keeps its record, and shows that it has no line rather than a number that may be another item's by now; the
/// line that it had left the report.
void BalloonUpdate::LoseUnlessTypeChanged(const BalloonRecord& record, bool outOfEbom) {
    if (outOfEbom || !history_.bomTypeChanged) {
        Lose(record);
    } else if (SUCCEEDED(ShowLost(record.balloon)) && record.reportLine) {
        record.line->SetReportLine(nullptr);
    }
}

void BalloonUpdate::RefreshWithoutLine(const BalloonRecord& record) {
    const bool outOfEbom = IsOutOfEbom(record);
    const bool phantomsShownThroughout = history_.stored.phantomsShown && !history_.phantomsShownChanged;

    if (!options_.phantomBalloons) {
        LoseUnlessTypeChanged(record, outOfEbom);
    } else if (outOfEbom && record.phantomMark && !settings_.phantomsShown) {
        RenumberPhantom(record);
    } else if (outOfEbom && !record.phantomMark && !phantomsShownThroughout) {
        BecomePhantom(record);
    } else {
        if (record.phantomMark && !outOfEbom) record.line->UnsetForPhantomProduct();
        KeepLabelApart(record);
    }
}

void BalloonUpdate::BecomePhantom(const BalloonRecord& record) {
    record.line->SetForPhantomProduct();
    ShowFreeLabel(record, lastNumber_ + 1);
}

/// A label that the items have caught up with moves on by their growth, and one more.
void BalloonUpdate::RenumberPhantom(const BalloonRecord& record) {
    const int number = BalloonLabel(TextOf(record)).number;
    const bool isDue = history_.itemCountChanged || number == 0;
    if (options_.property != PropertyId::kItemNumber || !isDue) return KeepLabelApart(record);

    const int growth = settings_.itemCount - history_.stored.itemCount;
    ShowFreeLabel(record, number > settings_.itemCount ? number : number + 1 + growth);
}

/// Changes a label only where it could be taken for an item's or another product's.
void BalloonUpdate::KeepLabelApart(const BalloonRecord& record) {
    const BalloonLabel label(TextOf(record));
    if (label.number > 0 && label.type == settings_.labelType) ShowFreeLabel(record, label.number);
}

void BalloonUpdate::ShowFreeLabel(const BalloonRecord& record, int wanted) {
    if (!labels_) labels_.emplace(bom_, settings_.itemCount);
    const TevUnicodeString label = ItemLabel(labels_->Claim(wanted, record.instance), settings_.labelType);
    if (label != TextOf(record)) Write(record, label);
}

bool BalloonUpdate::IsOutOfEbom(const BalloonRecord& record) const {
    bool leftOut = false;
    rep_->IsOutOfEBOM(record.instance, leftOut);
    return leftOut;
}
