// What the host and other plug-ins ask of a report table, a representation, a numbering and their hooks.
#include "TevIReports.h"
#include "drafting/TevDrawing.h"
#include "feature/TevEvents.h"
#include "feature/TevProperty.h"
#include "tables/TablesTest.h"

using testing::ElementsAre;
using testing::Pair;

namespace {

// The type of the argument decides which CORBAAny is built, so callers that need a short on the
// property write short{-1} and not a plain -1. The answer of SetProperty is not checked here.
template <class T>
void Store(const TevIProperty_var& holder, const char* name, T value) {
    holder->SetProperty(name, CORBAAny(std::move(value)));
}

// Tells only whether the property can be read. Its content is dropped, so an empty or zero value
// still counts as present.
bool Has(const TevIProperty_var& holder, const char* name) {
    CORBAAny value;
    return holder->GetProperty(name, value) == S_OK;
}

using ReportTableTest = TablesTest;

// Row ids carry the item number for a report row, 0 for a user's row and -1 for the title. With B,
// E and F gone and the numbers kept, items 1, 3 and 4 remain; inverted, they run upwards from the
// title in the last row.
TEST_F(ReportTableTest, CountsRowsAsTheyAreDrawn) {
    bom.Rep()->SetDeletedProductsOption(kRemoveKeepingNumbers);
    RemoveParts("BEF");
    Invert();
    InsertUserRow(1, "note");
    const auto table = ReportTable();
    EXPECT_THAT(RowIds(), ElementsAre(4, 3, 1, 0, -1));
    EXPECT_EQ(table->GetNbRowIDs(), 5);

    bool inverted = false;
    int value = 0;
    EXPECT_TRUE(table->IsInverted(inverted) == S_OK && inverted);
    // Rows count from 1 at the top even when the table is inverted: the title is row 5, the note
    // row 4, item 1 row 3, item 3 row 2 and item 4 row 1.
    EXPECT_TRUE(table->GetTitleRow(value) == S_OK && value == 5);
    EXPECT_TRUE(table->GetFirstReportRow(value) == S_OK && value == 3);
    EXPECT_TRUE(table->GetRowOfItem(3, value) == S_OK && value == 2);
    // A number inside the range whose product was removed is a normal answer, S_OK with row 0. A
    // number past the range, such as 7 below, is an error.
    EXPECT_TRUE(table->GetRowOfItem(2, value) == S_OK && value == 0) << "a gap has no row";
    EXPECT_TRUE(table->GetItemOfRow(1, value) == S_OK && value == 4);

    // The range still reaches up to item 6, which has no row. The call is refused, yet it
    // overwrites the 4 left in value by the call before, so callers must look at the HRESULT and
    // not at the value.
    EXPECT_TRUE(Refused(table->GetLastReportRow(value), E_UNEXPECTED)) << "the range ends in a gap";
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(Refused(table->GetRowOfItem(7, value), E_UNEXPECTED));
    // Row 0 and row 6 lie on either side of the five rows but get different answers: E_UNEXPECTED
    // below the first row, S_FALSE past the last.
    EXPECT_TRUE(Refused(table->GetItemOfRow(0, value), E_UNEXPECTED));
    EXPECT_TRUE(Refused(table->GetItemOfRow(6, value), S_FALSE));
    EXPECT_TRUE(Refused(table->SetRowIDs({1, -1}), E_INVALIDARG));

    // Turning the table back reverses the whole list, so the user's row keeps its place between
    // the title and item 1.
    Invert();
    EXPECT_THAT(RowIds(), ElementsAre(-1, 0, 1, 3, 4));
    EXPECT_TRUE(table->IsInverted(inverted) == S_OK && !inverted);
}

TEST_F(ReportTableTest, ShiftsItsItemsAndForgetsThemWhenItLosesItsExtension) {
    SplitAt({5});
    InsertUserRow(1, "note", 2);
    const auto table = ReportTable(2);
    // Only real item numbers move: 5 and 6 become 7 and 8, while the title's -1 and the user's 0
    // stay as they are. The stored range moves along with the row ids.
    EXPECT_EQ(table->ShiftItems(2), S_OK);
    EXPECT_THAT(RowIds(2), ElementsAre(-1, 0, 7, 8));
    EXPECT_THAT(Range(2), Pair(7, 8));

    // A last item of 0 marks the range as empty. The shift still succeeds, but the range reads 0
    // to 0 and the first item does not go from 7 to 8.
    table->SetLastReportItem(0);
    EXPECT_EQ(table->ShiftItems(1), S_OK);
    EXPECT_THAT(Range(2), Pair(0, 0));
    // Without its representation properties the table has nothing to shift, which is answered with
    // S_FALSE and not with an error.
    table->RemoveRepresentationProperties();
    EXPECT_EQ(table->ShiftItems(1), S_FALSE);

    const TevIDrwTableModel_var model = bom.Table().Object();
    // Taking the extension off must also clear what it stored on the model; otherwise a plain
    // table would still carry the marks of a report table.
    model->SetAppExtension(nullptr);
    for (const char* name : {"RowIDs", "ColumnIDs", "FirstReportItem", "LastReportItem", "RepType"}) {
        EXPECT_FALSE(Has(model, name)) << name;
    }
}

TEST_F(ReportTableTest, TheUserRemovesOnlyWhatShowsNothingOfTheReport) {
    SplitAt({4});
    const scene::Table first = bom.Table(1);
    // Position 0 appends. The first table then has the title in row 1, items 1 to 3 in rows 2 to 4
    // and the note in row 5, the one row the user may remove.
    first.InsertRow(0, {"note"});
    first.InsertColumn(3, {"Remark"});
    EXPECT_FALSE(first.RemoveRow(1));
    EXPECT_FALSE(first.RemoveRow(2));
    EXPECT_FALSE(first.RemoveColumn(1));
    EXPECT_FALSE(first.RemoveColumn(3));
    const TevIAnnTableAppExtension_var hooks = first.AppExtension();
    // Row and column are judged together: row 5 is the user's, but paired with column 1, which
    // shows ItemNumber, the answer is false.
    EXPECT_TRUE(hooks->IsRowAndColumnRemovable(5, 4));
    EXPECT_TRUE(Refused(hooks->IsRowAndColumnRemovable(5, 1), false));
    EXPECT_TRUE(first.RemoveRow(5));

    const scene::Table second = bom.Table(2);
    // Two columns go in front and one at the end, so ItemNumber moves to column 3 and V_Name to
    // column 4. Whether a column shows a property has to be judged by this table's own layout, not
    // by the first table's.
    for (const int position : {1, 1, 0}) second.InsertColumn(position);
    EXPECT_FALSE(second.RemoveColumn(4)) << "it shows a property, though the first table has no such column";
    EXPECT_FALSE(second.RemoveColumn(5)) << "the user's column stays as in the first table, which has no fifth";

    // New items must still find their columns after the user's insertions: G lands under the moved
    // ItemNumber and V_Name, and the added columns keep their empty titles.
    AddParts("G");
    EXPECT_EQ(Sheet(), "1A 2B 3C / 4D 5E 6F 7G");
    EXPECT_EQ(Titles(2), "||ItemNumber|V_Name|");
}

TEST_F(ReportTableTest, AResizedColumnBecomesTheWidthOfItsPropertyInEveryTable) {
    SplitAt({4});
    // The inserted column moves ItemNumber to column 2 of the first table, while in the second
    // table column 2 is still V_Name. The same column index therefore sets the width of two
    // different properties.
    bom.Table(1).InsertColumn(1);
    bom.Table(1).ResizeColumn(1, 12);
    bom.Table(1).ResizeColumn(2, 45.5);
    bom.Table(2).ResizeColumn(2, 80);
    TevRawColldouble widths;
    bom.Report()->GetWidths(widths);
    // The report holds one width for each property, in property order. The 12 belongs to the
    // user's column and does not appear here.
    EXPECT_THAT(widths, ElementsAre(45.5, 80));

    EXPECT_EQ(bom.Rep()->ApplyColumnWidths(), S_OK);
    // Each property takes its width in both tables, wherever its column stands, and the user's
    // column keeps its 12.
    EXPECT_THAT(bom.Table(1).Widths(), ElementsAre(12, 45.5, 80));
    EXPECT_THAT(bom.Table(2).Widths(), ElementsAre(45.5, 80));

    // The report shows two properties, so one width is too few and four are too many. A list of
    // the wrong length is refused when it is applied, not when it is set.
    for (const TevRawColldouble& wrong : {TevRawColldouble{10}, TevRawColldouble{10, 10, 10, 10}}) {
        bom.Report()->SetWidths(wrong);
        EXPECT_TRUE(Refused(bom.Rep()->ApplyColumnWidths(), E_UNEXPECTED));
    }
}

using Representation = TablesTest;

TEST_F(Representation, ListsItsTablesInItemOrderAndKeepsThemOverAReopening) {
    SplitAt({5});
    // Splitting the first table again creates the table of items 3 and 4 after the table of items
    // 5 and 6. The order of creation thus differs from the item order that the listing must
    // follow.
    SplitTable(ReportTable(1), 3);
    bom.Table(1).InsertColumn(1);
    const double position[2] = {10, 100};
    TevIReportTable_var further;
    // This table shows the same report but is made directly by the factory, not through the
    // representation. It must not disturb the listing below.
    ASSERT_EQ(
        TevIReportFactory_var(drawing.MainView().Object())->CreateReportTable(position, bom.Report(), further),
        S_OK);
    // With type 1 the table of items 5 and 6 does not grow: G comes as item 7 in a table after it,
    // where otherwise it would join the last table.
    ReportTable(3)->SetRepresentationType(1);

    drawing.Reopen();
    AddParts("G");
    EXPECT_EQ(Sheet(), "1A 2B / 3C 4D / 5E 6F / 7G");
}

TEST_F(Representation, RefusesATableThatABillOfMaterialShowsAlready) {
    const Bom other = InsertBomOf(Assembly("Crate", {{Part("X")}, {Part("Y")}}));
    // The cast gives both list entries the type const Bom*, since bom itself is not const and the
    // list needs a single type.
    for (const Bom* adding : {&other, static_cast<const Bom*>(&bom)}) {
        SCOPED_TRACE(adding == &bom ? "its own table" : "the table of another");
        EXPECT_TRUE(Refused(adding->Rep()->AddReportTable(ReportTable()), E_INVALIDARG));
        EXPECT_EQ(adding->ReportTables().size(), 1U);
    }

    // Updating both afterwards shows that the refused additions left no trace: each bill still
    // lists its own items, and G arrives in one of them only.
    Update(other);
    AddParts("G");
    EXPECT_THAT(ItemRows(other), ElementsAre("1|X", "2|Y"));
    EXPECT_EQ(Sheet(), "1A 2B 3C 4D 5E 6F 7G");
    EXPECT_TRUE(IsUpToDate(bom));
}

TEST_F(Representation, EditsTheRowsOfItsFirstTableOnRequest) {
    SplitAt({5});
    const auto rep = bom.Rep();
    // A move shifts the row with its content and does not renumber: B goes behind D and its cell
    // still reads 2. The numbers change only when the report itself is renumbered.
    EXPECT_EQ(rep->MoveItem(2, 4), S_OK);
    EXPECT_EQ(Shown(1), "1A 3C 4D 2B");
    EXPECT_EQ(rep->RemoveItem(1), S_OK);
    // The row that was removed is filled again from the report, so removing and inserting item 1
    // gives the same table as before.
    EXPECT_EQ(rep->InsertItem(1, 0), S_OK);
    EXPECT_EQ(Shown(1), "1A 3C 4D 2B");

    const TevIDrwTableModel_var foreign = drawing.MainView().AddTable({{"plain"}}).Object();
    EXPECT_EQ(rep->Update(foreign.get(), 0), S_OK);
    EXPECT_TRUE(Refused(rep->Update(nullptr, 0), E_UNEXPECTED));
    // The first table holds items 1 to 4. Numbers 0 and 6 do not adjoin that range, and item 5
    // belongs to the second table, so it can be neither removed here nor be the target of a move.
    EXPECT_TRUE(Refused(rep->InsertItem(0, 0), E_INVALIDARG));
    EXPECT_TRUE(Refused(rep->InsertItem(6, 0), E_INVALIDARG));
    EXPECT_TRUE(Refused(rep->RemoveItem(5), E_INVALIDARG));
    EXPECT_TRUE(Refused(rep->MoveItem(1, 5), E_UNEXPECTED));
    EXPECT_TRUE(Refused(rep->OnAfterItemInserted(9), E_UNEXPECTED));
    EXPECT_TRUE(Refused(rep->OnAfterItemRemoved(9), E_UNEXPECTED));
    // A move onto its own position is answered with S_OK and changes no row, as the check of the
    // sheet below shows.
    EXPECT_TRUE(Refused(rep->PropagateMoveItemToReportTables(2, 2), S_OK));
    rep->SetRepresentationType(1);
    // Item 5 would directly follow the last item of this table, but type 1 does not let the table
    // take it.
    EXPECT_TRUE(Refused(rep->InsertItem(5, 0), E_INVALIDARG));
    EXPECT_EQ(Shown(1), "1A 3C 4D 2B");
    // Row ids follow the position, not the content: after the move the cells read 1, 3, 4, 2 while
    // the ids still run from 1 to 4. The refused calls left both tables as they were.
    EXPECT_THAT(RowIds(1), ElementsAre(-1, 1, 2, 3, 4));
    EXPECT_THAT(RowIds(2), ElementsAre(-1, 5, 6));
}

TEST_F(Representation, WaitsForTheRenumberingBeforeItUpdates) {
    // A blank line alone leaves the report between two states, since the lines behind it still
    // carry their old numbers. The tables refuse to update until UpdateItemNumbers has closed the
    // gap; then B goes from 2 to 3 and F from 6 to 7.
    bom.Report()->AddBlankLine(2);
    EXPECT_TRUE(Refused(UpdateTables(), E_UNEXPECTED));
    bom.Report()->UpdateItemNumbers(2, kAfterInsertion, 0);
    Update(bom);
    EXPECT_EQ(Sheet(), "1A 2- 3B 4C 5D 6E 7F");
}

TEST_F(Representation, RefusesValuesOutOfRangeWhetherGivenOrStored) {
    const auto rep = bom.Rep();
    EXPECT_TRUE(Refused(rep->SetInversion(-1), E_INVALIDARG));
    EXPECT_TRUE(Refused(rep->SetDeletedProductsOption(4), E_INVALIDARG));
    EXPECT_TRUE(Refused(rep->SetRepresentationType(2), E_INVALIDARG));
    // One id does not fit a table that shows two properties.
    EXPECT_TRUE(Refused(rep->SetColumnIDs({"ItemNumber"}), E_INVALIDARG));
    EXPECT_TRUE(Refused(rep->RemoveReportTable(nullptr), E_UNEXPECTED));

    TevUnicodeString id;
    EXPECT_TRUE(rep->GetColumnID(2, id) == S_OK && id == "V_Name");
    // Past the last column the id is emptied, so the V_Name from the call before does not linger.
    EXPECT_TRUE(rep->GetColumnID(3, id) == S_FALSE && id == "");

    int value = 0;
    // Stored values bypass the setters, so the getters check the range again. The two differ on
    // refusal: the type hands out the stored -1, the inversion gives 0 in place of the stored 2.
    Store(bom.Table().Object(), "RepType", short{-1});
    EXPECT_TRUE(Refused(rep->GetRepresentationType(value), E_UNEXPECTED));
    EXPECT_EQ(value, -1);
    Store(rep, "Inversion", short{2});
    EXPECT_TRUE(Refused(rep->GetInversion(value), E_UNEXPECTED));
    EXPECT_EQ(value, 0);
}

TEST_F(Representation, AnOlderDocumentKeepsItsNumbersUntilTheOptionTakesOver) {
    constexpr int kIntegerKind = 28;
    const TevISpecObject_var feature = bom.Rep();
    const TevISpecAttrAccess_var attributes = feature;
    const auto legacy = feature->AddAttribute("DRW_BOM_NO_DISPLAY_REMOVED_PRODUCT", kIntegerKind, 0);
    // A value of 1 makes the removed B vanish while C to F keep the numbers 3 to 6, although no
    // option has been set.
    attributes->SetInteger(legacy, 1, 0);
    RemoveParts("B");
    EXPECT_EQ(Sheet(), "1A 3C 4D 5E 6F");

    feature->SetUpToDate(true);
    // Choosing kRemove leaves the feature up to date, while kRemoveKeepingNumbers makes it ask for
    // an update. After the option has been set, the old attribute reads 0 and no longer decides.
    bom.Rep()->SetDeletedProductsOption(kRemove);
    EXPECT_TRUE(feature->IsUpToDate(nullptr));
    bom.Rep()->SetDeletedProductsOption(kRemoveKeepingNumbers);
    EXPECT_FALSE(feature->IsUpToDate(nullptr));
    EXPECT_EQ(attributes->GetInteger(legacy, 0), 0);

    StartOver();
    TevISpecObject_var(bom.Rep())->AddAttribute("DRW_BOM_NO_DISPLAY_REMOVED_PRODUCT", kIntegerKind, 0);
    // G still goes before the user's row, directly behind F. Once the table is inverted, new items
    // go to the top, beyond that row, so H ends up on the far side of the total.
    InsertUserRow(7, "total");
    AddParts("G");
    Invert();
    AddParts("H");
    EXPECT_EQ(Sheet(), "1A 2B 3C 4D 5E 6F 7G total 8H") << "inverted, it grows at the top whatever the value";
}

TEST_F(Representation, HandsLabelsOnToItsReportAndKeepsItsOwnOnlyWhileOpen) {
    bom.Rep()->SetNoValueLabel("none");
    bom.Rep()->SetNoMaterialLabel("air");
    bom.Rep()->SetReportNoValueSymbol("?");
    bom.Rep()->SetReportNoMaterialLabel("any");
    EXPECT_EQ(bom.Rep()->GetNoValueLabel() + bom.Rep()->GetNoMaterialLabel(), "noneair");

    drawing.Reopen();
    // The two labels of the representation are lost on reopening. The two handed to the report
    // survive, as the blank line's "?" and the missing material's "any" show below.
    EXPECT_EQ(bom.Rep()->GetNoValueLabel() + bom.Rep()->GetNoMaterialLabel(), "");
    SetColumns({"ItemNumber", "V_Name", "Material"});
    Update(bom);
    InsertBlankLine(1);
    EXPECT_THAT(Sheet(), testing::MatchesRegex("1\\?.* 2Aany .*"));
}

using Numbering = TablesTest;

TEST_F(Numbering, LettersShowInEveryTableAtOnce) {
    SplitAt({4});
    const auto numbering = bom.Numbering();
    // With A gone, B to F are renumbered 1 to 5 and so lettered A to E. The first table keeps
    // three items by taking D over from the second.
    RemoveLine(1);
    EXPECT_EQ(numbering->ChangeLabelType(1), S_OK);
    EXPECT_THAT(ItemRows(bom), ElementsAre("A|B", "B|C", "C|D", "D|E", "E|F"));

    EXPECT_TRUE(Refused(numbering->SetItemNumberLabelType(2), E_INVALIDARG));
    EXPECT_TRUE(Refused(numbering->ChangeLabelType(-1), E_UNEXPECTED));
    EXPECT_EQ(numbering->SetItemNumberLabelType(0), S_OK);
    EXPECT_EQ(Sheet(), "1B 2C 3D / 4E 5F");
}

TEST_F(Numbering, FindsTheLabelOfAReferenceAndTheLineOfAnItem) {
    const auto bolt = Part("Bolt");
    const auto instance = product.Add(bolt);
    Update(bom);
    const auto numbering = bom.Numbering();

    TevIKveParm_var label;
    ASSERT_EQ(numbering->GetItemNumberParm(bolt.Reference(), label), S_OK);
    EXPECT_EQ(label->GetValueText(), "7");
    // The product at the top is a reference too, but has no line in its own bill of material. An
    // instance is refused even though its reference has a line.
    EXPECT_EQ(numbering->GetItemNumberParm(product.Reference(), label), E_INVALIDARG);
    EXPECT_TRUE(Refused(numbering->GetItemNumberParm(instance.Handle(), label), E_INVALIDARG));
    EXPECT_TRUE(Refused(numbering->GetItemNumberParm(nullptr, label), E_INVALIDARG));
    TevIReportLine_var line;
    // Bolt is the seventh item, so 8 is the first number without a line.
    EXPECT_EQ(numbering->GetReportLine(8, line), E_FAIL);
}

TEST_F(Numbering, ShiftsTheFirstRangeOnlyWhenItHasRowIdsOfItsOwn) {
    const auto numbering = bom.Numbering();
    // The numbering has no RowIDs of its own yet, so there is nothing to shift and the answer is
    // S_FALSE.
    EXPECT_EQ(numbering->ShiftRowIDs(2), S_FALSE);
    Store(numbering, "RowIDs", _SEQUENCE_CORBAAny{CORBAAny(-1), CORBAAny(1)});
    EXPECT_EQ(numbering->ShiftRowIDs(2), S_OK);
    // The range moves from 1 to 6 up to 3 to 8, but the row ids of the table stay untouched: this
    // call does not renumber the rows.
    EXPECT_THAT(Range(), Pair(3, 8));
    EXPECT_THAT(RowIds(), ElementsAre(-1, 1, 2, 3, 4, 5, 6));
}

class TableDeletion : public TablesTest {
protected:
    /// As saved by a library that did not count the tables of a bill of material.
    void SaveAsOlderDocument() const { TevIProperty_var(bom.Rep())->RemoveProperty("ReportTableCount"); }

