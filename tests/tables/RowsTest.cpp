// The rows, columns and cells of one or several tables follow the report, upright and inverted.
#include <functional>
#include <random>

#include "TevEReportBuild.h"
#include "feature/TevProperty.h"
#include "system/TevError.h"
#include "tables/TablesTest.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

class Tables : public TablesTest, public testing::WithParamInterface<bool> {
protected:
    Tables() {
        if (GetParam()) Invert();
    }

    /// A column of the user's, with a text for each row from the title row outwards.
    void InsertUserColumn(int column, Texts texts, int table = 1) const {
        // The padding has to come before the reversal. With the title row at the far end of an
        // inverted table, empty texts added afterwards would land on the title row's end and shift
        // every text given.
        texts.resize(bom.Table(table).RowCount());
        if (IsInverted()) std::ranges::reverse(texts);
        bom.Table(table).InsertColumn(column, texts);
    }
};

// Bool() yields false, then true, and the lambda turns them into the suffixes Upright and
// Inverted, so a failure names the direction.
INSTANTIATE_TEST_SUITE_P(, Tables, testing::Bool(),
                         [](const auto& inverted) { return inverted.param ? "Inverted" : "Upright"; });

TEST_P(Tables, LinesAreEditedAroundTheUsersRows) {
    // The outer row goes in first: with the title at distance 0 and six items, 7 is just behind F.
    // Inserting "note" first would have pushed that place on to 8.
    InsertUserRow(7, "total");
    InsertUserRow(3, "note");

    InsertBlankLine(3);
    EXPECT_EQ(Sheet(), "1A 2B note 3- 4C 5D 6E 7F total");
    MoveLine(1, 4);
    // Moving A from 1 to 4 renumbers only the items between; "note" keeps its place behind B
    // although B is now item 1.
    EXPECT_EQ(Sheet(), "1B note 2- 3C 4A 5D 6E 7F total");
    RemoveLine(2);
    EXPECT_EQ(Sheet(), "1B note 2C 3A 4D 5E 6F total");
    // 7 is one past the last item, the highest number that a blank line can take here. Both it and
    // the new G must go in before "total", which stays outermost.
    InsertBlankLine(7);
    AddParts("G");
    EXPECT_EQ(Sheet(), "1B note 2C 3A 4D 5E 6F 7- 8G total");
}

// Three tables of two items each. An insertion pushes one row over each border, so the sizes go
// from 2, 2, 2 to 2, 2, 3, and a removal draws rows back the same way. "note" belongs to its
// table, not to an item, and never crosses.
TEST_P(Tables, RowsCrossTheBordersSoThatOnlyTheLastTableChangesSize) {
    SplitAt({3, 5});
    InsertUserRow(3, "note", 1);
    const scene::Redraws redraws;

    InsertBlankLine(2);
    EXPECT_EQ(Sheet(), "1A 2- note / 3B 4C / 5D 6E 7F");
    // The first table gained a line and the last one grew, so both have to be redrawn, even though
    // the edit named an item of the first only.
    EXPECT_THAT(redraws.objects, testing::IsSupersetOf({bom.Table(1).Object(), bom.Table(3).Object()}));
    MoveLine(1, 7);
    EXPECT_EQ(Sheet(), "1- 2B note / 3C 4D / 5E 6F 7A");
    MoveLine(5, 2);
    EXPECT_EQ(Sheet(), "1- 2E note / 3B 4C / 5D 6F 7A");
    RemoveLine(1);
    EXPECT_EQ(Sheet(), "1E 2B note / 3C 4D / 5F 6A");
    AddParts("G");
    EXPECT_EQ(Sheet(), "1E 2B note / 3C 4D / 5F 6A 7G");
}

