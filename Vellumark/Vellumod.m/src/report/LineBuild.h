#pragma once

#include "TevIReport.h"
#include "base/Names.h"
#include "report/RowStrikes.h"
#include "report/TevProductScan.h"

/// Treats a line whose product is gone as the report's deleted-products option says, but for taking it out: where
/// the option calls for that, `remove` becomes true, and the removal and the renumbering are left to the caller.
HRESULT TreatLineOfGoneProduct(const TevIReport_var& report, const TevIReportLine_var& line, RowStrikes& strikes,
                               bool& remove);

/// One pass that brings the lines of a report in step with a scan.
class LineBuild {
public:
    LineBuild(TevIReport_var report, TevProductScan& scan, LabelType labelType);

    /// A line that cannot be made, filled or removed does not end the pass: see IsComplete.
    HRESULT Run(BuildMode mode);

    bool IsComplete() const { return complete_; }

private:
    using Entry = TevProductScan::Entry;

    /// A line whose product is gone, to be taken out.
    struct Gone {
        TevIReportLine_var line;
        int item;            ///< As it was before the first of these lines went.
        int position;        ///< In the walk.
        bool stays = false;  ///< The host refused to take it out.
    };

    HRESULT RemoveAllLines();
    HRESULT TakeOut(const TevIReportLine_var& line, int item);
    void TakeOutGoneLines(const std::vector<TevIReportLine_var>& lines);
    void GiveNumbersBack(const std::vector<TevIReportLine_var>& lines);
    void TellTablesOfRemovals(bool noLineLeft = false);
    void FinishRenumbering();
    void CatchUpItemNumber(const TevIReportLine_var& line);
    void MatchLine(const TevIReportLine_var& line);
    void TreatGoneProduct(const TevIReportLine_var& line);
    HRESULT AppendNewLines();
    HRESULT AppendLine(Entry& entry, int item);
    void Fill(const TevIReportLine_var& line, Entry& entry);

    void Note(HRESULT result) { complete_ = complete_ && SUCCEEDED(result); }
    void PassOver() {
        passedOver_ = true;
        Note(E_UNEXPECTED);
    }

    TevIReport_var report_;
    TevProductScan& scan_;
    LabelType labelType_;
    std::unordered_set<TevBaseUnknown_var> productsWithLines_;  ///< As they were before the matching.
    RowStrikes strikes_{report_};
    bool findNumbersShown_ = false;
    /// Read before any line goes, so that every removal of the build renumbers the lines after it alike.
    std::optional<bool> keepNumbers_;
    std::vector<Gone> gone_;         ///< The lines to take out, in item order.
    int position_ = 0;               ///< Of the line that the walk is at.
    std::vector<int> removedItems_;  ///< Those of them taken out, for the tables.
    int removedBefore_ = 0;          ///< Lines to go so far whose removal shifts the numbers of those after them.
    bool numbersAreSure_ = true;     ///< No line was passed over or left on a number that another may now have.
    bool passedOver_ = false;        ///< A line could not be matched: it may stand for any new reference.
    bool complete_ = true;
};