    // Asks the holder and not the bill of material, so the count can still be read after the
    // tables have gone.
    int ReportCount() const {
        TevListValTevBaseUnknown_var reports;
        TevIReports_var(drawing.Object())->ListReports(reports);
        return reports.Size();
    }
};

TEST_F(TableDeletion, TakesTheReportOutOfEveryKindOfHolder) {
    using enum scene::Drawing::Kind;
    for (const auto kind : {Drawing, Layout, AnnotationView}) {
        drawing = scene::Drawing(kind);
        bom = InsertBomOf(product);
        SplitAt({3, 5});
        const scene::Table first = bom.Table(1);
        ASSERT_EQ(ReportCount(), 1);

        // Deleting one table of three ends the whole bill: the report leaves its holder, and the
        // two other tables stay in the drawing as plain tables, without subscription or callback.
        bom.Table(2).Delete();
        EXPECT_EQ(ReportCount(), 0);
        EXPECT_EQ(TableCount(), 0);
        EXPECT_FALSE(TevIDrwSubscriber_var(bom.Object())->IsSubscribed());
        EXPECT_EQ(scene::CallbackCount(first.AppExtension()), 0);

        EXPECT_TRUE(first.ResizeColumn(1, 20));
        // The insertion pushes ItemNumber to column 2. While the table belonged to a report,
        // removing that column was refused; now it is allowed.
        first.InsertColumn(1);
        EXPECT_TRUE(first.RemoveColumn(2)) << "what is left is the user's own table";
    }
}

TEST_F(TableDeletion, IsHeardInAReopenedDrawingOnceTheHostHasAskedWhetherItIsUpToDate) {
    SplitAt({3, 5});
    drawing.Reopen();
    // This question is more than a check: after a reopening it sets up the listening, so the
    // deletion that follows is heard at once.
    ASSERT_TRUE(drawing.IsUpToDate());

    bom.Table(2).Delete();
    EXPECT_EQ(ReportCount(), 0) << "what is left of the bill of material must not pass for the whole of it";
    EXPECT_EQ(TableCount(), 0);
}

TEST_F(TableDeletion, MadeInAReopenedDrawingIsHeardWhenTheHostNextAsksAboutIt) {
    // Here the deletion comes before the host's first question, so no event is heard and the loss
    // must be worked out from what is left. A missing last table shows in the count of tables; in
    // an older document without a count, the front table now starting at item 3 gives it away.
    const struct {
        bool split;
        int deleted;
        bool older;
        bool columnInserted;  ///< Into the table now in front, before the host asks.
    } cases[] = {{false, 1, false, false},
                 {true, 1, false, false},
                 {true, 3, false, false},
                 {true, 1, true, false},
                 {true, 1, true, true}};
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << "table " << test.deleted << (test.split ? " of three" : " alone")
                                        << (test.older ? " of an older document" : "")
                                        << (test.columnInserted ? ", a column inserted in the next" : ""));
        StartOver();
        if (test.split) SplitAt({3, 5});
        if (test.older) SaveAsOlderDocument();
        const int listed = ReportCount();
        drawing.Reopen();