TEST_P(Tables, EmptiedTablesAreSkippedAndFilledAgainFromTheFirst) {
    SplitAt({3, 5});
    InsertUserColumn(3, {"Remark"}, 2);

    RemoveParts("CD");
    EXPECT_EQ(Sheet(), "1A 2B /  / 3E 4F");
    InsertBlankLine(1);
    // The first table keeps its two items, so B has to leave it. It passes over the empty second
    // table and lands in the third, which still has rows.
    EXPECT_EQ(Sheet(), "1- 2A /  / 3B 4E 5F");
    // Counting down keeps the numbers valid, as a removal renumbers the items behind it.
    for (int item = 5; item >= 1; --item) RemoveLine(item);
    EXPECT_EQ(Sheet(), " /  / ");
    EXPECT_THAT(Range(), Pair(0, 0));

    SetColumns({"V_Name", "ItemNumber"});
    EXPECT_EQ(UpdateTables(), S_OK);
    // A table without items still follows the report's columns, and its own Remark column stays
    // behind them.
    EXPECT_EQ(Titles(2), "V_Name|ItemNumber|Remark");
    Update(bom);
    // RemoveLine took only the lines; A, B, E and F are still in the product, so the build lists
    // them again, all in the first table.
    EXPECT_EQ(Sheet(), "A1 B2 E3 F4 /  / ");
}

TEST_P(Tables, KeptNumbersLeaveGapsThatALaterOptionMayFill) {
    bom.Rep()->SetDeletedProductsOption(kRemoveKeepingNumbers);
    SplitAt({3, 5});

    RemoveParts("BE");
    EXPECT_EQ(Sheet(), "1A 3C / 4D 6F / ");
    EXPECT_TRUE(Refused(bom.Rep()->RemoveItem(2), E_INVALIDARG));
    AddParts("G");
    RemoveParts("FG");
    EXPECT_EQ(Sheet(), "1A 3C / 4D / ");
    // The range still counts 5 and 6, the numbers of E and F, though D is the only item with a row
    // in this table.
    EXPECT_THAT(Range(2), Pair(4, 6));

    bom.Rep()->SetDeletedProductsOption(kRemove);
    AddParts("H");
    // With numbers no longer kept, H takes 5 straight behind D, while the gap at 2, in front of C,
    // stays.
    EXPECT_EQ(Sheet(), "1A 3C / 4D 5H / ");
    RemoveParts("A");
    // Taking out A moves all later numbers down by one, the hidden one of B included: that goes
    // from 2 to 1, so C shows 2 and not 1.
    EXPECT_EQ(Sheet(), "2C 3D / 4H / ");
}

// Once the drafter has taken out every line, only the number of the hidden part A is left in the range. A blank
// line on that number moves it on, as it would move on an item there, and the next build lists the parts after.
TEST_P(Tables, ABlankLineOnTheNumberOfAHiddenProductMovesThatNumberOn) {
    bom.Rep()->SetDeletedProductsOption(kRemoveKeepingNumbers);
    RemoveParts("A");
    bom.Rep()->SetDeletedProductsOption(kRemove);
    for (int item = 6; item >= 2; --item) RemoveLine(item);
    EXPECT_EQ(Sheet(), "");
    EXPECT_THAT(Range(), Pair(1, 1));

    InsertBlankLine(1);
    EXPECT_EQ(Sheet(), "1-");
    EXPECT_THAT(Range(), Pair(1, 2));
    // Number 2 now belongs to the hidden A. Keeping numbers again makes the build respect it, so B
    // returns as 3 and G ends up as 8.
    bom.Rep()->SetDeletedProductsOption(kRemoveKeepingNumbers);
    AddParts("G");
    EXPECT_EQ(Sheet(), "1- 3B 4C 5D 6E 7F 8G");
}

TEST_P(Tables, AClosedTableTakesNoNewItemAndItsReportStaysOutOfDate) {
    bom.Rep()->SetDeletedProductsOption(kRemoveKeepingNumbers);
    bom.Rep()->SetRepresentationType(1);
    // The second round checks that a repeated build neither slips an item in nor takes the report
    // for up to date after the first refusal.
    for (const char* name : {"G", "H"}) {
        product.Add(Part(name));
        Build(bom);
        EXPECT_THAT(TakeFailedChecks(), testing::Not(IsEmpty()));
        EXPECT_FALSE(IsUpToDate(bom));
        EXPECT_EQ(Sheet(), "1A 2B 3C 4D 5E 6F");
    }

    bom.Rep()->SetRepresentationType(0);
    // One update after reopening the table has to catch up with both builds that were held back.
    Update(bom);
    EXPECT_EQ(Sheet(), "1A 2B 3C 4D 5E 6F 7G 8H");
}

