#pragma once

#include "Vellumod.h"

TEV_DECLARE_HANDLE(TevIKveParm);

/// How the items of a report are labelled, and their look-up.
class VELLUMOD_API TevINumbering : public TevBaseUnknown {
public:
    VELLUMOD_INTERFACE_STATICS;

    virtual HRESULT GetReport(TevIReport_var& report) = 0;

    /// The label parameter of a product reference's line; E_INVALIDARG and `parm` untouched without one.
    virtual HRESULT GetItemNumberParm(const TevBaseUnknown_var& product, TevIKveParm_var& parm) = 0;

    /// E_FAIL and `line` untouched when no line has this number.
    virtual HRESULT GetReportLine(int item, TevIReportLine_var& line) = 0;

    /// 0 digits, 1 letters. A change relabels every line.
    virtual HRESULT SetItemNumberLabelType(int type) = 0;
    virtual HRESULT GetItemNumberLabelType(int& type) = 0;

    /// SetItemNumberLabelType, with every failure as E_UNEXPECTED.
    virtual HRESULT ChangeLabelType(int type) = 0;

    /// Adds `delta` to the numbering's own row ids and to the first table's range; S_FALSE without such ids.
    virtual HRESULT ShiftRowIDs(int delta) = 0;
};