        bom.Table(test.deleted).Delete();
        if (test.columnInserted) bom.Table(1).InsertColumn(2);
        // Called for its effect, not its answer: this is when the missing table is noticed and the
        // report is taken out.
        drawing.IsUpToDate();
        EXPECT_EQ(ReportCount(), listed - 1) << "what is left must not pass for the whole bill of material";
        EXPECT_EQ(TableCount(), 0);
    }
}

TEST_F(TableDeletion, WhereNothingTellsHowTheFirstTableLeftTheNextUpdateListsEveryItemInTheTableNowInFront) {
    const struct {
        const char* story;
        bool older;
        bool columnInserted;  ///< Into the table now in front, before the host asks.
        const char* sheet;
    } cases[] = {
        {"taken out on purpose", false, false, "1A 2B 3C 4D / 5E 6F 7G"},
        {"taken out on purpose, and a column inserted in the table now in front", false, true,
         "1A 2B 3C 4D / 5E 6F 7G"},
        {"deleted in a reopened older document, and the last table continued before the host asked", true, false,
         "1A 2B 3C 4D / 5E / 6F 7G"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.story);
        StartOver();
        SplitAt({3, 5});
        const int listed = ReportCount();
        if (test.older) {
            SaveAsOlderDocument();
            drawing.Reopen();
            bom.Table(1).Delete();
            // Continuing the last table before the host asks takes away the clue used in the test
            // above. The report therefore stays, and its three tables are now 3 to 4, 5 and 6.
            SplitAt({6});
        } else {
            EXPECT_EQ(bom.Rep()->RemoveReportTable(ReportTable(1).get()), S_OK);
        }
        if (test.columnInserted) bom.Table(1).InsertColumn(2);

        EXPECT_FALSE(IsUpToDate(bom)) << "items 1 and 2 show nowhere";
        // The update gives the missing items 1 and 2 to the table in front, which then runs from 1
        // to 4. G joins the last table as usual.
        AddParts("G");
        EXPECT_EQ(ReportCount(), listed);
        EXPECT_EQ(Sheet(), test.sheet);
        if (test.columnInserted) {
            // The inserted column stays between the two properties; the rows added in front do not
            // disturb the layout of the columns.
            EXPECT_EQ(Titles(), "ItemNumber||V_Name") << "the drafter's column stays theirs";
        }
    }
}