TEST_P(Tables, EveryTableFollowsTheColumnsAroundItsOwnUsersColumns) {
    SplitAt({4});
    InsertUserColumn(2, {"Mine", "a", "b"}, 1);
    InsertUserColumn(1, {"Yours", "d"}, 2);

    SetColumns({"ItemNumber", "V_Name", "Quantity"});
    EXPECT_EQ(bom.Rep()->UpdateColumns(), S_OK);
    // C, E and F show no text in the users' columns because only the first rows were given one:
    // "2bB1" is number 2, Mine b, name B, quantity 1.
    EXPECT_EQ(Sheet(), "1aA1 2bB1 3C1 / d4D1 5E1 6F1");

    SetColumns({"Quantity", "V_Name", "ItemNumber"});
    product.Add(Part("G"), 2);
    Update(bom);
    // A user's column keeps its place among the report's columns: Mine stays second and Yours
    // first, whichever properties change around them.
    EXPECT_EQ(Titles(1), "Quantity|Mine|V_Name|ItemNumber");
    EXPECT_EQ(Titles(2), "Yours|Quantity|V_Name|ItemNumber");
    EXPECT_EQ(Sheet(), "1aA1 1bB2 1C3 / d1D4 1E5 1F6 2G7");
    // Widths travel with the columns: Quantity takes its 10 along to the front, while Mine keeps
    // 30 at its place.
    EXPECT_THAT(bom.Table(1).Widths(), ElementsAre(10, 30, 20, 30));
    EXPECT_THAT(bom.Table(2).Widths(), ElementsAre(30, 10, 20, 30));

    SetColumns({"ItemNumber"});
    Update(bom);
    EXPECT_EQ(Sheet(), "1a 2b 3 / d4 5 6 7");
    TevListValTevUnicodeString ids;
    bom.Rep()->GetColumnIDs(ids);
    EXPECT_THAT(ids, ElementsAre("ItemNumber", ""));
    CORBAAny stored;
    // The later table is not to hold ids under this name; its own are stored as LocalColumnIDs.
    EXPECT_EQ(TevIProperty_var(bom.Table(2).Object())->GetProperty("ColumnIDs", stored), S_FALSE);
}

TEST_P(Tables, ALaterTableOfAnOlderDocumentTakesTheColumnsThatItShowsAsItsOwn) {
    SplitAt({4});
    // Older documents kept no ids for the columns of a later table.
    TevIProperty_var(bom.Table(2).Object())->RemoveProperty("LocalColumnIDs");
    // Reopening makes the report start from the stored document, now without those ids. The column
    // added to the first table afterwards must not be taken for one of the second.
    drawing.Reopen();
    InsertUserColumn(2, {"Mine", "a", "b", "c"}, 1);

    AddParts("G");
    EXPECT_EQ(Sheet(), "1aA 2bB 3cC / 4D 5E 6F 7G");
    InsertBlankLine(5);
    // Traced through: the blank line makes D 4, the blank 5, E 6, F 7 and G 8. G moved to 4 pushes
    // the blank line to 6, which is the one removed next.
    MoveLine(8, 4);
    RemoveLine(6);
    EXPECT_EQ(Sheet(), "1aA 2bB 3cC / 4G 5D 6E 7F");

    InsertUserColumn(1, {"Yours", "d"}, 2);
    SetColumns({"V_Name", "ItemNumber"});
    AddParts("H");
    EXPECT_EQ(Titles(1), "V_Name|Mine|ItemNumber");
    EXPECT_EQ(Titles(2), "Yours|V_Name|ItemNumber");
    EXPECT_EQ(Sheet(), "Aa1 Bb2 Cc3 / dG4 D5 E6 F7 H8");
}

