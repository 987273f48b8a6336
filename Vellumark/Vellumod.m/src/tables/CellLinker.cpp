// Links title cells to the report's title parameters, and item cells to the parameters of their line.
#include "tables/CellLinker.h"

#include "base/Attribute.h"
#include "base/Items.h"
#include "base/Stored.h"
#include "base/Traces.h"

namespace {

// What KindOf finds out about a line. Product has an associated component. The other two have none
// and differ by the attribute kVisible: ProductGone has it from a build, UsersBlank does not.
enum class LineKind { Product, ProductGone, UsersBlank };

/// Nothing, after a failed check, when the line cannot tell.
std::optional<LineKind> KindOf(const TevIReportLine_var& line) {
    TevBaseUnknown_var product;
    TEV_REQUIRE_SUCCEEDED(line->GetAssociatedComponent(product), std::nullopt);
    if (product) return LineKind::Product;
    const Attribute madeByBuild(line, Stored::kVisible);
    TEV_REQUIRE_HANDLE(madeByBuild.Access(), std::nullopt);
    return madeByBuild ? LineKind::ProductGone : LineKind::UsersBlank;
}

// Reads the value text without a null test, so LinkValue calls it only after its own test of
// `value`.
void TraceLink(int item, int row, const TevUnicodeString& id, const TevIKveParm_var& value) {
    TEV_TRACE(g_repTrace, "%sProperty to update for itemNumber %d on line %d of the table => ...%s\n", item, row,
              id);
    TEV_TRACE(g_repTrace, "%sAssociated value in the Report for itemNumber %d => ...%s\n", item,
              value->GetValueText());
    TEV_TRACE(g_repTrace, "%sValue to set in the cell...%s\n", value->GetValueText());
}

}  // namespace

// One cell, with the links it had when it was constructed. Unlink does not empty `linked`, so a
// Cell serves for one Link or Write; a second would try to remove the same links again.
struct CellLinker::Cell {
    Cell(const TableEditor& editor, int position, int columnNumber)
        : table(editor.Drawn()),
          row(editor.RowAt(position)),
          column(columnNumber),
          text(CellOf<TevIDrwParmLinks>(table, row, column)) {
        // A cell without a text still constructs, with no links. Strike does not use the text,
        // while Link and Write check for it themselves.
        if (CheckPointer(text)) linked = LinkedParameters(text);
    }

    // A cell that holds the right parameter next to another one does not count, and so gets linked
    // afresh.
    bool ShowsOnly(const TevIKveParm_var& parameter) const { return linked.Size() == 1 && linked[1] == parameter; }

    HRESULT Strike(bool struck) const { return SetStrikeThrough(table, row, column, struck); }

    // Stops at the first link that cannot be removed, so after a failure some may be gone already.
    // A cell without links succeeds without being asked for the mediator.
    HRESULT Unlink() const {
        if (linked.IsEmpty()) return S_OK;
        const TevIDrwParmLinksMediator_var links = text;
        TEV_REQUIRE_HANDLE(links, E_UNEXPECTED);
        for (const auto& parameter : linked) TEV_REQUIRE_SUCCEEDED(links->RemoveParmLink(parameter), E_UNEXPECTED);
        return S_OK;
    }

    // Both interfaces are fetched before Unlink, so that a cell lacking either fails with its old
    // links intact.
    HRESULT Link(const TevIKveParm_var& parameter) const {
        const TevIDrwText_var target = text;
        TEV_REQUIRE_POINTER(target, E_UNEXPECTED);
        const TevISpecObject_var feature = text;
        TEV_REQUIRE_HANDLE(feature, E_UNEXPECTED);
        TEV_RETURN_IF_FAILED(Unlink());
        TEV_REQUIRE_SUCCEEDED(target->InsertParameter(0, parameter, ""), E_UNEXPECTED);
        feature->Update(nullptr);
        return S_OK;
    }

