// Works out the ids of a report table's rows and columns from the links of its cells.
#include "tables/IdsFromCells.h"

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <vector>

#include "TevDftReportServices.h"
#include "TevIReport.h"
#include "TevIReportLine.h"
#include "TevIReportRep.h"
#include "base/Attribute.h"
#include "base/Drafting.h"
#include "base/Lists.h"
#include "base/Stored.h"

namespace {

/// The first of `ids` that a parameter linked in the column stands for; empty for a column of the user's.
TevUnicodeString PropertyShownIn(const TevIDrwTable_var& drawn, int rows, int column, const TevIReport_var& report,
                                 const ColumnIds& ids) {
    for (int row = 1; row <= rows; ++row) {
        const auto text = CellOf<TevIDrwParmLinks>(drawn, row, column);
        if (!text) continue;
        for (const auto& parameter : LinkedParameters(text)) {
            for (const TevUnicodeString& id : ids) {
                if (TevDftReportServices::IsPropertyParm(report.get(), parameter.get(), id)) return id;
            }
        }
    }
    return {};
}

/// What the cells of a row show of the report.
struct RowSign {
    enum class Kind { Nothing, Title, Line };
    Kind kind = Kind::Nothing;
    int item = 0;  ///< The line's number; 0 for a line that is gone.

    /// How well a stored id fits the row; only the sums of two pairings are compared. A line's row fits its own
    /// item best, but any item still: a renumbering may be waiting for the tables. A row that shows nothing fits
    /// the user's best, and an item of the line whose values were taken out of its cells.
    int Fit(int id) const {
        constexpr int kWrong = -4;
        switch (kind) {
            case Kind::Title: return id == kTitleRowId ? 2 : kWrong;
            case Kind::Line:
                if (IsItem(id)) return id == item ? 3 : 1;
                return id == kTitleRowId ? kWrong : -2;
            case Kind::Nothing: break;
        }
        if (id == kUserRowId) return 1;
        return IsItem(id) ? 0 : kWrong;
    }

    /// The id of a row that no stored id is left for.
    int Id() const {
        if (kind == Kind::Title) return kTitleRowId;
        return kind == Kind::Line ? item : kUserRowId;
    }
};

using LineItems = std::unordered_map<const TevBaseUnknown*, int>;

RowSign SignOf(const TevIDrwTable_var& drawn, int row, int columns, const TevIReport_var& report,
               const LineItems& items) {
    RowSign sign;
    for (int column = 1; column <= columns; ++column) {
        const auto text = CellOf<TevIDrwParmLinks>(drawn, row, column);
        if (!text) continue;
        for (const TevIDrwParmLink_var& link : text->GetLinks()) {
            TevIKveParm_var parameter;
            int state = TevIDrwParmLink::kUnknown;
            if (FAILED(link->GetParameter(parameter, state))) continue;
            // The line of a row that a build has just taken out, and deleted.
            if (state == TevIDrwParmLink::kBroken) sign.kind = RowSign::Kind::Line;
            if (state != TevIDrwParmLink::kResolved || !parameter) continue;
            const TevISpecObject_var owner = TevKve_GetFather(parameter);
            if (!owner) continue;
            if (owner.Identity() == report.Identity()) return {RowSign::Kind::Title};
            if (const auto found = items.find(owner.Identity()); found != items.end()) {
                return {RowSign::Kind::Line, found->second};
            }
            // A line that the report no longer lists, whose row is still to go.
            if (TevIReportLine_var(owner)) sign.kind = RowSign::Kind::Line;
        }
    }
    return sign;
}

HRESULT ReadSigns(const TevIReportTable_var& table, std::vector<RowSign>& signs) {
    TevIReport_var report;
    TEV_RETURN_IF_FAILED(table->GetReport(report));
    const Attribute lines(report, Stored::kLines);
    TEV_REQUIRE_HANDLE(lines, E_UNEXPECTED);
    LineItems items;
    for (const auto& line : Each<TevIReportLine>(lines.Features()))
        items.emplace(line.Identity(), line->GetItemNumber());

    const auto drawn = DrawingTableOf(table);
    if (!drawn) return E_UNEXPECTED;
    int rows = 0;
    int columns = 0;
    TEV_REQUIRE_SUCCEEDED(drawn->GetNbRows(rows), E_UNEXPECTED);
    TEV_REQUIRE_SUCCEEDED(drawn->GetNbColumns(columns), E_UNEXPECTED);
    for (int row = 1; row <= rows; ++row) signs.push_back(SignOf(drawn, row, columns, report, items));
    return S_OK;
}

/// Beyond this many pairings to weigh, the stored ids are too far from the rows to tell them apart.
constexpr std::size_t kMostPairings = std::size_t{1} << 24;

/// Pairs the rows and the stored ids in order, leaving out of the longer of the two as many as it has more, so
/// that the pairs fit best. Where leaving out one or another fits as well, the one nearer the start goes.
TevRawCollint Pair(const std::vector<RowSign>& rows, const TevRawCollint& stored) {
    const int rowCount = static_cast<int>(rows.size());
    const bool rowsLeftOut = rowCount >= stored.Size();
    const int longer = std::max(rowCount, stored.Size());
    const int shorter = std::min(rowCount, stored.Size());
    const int excess = longer - shorter;
    TevRawCollint ids;
    if (static_cast<std::size_t>(longer + 1) * static_cast<std::size_t>(excess + 1) > kMostPairings) {
        for (const RowSign& row : rows) ids.Append(row.Id());
        return ids;
    }

    // best[k]: the best fit of the pairs so far with k of the longer list left out; leftOut at (p, k): whether its
    // p-th element is one of them on the way to that fit.
    constexpr int kNone = std::numeric_limits<int>::min() / 2;
    std::vector<int> best(excess + 1, kNone);
    best[0] = 0;
    const auto place = [excess](int p, int k) { return static_cast<std::size_t>(p) * (excess + 1) + k; };
    std::vector<bool> leftOut(place(longer + 1, 0));
    for (int p = 1; p <= longer; ++p) {
        for (int k = std::min(p, excess); k >= 0; --k) {
            const int q = p - k;  // Its partner in the shorter list.
            int paired = kNone;
            if (q >= 1 && q <= shorter && best[k] != kNone) {
                const RowSign& row = rows[(rowsLeftOut ? p : q) - 1];
                paired = best[k] + row.Fit(stored[rowsLeftOut ? q : p]);
            }
            const int skipped = k >= 1 ? best[k - 1] : kNone;
            leftOut[place(p, k)] = skipped > paired;
            best[k] = std::max(paired, skipped);
        }
    }

    std::vector<int> shown(rows.size());
    for (int p = longer, k = excess; p >= 1; --p) {
        if (leftOut[place(p, k)]) {
            if (rowsLeftOut) shown[p - 1] = rows[p - 1].Id();
            --k;
            continue;
        }
        const int q = p - k;
        if (rowsLeftOut) {
            shown[p - 1] = stored[q];
        } else {
            shown[q - 1] = stored[p];
        }
    }
    for (const int id : shown) ids.Append(id);
    return ids;
}

}  // namespace

