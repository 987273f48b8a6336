// Matches the lines of a report to the scanned references, and numbers the new ones after them.
#include "report/LineBuild.h"

#include "TevEReportBuild.h"
#include "TevIReportTable.h"
#include "base/Attribute.h"
#include "base/Features.h"
#include "base/Items.h"
#include "base/Reports.h"
#include "base/ScopeGuard.h"
#include "base/Stored.h"
#include "base/Tracking.h"
#include "report/FindNumbers.h"
#include "report/TevEReport.h"

LineBuild::LineBuild(TevIReport_var report, TevProductScan& scan, LabelType labelType)
    : report_(std::move(report)), scan_(scan), labelType_(labelType) {
    TevListValTevUnicodeString ids, titles;
    Note(report_->GetReportedProperties(ids, titles));
    findNumbersShown_ = ShowsFindNumbers(ids, titles);
}

HRESULT LineBuild::Run(BuildMode mode) {
    // They name items by number, which any renumbering since the last build has made wrong.
    report_->SetItemLists({});
    keepNumbers_ = ItemsKeepTheirNumbers(RepOf(report_));
    if (mode == BuildMode::FromScratch) TEV_RETURN_IF_FAILED(RemoveAllLines());
    FinishRenumbering();
    Note(TevEReportBuild::SynchronizeInstTrackers(scan_, report_));

    const CheckWatch reading;
    const auto lines = Each<TevIReportLine>(report_->GetListReportLines());
    for (const auto& line : lines) productsWithLines_.insert(ProductOf(line));
    const bool allRead = reading.AllHeld();
    numbersAreSure_ = allRead;
    for (const auto& line : lines) {
        ++position_;
        CatchUpItemNumber(line);
        MatchLine(line);
    }
    TakeOutGoneLines(lines);
    // The product of a line that could not be read would get a second one, and so would the part that replaced
    // its own: the new line would share the trackers of its instances, and the next build would take the old
    // line, which holds the item number, for that of a part that is gone. The next build adds what is new.
    return allRead && !passedOver_ ? AppendNewLines() : S_OK;
}

HRESULT LineBuild::RemoveAllLines() {
    // A count of items that cannot be read may hide the numbers of rows beyond the lines.
    if (!keepNumbers_) return E_UNEXPECTED;
    // From the end, so that no line that stays would have to be renumbered.
    const auto lines = Each<TevIReportLine>(report_->GetListReportLines());
    HRESULT removed = S_OK;
    bool allRead = true;
    for (auto line = lines.rbegin(); line != lines.rend() && SUCCEEDED(removed); ++line) {
        const int item = (*line)->GetItemNumber();
        bool hasRow = true;
        (*line)->GetVisibleInRepTable(hasRow);
        // A line whose number cannot be read has no row that the tables could find.
        if (!Check(item >= 1)) {
            Note(E_UNEXPECTED);
            allRead = false;
            continue;
        }
        removed = TakeOut(*line, hasRow ? item : 0);
    }
    TellTablesOfRemovals(allRead && SUCCEEDED(removed));
    TEV_RETURN_IF_FAILED(removed);

    // While items keep their numbers, a range still covers its gaps, and new items would be numbered after them.
    for (const auto& table : Each<TevIReportTable>(report_->GetReportTables())) {
        TEV_REQUIRE_SUCCEEDED(table->SetLastReportItem(0), E_UNEXPECTED);
    }
    return S_OK;
}

/// Takes a line out of the report, and notes its row, where `item` is not 0, for the tables.
HRESULT LineBuild::TakeOut(const TevIReportLine_var& line, int item) {
    TEV_RETURN_IF_FAILED(TakeOutLine(*report_.get(), line));
    if (item != 0) removedItems_.push_back(item);
    return S_OK;
}

/// A line goes only once every line after it has its new number, so that what a failure leaves is found by the
/// next build: the lines as they were, or two with one number, which it renumbers first.
void LineBuild::TakeOutGoneLines(const std::vector<TevIReportLine_var>& lines) {
    if (gone_.empty()) return;
    if (!numbersAreSure_ && removedBefore_ > 0) return Note(E_UNEXPECTED);
    for (Gone& gone : gone_) {
        const HRESULT removed = TakeOut(gone.line, gone.item);
        Note(removed);
        gone.stays = FAILED(removed);
    }
    TellTablesOfRemovals();
    if (!*keepNumbers_ && std::ranges::any_of(gone_, &Gone::stays)) GiveNumbersBack(lines);
}

/// Where the host refused to take a line out, each line after it had one taken off its number for it.
void LineBuild::GiveNumbersBack(const std::vector<TevIReportLine_var>& lines) {
    int staying = 0;
    auto gone = gone_.begin();
    for (int position = 1; position <= std::ssize(lines); ++position) {
        if (gone != gone_.end() && gone->position == position) {
            staying += (gone++)->stays ? 1 : 0;
        } else if (staying > 0) {
            const auto& line = lines[position - 1];
            Note(line->SetItemNumber(line->GetItemNumber() + staying, ToInt(labelType_)));
        }
    }
}

/// Once, for all lines taken out: told one by one, every table would be read and written again for each.
///
/// A build interrupted among the rows leaves its lines gone and some of their rows in place. Once no line is left,
/// every item row goes, not only those of the lines taken out here, so that no new line takes one over.
void LineBuild::TellTablesOfRemovals(bool noLineLeft) {
    if (removedItems_.empty() && !noLineLeft) return;
    const TevIReportRep_var rep = RepOf(report_);
    const auto tell = [&] {
        return noLineLeft ? OnAfterAllItemsRemoved(rep) : OnAfterItemsRemoved(rep, removedItems_);
    };
    if (!rep || FAILED(tell())) SpoilStamp(report_);
    removedItems_.clear();
}