TEST_F(TableDeletion, IsNotMistakenForATableTakenOutOnPurpose) {
    const struct {
        const char* story;
        bool countRefused;
        HRESULT answer;
        int tablesLeft;
    } cases[] = {
        {"taken out", false, S_OK, 2},
        {"refused, since the count of tables cannot be written", true, E_UNEXPECTED, 3},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.story);
        StartOver();
        SplitAt({3, 5});
        const int listed = ReportCount();
        {
            // While this object lives, SetProperty fails in the refused case. The braces end it
            // before the checks, so the reopening and the update write normally.
            const scene::ScopedFaults faults(
                [&](std::string_view call) { return test.countRefused && call == "SetProperty"; });
            // The removal is all or nothing: if the count cannot be written, the table stays in
            // the bill. Otherwise a count of three beside two tables would look like a deletion
            // after the reopening.
            EXPECT_EQ(bom.Rep()->RemoveReportTable(ReportTable(3).get()), test.answer);
        }
        TakeFailedChecks();
        drawing.Reopen();
        drawing.IsUpToDate();

        AddParts("G");
        EXPECT_EQ(ReportCount(), listed) << "no table of it was deleted";
        EXPECT_EQ(TableCount(), test.tablesLeft);
    }
}

TEST_F(TableDeletion, OfATableAddedBackIsHeardAfterAReopeningWhicheverWriteOfTheAdditionWasRefused) {
    // The last round refuses nothing, since the addition makes fewer writes than that.
    for (int refused = 1;; ++refused) {
        SCOPED_TRACE(testing::Message() << "write " << refused << " refused");
        StartOver();
        SplitAt({3, 5});
        const int listed = ReportCount();
        // Holds the table across its removal so that the same object can be added back.
        const TevIReportTable_var third = ReportTable(3);
        ASSERT_EQ(bom.Rep()->RemoveReportTable(third.get()), S_OK);
        int writes = 0;
        HRESULT added = S_OK;
        {
            const scene::ScopedFaults faults(
                [&](std::string_view call) { return call == "SetProperty" && ++writes == refused; });
            added = bom.Rep()->AddReportTable(third);
        }
        TakeFailedChecks();
        // A failed addition must leave the two tables as they were. Either way the count has to
        // match the tables, or the deletion below would go unnoticed after the reopening.
        EXPECT_EQ(TableCount(), SUCCEEDED(added) ? 3 : 2);
        drawing.Reopen();

        bom.Table(2).Delete();
        drawing.IsUpToDate();
        EXPECT_EQ(ReportCount(), listed - 1) << "what is left must not pass for the whole bill of material";
        EXPECT_EQ(TableCount(), 0);
        if (writes < refused) break;
    }
}

