// Reading a knowledge design table.
#include "knowledge/DesignTable.h"

namespace host {

// Answers lookups in a design table and its sheet, where positions count from 1 and 0 means not
// found. Locate turns a column name into a position, from which FindParameter gets the parameter.
// GetColumnIndex goes the other way, but returns the stored inSheet number instead of the position
// in the table.
HRESULT LinkableParameter::GetLinkableObject(TevILinkableObject_var& object, TevBaseUnknown_var& extra) {
    object = Face<TevILinkableObject>(Refused() || !hasObject_ ? nullptr : this);
    extra = nullptr;
    return object ? S_OK : E_FAIL;
}

// The longest column decides: columns of 3 and 5 values give 5 lines.
int DesignSheet::GetLineCount() {
    int lines = 0;
    for (const auto& column : columns_) lines = std::max(lines, column.Size());
    return lines;
}

TevListValTevUnicodeString DesignSheet::GetColumnValues(int column) {
    return column >= 1 && column <= columns_.Size() ? columns_[column] : TevListValTevUnicodeString();
}

int DesignTable::Locate(const TevUnicodeString& name) const {
    const auto found = std::ranges::find(columns_, name, &Column::name);
    return found == columns_.end() ? 0 : static_cast<int>(found - columns_.begin()) + 1;
}

TevListValTevUnicodeString DesignTable::GetColumnNames() {
    TevListValTevUnicodeString names;
    for (const Column& column : columns_) names.Append(column.name);
    return names;
}

TevIKveParm_var DesignTable::FindParameter(int, const TevUnicodeString& columnName) {
    const int position = Locate(columnName);
    // The test for 0 must come before the indexing, since positions start at 1.
    if (Refused() || position == 0 || columns_[position].parameter->IsNull()) return nullptr;
    return Face<TevIKveParm>(columns_[position].parameter.get());
}

int DesignTable::GetColumnIndex(const TevIKveParm_var& parameter) {
    const Parameter* wanted = As<Parameter>(parameter);
    for (const Column& column : columns_) {
        // Compares addresses, so another parameter of the same name does not match.
        if (column.parameter.get() == wanted) return column.inSheet;
    }
    return 0;
}

}  // namespace host
