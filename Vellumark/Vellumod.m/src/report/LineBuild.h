#pragma once

#include "TevIReport.h"
#include "base/Names.h"
#include "report/TevProductScan.h"

/// Treats a line whose product is gone as the report's deleted-products option says. `removedItem` is the number
/// of the line when it was taken out, else 0; the lines after it are left to the caller to renumber.
HRESULT TreatLineOfGoneProduct(const TevIReport_var& report, const TevIReportLine_var& line, int& removedItem);

/// One pass that brings the lines of a report in step with a scan.
class LineBuild {
public:
    LineBuild(TevIReport_var report, TevProductScan& scan, LabelType labelType);

    /// A line that cannot be made, filled or removed does not end the pass: see IsComplete.
    HRESULT Run(BuildMode mode);

    bool IsComplete() const { return complete_; }

private:
    using Entry = TevProductScan::Entry;

    HRESULT RemoveAllLines();
    void FinishRenumbering();
    void CatchUpItemNumber(const TevIReportLine_var& line);
    void MatchLine(const TevIReportLine_var& line);
    void TreatGoneProduct(const TevIReportLine_var& line);
    HRESULT AppendNewLines();
    HRESULT AppendLine(Entry& entry, int item);
    void Fill(const TevIReportLine_var& line, Entry& entry);

    void Note(HRESULT result) { complete_ = complete_ && SUCCEEDED(result); }

    TevIReport_var report_;
    TevProductScan& scan_;
    LabelType labelType_;
    std::unordered_set<TevBaseUnknown_var> productsWithLines_;  ///< As they were before the matching.
    bool findNumbersShown_ = false;
    int removedBefore_ = 0;       ///< Lines taken out so far whose removal shifts the numbers of those after them.
    bool numbersAreSure_ = true;  ///< No line was passed over or left on a number that another may now have.
    bool complete_ = true;
};