TEST_F(TableDeletion, AfterAReopeningIsHeardAlsoWhereTheCountOfTablesHadFallenBehind) {
    SplitAt({3, 5});
    // The bill has three tables but records two. Unless the update that adds G corrects this,
    // deleting one table leaves two, the count agrees and the loss goes unseen.
    Store(TevIProperty_var(bom.Rep()), "ReportTableCount", 2);
    AddParts("G");
    drawing.Reopen();

    bom.Table(2).Delete();
    drawing.IsUpToDate();
    EXPECT_EQ(ReportCount(), 0);
    EXPECT_EQ(TableCount(), 0);
}

TEST_F(TableDeletion, IsHeardOnceAndNotConfusedWithAnotherEvent) {
    const TevIDrwSubscriber_var subscriber = bom.Object();
    const TevISpecEvents_var table = ReportTable();
    subscriber->Subscribe();
    EXPECT_EQ(scene::CallbackCount(table), 1);

    // The copy has the same characters at another address. Neither the copy with the right sender
    // nor the real name without a sender may count as a deletion, so the event name is matched by
    // its address and not by its text.
    const std::string sameSpelling = table->GetNotificationName();
    subscriber->OnEvent(sameSpelling.c_str(), table.get(), nullptr, nullptr, 0);
    subscriber->OnEvent(table->GetNotificationName(), nullptr, nullptr, nullptr, 0);
    EXPECT_EQ(ReportCount(), 1);

    // Without a subscription the deletion is not heard, and the report stays with its holder.
    subscriber->Unsubscribe();
    bom.Table().Delete();
    EXPECT_EQ(ReportCount(), 1);
}

