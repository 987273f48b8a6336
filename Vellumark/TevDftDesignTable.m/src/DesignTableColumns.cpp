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

/// On the header cell of each column that the library made for a parameter: 1. The drafter's columns have none,
/// and a column keeps its cells when it moves, so the mark follows it wherever the drafter's insertions push it.
constexpr const char* kParameterMark = "DesignTableParameter";
constexpr short kMarked = 1;

/// Null for a cell without a text. A cell that the host fails to give is a failure, which must not pass for a
/// column of the drafter's.
HRESULT HeaderCell(const TevIDrwTable_var& table, int column, TevIDftText_var& cell) {
    const HRESULT found = table->GetCellObject(DesignTableContent::kHeaderRow, column, IID_TevIDftText, cell);
    TEV_REQUIRE(SUCCEEDED(found) || found == E_NOINTERFACE, E_UNEXPECTED);
    return S_OK;
}

HRESULT ReadHeaders(const TevIDrwTable_var& table, int columnCount, TevListValTevUnicodeString& headers) {
    headers = TevListValTevUnicodeString(columnCount, "");
    for (int column = 1; column <= columnCount; ++column) {
        TevIDftText_var cell;
        TEV_RETURN_IF_FAILED(HeaderCell(table, column, cell));
        if (cell) TEV_REQUIRE_SUCCEEDED(cell->GetString(headers[column]), E_UNEXPECTED);
    }
    return S_OK;
}

/// A mark that the host fails to give is a failure too: read as none, it would send the build to the headers,
/// where a drafter's column titled like a parameter passes for it.
HRESULT IsMarked(const TevIDrwTable_var& table, int column, bool& marked) {
    marked = false;
    TevIDftText_var cell;
    TEV_RETURN_IF_FAILED(HeaderCell(table, column, cell));
    if (!cell) return S_OK;
    const TevIProperty_var properties = cell;
    TEV_REQUIRE_HANDLE(properties, E_UNEXPECTED);
    CORBAAny stored;
    const HRESULT read = properties->GetProperty(kParameterMark, stored);
    TEV_REQUIRE_SUCCEEDED(read, E_UNEXPECTED);
    marked = read == S_OK && stored.As<short>() && *stored.As<short>() == kMarked;
    return S_OK;
}

HRESULT Mark(const TevIDrwTable_var& table, int column, bool marked = true) {
    TevIDftText_var cell;
    TEV_RETURN_IF_FAILED(HeaderCell(table, column, cell));
    const TevIProperty_var properties = cell;
    TEV_REQUIRE_HANDLE(properties, E_UNEXPECTED);
    const HRESULT written =
        marked ? WriteProperty(properties, kParameterMark, kMarked) : properties->RemoveProperty(kParameterMark);
    TEV_REQUIRE_SUCCEEDED(written, E_UNEXPECTED);
    return S_OK;
}

/// Positions handed out in order, each at most once among all the queues that share `taken`.
class PositionQueue {
public:
    void Add(int position) { positions_.push_back(position); }

    /// The first position not yet taken, now taken; 0 when there is none.
    int Take(std::unordered_set<int>& taken) {
        // Goes on where the last call stopped, so that taking a whole queue walks it once.
        while (next_ < positions_.size() && taken.contains(positions_[next_])) ++next_;
        if (next_ == positions_.size()) return 0;
        taken.insert(positions_[next_]);
        return positions_[next_++];
    }

private:
    std::vector<int> positions_;
    std::size_t next_ = 0;
};

template <class Key>
using PositionQueues = std::unordered_map<Key, PositionQueue>;

template <class Key>
int Take(PositionQueues<Key>& queues, const Key& key, std::unordered_set<int>& taken) {
    const auto found = queues.find(key);
    return found == queues.end() ? 0 : found->second.Take(taken);
}