TEST_P(Tables, APropertyShownTwiceKeepsBothTitles) {
    // V_Name occurs twice, so an id alone cannot tell the two columns apart; a title looked up by
    // id would come out the same for both.
    bom.Report()->SetReportedProperties({"V_Name", "ItemNumber", "V_Name"}, {"Name", "ItemNumber", "Again"},
                                        {30, 30, 30});
    InsertUserColumn(1, {"Mine"});
    Update(bom);
    EXPECT_EQ(Titles(), "Mine|Name|ItemNumber|Again");
    EXPECT_EQ(Sheet(), "A1A B2B C3C D4D E5E F6F");
}

TEST_P(Tables, TheUsersTextsGoWithARowThatChangesTable) {
    // The column goes in before the split, so both tables have Shared, and C can take its "c"
    // along when the blank line pushes it over the border.
    InsertUserColumn(3, {"Shared", "a", "b", "c", "d", "e", "f"});
    SplitAt({4});
    InsertBlankLine(1);
    EXPECT_EQ(Sheet(), "1- 2Aa 3Bb / 4Cc 5Dd 6Ee 7Ff");

    InsertUserColumn(1, {"Local", "", "", "x"}, 1);
    RemoveLine(1);
    // Unlike tables with equal columns, the first one, which now has Local, is left with two items
    // and does not draw C up.
    EXPECT_EQ(Sheet(), "1Aa x2Bb / 3Cc 4Dd 5Ee 6Ff");
    MoveLine(6, 1);
    MoveLine(2, 4);
    EXPECT_EQ(Sheet(), "1Ff x2Bb / 3Cc 4Aa 5Dd 6Ee");
    // A has crossed the border by now, but its Local text was empty, so the second table needed no
    // new column.
    EXPECT_EQ(Titles(2), "ItemNumber|V_Name|Shared");

    // B carries the text "x" in Local. To keep it, the second table has to gain that column, which
    // the titles below confirm.
    MoveLine(2, 6);
    Update(bom);
    EXPECT_EQ(Sheet(), "1Ff / 2Cc 3Aa 4Dd 5Ee x6Bb");
    EXPECT_EQ(Titles(2), "Local|ItemNumber|V_Name|Shared");
}

TEST_P(Tables, ANewColumnShowsNoValueForAProductThatIsGone) {
    // A struck product keeps its name, a blanked one does not; neither may get a quantity in a
    // column that is added after the product has gone.
    for (const auto& [option, row] : {std::pair{kStrike, "2|B|- (struck)"}, {kBlank, "2|-|-"}}) {
        StartOver();
        bom.Rep()->SetDeletedProductsOption(option);
        RemoveParts("B");
        InsertBlankLine(3);
        SetColumns({"ItemNumber", "V_Name", "Quantity"});
        Update(bom);
        EXPECT_THAT(ItemRows(bom), ElementsAre("1|A|1", row, "3|-|-", "4|C|1", "5|D|1", "6|E|1", "7|F|1"));
        // An unlinked cell cannot pick up a value later through a link to the product.
        EXPECT_FALSE(bom.Table().IsLinked(RowAt(2), 3));
    }
}

TEST_P(Tables, ALiveLineThatTookTheNumberOfAStruckOneShowsItsValues) {
    bom.Rep()->SetDeletedProductsOption(kStrike);
    RemoveParts("B");
    // C takes number 2 and the struck B moves to 3. A fill that went by the old number would
    // strike C's new Quantity cell or leave it without a value.
    MoveLine(3, 2);
    SetColumns({"ItemNumber", "V_Name", "Quantity"});
    EXPECT_EQ(UpdateTables(), S_OK);
    EXPECT_EQ(ItemRows(bom).at(1), "2|C|1");
    EXPECT_FALSE(bom.Table().IsStruck(RowAt(2), 3));
}