TEST_F(TableDeletion, FindsAHolderThatIsNotTheReportsFatherOnlyWhereThereIsJustOne) {
    using Kind = scene::Drawing::Kind;
    enum Father { kNone, kAuthoringViews };
    // Without a father the holder is looked for in the container, which works only if there is
    // exactly one; with the authoring views as father it is looked for above the representation.
    // Where the search is not unique or finds nothing, the report stays, though the tables still
    // leave the bill.
    const struct {
        const char* story;
        Kind kind;
        Father father;
        bool twoHolders;
        int reportsLeft;
        const char* failedCheck;
    } cases[] = {
        {"the only holder in the container", Kind::Drawing, kNone, false, 0, nullptr},
        {"two in the container", Kind::Drawing, kNone, true, 1, "2 Drawing dans le meme container"},
        {"none in the container", Kind::AnnotationView, kNone, false, 1, nullptr},
        {"the view above the representation", Kind::AnnotationView, kAuthoringViews, false, 0, nullptr},
        {"a representation placed twice", Kind::AnnotationView, kAuthoringViews, true, 1, "NULL handler"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.story);
        drawing = scene::Drawing(test.kind);
        bom = InsertBomOf(product);
        if (test.twoHolders) drawing.AddSibling(test.kind);
        const TevIDifAuthViewsContainer_var view = drawing.Object();
        // The view is used only in the cases with the authoring views as father; the others never
        // touch it.
        TevISpecObject_var(bom.Object())->SetFather(test.father == kNone ? nullptr : view->GetAuthViewsFeature());
        ASSERT_EQ(ReportCount(), 1);

        bom.Table().Delete();
        EXPECT_EQ(TableCount(), 0);
        EXPECT_EQ(ReportCount(), test.reportsLeft);
        if (test.failedCheck) {
            // Taking the failed checks also clears them, so the next line proves that no others
            // were raised, and in the cases without an expected text that there were none at all.
            EXPECT_THAT(TakeFailedChecks(), ElementsAre(testing::HasSubstr(test.failedCheck)));
        }
        EXPECT_THAT(TakeFailedChecks(), testing::IsEmpty());
    }
}

