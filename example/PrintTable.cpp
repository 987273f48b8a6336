/*
 * Prints a table in two passes: the first finds each column's longest text and builds the rule
 * from it, and the second writes the rows padded to those widths.
 */
#include "PrintTable.h"

#include <algorithm>

namespace {

// Counts characters, not bytes, so that text outside ASCII does not upset the alignment.
int Length(const std::string& text) { return TevUnicodeString(text).GetLengthInChar(); }

int LongestText(const scene::Table& table, int column) {
    int longest = 0;
    for (int row = 1; row <= table.RowCount(); ++row) longest = std::max(longest, Length(table.Text(row, column)));
    return longest;
}

}  // namespace

void PrintTable(std::ostream& out, const scene::Table& table) {
    // Indexed from 1, like the table's columns.
    TevList<int> widths;
    std::string rule = "+";
    for (int column = 1; column <= table.ColumnCount(); ++column) {
        widths.Append(LongestText(table, column));
        // The 2 allows for the blank on either side of a text.
        rule += std::string(widths[column] + 2, '-') + '+';
    }

    out << rule << '\n';
    for (int row = 1; row <= table.RowCount(); ++row) {
        for (int column = 1; column <= table.ColumnCount(); ++column) {
            const std::string text = table.Text(row, column);
            out << "| " << text << std::string(widths[column] - Length(text) + 1, ' ');
        }
        out << (table.IsStruck(row, 1) ? "|  struck through\n" : "|\n");
    }
    out << rule << '\n';
}