    // The links go before the plain text comes in, so no parameter of the old value stays behind
    // in the cell.
    HRESULT Write(const TevUnicodeString& plain) const {
        const TevIDftText_var target = text;
        TEV_REQUIRE_POINTER(target, E_UNEXPECTED);
        TEV_RETURN_IF_FAILED(Unlink());
        TEV_REQUIRE_SUCCEEDED(target->SetString(plain), E_UNEXPECTED);
        return S_OK;
    }

    // The members are initialised in this order: `text` is looked up with the table, row and
    // column, and so must stay below them.
    const TevIDrwTable_var& table;
    int row;
    int column;
    TevIDrwParmLinks_var text;
    TevListValTevIKveParm_var linked;
};

// Has to succeed before any cell is linked. `titles_` runs parallel to `properties_`, which is why
// their sizes must agree: LinkTitle takes the title by the property's number.
HRESULT CellLinker::Open(const TevIReportRep_var& rep) {
    const auto option = DeletedProductsOf(rep);
    if (!option) return E_UNEXPECTED;
    TEV_RETURN_IF_FAILED(rep->GetReport(report_));
    TEV_REQUIRE_SUCCEEDED(report_->GetReportedProperties(properties_, titles_), E_UNEXPECTED);
    TEV_REQUIRE(!properties_.IsEmpty() && properties_.Size() == titles_.Size(), E_UNEXPECTED);
    TEV_REQUIRE_SUCCEEDED(report_->GetNoValueSymbol(noValueSymbol_), E_UNEXPECTED);

    TevReportIntLists lists;
    report_->GetItemLists(lists);
    // Only the list that the option asks for is loaded. Under any other option `goneItems_` stays
    // empty, and LinkValue treats no item as gone.
    strikeGoneItems_ = option == DeletedProducts::Strike;
    if (strikeGoneItems_) goneItems_.insert(lists.struckItems.begin(), lists.struckItems.end());
    if (option == DeletedProducts::Blank) goneItems_.insert(lists.blankItems.begin(), lists.blankItems.end());
    return ReadLines();
}

HRESULT CellLinker::ReadLines() {
    // Not the report's iterator, which is empty when it fails: that would read as an order to remove every row.
    const Attribute lines(report_, Stored::kLines);
    TEV_REQUIRE_HANDLE(lines, E_UNEXPECTED);
    for (const auto& line : All<TevIReportLine>(lines.Features())) {
        TEV_REQUIRE_HANDLE(line, E_UNEXPECTED);
        const int item = line->GetItemNumber();
        TEV_REQUIRE(IsItem(item), E_UNEXPECTED);
        items_.push_back(item);
        // try_emplace keeps the first line of a number. With the numbers 1, 2, 2, 3, `items_` gets
        // four entries and this map three, where 2 leads to the earlier line; `itemOfLine_` still
        // knows all four lines.
        lineOfItem_.try_emplace(item, line);
        itemOfLine_.try_emplace(line.Identity(), item);
    }
    return S_OK;
}

// Goes from left to right and takes the first parameter whose father is a line read by ReadLines.
// Parameters with another father are passed over.
int CellLinker::ItemLinkedIn(RowPlace row) const {
    for (int column = 1; column <= row.table->Columns().Size(); ++column) {
        if (row.table->Columns()[column].IsEmpty()) continue;
        const Cell cell(*row.table, row.position, column);
        for (const auto& parameter : cell.linked) {
            const auto found = itemOfLine_.find(TevKve_GetFather(parameter).Identity());
            if (found != itemOfLine_.end()) return found->second;
        }
    }
    return 0;
}

HRESULT CellLinker::InitializeRow(RowPlace row) const {
    const TableEditor& table = *row.table;
    TEV_TRACE_SCOPE(g_repTrace, "TevEReportRep::InitializeRow", "Update the KveParam of %s @=%X\n",
                    {__TevDbiAliasName(table.Drawn()), table.Drawn().Identity()});
    // `&=` evaluates its right side even after a failure, so the remaining cells are still linked;
    // `&&` would skip them.
    bool complete = true;
    for (int column = 1; column <= table.Columns().Size(); ++column) {
        const Cell cell(table, row.position, column);
        const TevUnicodeString& id = table.Columns()[column];
        // The host gives a new row the strike-through of the row above, in the user's columns too.
        complete &= SUCCEEDED(id.IsEmpty() ? cell.Strike(false) : LinkValue(cell, id, row.Id(), true));
    }
    return complete ? S_OK : E_UNEXPECTED;
}

