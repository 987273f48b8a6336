// Whether a report's items are labelled with digits or letters, and their look-up.
#include "tables/TevENumbering.h"

#include "TevIReport.h"
#include "TevIReportLine.h"
#include "base/Features.h"
#include "base/Lists.h"
#include "base/Properties.h"
#include "base/Tracking.h"
#include "product/TevProduct.h"
#include "tables/TevEReportTable.h"

namespace {
// Read and stored through the numbering feature itself, so one label type serves the whole report.
constexpr ShortOption kLabelType{"ItemNumberLabelType"};
}

HRESULT TevENumbering::GetReport(TevIReport_var& report) { return GetFatherAs(this, report); }

HRESULT TevENumbering::GetItemNumberLabelType(int& type) { return kLabelType.Read(this, type); }

HRESULT TevENumbering::SetItemNumberLabelType(int type) {
    const HRESULT stored = kLabelType.Store(this, type);
    // A success other than S_OK from Store ends the call as S_OK, before any line is touched.
    if (stored != S_OK) return FAILED(stored) ? stored : S_OK;

    TevIReport_var report;
    TEV_RETURN_IF_FAILED(GetReport(report));
    for (const auto& line : Each<TevIReportLine>(report->GetListReportLines())) {
        // The line's own number is handed back to it, so that just the label type changes.
        line->SetItemNumber(line->GetItemNumber(), type);
    }
    return S_OK;
}

HRESULT TevENumbering::ChangeLabelType(int type) {
    TevIReport_var report;
    // Fetched ahead of the setter, which stores the type before it looks for the report: without a
    // report, nothing is stored here.
    TEV_RETURN_IF_FAILED(GetReport(report));
    TEV_REQUIRE_SUCCEEDED(SetItemNumberLabelType(type), E_UNEXPECTED);
    return S_OK;
}

HRESULT TevENumbering::GetItemNumberParm(const TevBaseUnknown_var& product, TevIKveParm_var& parm) {
    const TevIPrdObject_var reference = product;
    TEV_REQUIRE_HANDLE(reference, E_INVALIDARG);
    TEV_REQUIRE(reference->IsReference(), E_INVALIDARG);
    TevIReport_var report;
    TEV_RETURN_IF_FAILED(GetReport(report));

    const TevIReportLine_var line = FindLineOfProduct(*report.get(), product);
    if (!line) return E_INVALIDARG;
    line->GetItemNumberParm(parm);
    return S_OK;
}

// Answers the first line in list order that has the number; without a match, `found` is left as it
// was.
HRESULT TevENumbering::GetReportLine(int item, TevIReportLine_var& found) {
    TevIReport_var report;
    TEV_RETURN_IF_FAILED(GetReport(report));

    for (const auto& line : Each<TevIReportLine>(report->GetListReportLines())) {
        if (line->GetItemNumber() == item) {
            found = line;
            return S_OK;
        }
    }
    return E_FAIL;
}

HRESULT TevENumbering::ShiftRowIDs(int delta) {
    TevIReport_var report;
    TEV_RETURN_IF_FAILED(GetReport(report));
    // The row ids are those held by this feature, while the range is that of the table on which
    // the iterator stands. With no ids here, the range stays put too and the answer is S_FALSE.
    return ShiftRowIdsAndRange(this, report->GetReportTables().CurrentItem(), delta);
}
