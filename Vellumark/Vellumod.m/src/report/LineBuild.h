#pragma once

#include "TevIReport.h"
#include "base/Names.h"
#include "report/TevProductScan.h"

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
    void MatchLine(const TevIReportLine_var& line);
    HRESULT AppendNewLines();
    HRESULT AppendLine(Entry& entry, int item);
    void Fill(const TevIReportLine_var& line, Entry& entry);

    void Note(HRESULT result) { complete_ = complete_ && SUCCEEDED(result); }

    TevIReport_var report_;
    TevProductScan& scan_;
    LabelType labelType_;
    std::unordered_set<TevBaseUnknown_var> productsWithLines_;  ///< As they were before the matching.
    bool findNumbersShown_ = false;
    bool complete_ = true;
};
