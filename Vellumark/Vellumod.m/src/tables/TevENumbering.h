/*
 * Gives a report's numbering feature its operations: it reaches the report as its father, keeps
 * the label type and passes it to the lines, finds lines by number or product, and shifts row ids.
 */
#pragma once

#include "TevExtension.h"
#include "TevINumbering.h"

class TevENumbering final : public TevExtension<TevENumbering, TevINumbering> {
public:
    static constexpr TevClassInfo kClass{"TevENumbering", ENUMTypeOfClass::CodeExtension, {"Numbering"}};

    HRESULT GetReport(TevIReport_var& report) override;
    HRESULT GetItemNumberParm(const TevBaseUnknown_var& product, TevIKveParm_var& parm) override;
    HRESULT GetReportLine(int item, TevIReportLine_var& found) override;
    HRESULT SetItemNumberLabelType(int type) override;
    HRESULT GetItemNumberLabelType(int& type) override;
    HRESULT ChangeLabelType(int type) override;
    HRESULT ShiftRowIDs(int delta) override;
};
