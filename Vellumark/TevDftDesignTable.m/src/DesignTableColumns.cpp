// Matches the columns of a drawing table to the parameters of its knowledge table.
#include "TevDftDesignTable.m/src/DesignTableColumns.h"

#include <unordered_map>
#include <unordered_set>

#include "base/Drafting.h"
#include "base/Properties.h"

namespace {

/// On the drawing table: the header of each stored link's column after the last build, in the links' order.
constexpr const char* kTitles = "ParameterTitles";

using LinksByName = std::unordered_map<TevUnicodeString, TevBaseUnknown_var>;

/// The parameters by the titles that their columns showed, then those that the table is to show, and those
/// that it showed and that still exist.
LinksByName KnownParameters(const DesignTableContent& content, const TevListValTevBaseUnknown_var& storedLinks,
                            const TevListValTevUnicodeString& titles) {
    LinksByName known;
    if (titles.Size() == storedLinks.Size()) {
        for (int position = 1; position <= titles.Size(); ++position)
            known.emplace(titles[position], storedLinks[position]);
    }
    for (int column = 1; column <= content.ColumnCount(); ++column) {
        known.emplace(content.Header(column), content.Links()[column]);
    }
    for (const TevBaseUnknown_var& link : storedLinks) {
        if (const TevIKveParm_var parameter = link) known.emplace(parameter->GetParmName(), link);
    }
    return known;
}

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

/// The links that none of the headers names, in order.
TevListValTevBaseUnknown_var UnnamedLinks(TevListValTevBaseUnknown_var links, const LinksByName& known,
                                          const TevListValTevUnicodeString& headers) {
    for (const TevUnicodeString& header : headers) {
        const auto named = known.find(header);
        if (const int position = named == known.end() ? 0 : links.Locate(named->second))
            links.RemovePosition(position);
    }
    return links;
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
    if (columnCount_ != links_.Size()) TEV_RETURN_IF_FAILED(RecogniseByHeaders());

    TEV_RETURN_IF_FAILED(RemoveDropped());
    for (int column = 1; column <= content_.ColumnCount(); ++column) TEV_RETURN_IF_FAILED(Place(column));
    while (links_.Size() > content_.ColumnCount()) TEV_RETURN_IF_FAILED(Remove(links_.Size()));
    return S_OK;
}

/// The drafter has inserted columns, or links are missing, so a link's position no longer tells its column.
/// A header names a link by the title that the last build left in its column, or by its parameter's name. A link
/// that no header names, as in documents that kept no titles, goes to the nameless column that follows the
/// column of the link before it. The other nameless columns are the drafter's, and so is a column
/// that repeats the title of one before it, lest a parameter take two columns and the build drop one.
HRESULT DesignTableColumns::RecogniseByHeaders() {
    TevListValTevUnicodeString headers;
    TEV_RETURN_IF_FAILED(ReadHeaders(table_, columnCount_, headers));
    const TevIProperty_var properties = table_;
    TEV_REQUIRE_HANDLE(properties, E_UNEXPECTED);
    const auto titles = ReadSequence<TevUnicodeString>(properties, kTitles);
    const LinksByName known = KnownParameters(content_, links_, titles);
    const TevListValTevBaseUnknown_var unnamed = UnnamedLinks(links_, known, headers);

    TevListValTevBaseUnknown_var recognised;
    std::unordered_set<TevUnicodeString> titled;
    int next = 1;
    for (int column = 1; column <= columnCount_; ++column) {
        const auto named = known.find(headers[column]);
        if (named != known.end()) {
            if (!titled.insert(headers[column]).second) continue;
            recognised.Append(named->second);
            next = std::max(next, links_.Locate(named->second, next) + 1);
        } else if (next <= links_.Size() && unnamed.Contains(links_[next])) {
            recognised.Append(links_[next++]);
        } else {
            continue;
        }
        if (column != recognised.Size()) {
            TEV_REQUIRE_SUCCEEDED(model_->MoveColumns(column, 1, recognised.Size()), E_UNEXPECTED);
        }
    }
    links_ = recognised;
    return S_OK;
}

/// A table is never left without a column, so its only one waits until the new ones are there.
HRESULT DesignTableColumns::RemoveDropped() {
    for (int column = links_.Size(); column >= 1 && columnCount_ > 1; --column) {
        if (!content_.Links().Contains(links_[column])) TEV_RETURN_IF_FAILED(Remove(column));
    }
    return S_OK;
}

/// The columns before this one are in place, and are not looked at: several may have a null link.
HRESULT DesignTableColumns::Place(int column) {
    const TevBaseUnknown_var& link = content_.Links()[column];
    const int shownAt = links_.Locate(link, column);
    if (shownAt == column) return S_OK;

    if (shownAt == 0) {
        const int index = column <= columnCount_ ? column : TevIDrwTable::kAtEnd;
        TEV_REQUIRE_SUCCEEDED(table_->AddColumn(index, TevListValTevUnicodeString(content_.RowCount(), "")),
                              E_UNEXPECTED);
        ++columnCount_;
    } else {
        TEV_REQUIRE_SUCCEEDED(model_->MoveColumns(shownAt, 1, column), E_UNEXPECTED);
        links_.RemovePosition(shownAt);
    }
    links_.InsertAt(column, link);
    return S_OK;
}

HRESULT DesignTableColumns::Remove(int column) {
    TEV_REQUIRE_SUCCEEDED(table_->RemoveColumn(column), E_UNEXPECTED);
    links_.RemovePosition(column);
    --columnCount_;
    return S_OK;
}