/// For each stored link, the content's column of its parameter; 0 when the parameter left. A parameter with a
/// link is known by it. One without is known by the title of its column, and those that no title tells apart
/// are taken in order, so that a renamed one keeps its column.
std::vector<int> PairWithContent(const TevListValTevBaseUnknown_var& storedLinks,
                                 const TevListValTevUnicodeString& titles, bool titled,
                                 const DesignTableContent& content) {
    PositionQueues<TevBaseUnknown_var> byLink;
    PositionQueues<TevUnicodeString> unlinkedByTitle;
    PositionQueue unlinked;
    for (int column = 1; column <= content.ColumnCount(); ++column) {
        if (const TevBaseUnknown_var& link = content.Links()[column]) {
            byLink[link].Add(column);
        } else {
            unlinkedByTitle[content.Header(column)].Add(column);
            unlinked.Add(column);
        }
    }

    std::vector<int> columnOf(storedLinks.Size(), 0);
    std::unordered_set<int> taken;
    for (int entry = 1; entry <= storedLinks.Size(); ++entry) {
        if (const TevBaseUnknown_var& link = storedLinks[entry]) {
            columnOf[entry - 1] = Take(byLink, link, taken);
        } else if (titled) {
            columnOf[entry - 1] = Take(unlinkedByTitle, titles[entry], taken);
        }
    }
    for (int entry = 1; entry <= storedLinks.Size(); ++entry) {
        if (!storedLinks[entry] && !columnOf[entry - 1]) columnOf[entry - 1] = unlinked.Take(taken);
    }
    return columnOf;
}

/// Who a column may be: a stored link by its position, or, past the stored ones, a parameter that the table is
/// to show and that no stored link stands for, by its column in the content.
using Entry = int;
using EntriesByHeader = PositionQueues<TevUnicodeString>;

