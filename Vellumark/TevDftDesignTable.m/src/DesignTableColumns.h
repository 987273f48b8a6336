// The columns of a drawing table while a build rearranges them.
#pragma once

#include <vector>

#include "TevDftDesignTable.m/src/DesignTableContent.h"

/// A column is known by the link of its parameter, or by its title when the parameter has none, and takes its
/// formatting along when it moves. Columns that the drafter inserted have no link; they end up after the others,
/// with their texts.
class DesignTableColumns {
public:
    /// `links` are the stored ones. They are edited with the table, so they still match it after a failure.
    DesignTableColumns(TevIDrwTable_var table, const DesignTableContent& content,
                       TevListValTevBaseUnknown_var& links)
        : table_(std::move(table)), model_(table_), content_(content), links_(links) {}

    /// Makes column j that of the content's j-th parameter. A new column is empty.
    HRESULT Arrange();

private:
    HRESULT GatherMarked(bool& gathered);
    HRESULT RecogniseByHeaders(const TevListValTevUnicodeString& titles, bool titled);
    HRESULT RemoveDropped();
    HRESULT Place(int column);
    HRESULT Remove(int column);

    TevIDrwTable_var table_;
    TevIDrwTableModel_var model_;
    const DesignTableContent& content_;
    TevListValTevBaseUnknown_var& links_;  ///< One for each of the table's first columns.
    std::vector<int> shown_;  ///< For each of those columns, the content's column of its parameter; 0 once it left.
    int columnCount_ = 0;
};

/// Remembers in the table the headers of its first `count` columns, those of the stored links, so that the next
/// build still knows a parameter's column among the drafter's once the parameter is renamed or deleted.
HRESULT StoreTitles(const TevIDrwTable_var& table, int count);

/// Marks the header cells of the table's first `count` columns, those of the stored links, as the columns of
/// parameters, and the others as the drafter's, so that no header of the drafter's passes for a parameter's while
/// the marks tell the columns apart.
HRESULT MarkParameterColumns(const TevIDrwTable_var& table, int count);

/// Drops the titles before the links that they name are replaced, so that a refusal in between leaves no titles
/// rather than titles in another order than the links.
HRESULT ForgetTitles(const TevIDrwTable_var& table);
