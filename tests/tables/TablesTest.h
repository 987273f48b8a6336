// The fixture of the tables' tests: a bill of material of parts named by a letter each.
#pragma once

#include "support/BomTest.h"
#include "support/SplitTable.h"

class TablesTest : public BomTest {
protected:
    enum DeletedProducts { kBlank, kRemove, kStrike, kRemoveKeepingNumbers };
    enum Renumbering { kAfterInsertion = 1, kAfterRemoval, kAfterMove };

    TablesTest() { bom.Rep()->SetDeletedProductsOption(kRemove); }

    /// The table of this number, from 1.
    TevIReportTable_var ReportTable(int number = 1) const { return bom.ReportTables().at(number - 1); }

    TevRawCollint RowIds(int table = 1) const {
        TevRawCollint ids;
        EXPECT_EQ(ReportTable(table)->GetRowIDs(ids), S_OK);
        return ids;
    }

    std::pair<int, int> Range(int table = 1) const {
        std::pair<int, int> range;
        ReportTable(table)->GetFirstReportItem(range.first);
        ReportTable(table)->GetLastReportItem(range.second);
        return range;
    }

    int TableCount() const { return bom.Report()->GetReportTables().Size(); }

    bool IsInverted() const {
        int inversion = 0;
        bom.Rep()->GetInversion(inversion);
        return inversion != 0;
    }

    void Invert() const {
        for (int table = 1; table <= TableCount(); ++table) {
            TevIDrwTable_var(bom.Table(table).Object())->Invert(TevIDrwTable::kInvertRows);
        }
        bom.Rep()->SetInversion(!IsInverted());
    }

    /// Starts a further table at each of these items.
    void SplitAt(std::initializer_list<int> items) const {
        for (const int item : items) SplitTable(bom.ReportTables().back(), item);
    }

    // Rows are named by their distance from the title row, so that one story serves both directions.

    int RowAt(int distance, int table = 1) const {
        return IsInverted() ? bom.Table(table).RowCount() - distance : distance + 1;
    }

    void InsertUserRow(int distance, const std::string& text, int table = 1) const {
        bom.Table(table).InsertRow(RowAt(distance, table) + (IsInverted() ? 1 : 0), {text});
    }

    /// The rows beyond the title row, with the cells of each run together: "1A 2B note 3C".
    std::string Shown(int table) const {
        std::string shown;
        const Texts rows = bom.Table(table).Rows();
        for (int distance = 1; distance < bom.Table(table).RowCount(); ++distance) {
            if (distance > 1) shown += ' ';
            shown += rows.at(RowAt(distance, table) - 1);
        }
        std::erase(shown, '|');
        return shown;
    }

    /// All tables: "1A 2B / 3C". It also expects that ids and ranges agree with what is shown.
    std::string Sheet() const {
        std::string sheet;
        for (int table = 1; table <= TableCount(); ++table) sheet += (table > 1 ? " / " : "") + Shown(table);
        ExpectIdsMatchRows();
        return sheet;
    }

    std::string Titles(int table = 1) const { return bom.Table(table).Rows().at(RowAt(0, table) - 1); }

    void InsertBlankLine(int item) const {
        EXPECT_EQ(bom.Report()->AddBlankLine(item), S_OK);
        bom.Report()->UpdateItemNumbers(item, kAfterInsertion, 0);
    }

    void RemoveLine(int item) const {
        EXPECT_EQ(bom.Report()->RemoveLine(item, 1), S_OK);
        bom.Report()->UpdateItemNumbers(item, kAfterRemoval, 0);
    }

    void MoveLine(int from, int to) const {
        EXPECT_EQ(bom.Report()->MoveAtPosition(from, to), S_OK);
        bom.Report()->UpdateItemNumbers(std::min(from, to), kAfterMove, std::max(from, to));
    }

    /// Takes the parts with these letters out of the product, and updates.
    void RemoveParts(const std::string& letters) const {
        for (const char letter : letters) product.Remove({letter});
        Update(bom);
    }

    void AddParts(const std::string& letters) const {
        for (const char letter : letters) product.Add(Part({letter}));
        Update(bom);
    }

    /// Changes the report's columns, each titled by its id and as wide as its number times ten, but no table.
    void SetColumns(const TevListValTevUnicodeString& ids) const {
        TevRawColldouble widths;
        for (int column = 1; column <= ids.Size(); ++column) widths.Append(10.0 * column);
        EXPECT_EQ(bom.Report()->SetReportedProperties(ids, ids, widths), S_OK);
    }

    HRESULT UpdateTables() const { return bom.Rep()->Update(TevIDrwTableModel_var(bom.Table().Object()).get(), 0); }

    Bom InsertBomOf(const scene::Product& root) { return InsertBom(root, {"ItemNumber", "V_Name"}); }

    static scene::Product SixParts() {
        return Assembly("Gearbox", {{Part("A")}, {Part("B")}, {Part("C")}, {Part("D")}, {Part("E")}, {Part("F")}});
    }

    /// Starts over in another bill of material, which runs in the same direction.
    void StartOver() {
        const bool inverted = IsInverted();
        product = SixParts();
        bom = InsertBomOf(product);
        bom.Rep()->SetDeletedProductsOption(kRemove);
        if (inverted) Invert();
    }

    scene::Product product = SixParts();
    Bom bom = InsertBomOf(product);

private:
    void ExpectIdsMatchRows() const {
        int covered = 0;
        int previous = 0;
        for (int table = 1; table <= TableCount(); ++table) {
            const auto [first, last] = Range(table);
            EXPECT_EQ(first, last == 0 ? 0 : covered + 1) << "table " << table;
            covered = std::max(covered, last);

            const TevRawCollint ids = RowIds(table);
            ASSERT_EQ(ids.Size(), bom.Table(table).RowCount());
            EXPECT_EQ(ids[RowAt(0, table)], -1);
            const int numberColumn = ColumnTitled("ItemNumber", table);
            for (int distance = 1; distance < ids.Size(); ++distance) {
                const int row = RowAt(distance, table);
                if (ids[row] == 0) continue;
                EXPECT_GT(ids[row], std::exchange(previous, ids[row]));
                EXPECT_TRUE(first <= ids[row] && ids[row] <= last) << "item " << ids[row] << " is out of range";
                EXPECT_EQ(bom.Table(table).Text(row, numberColumn), std::to_string(ids[row]));
            }
        }
    }

    int ColumnTitled(const std::string& title, int table) const {
        int column = 1;
        while (bom.Table(table).Text(RowAt(0, table), column) != title) ++column;
        return column;
    }
};