TEST_P(Tables, ANewRowBesideAStruckOneIsNotStruck) {
    bom.Rep()->SetDeletedProductsOption(kStrike);
    InsertUserColumn(3, {"Remark"});
    RemoveParts("BCF");
    // Puts the new row 3 between the struck B and C, and G later follows the struck F, so both new
    // rows have a struck neighbour whose style they could copy.
    InsertBlankLine(3);
    AddParts("G");
    EXPECT_EQ(Sheet(), "1A 2B 3- 4C 5D 6E 7F 8G");
    for (int column = 1; column <= 3; ++column) {
        EXPECT_FALSE(bom.Table().IsStruck(RowAt(3), column));
        EXPECT_FALSE(bom.Table().IsStruck(RowAt(8), column));
    }
}

TEST_P(Tables, AnUpdateRestoresTypedOverCellsAndRowsThatMissedAnEdit) {
    InsertUserColumn(3, {"Remark", "a", "b", "c", "d", "e", "f"});
    SplitAt({4});
    // Overwrites the name of D: the first row behind the title of the second table, in the column
    // V_Name.
    bom.Table(2).Type(RowAt(1, 2), 2, "typo");
    // From here on the report is edited directly, so its lines become F, A, C, D, E while the rows
    // stay as they were.
    bom.Report()->RemoveLine(2, 0);
    bom.Report()->UpdateItemNumbers(2, kAfterRemoval, 0);
    {
        const scene::ScopedFaults faults(scene::Refusing("MoveRowFrom"));
        bom.Report()->MoveAtPosition(5, 1);
    }
    bom.Report()->UpdateItemNumbers(1, kAfterMove, 5);
    EXPECT_THAT(TakeFailedChecks(), testing::Not(IsEmpty()));
    // Only the numbers have followed: F shows 1 but is still last, and the row of the removed B
    // shows question marks beside its user's text "b".
    EXPECT_EQ(Shown(1) + " / " + Shown(2), "2Aa ??b 3Cc / 4typod 5Ee 1Ff") << "no row has moved nor gone";
    EXPECT_FALSE(IsUpToDate(bom));

    EXPECT_EQ(UpdateTables(), S_OK);
    EXPECT_EQ(Sheet(), "1Ff 2Aa 3Cc / 4Dd 5Ee");
}

TEST_P(Tables, WhicheverHostCallFailsInAnUpdateTheNextOneRepairsIt) {
    int calls = 0;
    // Fails the first host call of an update, then the second, and so on. It ends after a run that
    // made fewer calls than `failing`: with 20 calls in all, run 21 succeeds and no run 22
    // follows.
    for (int failing = 1; calls >= failing - 1; ++failing) {
        SCOPED_TRACE(failing);
        // A new drawing for each round, so no repair of an earlier one helps. It comes upright,
        // hence the inversion that the constructor did for the first one is done again.
        drawing = scene::Drawing();
        product = Assembly("Gearbox", {{Part("A")}, {Part("B")}});
        bom = InsertBomOf(product);
        if (GetParam()) Invert();
        InsertUserColumn(1, {"Remark", "a", "b"});
        SplitAt({2});
        product.Add(Part("C"));
        SetColumns({"Quantity", "ItemNumber"});
        ASSERT_EQ(TevEReportBuild::BuildReport(bom.Report(), 0), S_OK);

        // Fetched before the faults begin, so that only calls made by the update itself are
        // counted.
        const TevIReportRep_var rep = bom.Rep();
        const TevIDrwTableModel_var model = bom.Table().Object();
        HRESULT result = S_OK;
        calls = 0;
        {
            const scene::ScopedFaults faults([&](std::string_view) { return ++calls == failing; });
            result = rep->Update(model.get(), 0);
        }
        TakeFailedChecks();
        // A failed update must not leave the report marked up to date, or the next update would
        // have no reason to repair it.
        ASSERT_EQ(IsUpToDate(bom), result == S_OK);
        if (result != S_OK) Update(bom);
        ASSERT_EQ(Sheet(), "a11 / b12 13");
        ASSERT_EQ(Titles(2), "Remark|Quantity|ItemNumber");
    }
}