HRESULT CellLinker::InitializeColumn(const TableEditor& table, int column) const {
    // Counts property columns only, so it can be lower than `column`: with the columns A, user's,
    // B, the third is property 2.
    const int property = PropertyNumberOf(table.Columns(), column);
    if (property == 0) return S_OK;
    const TevUnicodeString& id = table.Columns()[column];

    bool complete = true;
    for (int position = 1; position <= table.RowCount(); ++position) {
        const int rowId = table.RowIds()[position];
        // Rows that are neither the title nor an item match neither test and stay as they are.
        if (rowId == kTitleRowId) complete &= SUCCEEDED(LinkTitle({table, position, column}, id, property));
        if (IsItem(rowId)) complete &= SUCCEEDED(LinkValue({table, position, column}, id, rowId, false));
    }
    return complete ? S_OK : E_UNEXPECTED;
}

HRESULT CellLinker::LinkTitle(const Cell& cell, const TevUnicodeString& id, int property) const {
    TevIKveParm_var title;
    TEV_REQUIRE_SUCCEEDED(report_->GetPropertyTitle(id, title, titles_[property]), E_UNEXPECTED);
    return cell.ShowsOnly(title) ? S_OK : cell.Link(title);
}

HRESULT CellLinker::LinkValue(const Cell& cell, const TevUnicodeString& id, int item, bool newRow) const {
    TEV_REQUIRE(HasLine(item), E_UNEXPECTED);
    const TevIReportLine_var& line = lineOfItem_.at(item);
    TevIKveParm_var value;
    TEV_REQUIRE_SUCCEEDED(line->GetPropertyParm(id, value), E_UNEXPECTED);
    // Comes before any strike-through or line update, so a cell that is already right is left
    // untouched.
    if (value && cell.ShowsOnly(value)) return S_OK;

    const auto kind = KindOf(line);
    if (!kind) return E_UNEXPECTED;
    if (kind == LineKind::Product && !value) {
        // The column is newer than the last build.
        line->Update();
        line->GetPropertyParm(id, value);
        TEV_REQUIRE_HANDLE(value, E_UNEXPECTED);
    }

    // The item lists date from the last build: since then, their numbers may have gone to other lines.
    const bool gone = kind == LineKind::ProductGone && goneItems_.contains(item);
    // In an existing row, a user's blank line or a gone product outside the list keeps the
    // strike-through it has. A new row always has it set or cleared.
    if (newRow || gone || kind == LineKind::Product) TEV_RETURN_IF_FAILED(cell.Strike(gone && strikeGoneItems_));
    // A gone item's existing row shows the symbol even if the line still has a parameter, as when
    // a column is added. A new row for the same item is linked to that parameter instead, and
    // struck through if the option says so.
    if (!value || (gone && !newRow)) return cell.Write(noValueSymbol_);

    if (newRow) TraceLink(item, cell.row, id, value);
    return cell.Link(value);
}

// Tries every cell even after a failure. The user's cells that do hold links are refreshed too; a
// property cell without a mediator makes the result a failure.
HRESULT RefreshLinks(const TableEditor& table) {
    bool complete = true;
    for (int position = 1; position <= table.RowCount(); ++position) {
        for (int column = 1; column <= table.Columns().Size(); ++column) {
            const TevIDrwParmLinksMediator_var links =
                CellOf<TevIDrwSubString>(table.Drawn(), table.RowAt(position), column);
            const bool isUsers = table.RowIds()[position] == kUserRowId || table.Columns()[column].IsEmpty();
            if (isUsers && !links) continue;  // The user's cells need not hold a text.
            complete &= Check(links && SUCCEEDED(links->UpdateParmLinks()) && SUCCEEDED(links->RefreshParmLinks()));
        }
    }
    return complete ? S_OK : E_UNEXPECTED;
}
