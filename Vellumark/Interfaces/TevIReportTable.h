#pragma once

#include "Vellumod.h"

TEV_DECLARE_HANDLE(TevIDrwTableModel);

/// One drawing table of a report. Rows count from the top of the table as drawn. Each row has an id: the
/// item that it shows, -1 for the title row, 0 for a row of the user's.
class VELLUMOD_API TevIReportTable : public TevBaseUnknown {
public:
    VELLUMOD_INTERFACE_STATICS;

    virtual HRESULT GetReportRep(TevIReportRep_var& rep) = 0;

    /// Joins a representation with a range of items; 0 to 0 is the empty range.
    virtual HRESULT Initialize(TevIReportRep_var rep, int first, int last) = 0;

    virtual HRESULT GetReport(TevIReport_var& report) = 0;

    /// Takes all that the report stored there off the drawing table.
    virtual HRESULT RemoveRepresentationProperties() = 0;

    /// 0 with S_OK for a gap in the range; 0 with E_UNEXPECTED outside it.
    virtual HRESULT GetRowOfItem(int item, int& row) = 0;

    /// The id of a row; 0 with S_FALSE for a row that has none.
    virtual HRESULT GetItemOfRow(int row, int& item) = 0;

    /// The getter replaces the list. The setter wants one id for each row, else E_INVALIDARG.
    virtual HRESULT GetRowIDs(TevRawCollint& ids) = 0;
    virtual HRESULT SetRowIDs(const TevRawCollint& ids) = 0;

    /// 1 on failure, as for the first and the last report row.
    virtual HRESULT GetTitleRow(int& row) = 0;

    /// Whether an item stands above the title row.
    virtual HRESULT IsInverted(bool& inverted) = 0;

    virtual HRESULT GetFirstReportItem(int& item) = 0;
    virtual HRESULT SetFirstReportItem(int item) = 0;
    virtual HRESULT GetFirstReportRow(int& row) = 0;

    /// Setting the last item to 0 empties the range.
    virtual HRESULT GetLastReportItem(int& item) = 0;
    virtual HRESULT SetLastReportItem(int item) = 0;
    virtual HRESULT GetLastReportRow(int& row) = 0;

    /// 0: the table takes the item after its last; 1: its range is closed.
    virtual HRESULT SetRepresentationType(int type) = 0;
    virtual HRESULT GetRepresentationType(int& type) = 0;

    /// Adds `delta` to the range and to the id of each item row.
    virtual HRESULT ShiftItems(int delta) = 0;

    /// Negative when it cannot be read.
    virtual int GetNbRowIDs() = 0;

    virtual HRESULT GetTableModel(TevIDrwTableModel_var& model) = 0;
};
