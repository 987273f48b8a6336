#pragma once

#include "TevExtension.h"
#include "TevIReportTable.h"
#include "feature/TevProperty.h"
#include "tables/TableProperties.h"

/// The drawing table of a report table as its named properties; null after a failed check.
TevIProperty_var PropertiesOf(const TevIReportTable_var& table);

/// Adds `delta` to the range of `table` and to the item rows among the row ids that `holder` stores.
/// S_FALSE, with nothing written, when it stores none.
HRESULT ShiftRowIdsAndRange(const TevIProperty_var& holder, const TevIReportTable_var& table, int delta);

/// Whether a table, by what `table`, its properties, store, was made to follow another: it has shown rows, and only
/// the first table stores the ids of the report's columns. A table still being made has neither. False for null.
bool WasMadeToFollow(const TevIProperty_var& table);

/// Mirror the host's insertion of `count` rows at `position` (kAtEnd: after the last), each with `id`, and its
/// removal of the row at `position`, in the stored row ids. Positions are those of the drawn rows, after the edit
/// of the rows. The ids are read and written once, and edited in place. Ids that would no longer match
/// the rows, a position that they cannot have or a refused write are a failed check, with the ids as they were.
/// A failure to read the table is answered without a check.
HRESULT InsertRowIds(const TevIReportTable_var& table, int position, int count, int id);
HRESULT RemoveRowId(const TevIReportTable_var& table, int position);

/// The id of each drawn row, from the top. Where the stored ids are not one for each row, since the host did not
/// let them follow an edit of the rows, they come from the cells as `RowIdsFromCells` tells them, and `inStep` is
/// false.
HRESULT ReadRowIds(const TevIReportTable_var& table, TevRawCollint& ids, bool& inStep);

/// Keeps `ids`, those that `table` stores for its columns, where they are one for each column but `added` that the
/// host has just inserted. Else they come from the cells as `ColumnIdsFromCells` tells them, and `stored` is
/// false: a later table of an older document kept none and showed the columns of the first table until the user
/// gave either table columns of its own, and an edit of the columns that the host did not let them follow leaves
/// them short or long.
HRESULT FitColumnIds(const TevIReportTable_var& table, int added, ColumnIds& ids, bool& stored);

/// The property id of each column of a later table, empty for one of the user's: its own, fitted as above.
HRESULT ReadLocalColumnIds(const TevIReportTable_var& table, ColumnIds& ids, bool& stored, int added = 0);

class TevEReportTable final : public TevExtension<TevEReportTable, TevIReportTable> {
public:
    static constexpr TevClassInfo kClass{"TevEReportTable", ENUMTypeOfClass::DataExtension, {"ReportTable"}};

    HRESULT GetReportRep(TevIReportRep_var& rep) override;
    HRESULT Initialize(TevIReportRep_var rep, int first, int last) override;
    HRESULT GetReport(TevIReport_var& report) override;
    HRESULT RemoveRepresentationProperties() override;
    HRESULT GetRowOfItem(int item, int& row) override;
    HRESULT GetItemOfRow(int row, int& item) override;
    HRESULT GetRowIDs(TevRawCollint& ids) override;
    HRESULT SetRowIDs(const TevRawCollint& ids) override;
    HRESULT GetTitleRow(int& row) override;
    HRESULT IsInverted(bool& inverted) override;
    HRESULT GetFirstReportItem(int& item) override;
    HRESULT SetFirstReportItem(int item) override;
    HRESULT GetFirstReportRow(int& row) override;
    HRESULT GetLastReportItem(int& item) override;
    HRESULT SetLastReportItem(int item) override;
    HRESULT GetLastReportRow(int& row) override;
    HRESULT SetRepresentationType(int type) override;
    HRESULT GetRepresentationType(int& type) override;
    HRESULT ShiftItems(int delta) override;
    int GetNbRowIDs() override;
    HRESULT GetTableModel(TevIDrwTableModel_var& model) override;

    /// Always so: the extension has no state that could go stale.
    virtual bool IsValid() { return true; }

private:
    HRESULT FindRow(int id, int& row);
    HRESULT FindRowOfBound(const char* bound, int& row);
    HRESULT ReadBound(const char* bound, int& item);
};
