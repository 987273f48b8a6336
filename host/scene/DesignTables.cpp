// The design-table editor's commands.
#include "scene/DesignTables.h"

#include "knowledge/DesignTable.h"
#include "system/TevError.h"

namespace scene {
namespace {

using Column = host::DesignTable::Column;

host::DesignTable& ModelOf(const DesignTable& table) { return *host::As<host::DesignTable>(table.Object()); }

// Edits that touch the sheet come through here, so on a table without one they end in a TevError
// and not in a null access.
host::DesignSheet& SheetOf(const DesignTable& table) {
    auto* sheet = ModelOf(table).FirstChild<host::DesignSheet>();
    if (!sheet) throw TevError("The design table has no sheet");
    return *sheet;
}

int PositionOf(const DesignTable& table, const std::string& name) {
    // Positions count from 1, which leaves 0 as the answer for an unknown name.
    const int position = ModelOf(table).Locate(name);
    if (position == 0) throw TevError("The design table has no column " + name);
    return position;
}

Column ColumnOf(const DesignTable& table, const std::string& name) {
    return ModelOf(table).Columns()[PositionOf(table, name)];
}

host::Parameter& AddParameter(host::Container& container, const std::string& name, DesignTable::Linking linking) {
    using enum DesignTable::Linking;
    if (linking == NotLinkable) return container.Add<host::Parameter>(host::ValueType::String, name);
    // The flag is true for Linkable alone, so WithoutObject also gets a LinkableParameter, but
    // with false.
    return container.Add<host::LinkableParameter>(name, linking == Linkable);
}

}  // namespace

DesignTable::DesignTable(const std::vector<Texts>& lines) {
    auto& table = host::As<host::Container>(Container())->Add<host::DesignTable>();
    host::AddChild<host::DesignSheet>(table);
    // InsertColumn and AddLine reach the table through Object(), so this has to be set, and the
    // sheet added, before the lines are read.
    table_ = host::Face<TevIDesignTable>(&table);
    if (lines.empty()) return;

    // The size is read again for each name, so each column lands behind the one before. The names
    // get no values here, since AddLine brings those.
    for (const std::string& name : lines.front()) InsertColumn(table.Columns().Size() + 1, name, {});
    std::for_each(lines.begin() + 1, lines.end(), [this](const Texts& line) { AddLine(line); });
}

TevIKveParm_var DesignTable::Parameter(const std::string& column) const {
    return host::Face<TevIKveParm>(ColumnOf(*this, column).parameter.get());
}

void DesignTable::AddLine(const Texts& values) const {
    const TevList<Column>& columns = ModelOf(*this).Columns();
    // Checked before the first append, so a line of the wrong length changes nothing.
    if (std::ssize(values) != columns.Size()) throw TevError("A line needs a value for each column");

    // Read once, before the appends lengthen the sheet, so that all columns are filled up to the
    // same line.
    const int lines = SheetOf(*this).GetLineCount();
    auto value = values.begin();
    for (const Column& column : columns) {
        TevListValTevUnicodeString& texts = SheetOf(*this).Edit()[column.inSheet];
        while (texts.Size() < lines) texts.Append("");
        // The values follow the table's order while inSheet picks the sheet column, so a moved
        // column still gets its own value.
        texts.Append(TevUnicodeString(*value++));
    }
}

void DesignTable::RemoveLine(int line) const {
    if (line < 2 || line > SheetOf(*this).GetLineCount()) throw TevError("The design table has no such line");
    for (auto& texts : SheetOf(*this).Edit()) {
        if (line <= texts.Size()) texts.RemovePosition(line);
    }
}

void DesignTable::SetValues(const std::string& column, const Texts& values) const {
    TevListValTevUnicodeString texts = {column};
    for (const std::string& value : values) texts.Append(TevUnicodeString(value));
    SheetOf(*this).Edit()[ColumnOf(*this, column).inSheet] = texts;
}

void DesignTable::InsertColumn(int position, const std::string& name, const Texts& values, Linking linking) const {
    host::DesignTable& table = ModelOf(*this);
    // The other methods find a column by its name, so a second one of that name is refused before
    // a parameter is made for it.
    if (table.Locate(name)) throw TevError("The design table has a column " + name + " already");

    host::DesignSheet::Columns& sheet = SheetOf(*this).Edit();
    // The sheet number is taken before the sheet grows: with 3 sheet columns the new one is number
    // 4, whatever its position in the table. SetValues looks the column up by name, so both
    // entries must exist before it runs.
    table.Edit().InsertAt(position, {name, &AddParameter(*table.GetContainer(), name, linking), sheet.Size() + 1});
    sheet.Append(TevListValTevUnicodeString());
    SetValues(name, values);
}

void DesignTable::MoveColumn(const std::string& column, int position) const {
    TevList<Column> columns = ModelOf(*this).Columns();
    columns.RemovePosition(PositionOf(*this, column));
    // The position counts without the moved column: A to position 3 of A, B, C gives B, C, A. The
    // entry is still read from the table, which is why the changed list is written back last. Its
    // sheet number goes with it, so the sheet stays as it is.
    columns.InsertAt(position, ColumnOf(*this, column));
    ModelOf(*this).Edit() = columns;
}

void DesignTable::RemoveColumn(const std::string& column) const {
    // The sheet keeps an empty column, so that the others keep their numbers.
    SheetOf(*this).Edit()[ColumnOf(*this, column).inSheet].RemoveAll();
    // This comes last, because the line above finds the sheet column through this entry.
    ModelOf(*this).Edit().RemovePosition(PositionOf(*this, column));
}

void DesignTable::RemoveSheet() const {
    // The table takes over the sheet's count, so that the sum of the two still grows.
    for (int count = SheetOf(*this).GetModificationCount(); count >= 0; --count) ModelOf(*this).Touch();
    SheetOf(*this).Delete();
}

}  // namespace scene