/// A renumbering that failed half-way leaves two lines with one number, which no table can show.
void LineBuild::FinishRenumbering() {
    const CheckWatch reading;
    std::vector<int> items;
    for (const auto& line : Each<TevIReportLine>(report_->GetListReportLines()))
        items.push_back(line->GetItemNumber());
    if (reading.AllHeld() && std::ranges::adjacent_find(items, std::greater_equal()) != items.end()) {
        Note(report_->UpdateItemNumbers(0, 0, 0));
    }
}

/// The lines come in the order of their numbers, so each removal before a line takes one off its number. Giving it
/// them all at once renumbers every line once, not once for each line taken out before it.
void LineBuild::CatchUpItemNumber(const TevIReportLine_var& line) {
    if (removedBefore_ == 0) return;
    const HRESULT renumbered = line->SetItemNumber(line->GetItemNumber() - removedBefore_, ToInt(labelType_));
    numbersAreSure_ = numbersAreSure_ && SUCCEEDED(renumbered);
    Note(renumbered);
}

/// A line keeps its product, or takes the one that has replaced it on all its instances, or has lost it. A line
/// that could not be read is none of these: its number must still be there for its product.
void LineBuild::MatchLine(const TevIReportLine_var& line) {
    const CheckWatch reading;
    const TevBaseUnknown_var product = ProductOf(line);
    if (!reading.AllHeld()) return PassOver();
    if (Entry* own = scan_.FindReference(product); own && !own->hasLine) return Fill(line, *own);

    TevIReportLine_var tracking = line;
    TevListValTevBaseUnknown_var instances;
    TevEReportBuild::RetrieveListOfInstancesFromReportLine(tracking, instances);
    if (!reading.AllHeld()) return PassOver();
    Entry* successor = scan_.FindReferenceByOccurrences(instances);
    if (successor && !successor->hasLine) {
        if (!productsWithLines_.contains(successor->reference)) {
            Note(line->SetAssociatedComponent(successor->reference.get()));
            return Fill(line, *successor);
        }
        ReportOddity(CheckKind::Message, "Unexpected situation");
    }

    // Nor is a product gone that the scan could not read.
    if (!scan_.IsComplete() && !instances.IsEmpty()) return;

    // Only a blank line of the user's was never shown by a build.
    const bool isUsersBlankLine = !product && instances.IsEmpty() && !Attribute(line, Stored::kVisible);
    if (!isUsersBlankLine) TreatGoneProduct(line);
}

void LineBuild::TreatGoneProduct(const TevIReportLine_var& line) {
    // A line is taken out of the tables by its number, which a line passed over or not renumbered may have too.
    // The build is incomplete already, and the next one takes it out.
    if (!numbersAreSure_ && DeletedProductsOf(RepOf(report_)) == DeletedProducts::Remove) return Note(E_UNEXPECTED);
    bool remove = false;
    Note(TreatLineOfGoneProduct(report_, line, strikes_, remove));
    if (!remove) return;
    if (!keepNumbers_) return Note(E_UNEXPECTED);
    const int item = line->GetItemNumber();
    if (!Check(item >= 1)) return Note(E_UNEXPECTED);

    gone_.push_back({line, item + removedBefore_, position_});
    if (!*keepNumbers_) ++removedBefore_;
}

HRESULT LineBuild::AppendNewLines() {
    if (std::ranges::all_of(scan_.Entries(), &Entry::hasLine)) return S_OK;
    const int count = report_->GetNumberOfItems();
    TEV_REQUIRE(count >= 0, E_UNEXPECTED);
    // While items keep their numbers the count is the tables', which may not have all lines yet.
    int last = std::max(count, HighestItemNumber(*report_.get()));

    for (Entry& entry : scan_.Entries()) {
        if (entry.hasLine || productsWithLines_.contains(entry.reference)) continue;
        const HRESULT appended = AppendLine(entry, last + 1);
        Note(appended);
        if (SUCCEEDED(appended)) ++last;
    }
    return S_OK;
}

HRESULT LineBuild::AppendLine(Entry& entry, int item) {
    const TevIReportLine_var line = TevEReportBuild::AddReportLine(report_);
    TEV_REQUIRE_HANDLE(line, E_UNEXPECTED);

    // No later build sets these again, so a line that lacks one must make way for a whole one.
    ScopeGuard discard([&line] { TevDibProtectedServices::DeleteSpecAndConnection(line); });
    TEV_RETURN_IF_FAILED(line->SetAssociatedComponent(entry.reference.get()));
    TEV_RETURN_IF_FAILED(line->SetItemNumber(item, ToInt(labelType_)));
    TEV_RETURN_IF_FAILED(line->ShowInRepTable());
    TEV_RETURN_IF_FAILED(line->SetIsAFakePart(entry.isFakePart));
    discard.Dismiss();

    Fill(line, entry);
    return S_OK;
}

void LineBuild::Fill(const TevIReportLine_var& line, Entry& entry) {
    entry.hasLine = true;
    Note(line->SetAssocInstTrackers(entry.trackers));
    if (findNumbersShown_) Note(TevEReportBuild::AddFindNumberOnReportLine(scan_, line));
    Note(line->Update());
}
