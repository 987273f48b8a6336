#pragma once

#include "TevListIterator.h"

TEV_DECLARE_HANDLE(TevIDrwTableModel);

/// How a report is shown: its tables, which hold consecutive ranges of items, and their options.
class VELLUMOD_API TevIReportRep : public TevBaseUnknown {
public:
    VELLUMOD_INTERFACE_STATICS;

    virtual HRESULT GetReport(TevIReport_var& report) = 0;

    /// Lists a table after the one whose last item precedes its first, else at the end. A table that a report
    /// lists already, this one or another, is refused with E_INVALIDARG, and nothing changes.
    virtual HRESULT AddReportTable(TevIReportTable_var table) = 0;
    virtual TevListIterator GetReportTables() = 0;

    /// Takes a table off the list without deleting it; S_OK also for a table that is not listed. E_UNEXPECTED when
    /// the representation cannot record the change, and the table then stays listed.
    virtual HRESULT RemoveReportTable(TevBaseUnknown* table) = 0;

    /// Brings the columns, rows and cell links of all tables up to date with the report, provided that `model`
    /// is one of them. After a failure the report reads as out of date. `flag` is not read.
    virtual HRESULT Update(TevIDrwTableModel* model, int flag) = 0;

    /// The property id of a column, empty for one of the user's; empty and S_FALSE for an unknown column.
    virtual HRESULT GetColumnID(int column, TevUnicodeString& id) = 0;

    /// The getter replaces the list. The setter wants one id for each column of the first table.
    virtual HRESULT GetColumnIDs(TevListValTevUnicodeString& ids) = 0;
    virtual HRESULT SetColumnIDs(const TevListValTevUnicodeString& ids) = 0;

    /// The first table's type: see TevIReportTable.
    virtual HRESULT SetRepresentationType(int type) = 0;
    virtual HRESULT GetRepresentationType(int& type) = 0;

    /// Inserts the row of an item into the first table. `ignored` is not read.
    virtual HRESULT InsertItem(int item, int ignored) = 0;

    /// Shows a line that was inserted, in whichever table it falls.
    virtual HRESULT OnAfterItemInserted(int item) = 0;

    /// Removes the row of an item from the first table.
    virtual HRESULT RemoveItem(int item) = 0;

    /// Removes the row of a line that was removed, from whichever table shows it.
    virtual HRESULT OnAfterItemRemoved(int item) = 0;

    /// Moves the row of an item within the first table.
    virtual HRESULT MoveItem(int from, int to) = 0;

    /// Moves the row of a line that was moved, across the tables when need be.
    virtual HRESULT PropagateMoveItemToReportTables(int from, int to) = 0;

    /// Makes the columns follow the report's properties. The user's own columns stay.
    virtual HRESULT UpdateColumns() = 0;

    /// Gives the property columns of every table the report's widths.
    virtual HRESULT ApplyColumnWidths() = 0;

    virtual HRESULT Reserved1() = 0;
    virtual HRESULT Reserved2() = 0;
    virtual HRESULT Reserved3() = 0;
    virtual HRESULT Reserved4() = 0;

    /// Two labels for the host's use. Not stored with the document.
    virtual HRESULT SetNoValueLabel(TevUnicodeString label) = 0;
    virtual TevUnicodeString GetNoValueLabel() = 0;
    virtual HRESULT SetNoMaterialLabel(TevUnicodeString label) = 0;
    virtual TevUnicodeString GetNoMaterialLabel() = 0;

    /// Set the report's own two texts.
    virtual HRESULT SetReportNoMaterialLabel(const TevUnicodeString& label) = 0;
    virtual HRESULT SetReportNoValueSymbol(const TevUnicodeString& symbol) = 0;

    /// 1: the title row is at the bottom and items run upwards. The caller flips the tables to match.
    virtual HRESULT SetInversion(int inverted) = 0;
    virtual HRESULT GetInversion(int& inverted) = 0;

    /// What becomes of the line of a product that is gone: 0 blank, 1 removed and the rest renumbered,
    /// 2 struck through, 3 removed while the rest keep their numbers.
    virtual HRESULT SetDeletedProductsOption(int option) = 0;
    virtual HRESULT GetDeletedProductsOption(int& option) = 0;

    /// Non-zero: the next build clears the strike-through of blank lines, and sets this back to 0.
    virtual HRESULT SetType(unsigned char type) = 0;
    virtual HRESULT GetType(unsigned char& type) = 0;
};
