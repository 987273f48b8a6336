/*
 * Answers the host's hooks on a report table: insertions and removals are carried into the stored
 * ids, removals that would take away a title, item or listed column are refused, and a new column
 * width goes back to the report.
 */
#pragma once

#include "TevExtension.h"
#include "drafting/TevTable.h"

class TevEAnnTableAppExtension final
    : public TevExtension<TevEAnnTableAppExtension, TevAnnTableAppExtensionAdapter> {
public:
    static constexpr TevClassInfo kClass{
        "TevEAnnTableAppExtension", ENUMTypeOfClass::DataExtension, {"ReportTable"}};

    bool IsRowAndColumnRemovable(int row, int column) override;
    void PostInsertRows(int position, int count) override;
    bool IsRowRemovable(int row) override;
    void PostRemoveRow(int position) override;
    void PostInsertColumns(int position, int count) override;
    bool IsColumnRemovable(int column) override;
    void PostRemoveColumn(int position) override;
    void Reset() override;
    HRESULT DoPreProcessColumnSize(float width, int column, int option) override;

    /// While the library edits the table it stores the ids itself, once, and the hooks leave them alone.
    void SetEditedByLibrary(bool edited) { editedByLibrary_ = edited; }

private:
    // Only the four hooks that follow an insertion or removal read it.
    bool editedByLibrary_ = false;
};