using Traces = TablesTest;

TEST_F(Traces, TellWhatHappensToTheRows) {
    // Switched on before the bill is made, since the first expected entries come from its
    // creation.
    diagnostics.activeTrace = "DRW_Report";
    bom =
        InsertBom(Assembly("Pump", {{Part("Body")}, {Part("Seal")}}), {"V_Name"}, {{"DeletedProducts", "Remove"}});
    SplitAt({2});
    InsertBlankLine(1);
    MoveLine(3, 2);
    RemoveLine(1);

    // In this order, among the entries of the other classes.
    std::size_t read = 0;
    for (const char* text : {
             "--> TevEDrwReports::AddBillOfMaterial...\n",
             "--> TevEReportTable::SetRepresentationType \n",
             "--> TevEReportRep::Update => Update all the tables representing the Report\n",
             "Managing Item Number: 2\n",
             "Add a new item in the representation: 2 \n",
             "--> TevEReportRep::InsertItem Item to insert 2\n",
             "Item number to insert : 2 \n",
             "Add a new line line at the end of the representation \n",
             "--> TevEReportRep::AddNewItem\n",
             ">>> Create a new line (InsertRow + Set ItemNumber on the Row)\n",
             "--> TevEReportRep::InitializeRow Update the KveParam of Table @=",
             "Property to update for itemNumber 2 on line 3 of the table => ...V_Name\n",
             "Associated value in the Report for itemNumber 2 => ...Seal\n",
             "Value to set in the cell...Seal\n",

             "--> TevEReport::AddBlankLine Add a blank line in the Report => new itemNumber : 1 \n",
             "--> TevEAnnBOMReportRepBOMModelListener::OnAfterItemInserted ",
             "Add a new line in the right table according to the itemNumber : 1 \n",
             "--> TevEReportRep::InsertItem Item to insert 1\n",
             "Row index where to insert the new line in the table: 2 \n",
             "Moves the 3 line of the previous table to the 2 line of the current table \n",

             "--> TevEReport::MoveAtPosition Move a line from 3 to 2 \n",
             "--> TevEReportRep::PropagateMoveItemToReportTables ",
             "Move a line in the right table according to the itemNumber : 3 \n",
             "--> TevEReportRep::MoveItem Moving Item 3 to 2\n",

             "--> TevEReport::RemoveLine Removes a Line from its itemNumber : 1  \n",
             "--> PropagateRemoveItemToReportTables::OnAfterItemRemoved ",
             "Remove a line in the right table according to the itemNumber : 1 \n",
             "--> TevEReportRep::RemoveItem Removing Item 1\n",
             "Row index to remove in the table: 2 \n",
             "Moves the 2 line of the current table to the 2 line of the previous table \n",
         }) {
        // Each search starts where the last text was found, so entries of other classes may stand
        // between but the order must hold. The assertion stops at the first missing text, because
        // a search from npos would fail for the rest as well.
        read = diagnostics.traces.find(text, read);
        ASSERT_NE(read, std::string::npos) << text << "is missing from, or out of place in\n" << diagnostics.traces;
    }
}

}  // namespace