TEST_P(Tables, ABuildFromScratchAfterOneThatTheHostInterruptedAmongTheRowsListsEveryItemInTheFirstTable) {
    // The rows go from the end: the first to go, the last of the second table to go, one of the first table.
    for (const int failing : {1, 3, 5}) {
        SCOPED_TRACE(failing);
        StartOver();
        SplitAt({3});
        product.Remove({"B"});
        {
            // Every line is gone by the time the host fails among their rows.
            int calls = 0;
            const scene::ScopedFaults raising([&](std::string_view operation) {
                // Only RemoveRow calls are counted, as && stops at any other operation. The throw
                // takes the place of a bool in the conditional, and since the count moves on, it
                // happens once per build.
                return operation == "RemoveRow" && ++calls == failing ? throw TevError("The host is busy") : false;
            });
            EXPECT_THROW(TevEReportBuild::BuildReport(bom.Report(), 1), TevError);
        }
        TakeFailedChecks();
        EXPECT_FALSE(IsUpToDate(bom));

        EXPECT_EQ(TevEReportBuild::BuildReport(bom.Report(), 1), S_OK);
        EXPECT_EQ(UpdateTables(), S_OK);
        EXPECT_TRUE(IsUpToDate(bom));
        EXPECT_EQ(Sheet(), "1A 2C 3D 4E 5F / ");
    }
}

TEST_P(Tables, RandomEditsKeepEveryItemOnceAndInOrder) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        StartOver();
        InsertUserColumn(3, {"Remark", "a", "b", "c", "d", "e", "f"});
        Texts lines = {"Aa", "Bb", "Cc", "Dd", "Ee", "Ff"};
        if (seed % 3 == 1) SplitAt({4});
        if (seed % 3 == 2) SplitAt({2, 3});
        // Odd seeds give the last table a column of its own, so rows also cross between tables
        // whose columns differ.
        if (seed % 2 == 1) InsertUserColumn(1, {"Local"}, TableCount());

        // The standard fixes the sequence of mt19937 for a seed, so the seed and step in the trace
        // are enough to repeat a failure.
        std::mt19937 random(seed);
        const auto upTo = [&random](auto count) { return static_cast<int>(random() % count) + 1; };
        int userRows = 0;
        for (int step = 1; step <= 40; ++step) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", step " << step);
            // With a single line left the edit is always an insertion, so `lines` never runs empty
            // and upTo never divides by zero.
            const int edit = lines.size() < 2 ? 1 : upTo(5);
            // An insertion may also go one past the end; the other edits need an existing item, so
            // `line` is the end iterator only for an insert.
            const int item = upTo(lines.size() + (edit == 1 ? 1 : 0));
            const auto line = lines.begin() + item - 1;
            if (edit == 1) {
                InsertBlankLine(item);
                lines.insert(line, "-");
            } else if (edit == 2) {
                RemoveLine(item);
                lines.erase(line);
            } else if (const int to = upTo(lines.size()); to != item) {
                MoveLine(item, to);
                const std::string moved = *line;
                lines.erase(line);
                // The target counts in the shortened list: A moved from 1 to 4 in ABCDEF goes to
                // index 3 of BCDEF and gives BCDAEF.
                lines.insert(lines.begin() + to - 1, moved);
            } else {
                // Reached when a move was drawn whose target is the item itself. RowCount includes
                // the title row, so the highest distance puts the user's row behind the last one.
                const int table = upTo(TableCount());
                InsertUserRow(upTo(bom.Table(table).RowCount()), "*", table);
                ++userRows;
            }

            std::string expected;
            for (std::size_t i = 0; i < lines.size(); ++i) expected += std::to_string(i + 1) + lines[i];
            std::string sheet = Sheet();
            ASSERT_EQ(std::ranges::count(sheet, '*'), userRows);
            // Dropping borders and users' rows leaves only numbers and texts, so this checks the
            // order of the items and not which table holds them. The rows marked * were counted
            // just before.
            std::erase_if(sheet, [](char c) { return c == ' ' || c == '/' || c == '*'; });
            ASSERT_EQ(sheet, expected);
        }
    }
}

