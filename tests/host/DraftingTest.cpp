// The ground rules of the stand-in's drawings, tables, texts and styles.
#include "drafting/TevDrawing.h"
#include "drafting/TevStyle.h"
#include "drafting/TevTable.h"
#include "drafting/TevText.h"
#include "knowledge/TevParameters.h"
#include "scene/Drawings.h"
#include "support/HostTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Puts table edits, linked cell texts, styles, balloons and feature containers through their
// paces, mostly on a drawing whose main view holds the rows a|1, b|2 and c|3. Scene objects build
// the state and read it back as text, while editor and model are two interfaces of the same table,
// so an edit through one shows in the other. Rows and columns count from 1. Members initialise in
// declaration order, so the drawing must precede the table and the table its two handles.
class Drafting : public HostTest {
protected:
    template <class Interface>
    static TevHandle<Interface> Cell(const scene::Table& table, int row, int column) {
        // The template argument picks the interface of the cell, and its ClassId tells
        // GetCellObject which one to fill in.
        TevHandle<Interface> cell;
        TevIDrwTable_var(table.Object())->GetCellObject(row, column, Interface::ClassId(), cell);
        return cell;
    }

    TevIKveParm_var Parameter(const char* value) const {
        return TevIKveParmFactory_var(drawing.Container())->CreateStringParm("Name", value);
    }

    scene::Drawing drawing;
    scene::Table table = drawing.MainView().AddTable({{"a", "1"}, {"b", "2"}, {"c", "3"}});
    TevIDrwTable_var editor = table.Object();
    TevIDrwTableModel_var model = table.Object();
};

TEST_F(Drafting, RowsAndColumnsKeepTheirCellsWhenTheyMove) {
    table.ResizeColumn(1, 12);

    EXPECT_EQ(model->MoveRows(1, 1, 3), S_OK);
    EXPECT_THAT(table.Rows(), ElementsAre("b|2", "c|3", "a|1"));
    // The arguments are first row, count and target: two rows from 2 go to 1, so b, c, a becomes
    // c, a, b.
    EXPECT_EQ(model->MoveRows(2, 2, 1), S_OK);
    EXPECT_EQ(model->MoveColumns(2, 1, 1), S_OK);
    EXPECT_EQ(editor->Invert(TevIDrwTable::kInvertRows), S_OK);
    // Two rows starting at 3 would need a fourth row, so the move is refused and the table stays
    // as it was.
    EXPECT_EQ(model->MoveRows(1, 2, 3), E_INVALIDARG);

    // Before the inversion the rows read 3|c, 1|a, 2|b. The width 12 travelled with its column
    // from place 1 to place 2.
    EXPECT_THAT(table.Rows(), ElementsAre("2|b", "1|a", "3|c"));
    EXPECT_THAT(table.Widths(), ElementsAre(30, 12));
}

TEST_F(Drafting, ARowKeepsItsLinksAndStrikeThroughInAnotherTableAndLendsItToANewRowBelow) {
    const scene::Table other = drawing.MainView().AddTable({{"x", "9"}});
    const TevIKveParm_var name = Parameter("Bolt");
    Cell<TevIDrwText>(table, 2, 1)->InsertParameter(0, name, "");
    for (const int column : {1, 2}) Cell<TevIDftTextProperties>(table, 2, column)->SetStrikeThrough(true);

    EXPECT_EQ(TevIDrwTableModel_var(other.Object())->MoveRowFrom(model, 2, 1), S_OK);
    other.InsertRow(2, {"new"});
    // The value changes only after the move, so "Nut" in the other table proves that the link
    // itself moved and not just its text.
    name->SetValueText("Nut");

    EXPECT_THAT(table.Rows(), ElementsAre("a|1", "c|3"));
    EXPECT_THAT(other.Rows(), ElementsAre("Nut|2", "new|", "x|9"));
    // Row 2 is the inserted one: it takes the strike-through of the row above it, while x|9 below
    // stays plain.
    EXPECT_THAT(other.StruckRows(), ElementsAre(1, 2));
}

