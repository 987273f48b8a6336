// Matches the columns of a drawing table to the parameters of its knowledge table.
#include "TevDftDesignTable.m/src/DesignTableColumns.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/Drafting.h"
#include "base/Properties.h"

namespace {

/// On the drawing table: the header of each stored link's column after the last build, in the links' order.
constexpr const char* kTitles = "ParameterTitles";

HRESULT ReadHeaders(const TevIDrwTable_var& table, int columnCount, TevListValTevUnicodeString& headers) {
    headers = TevListValTevUnicodeString(columnCount, "");
    for (int column = 1; column <= columnCount; ++column) {
        // A header that the host fails to give must not pass for a column of the drafter's.
        TevIDftText_var cell;
        const HRESULT found = table->GetCellObject(DesignTableContent::kHeaderRow, column, IID_TevIDftText, cell);
        TEV_REQUIRE(SUCCEEDED(found) || found == E_NOINTERFACE, E_UNEXPECTED);
        if (cell) TEV_REQUIRE_SUCCEEDED(cell->GetString(headers[column]), E_UNEXPECTED);
    }
    return S_OK;
}

/// Who a column may be: a stored link by its position, or, past the stored ones, a parameter that the table is
/// to show and whose link was not stored, by its column in the content.
using Entry = int;
using EntriesByHeader = std::unordered_map<TevUnicodeString, std::vector<Entry>>;

/// For each header, from index 0, the entry whose column it is; 0 for a column of the drafter's. A title found
/// among those of the last build outweighs a parameter's new name. Columns of one header go to the entries of
/// that header in their order, so two parameters of one name keep their columns; an entry names one column at
/// most, and a later column of its header is the drafter's.
std::vector<Entry> NamedColumns(const TevListValTevUnicodeString& headers, const EntriesByHeader& byTitle,
                                const EntriesByHeader& byName) {
    std::vector<Entry> named(headers.Size(), 0);
    std::unordered_set<Entry> taken;
    for (const EntriesByHeader* known : {&byTitle, &byName}) {
        // Where each header's entries are used up to, so that many columns of one header cost no more than one.
        std::unordered_map<TevUnicodeString, std::size_t> usedUpTo;
        for (int column = 1; column <= headers.Size(); ++column) {
            const auto found = known->find(headers[column]);
            if (named[column - 1] || found == known->end()) continue;
            const std::vector<Entry>& entries = found->second;
            std::size_t& next = usedUpTo[headers[column]];
            while (next < entries.size() && taken.contains(entries[next])) ++next;
            if (next == entries.size()) continue;
            named[column - 1] = entries[next];
            taken.insert(entries[next++]);
        }
    }
    return named;
}

}  // namespace

HRESULT StoreTitles(const TevIDrwTable_var& table, int count) {
    const TevIProperty_var properties = table;
    TEV_REQUIRE_HANDLE(properties, E_UNEXPECTED);
    TevListValTevUnicodeString titles;
    TEV_RETURN_IF_FAILED(ReadHeaders(table, count, titles));
    TEV_REQUIRE_SUCCEEDED(WriteSequence(properties, kTitles, titles), E_UNEXPECTED);
    return S_OK;
}

HRESULT DesignTableColumns::Arrange() {
    TEV_REQUIRE_HANDLE(model_, E_UNEXPECTED);
    TEV_REQUIRE_SUCCEEDED(model_->GetSize(columnCount_, TevIDrwTableModel::kColumns, 0), E_UNEXPECTED);
    const TevIProperty_var properties = table_;
    TEV_REQUIRE_HANDLE(properties, E_UNEXPECTED);
    titles_ = ReadSequence<TevUnicodeString>(properties, kTitles);
    const bool titled = titles_.Size() == links_.Size();

    if (columnCount_ != links_.Size()) {
        TEV_RETURN_IF_FAILED(RecogniseByHeaders(titled));
    } else if (!titled) {
        TEV_RETURN_IF_FAILED(ReadHeaders(table_, columnCount_, titles_));
    }
    for (int column = 1; column <= content_.ColumnCount(); ++column) {
        if (const auto& link = content_.Links()[column]) {
            shownLinks_.insert(link);
        } else {
            shownUnlinked_.insert(content_.Header(column));
        }
    }

    TEV_RETURN_IF_FAILED(RemoveDropped());
    for (int column = 1; column <= content_.ColumnCount(); ++column) TEV_RETURN_IF_FAILED(Place(column));
    while (links_.Size() > content_.ColumnCount()) TEV_RETURN_IF_FAILED(Remove(links_.Size()));
    return S_OK;
}