TEST_P(Tables, TheHostsEditsOfRowsInASplitTableKeepTheItemsWhereTheyAre) {
    SplitAt({3});
    InsertUserRow(2, "note", 1);
    // Takes "note" out again by the host's own row removal; A and B must not make room for, or
    // draw in, an item of the second table.
    EXPECT_TRUE(bom.Table(1).RemoveRow(RowAt(2, 1)));
    InsertUserRow(3, "total", 2);

    EXPECT_EQ(Sheet(), "1A 2B / 3C 4D total 5E 6F");
}

TEST_P(Tables, AWriteOfTheRowIdsThatTheHostRefusesOrRaisesInAHookLeavesThemAsTheyWere) {
    // Gives the number of stored row ids, -1 if there are none and -2 if the property holds
    // something other than a list.
    const auto storedIds = [this] {
        CORBAAny stored;
        if (TevIProperty_var(bom.Table().Object())->GetProperty("RowIDs", stored) != S_OK) return -1;
        const auto* list = stored.As<_SEQUENCE_CORBAAny>();
        return list ? static_cast<int>(list->size()) : -2;
    };
    const struct {
        const char* story;
        bool removal;
        bool raise;
    } cases[] = {
        {"a user's row inserted, the write refused", false, false},
        {"a user's row removed, the write refused", true, false},
        {"a user's row inserted, the write raising", false, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.story);
        StartOver();
        InsertUserRow(3, "note");
        const int stored = storedIds();
        // The title row, six items and "note" make 1 + 6 + 1 = 8.
        ASSERT_EQ(stored, 8);
        {
            const scene::ScopedFaults faults([&](std::string_view operation) {
                return operation == "SetProperty" && (test.raise ? throw TevError("The host is busy") : true);
            });
            try {
                if (test.removal) {
                    bom.Table().RemoveRow(RowAt(3));
                } else {
                    InsertUserRow(2, "total");
                }
            } catch (const TevError&) {
            }
        }
        TakeFailedChecks();
        EXPECT_EQ(storedIds(), stored);
    }
}

