// Matches the columns of a drawing table to the parameters of its knowledge table.
#include "TevDftDesignTable.m/src/DesignTableColumns.h"

#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/Drafting.h"
#include "base/Properties.h"

namespace {

/// On the drawing table: the header of each stored link's column after the last build, in the links' order.
constexpr const char* kTitles = "ParameterTitles";

using LinksByName = std::unordered_map<TevUnicodeString, TevBaseUnknown_var>;

/// The parameters shown, by the titles that their columns had after the last build.
LinksByName ByTitle(const TevListValTevBaseUnknown_var& storedLinks, const TevListValTevUnicodeString& titles) {
    LinksByName known;
    if (titles.Size() != storedLinks.Size()) return known;
    for (int position = 1; position <= titles.Size(); ++position)
        known.emplace(titles[position], storedLinks[position]);
    return known;
}

/// The parameters, by their names now: those that the table is to show, and those that it showed and that still
/// exist.
LinksByName ByName(const DesignTableContent& content, const TevListValTevBaseUnknown_var& storedLinks) {
    LinksByName known;
    for (int column = 1; column <= content.ColumnCount(); ++column)
        known.emplace(content.Header(column), content.Links()[column]);
    for (const TevBaseUnknown_var& link : storedLinks) {
        if (const TevIKveParm_var parameter = link) known.emplace(parameter->GetParmName(), link);
    }
    return known;
}

using ColumnLinks = std::vector<std::optional<TevBaseUnknown_var>>;

/// For each header, from index 0, the link of the parameter whose column it is; none for a column of the
/// drafter's. A title found among those of the last build outweighs a parameter's new name. A header, and a
/// parameter with a link, name one column at most, the first of that header: a later one is the drafter's.
ColumnLinks NamedColumns(const TevListValTevUnicodeString& headers, const LinksByName& byTitle,
                         const LinksByName& byName) {
    ColumnLinks named(headers.Size());
    std::unordered_set<TevUnicodeString> takenHeaders;
    std::unordered_set<TevBaseUnknown_var> takenLinks;
    for (const LinksByName* known : {&byTitle, &byName}) {
        for (int column = 1; column <= headers.Size(); ++column) {
            const auto found = known->find(headers[column]);
            if (named[column - 1] || found == known->end() || takenHeaders.contains(headers[column])) continue;
            if (found->second && takenLinks.contains(found->second)) continue;
            named[column - 1] = found->second;
            takenHeaders.insert(headers[column]);
            takenLinks.insert(found->second);
        }
    }
    return named;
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

/// The links that none of the columns shows, in order.
TevListValTevBaseUnknown_var UnnamedLinks(TevListValTevBaseUnknown_var links, const ColumnLinks& named) {
    for (const auto& link : named) {
        if (const int position = link ? links.Locate(*link) : 0) links.RemovePosition(position);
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
/// column of the link before it. The other columns are the drafter's, lest a parameter take two columns and the
/// build drop one.
HRESULT DesignTableColumns::RecogniseByHeaders() {
    TevListValTevUnicodeString headers;
    TEV_RETURN_IF_FAILED(ReadHeaders(table_, columnCount_, headers));
    const TevIProperty_var properties = table_;
    TEV_REQUIRE_HANDLE(properties, E_UNEXPECTED);
    const LinksByName byTitle = ByTitle(links_, ReadSequence<TevUnicodeString>(properties, kTitles));
    const LinksByName byName = ByName(content_, links_);
    const ColumnLinks named = NamedColumns(headers, byTitle, byName);
    const TevListValTevBaseUnknown_var unnamed = UnnamedLinks(links_, named);

    TevListValTevBaseUnknown_var recognised;
    int next = 1;
    for (int column = 1; column <= columnCount_; ++column) {
        if (const auto& link = named[column - 1]) {
            recognised.Append(*link);
            next = std::max(next, links_.Locate(*link, next) + 1);
        } else if (!byTitle.contains(headers[column]) && !byName.contains(headers[column]) &&
                   next <= links_.Size() && unnamed.Contains(links_[next])) {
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