/// The drafter has inserted columns, or links are missing, so a link's position no longer tells its column.
/// A header names a link by the title that the last build left in its column, or by its parameter's name. A link
/// that no header names, as after its header was typed over or in documents that kept no titles, goes to the
/// nameless column that follows the column of the link before it. The other columns are the drafter's, lest a
/// parameter take two columns and the build drop one.
HRESULT DesignTableColumns::RecogniseByHeaders(bool titled) {
    TevListValTevUnicodeString headers;
    TEV_RETURN_IF_FAILED(ReadHeaders(table_, columnCount_, headers));

    const int stored = links_.Size();
    EntriesByHeader byTitle;
    EntriesByHeader byName;
    for (Entry entry = 1; entry <= stored; ++entry) {
        if (titled) byTitle[titles_[entry]].push_back(entry);
        if (const TevIKveParm_var parameter = links_[entry]) byName[parameter->GetParmName()].push_back(entry);
    }
    const std::unordered_set<TevBaseUnknown_var> storedLinks(links_.begin(), links_.end());
    for (int column = 1; column <= content_.ColumnCount(); ++column) {
        const TevBaseUnknown_var& link = content_.Links()[column];
        if (link && !storedLinks.contains(link)) byName[content_.Header(column)].push_back(stored + column);
    }
    const std::vector<Entry> named = NamedColumns(headers, byTitle, byName);
    const std::unordered_set<Entry> namedEntries(named.begin(), named.end());

    TevListValTevBaseUnknown_var recognised;
    TevListValTevUnicodeString recognisedTitles;
    Entry next = 1;
    for (int column = 1; column <= columnCount_; ++column) {
        Entry entry = named[column - 1];
        if (entry == 0 && !byTitle.contains(headers[column]) && !byName.contains(headers[column]) &&
            next <= stored && !namedEntries.contains(next)) {
            entry = next;
        }
        if (entry == 0) continue;
        if (entry <= stored) next = std::max(next, entry + 1);

        recognised.Append(entry <= stored ? links_[entry] : content_.Links()[entry - stored]);
        recognisedTitles.Append(entry <= stored && titled ? titles_[entry] : headers[column]);
        if (column != recognised.Size()) {
            TEV_REQUIRE_SUCCEEDED(model_->MoveColumns(column, 1, recognised.Size()), E_UNEXPECTED);
        }
    }
    links_ = recognised;
    titles_ = recognisedTitles;
    return S_OK;
}

/// A parameter without a link is known by its title, so that another one does not take its column.
bool DesignTableColumns::Shows(int position, int column) const {
    const TevBaseUnknown_var& link = content_.Links()[column];
    if (links_[position] || link) return links_[position] == link;
    return titles_[position] == content_.Header(column);
}

bool DesignTableColumns::IsShown(int position) const {
    const TevBaseUnknown_var& link = links_[position];
    return link ? shownLinks_.contains(link) : shownUnlinked_.contains(titles_[position]);
}

/// A table is never left without a column, so its only one waits until the new ones are there.
HRESULT DesignTableColumns::RemoveDropped() {
    for (int column = links_.Size(); column >= 1 && columnCount_ > 1; --column) {
        if (!IsShown(column)) TEV_RETURN_IF_FAILED(Remove(column));
    }
    return S_OK;
}

/// The columns before this one are in place, and are not looked at.
HRESULT DesignTableColumns::Place(int column) {
    int shownAt = column;
    while (shownAt <= links_.Size() && !Shows(shownAt, column)) ++shownAt;
    const bool shown = shownAt <= links_.Size();
    if (shown && shownAt == column) return S_OK;

    if (!shown) {
        const int index = column <= columnCount_ ? column : TevIDrwTable::kAtEnd;
        TEV_REQUIRE_SUCCEEDED(table_->AddColumn(index, TevListValTevUnicodeString(content_.RowCount(), "")),
                              E_UNEXPECTED);
        ++columnCount_;
    } else {
        TEV_REQUIRE_SUCCEEDED(model_->MoveColumns(shownAt, 1, column), E_UNEXPECTED);
        links_.RemovePosition(shownAt);
        titles_.RemovePosition(shownAt);
    }
    links_.InsertAt(column, content_.Links()[column]);
    titles_.InsertAt(column, content_.Header(column));
    return S_OK;
}

HRESULT DesignTableColumns::Remove(int column) {
    TEV_REQUIRE_SUCCEEDED(table_->RemoveColumn(column), E_UNEXPECTED);
    links_.RemovePosition(column);
    titles_.RemovePosition(column);
    --columnCount_;
    return S_OK;
}