TEST_P(Tables, ADraftersEditWhoseIdsTheHostFailedToStoreIsShownByTheNextUpdateAndStaysTheirs) {
    // Refuses the first call of `operation` once the host's editor has begun `edit`, in the hook that it calls.
    const auto inHook = [](std::string edit, std::string operation) {
        // The closure carries its own state, so each call of inHook starts afresh. For AddRow and
        // GetSize, any GetSize before AddRow passes, the first one after it is refused, and later
        // ones pass again.
        return [edit, operation, begun = false, refused = false](std::string_view called) mutable {
            begun = begun || called == edit;
            if (!begun || refused || called != operation) return false;
            refused = true;
            return true;
        };
    };
    const struct {
        const char* story;
        const char* edit;
        const char* refused;
        std::function<void()> drafter;
        const char* withG;  ///< The sheet once a new part G is updated.
        const char* withoutB;
        // A table of 0, from the empty braces, means that the case inserted no row.
        std::pair<int, int> inserted;  ///< The table and the distance of a row that the drafter inserted.
    } cases[] = {
        {"a row inserted, the count of the rows refused",
         "AddRow",
         "GetSize",
         [this] { InsertUserRow(2, "total", 1); },
         "1A total 2B 3C note / 4D 5E 6F 7G",
         "1A total 2C 3D note / 4E 5F",
         {1, 2}},
        {"a row inserted, its write refused",
         "AddRow",
         "SetProperty",
         [this] { InsertUserRow(2, "total", 2); },
         "1A 2B 3C note / 4D total 5E 6F 7G",
         "1A 2C 3D note / total 4E 5F",
         {2, 2}},
        {"the drafter's row removed, the count of the rows refused",
         "RemoveRow",
         "GetSize",
         [this] { EXPECT_TRUE(bom.Table(1).RemoveRow(RowAt(4, 1))); },
         "1A 2B 3C / 4D 5E 6F 7G",
         "1A 2C 3D / 4E 5F",
         {}},
        {"a column inserted in the first table, its write refused",
         "AddColumn",
         "SetProperty",
         [this] {
             InsertUserColumn(2, {"Mine", "a", "b", "c"}, 1);
         },
         "1aA 2bB 3cC note / 4D 5E 6F 7G",
         "1aA 2cC note / 3D 4E 5F",
         {}},
        {"a column inserted in the continued table, its write refused",
         "AddColumn",
         "SetProperty",
         [this] {
             InsertUserColumn(2, {"Yours", "d", "e", "f"}, 2);
         },
         "1A 2B 3C note / 4dD 5eE 6fF 7G",
         "1A 2C note / 3dD 4eE 5fF",
         {}},
    };
    for (const auto& test : cases) {
        for (const bool addG : {true, false}) {
            SCOPED_TRACE(testing::Message() << test.story << (addG ? ", then G added" : ", then B taken out"));
            StartOver();
            SplitAt({4});
            InsertUserRow(4, "note", 1);
            {
                const scene::ScopedFaults faults(inHook(test.edit, test.refused));
                test.drafter();
            }
            TakeFailedChecks();
            // The document is opened again before anything has repaired the ids, so the drafter's
            // edit has to be recognised from what the tables themselves show.
            drawing.Reopen();
            const auto [table, distance] = test.inserted;
            if (table != 0) {
                const TevIAnnTableAppExtension_var editor = ReportTable(table);
                EXPECT_TRUE(editor->IsRowRemovable(RowAt(distance, table))) << "before any update";
            }

            if (addG) {
                AddParts("G");
                EXPECT_EQ(Sheet(), test.withG);
            } else {
                RemoveParts("B");
                EXPECT_EQ(Sheet(), test.withoutB);
            }
            // Only after adding G is the row still at the distance given in the case: without B, D
            // moves up to the first table and "total" in the second goes from distance 2 to 1.
            if (table != 0 && addG) {
                EXPECT_TRUE(bom.Table(table).RemoveRow(RowAt(distance, table)));
                EXPECT_EQ(Sheet(), "1A 2B 3C note / 4D 5E 6F 7G");
            }
        }
    }
}

TEST_P(Tables, AnUpdateGivesBackTheRowsOfSeveralLinesBeforeTheNextHigherItem) {
    SplitAt({4});
    InsertUserRow(2, "note", 1);
    for (const auto& [table, item] : {std::pair{1, 2}, {1, 3}, {2, 5}}) {
        int row = 0;
        // The row is looked up anew for each item, because "note" and the rows already removed
        // shift the distances.
        ASSERT_EQ(ReportTable(table)->GetRowOfItem(item, row), S_OK);
        ASSERT_EQ(TevIDrwTable_var(bom.Table(table).Object())->RemoveRow(row), S_OK);
    }
    EXPECT_EQ(Shown(1) + " / " + Shown(2), "1A note / 4D 6F");

    EXPECT_EQ(UpdateTables(), S_OK);
    // B and C return before D, the next higher item that still has a row, and thus in the second
    // table; E likewise returns before F.
    EXPECT_EQ(Sheet(), "1A note / 2B 3C 4D 5E 6F") << "the first table showed no item from 2 on";
}

TEST_P(Tables, FillingATableStoresItsRowIdsOnce) {
    for (int part = 0; part < 50; ++part) product.Add(Part("Bolt " + std::to_string(part)));
    // The report is built before the counter starts, so only writes made while filling the tables
    // count.
    ASSERT_EQ(TevEReportBuild::BuildReport(bom.Report(), 0), S_OK);
    int writes = 0;
    const scene::ScopedFaults counter([&writes](std::string_view operation) {
        if (operation == "SetProperty") ++writes;
        // Returning false lets every call through; the hook only observes.
        return false;
    });
    EXPECT_EQ(UpdateTables(), S_OK);
    EXPECT_THAT(Range(), Pair(1, 56));
    // The count must not grow with the number of rows: 50 new items still cost one write of the
    // ids, not one for each row.
    EXPECT_EQ(writes, 2) << "the row ids and the last item";
}

}  // namespace