TEST_F(Drafting, APlainTextHidesALinkUntilItIsRefreshedAndADeletedParameterShowsNoStaleValue) {
    const TevIKveParm_var name = Parameter("Bolt");
    const auto mediator = Cell<TevIDrwParmLinksMediator>(table, 1, 1);
    Cell<TevIDrwText>(table, 1, 1)->InsertParameter(0, name, "");

    table.Type(1, 1, "typed");
    EXPECT_EQ(table.Text(1, 1), "typed");
    // Typing covers the link without cutting it, which is why the refresh can bring "Bolt" back.
    EXPECT_TRUE(table.IsLinked(1, 1));
    mediator->RefreshParmLinks();
    EXPECT_EQ(table.Text(1, 1), "Bolt");

    TevDibProtectedServices::DeleteSpecAndConnection(name);
    // Once the parameter is gone, this update puts the placeholder in the cell and drops the link.
    mediator->UpdateParmLinks();
    EXPECT_EQ(table.Text(1, 1), "?");
    EXPECT_FALSE(table.IsLinked(1, 1));
}

TEST_F(Drafting, CellsGoWithTheirRowAndWithTheirTable) {
    const int components = scene::LiveComponents();
    table.InsertRow(0);
    table.RemoveRow(1);
    EXPECT_EQ(scene::LiveComponents(), components);

    // The handle is kept across the deletion, to show that it can still be asked and then reports
    // its cell as gone.
    const auto cell = Cell<TevIDftText>(table, 1, 1);
    table.Delete();
    EXPECT_TRUE(cell->IsNull());
    EXPECT_THAT(drawing.Tables(), IsEmpty());
}

TEST_F(Drafting, TheEmptyStyleNameStandsForTheCurrentStyle) {
    drawing.AddStyle(scene::TableStyle{.name = "Compact", .rowHeight = 5});
    const auto apply = [this](const char* type, const char* name) {
        return TevDftStyleToolbox::ApplyStyle(table.Object(), type, name, 0, 0, "");
    };

    EXPECT_EQ(apply("Table", "Compact"), S_OK);
    EXPECT_EQ(table.Style().rowHeight, 5);
    // Compact is in force here, so the final name Default shows that this call switched the style
    // and that the two refused calls changed nothing.
    EXPECT_EQ(apply("Table", ""), S_OK);
    EXPECT_EQ(apply("Table", "Unknown"), E_FAIL);
    EXPECT_EQ(apply("BillOfMaterial", ""), E_FAIL);
    EXPECT_EQ(table.Style().name, "Default");
}

TEST_F(Drafting, AViewListsItsBalloonsAndRemovesThemWhole) {
    const TevIView_var view = drawing.MainView().Object();
    // Counted before the balloon exists, so a feature left behind by its removal would show in the
    // last comparison.
    const int features = drawing.FeatureCount();
    const scene::Balloon balloon = drawing.MainView().AddBalloon(nullptr, "7");

    TevListValTevBaseUnknown_var balloons;
    TevIDftView_var(view)->GetComponents(IID_TevIDftBalloon, balloons);
    EXPECT_THAT(balloons, ElementsAre(balloon.Object()));
    EXPECT_EQ(view->RemoveElement(balloon.Object()), S_OK);
    EXPECT_EQ(drawing.FeatureCount(), features);
}

TEST_F(Drafting, AnAnnotationViewKeepsItsTablesInItsApplicativeContainer) {
    const scene::Drawing annotations(scene::Drawing::Kind::AnnotationView);
    const TevISpecObject_var made = annotations.MainView().AddTable({{"a"}}).Object();

    EXPECT_EQ(made->GetFeatContainer(),
              TevIDifApplicativeContAccess_var(annotations.Object())->GetApplicativeContainer());
    EXPECT_NE(made->GetFeatContainer(), annotations.Container());
}

}  // namespace
