#pragma once

#include "TevExtension.h"
#include "TevIReportRep.h"
#include "system/TevString.h"

/// Whether a table has left the representation's list otherwise than by RemoveReportTable: deleted while its
/// report did not listen. A document without a count of its tables, or whose count fell behind the list, is counted
/// from the list as it stands; one without a count has lost its first table when the table in front was made to
/// follow another.
bool HasLostTables(const TevIReportRep_var& rep);

/// Where the first table has left the list in a way that nothing tells, the table now in front takes the ids of
/// its columns as the report's, and the report reads as out of date until a build has listed every item.
void KeepAFirstTable(const TevIReportRep_var& rep);

class TevEReportRep final : public TevExtension<TevEReportRep, TevIReportRep> {
public:
    static constexpr TevClassInfo kClass{"TevEReportRep", ENUMTypeOfClass::DataExtension, {"ReportRep"}};

    HRESULT GetReport(TevIReport_var& report) override;
    HRESULT AddReportTable(TevIReportTable_var table) override;
    TevListIterator GetReportTables() override;
    HRESULT RemoveReportTable(TevBaseUnknown* table) override;
    HRESULT Update(TevIDrwTableModel* model, int flag) override;
    HRESULT GetColumnID(int column, TevUnicodeString& id) override;
    HRESULT GetColumnIDs(TevListValTevUnicodeString& ids) override;
    HRESULT SetColumnIDs(const TevListValTevUnicodeString& ids) override;
    HRESULT SetRepresentationType(int type) override;
    HRESULT GetRepresentationType(int& type) override;
    HRESULT InsertItem(int item, int ignored) override;
    HRESULT OnAfterItemInserted(int item) override;
    HRESULT RemoveItem(int item) override;
    HRESULT OnAfterItemRemoved(int item) override;
    HRESULT MoveItem(int from, int to) override;
    HRESULT PropagateMoveItemToReportTables(int from, int to) override;
    HRESULT UpdateColumns() override;
    HRESULT ApplyColumnWidths() override;
    HRESULT Reserved1() override { return S_OK; }
    HRESULT Reserved2() override { return S_OK; }
    HRESULT Reserved3() override { return S_OK; }
    HRESULT Reserved4() override { return S_OK; }
    HRESULT SetNoValueLabel(TevUnicodeString label) override;
    TevUnicodeString GetNoValueLabel() override { return noValueLabel_; }
    HRESULT SetNoMaterialLabel(TevUnicodeString label) override;
    TevUnicodeString GetNoMaterialLabel() override { return noMaterialLabel_; }
    HRESULT SetReportNoMaterialLabel(const TevUnicodeString& label) override;
    HRESULT SetReportNoValueSymbol(const TevUnicodeString& symbol) override;
    HRESULT SetInversion(int inverted) override;
    HRESULT GetInversion(int& inverted) override;
    HRESULT SetDeletedProductsOption(int option) override;
    HRESULT GetDeletedProductsOption(int& option) override;
    HRESULT SetType(unsigned char type) override;
    HRESULT GetType(unsigned char& type) override;

    /// See the function of the same name, which reaches this one.
    HRESULT OnAfterItemsRemoved(const std::vector<int>& items);
    HRESULT OnAfterAllItemsRemoved();

    /// Has every cell of the tables show the current values of its links.
    virtual HRESULT RefreshCellParmLinks();

private:
    TevIReportTable_var FirstTable();
    HRESULT InheritColumns(const TevIReportTable_var& table, int origin,
                           const TevListValTevBaseUnknown_var& listed);

    TevUnicodeString noValueLabel_;
    TevUnicodeString noMaterialLabel_;
    unsigned char type_ = 0;
};