HRESULT ColumnIdsFromCells(const TevIReportTable_var& table, ColumnIds& ids) {
    TevIReportRep_var rep;
    TevIReport_var report;
    TEV_RETURN_IF_FAILED(table->GetReportRep(rep));
    TEV_RETURN_IF_FAILED(rep->GetReport(report));
    // The first table's ids may still name a property that the report has dropped since.
    ColumnIds shown;
    ColumnIds titles;
    ColumnIds first;
    TEV_REQUIRE_SUCCEEDED(report->GetReportedProperties(shown, titles), E_UNEXPECTED);
    TEV_RETURN_IF_FAILED(rep->GetColumnIDs(first));
    for (const TevUnicodeString& id : first) {
        if (!id.IsEmpty() && !shown.Contains(id)) shown.Append(id);
    }

    const auto drawn = DrawingTableOf(table);
    int rows = 0;
    int columns = 0;
    if (!drawn) return E_UNEXPECTED;
    TEV_REQUIRE_SUCCEEDED(drawn->GetNbRows(rows), E_UNEXPECTED);
    TEV_REQUIRE_SUCCEEDED(drawn->GetNbColumns(columns), E_UNEXPECTED);
    ids.RemoveAll();
    for (int column = 1; column <= columns; ++column) {
        ids.Append(PropertyShownIn(drawn, rows, column, report, shown));
    }
    return S_OK;
}

HRESULT RowIdsFromCells(const TevIReportTable_var& table, bool inverted, TevRawCollint& ids) {
    TEV_REQUIRE_HANDLE(table, E_UNEXPECTED);
    std::vector<RowSign> signs;
    TEV_RETURN_IF_FAILED(ReadSigns(table, signs));
    // From the title outwards, so that rows that fit as well are told apart alike in either direction.
    TevRawCollint stored = ids;
    if (inverted) {
        std::ranges::reverse(signs);
        std::ranges::reverse(stored);
    }
    ids = Pair(signs, stored);
    if (inverted) std::ranges::reverse(ids);
    return S_OK;
}