/// For each header, from index 0, the entry whose column it is; 0 for a column of the drafter's. A title found
/// among those of the last build outweighs a parameter's new name. Columns of one header go to the entries of
/// that header in their order, so two parameters of one name keep their columns; an entry names one column at
/// most, and a later column of its header is the drafter's.
std::vector<Entry> NamedColumns(const TevListValTevUnicodeString& headers, EntriesByHeader byTitle,
                                EntriesByHeader byName) {
    std::vector<Entry> named(headers.Size(), 0);
    std::unordered_set<Entry> taken;
    for (EntriesByHeader* known : {&byTitle, &byName}) {
        for (int column = 1; column <= headers.Size(); ++column) {
            if (!named[column - 1]) named[column - 1] = Take(*known, headers[column], taken);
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

HRESULT MarkParameterColumns(const TevIDrwTable_var& table, int count) {
    int columnCount = 0;
    TEV_REQUIRE_SUCCEEDED(table->GetNbColumns(columnCount), E_UNEXPECTED);
    for (int column = 1; column <= columnCount; ++column) {
        bool marked = false;
        TEV_RETURN_IF_FAILED(IsMarked(table, column, marked));
        if (marked != (column <= count)) TEV_RETURN_IF_FAILED(Mark(table, column, !marked));
    }
    return S_OK;
}

HRESULT ForgetTitles(const TevIDrwTable_var& table) {
    const TevIProperty_var properties = table;
    TEV_REQUIRE_HANDLE(properties, E_UNEXPECTED);
    return properties->RemoveProperty(kTitles);
}

HRESULT DesignTableColumns::Arrange() {
    TEV_REQUIRE_HANDLE(model_, E_UNEXPECTED);
    TEV_REQUIRE_SUCCEEDED(model_->GetSize(columnCount_, TevIDrwTableModel::kColumns, 0), E_UNEXPECTED);
    const TevIProperty_var properties = table_;
    TEV_REQUIRE_HANDLE(properties, E_UNEXPECTED);
    TevListValTevUnicodeString titles = ReadSequence<TevUnicodeString>(properties, kTitles);
    bool titled = titles.Size() == links_.Size();
    bool inFront = columnCount_ == links_.Size();
    if (!inFront) TEV_RETURN_IF_FAILED(GatherMarked(inFront));
    // Each stored link still has its column, so what the columns show is the best title left.
    if (!titled && inFront) {
        TEV_RETURN_IF_FAILED(ReadHeaders(table_, links_.Size(), titles));
        titled = true;
    }
    shown_ = PairWithContent(links_, titles, titled, content_);
    if (!inFront) TEV_RETURN_IF_FAILED(RecogniseByHeaders(titles, titled));

    TEV_RETURN_IF_FAILED(RemoveDropped());
    for (int column = 1; column <= content_.ColumnCount(); ++column) TEV_RETURN_IF_FAILED(Place(column));
    while (links_.Size() > content_.ColumnCount()) TEV_RETURN_IF_FAILED(Remove(links_.Size()));
    return S_OK;
}

/// While the marked columns are as many as the stored links, they are the links' columns in their order, whatever
/// their headers say: they move to the front, and the drafter's follow. A table that was never marked, or whose
/// marks a failed build left out of step with the links, is left to its headers.
HRESULT DesignTableColumns::GatherMarked(bool& gathered) {
    std::vector<int> marked;
    for (int column = 1; column <= columnCount_; ++column) {
        bool isMarked = false;
        TEV_RETURN_IF_FAILED(IsMarked(table_, column, isMarked));
        if (isMarked) marked.push_back(column);
    }
    gathered = !marked.empty() && static_cast<int>(marked.size()) == links_.Size();
    if (!gathered) return S_OK;

    // Moving a column forward shifts only the drafter's columns between, which are passed already.
    for (int position = 1; position <= links_.Size(); ++position) {
        const int column = marked[position - 1];
        if (column != position) TEV_REQUIRE_SUCCEEDED(model_->MoveColumns(column, 1, position), E_UNEXPECTED);
    }
    return S_OK;
}

/// The drafter has inserted columns, or links are missing, so a link's position no longer tells its column.
/// A header names a link by the title that the last build left in its column, or by its parameter's name. A link
/// that no header names, as after its header was typed over or in documents that kept no titles, goes to the
/// nameless column that follows the column of the link before it. The other columns are the drafter's, lest a
/// parameter take two columns and the build drop one.
HRESULT DesignTableColumns::RecogniseByHeaders(const TevListValTevUnicodeString& titles, bool titled) {
    TevListValTevUnicodeString headers;
    TEV_RETURN_IF_FAILED(ReadHeaders(table_, columnCount_, headers));

    const int stored = links_.Size();
    EntriesByHeader byTitle;
    EntriesByHeader byName;
    std::unordered_set<int> storedColumns;
    for (Entry entry = 1; entry <= stored; ++entry) {
        if (titled) byTitle[titles[entry]].Add(entry);
        if (const int column = shown_[entry - 1]) {
            byName[content_.Header(column)].Add(entry);
            storedColumns.insert(column);
        } else if (const TevIKveParm_var parameter = links_[entry]) {
            byName[parameter->GetParmName()].Add(entry);
        }
    }
    // A parameter that no stored link stands for, also one without a link after the stored links were lost, is
    // told by its header alone.
    for (int column = 1; column <= content_.ColumnCount(); ++column) {
        if (!storedColumns.contains(column)) byName[content_.Header(column)].Add(stored + column);
    }
    const std::vector<Entry> named = NamedColumns(headers, byTitle, byName);
    const std::unordered_set<Entry> namedEntries(named.begin(), named.end());

    TevListValTevBaseUnknown_var recognised;
    std::vector<int> recognisedShown;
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
        recognisedShown.push_back(entry <= stored ? shown_[entry - 1] : entry - stored);
        if (column != recognised.Size()) {
            TEV_REQUIRE_SUCCEEDED(model_->MoveColumns(column, 1, recognised.Size()), E_UNEXPECTED);
        }
    }
    links_ = recognised;
    shown_ = recognisedShown;
    return S_OK;
}

/// A table is never left without a column, so its only one waits until the new ones are there.
HRESULT DesignTableColumns::RemoveDropped() {
    for (int position = links_.Size(); position >= 1 && columnCount_ > 1; --position) {
        if (!shown_[position - 1]) TEV_RETURN_IF_FAILED(Remove(position));
    }
    return S_OK;
}

/// The columns before this one are in place, and are not looked at.
HRESULT DesignTableColumns::Place(int column) {
    int shownAt = column;
    while (shownAt <= links_.Size() && shown_[shownAt - 1] != column) ++shownAt;
    const bool shown = shownAt <= links_.Size();
    if (shown && shownAt == column) return S_OK;

    if (shown) {
        TEV_REQUIRE_SUCCEEDED(model_->MoveColumns(shownAt, 1, column), E_UNEXPECTED);
        links_.RemovePosition(shownAt);
        shown_.erase(shown_.begin() + shownAt - 1);
    } else {
        const int index = column <= columnCount_ ? column : TevIDrwTable::kAtEnd;
        TEV_REQUIRE_SUCCEEDED(table_->AddColumn(index, TevListValTevUnicodeString(content_.RowCount(), "")),
                              E_UNEXPECTED);
        ++columnCount_;
    }
    links_.InsertAt(column, content_.Links()[column]);
    shown_.insert(shown_.begin() + column - 1, column);
    // Unmarked, a new column would pass for the drafter's. Should the mark fail, the links outnumber the marks,
    // and the next build goes by the headers.
    return shown ? S_OK : Mark(table_, column);
}

HRESULT DesignTableColumns::Remove(int column) {
    TEV_REQUIRE_SUCCEEDED(table_->RemoveColumn(column), E_UNEXPECTED);
    links_.RemovePosition(column);
    shown_.erase(shown_.begin() + column - 1);
    --columnCount_;
    return S_OK;
}
