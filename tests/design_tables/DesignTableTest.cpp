// A knowledge design table in a view: placed, kept in step and deleted.
#include "TIETevIDrwSubscriberTevEDesignTableFeatSubscriber.h"
#include "TevEDesignTableFeatBuild.h"
#include "TevIDesignTableAppExtn.h"
#include "TevIDesignTableAppExtnNavig.h"
#include "TevIDftDesignTableFactory.h"
#include "drafting/TevTable.h"
#include "drafting/TevText.h"
#include "drafting/TevUpdate.h"
#include "feature/TevEvents.h"
#include "feature/TevProperty.h"
#include "scene/DesignTables.h"
#include "scene/Drawings.h"
#include "support/LibraryTest.h"

using namespace testing;
using Linking = scene::DesignTable::Linking;
using Rows = std::vector<std::string>;

namespace {

// This is the paper point passed to every CreateDesignTable call here, and the first test reads
// the same (20, 150) back from the drawing table.
constexpr double kPosition[2] = {20, 150};
// The width expected of a column that was newly inserted. It lies outside the 11 to 15 that Place
// hands out, so a width of 30 in an expectation means the column was made anew or belongs to the
// drafter.
constexpr double kDefaultWidth = 30;
// One string per row with its cells joined by a bar, the header first. This is the content of the
// table in Bolts as long as a test has not edited it.
const Rows kBoltRows = {"Size|Length|Pitch", "M6|20|1", "M8|30|1.25"};

void Delete(const TevBaseUnknown_var& feature) { TevDibProtectedServices::DeleteSpecAndConnection(feature); }

/// Refuses the first call of `refused` that comes after a call of `after`.
scene::FaultRule RefusingOnceAfter(std::string after, std::string refused) {
    return [after = std::move(after), refused = std::move(refused), armed = false,
            spent = false](std::string_view operation) mutable {
        // Decided before arming on the next line: if both names were the same, the call that arms
        // the rule would still pass and the one after it would be refused.
        const bool refuse = armed && !spent && operation == refused;
        armed = armed || operation == after;
        spent = spent || refuse;
        return refuse;
    };
}

/// Refuses the first call of `operation`, or raises a host error there.
scene::FaultRule FailingOnce(std::string operation, bool raise) {
    return [operation = std::move(operation), raise, spent = false](std::string_view called) mutable {
        // Once spent, the rule lets every call through, so a build that is repeated while the rule
        // is still in force is not hit a second time.
        if (spent || called != operation) return false;
        // Set before the throw below; otherwise a raised error would leave the rule unspent and
        // the next call of the operation would raise again.
        spent = true;
        return raise ? throw TevError("The host is busy") : true;
    };
}

/// A table of bolts, and a drawing to place it in.
struct Bolts {
    scene::DesignTable bolts{{{"Size", "Length", "Pitch"}, {"M6", "20", "1"}, {"M8", "30", "1.25"}}};
    scene::Drawing drawing;
    // Taken from the main view of drawing, so it has to be declared after drawing: members are
    // initialized in the order of declaration.
    TevIDftDesignTableFactory_var factory = drawing.MainView().Object();
    TevIDftDesignTable_var placed;

    // Overwrites placed on every call. A test that creates a second table must first copy the
    // handle of the first one if it still needs it.
    HRESULT Create() { return factory->CreateDesignTable(bolts.Object(), kPosition, placed); }

    /// The columns get the widths 11, 12 and so on, by which they can be told later.
    void Place() {
        ASSERT_EQ(Create(), S_OK);
        // Columns count from 1, so Size, Length and Pitch get 11, 12 and 13. With five columns the
        // widths run to 15.
        for (int column = 1; column <= Table().ColumnCount(); ++column) Table().ResizeColumn(column, 10 + column);
    }

    // Looked up anew on each call and always the first table of the drawing. Once that one is
    // deleted, the same call yields the table that came second.
    scene::Table Table() const { return drawing.Tables().at(0); }

    /// What the table shows after the update that an edit has made necessary.
    Rows Updated() const {
        EXPECT_FALSE(drawing.IsUpToDate());
        EXPECT_TRUE(drawing.Update());
        EXPECT_TRUE(drawing.IsUpToDate());
        return Table().Rows();
    }

    // Usable once the view has had a design table. Before that GetDesignTables answers E_FAIL, and
    // the expectation in here would fail.
    TevListValTevBaseUnknown_var Listed() const {
        TevListValTevBaseUnknown_var listed;
        EXPECT_EQ(factory->GetDesignTables(listed), S_OK);
        return listed;
    }

    // The links come in the order of the parameters, with an empty entry for a parameter that has
    // no object to link to.
    TevListValTevBaseUnknown_var Links() const {
        TevListValTevBaseUnknown_var links;
        EXPECT_EQ(placed->GetParameters(links), S_OK);
        return links;
    }

    TevIDesignTableAppExtnNavig_var Navig() const {
        TevIDesignTableAppExtnNavig_var navig;
        EXPECT_EQ(placed->GetNavig(navig), S_OK);
        return navig;
    }

    // Makes a feature straight from the catalog without going through the factory, so it has none
    // of what CreateDesignTable sets up, such as the design table or the list entry. Tests use it
    // for documents in unusual states and for a second table extension.
    TevISpecObject_var Bare(const char* lateType) const {
        return drawing.Instantiate(lateType, "DftDesignTable.feat");
    }
};

// Inherits the fixture data, so a test can use bolts, drawing and placed directly.
class DesignTable : public LibraryTest, protected Bolts {};

TEST_F(DesignTable, BecomesAFilledTableThatTheDrafterCannotCut) {
    bolts.MoveColumn("Pitch", 2);
    // Only the name shown changes. The scene goes on finding the parameter and its column by the
    // first name, which is why Parameter("Size") still works below.
    bolts.Parameter("Size")->SetParmName("Thread");
    // One value for two lines: M6 gets 20 and M8 gets nothing, so its last cell is expected to be
    // empty.
    bolts.SetValues("Length", {"20"});
    // Starts recording before the creation. The single entry expected below means that the new
    // table is redrawn once, however many cells were filled.
    const scene::Redraws redraws;
    ASSERT_EQ(Create(), S_OK);

    EXPECT_THAT(Table().Rows(), ElementsAre("Thread|Pitch|Length", "M6|1|20", "M8|1.25|"));
    EXPECT_EQ(Table().Position(), (scene::PaperPoint{20, 150}));
    EXPECT_THAT(redraws.objects, ElementsAre(Table().Object()));
    EXPECT_THAT(Listed(), ElementsAre(placed));
    EXPECT_THAT(Links(), ElementsAre(bolts.Parameter("Size"), bolts.Parameter("Pitch"), bolts.Parameter("Length")));
    EXPECT_TRUE(drawing.IsUpToDate());

    // The extension on the drawing table and the placed feature must lead to the same navigation
    // object, because deletion and subscription are tested from both ends.
    TevIDesignTableAppExtnNavig_var navig;
    EXPECT_EQ(TevIDesignTableAppExtn_var(Table().AppExtension())->GetNavig(navig), S_OK);
    EXPECT_EQ(navig, Navig());

    // The table refuses removal itself, and the extension's hooks give the same answer when asked
    // directly.
    EXPECT_FALSE(Table().RemoveRow(2));
    EXPECT_FALSE(Table().RemoveColumn(1));
    const TevIAnnTableAppExtension_var hooks = Table().AppExtension();
    EXPECT_FALSE(hooks->IsRowAndColumnRemovable(2, 2));
    EXPECT_EQ(hooks->PreSplit(), E_FAIL);
}

TEST_F(DesignTable, WithoutColumnsIsRefusedAndLeavesNothing) {
    // Counted before the attempts, so a feature left behind by a creation that broke off halfway
    // would show up as a difference.
    const int features = drawing.FeatureCount();
    const scene::DesignTable empty({});
    EXPECT_EQ(factory->CreateDesignTable(empty.Object(), kPosition, placed), E_FAIL);
    EXPECT_TRUE(Refused(factory->CreateDesignTable(nullptr, kPosition, placed), E_INVALIDARG));
    EXPECT_FALSE(placed);
    EXPECT_EQ(drawing.FeatureCount(), features);
}

TEST_F(DesignTable, ThatCannotBeShownIsNeitherPlacedNorBuiltAndStaysOutOfDate) {
    // Three ways to make the knowledge table unusable: its sheet is gone, a column cannot be
    // linked, or a parameter is deleted while its column remains.
    void (*const damages[])(const scene::DesignTable&) = {
        [](const auto& table) { table.RemoveSheet(); },
        [](const auto& table) { table.InsertColumn(4, "Grade", {"8.8"}, Linking::NotLinkable); },
        [](const auto& table) { Delete(table.Parameter("Pitch")); },
    };
    for (const auto damage : damages) {
        Bolts story;
        story.Place();
        story.bolts.RemoveLine(2);
        damage(story.bolts);

        const int features = story.drawing.FeatureCount();
        EXPECT_TRUE(Refused(story.Create(), E_UNEXPECTED));
        EXPECT_EQ(story.drawing.FeatureCount(), features);

        // The build must fail before it touches the table and must not store a new stamp, or the
        // drawing would pass for up to date with old rows in it.
        EXPECT_TRUE(Refused(TevIBuild_var(story.placed)->Build(), E_UNEXPECTED));
        EXPECT_EQ(story.Table().Rows(), kBoltRows);
        EXPECT_FALSE(story.drawing.IsUpToDate());
    }
}

TEST_F(DesignTable, FollowsItsLinesFromTheMomentItIsPlaced) {
    Place();
    bolts.AddLine({"M10", "40", "1.5"});
    const TevIDrwUpdateObservable_var observable = placed;
    // The order of these three calls matters. IsFeatureUpToDate reports the state known so far and
    // still says true after the edit; asking IsUpToDate finds the change, and from then on both
    // say false.
    EXPECT_TRUE(observable->IsFeatureUpToDate());
    EXPECT_FALSE(observable->IsUpToDate());
    EXPECT_FALSE(observable->IsFeatureUpToDate());

    const scene::Redraws redraws;
    EXPECT_THAT(Updated(), ElementsAre("Size|Length|Pitch", "M6|20|1", "M8|30|1.25", "M10|40|1.5"));
    EXPECT_THAT(redraws.objects, ElementsAre(Table().Object()));

    // The table has to be still up to date after reopening, so what the comparison needs must have
    // been saved with the document.
    drawing.Reopen();
    EXPECT_TRUE(drawing.IsUpToDate());
    // Lengths are given for the first line only and pitches for none, so the cells that held 30,
    // 40 and the pitches must be emptied rather than keep their old texts.
    bolts.SetValues("Length", {"25"});
    bolts.SetValues("Pitch", {});
    EXPECT_THAT(Updated(), ElementsAre("Size|Length|Pitch", "M6|25|", "M8||", "M10||"));

    bolts.RemoveLine(2);
    bolts.RemoveLine(2);
    EXPECT_THAT(Updated(), ElementsAre("Size|Length|Pitch", "M10||"));
}

TEST_F(DesignTable, FollowsItsLinesWhenTheyAreReorderedOrAllReplaced) {
    Place();
    // M6 is taken out and added again at the end. The number of lines and their texts stay the
    // same, so only the order tells that the table needs an update.
    bolts.RemoveLine(2);
    bolts.AddLine({"M6", "20", "1"});
    EXPECT_THAT(Updated(), ElementsAre("Size|Length|Pitch", "M8|30|1.25", "M6|20|1"));

    // Both old lines go and three new ones come, so no row can be matched with an earlier one. The
    // widths must survive this, since the columns are still those of the same parameters.
    bolts.RemoveLine(2);
    bolts.RemoveLine(2);
    for (const char* size : {"M3", "M4", "M5"}) bolts.AddLine({size, "10", "0.5"});
    EXPECT_THAT(Updated(), ElementsAre("Size|Length|Pitch", "M3|10|0.5", "M4|10|0.5", "M5|10|0.5"));
    EXPECT_THAT(Table().Widths(), ElementsAre(11, 12, 13));
}

TEST_F(DesignTable, AColumnThatStaysKeepsItsFormatting) {
    Place();
    // The widths turn from 11, 12, 13 into 12, 13, 11: the column moves as a whole, instead of its
    // texts being rewritten in place.
    bolts.MoveColumn("Size", 3);
    EXPECT_THAT(Updated(), ElementsAre("Length|Pitch|Size", "20|1|M6", "30|1.25|M8"));
    EXPECT_THAT(Table().Widths(), ElementsAre(12, 13, 11));

    // Removal, insertion and a new last column are handled in one build. Length and Size keep 12
    // and 11 on either side of the new columns.
    bolts.RemoveColumn("Pitch");
    bolts.InsertColumn(2, "Head", {"10", "13"});
    bolts.InsertColumn(3, "Grade", {"8.8", "10.9"});
    bolts.InsertColumn(5, "Mass", {"6", "17"});
    EXPECT_THAT(Updated(), ElementsAre("Length|Head|Grade|Size|Mass", "20|10|8.8|M6|6", "30|13|10.9|M8|17"));
    EXPECT_THAT(Table().Widths(), ElementsAre(12, kDefaultWidth, kDefaultWidth, 11, kDefaultWidth));

    // One parameter is deleted outright and the others lose their columns, so no old column may be
    // reused: Bore and Depth both get the default width, and the links must name these two alone.
    Delete(bolts.Parameter("Length"));
    for (const char* column : {"Length", "Head", "Grade", "Size", "Mass"}) bolts.RemoveColumn(column);
    bolts.InsertColumn(1, "Bore", {"5"});
    bolts.InsertColumn(2, "Depth", {"9"});
    EXPECT_THAT(Updated(), ElementsAre("Bore|Depth", "5|9"));
    EXPECT_THAT(Table().Widths(), Each(kDefaultWidth));
    EXPECT_THAT(Links(), ElementsAre(bolts.Parameter("Bore"), bolts.Parameter("Depth")));
}

TEST_F(DesignTable, ParametersWithoutALinkDoNotShiftTheOthers) {
    bolts.InsertColumn(1, "Grade", {"8.8", "10.9"}, Linking::WithoutObject);
    bolts.InsertColumn(3, "Head", {"10", "13"}, Linking::WithoutObject);
    Place();
    // Grade and Head have no object, yet they hold entries 1 and 3, so that entry and column
    // numbers stay equal. Leaving them out would make Size look like the first column.
    EXPECT_THAT(Links(), ElementsAre(IsFalse(), IsTrue(), IsFalse(), IsTrue(), IsTrue()));

    bolts.RemoveColumn("Length");
    EXPECT_THAT(Updated(), ElementsAre("Grade|Size|Head|Pitch", "8.8|M6|10|1", "10.9|M8|13|1.25"));
    // Place gave Grade, Size, Head, Length and Pitch the widths 11 to 15. Without Length the 14
    // must be missing, and no other width.
    EXPECT_THAT(Table().Widths(), ElementsAre(11, 12, 13, 15));

    bolts.RemoveColumn("Head");
    EXPECT_THAT(Updated(), ElementsAre("Grade|Size|Pitch", "8.8|M6|1", "10.9|M8|1.25"));
    EXPECT_THAT(Table().Widths(), ElementsAre(11, 12, 15));
}

// A parameter without a link can be told by its title alone, or by what remains once the others
// are matched. With Grade gone, Head must keep its 13 and not take over the 11 of Grade; with
// Grade renamed to Class, neither title fits, and the 11 must still go to Class.
TEST_F(DesignTable, AParameterWithoutALinkKeepsItsOwnColumnWhenAnotherLeavesOrItIsRenamed) {
    enum class Edit { RemoveGrade, RenameGrade };
    struct Case {
        Edit edit;
        bool withNote;
        Rows rows;
        std::vector<double> widths;
    };
    const Case cases[] = {
        {Edit::RemoveGrade, false, {"Size|Head|Length|Pitch", "M6|10|20|1", "M8|13|30|1.25"}, {12, 13, 14, 15}},
        {Edit::RemoveGrade,
         true,
         {"Size|Head|Length|Pitch|Note", "M6|10|20|1|fine", "M8|13|30|1.25|coarse"},
         {12, 13, 14, 15, kDefaultWidth}},
        {Edit::RenameGrade,
         false,
         {"Class|Size|Head|Length|Pitch", "8.8|M6|10|20|1", "10.9|M8|13|30|1.25"},
         {11, 12, 13, 14, 15}},
        {Edit::RenameGrade,
         true,
         {"Class|Size|Head|Length|Pitch|Note", "8.8|M6|10|20|1|fine", "10.9|M8|13|30|1.25|coarse"},
         {11, 12, 13, 14, 15, kDefaultWidth}},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(expected.edit) << expected.withNote);
        Bolts story;
        story.bolts.InsertColumn(1, "Grade", {"8.8", "10.9"}, Linking::WithoutObject);
        story.bolts.InsertColumn(3, "Head", {"10", "13"}, Linking::WithoutObject);
        story.Place();
        // Position 0 appends the column. It has no link either, so it must not be mistaken for the
        // column of Grade or Head.
        if (expected.withNote) story.Table().InsertColumn(0, {"Note", "fine", "coarse"});

        if (expected.edit == Edit::RemoveGrade) story.bolts.RemoveColumn("Grade");
        if (expected.edit == Edit::RenameGrade) story.bolts.Parameter("Grade")->SetParmName("Class");
        EXPECT_EQ(story.Updated(), expected.rows);
        EXPECT_EQ(story.Table().Widths(), expected.widths);
    }
}

TEST_F(DesignTable, TwoParametersOfOneNameKeepTheirColumnsBesideTheDraftersOne) {
    Place();
    // Two parameters now share the title Size, so neither the header nor a search by name can tell
    // their columns apart. The widths 11 and 12 show that they are not swapped.
    bolts.Parameter("Length")->SetParmName("Size");
    EXPECT_THAT(Updated(), ElementsAre("Size|Size|Pitch", "M6|20|1", "M8|30|1.25"));

    Table().InsertColumn(2, {"Note", "fine", "coarse"});
    bolts.AddLine({"M10", "40", "1.5"});
    EXPECT_THAT(Updated(), ElementsAre("Size|Size|Pitch|Note", "M6|20|1|fine", "M8|30|1.25|coarse", "M10|40|1.5|"));
    EXPECT_THAT(Table().Widths(), ElementsAre(11, 12, 13, kDefaultWidth));
}

TEST_F(DesignTable, StoredLinksWithAGapDoNotCostTheWrongColumn) {
    Place();
    // Two links are left for three columns. Taken as a column number, the first entry would make
    // Length column 1, and its removal would cost the Size column. The widths 11 and 13 show that
    // column 2 went.
    placed->ClearParameters();
    placed->SetParameters({bolts.Parameter("Length"), bolts.Parameter("Pitch")});

    bolts.RemoveColumn("Length");
    EXPECT_THAT(Updated(), ElementsAre("Size|Pitch", "M6|1", "M8|1.25"));
    EXPECT_THAT(Table().Widths(), ElementsAre(11, 13));
}

TEST_F(DesignTable, AParameterWithoutALinkKeepsItsOnlyColumnAfterTheHostRefusedToStoreTheLinks) {
    // Each of these host calls is refused once, and only after the first RemoveAt of the build, so
    // the build breaks off after it has begun to take something out.
    for (const char* refused : {"Unset", "QueryInterface", "SetAttribute"}) {
        SCOPED_TRACE(refused);
        Bolts story;
        story.bolts.InsertColumn(1, "Grade", {"8.8", "10.9"}, Linking::WithoutObject);
        story.Place();
        story.bolts.RemoveColumn("Length");
        {
            // The inner block ends the faults before Updated runs its own build, which has to
            // finish the work from whatever state the failed one left.
            const scene::ScopedFaults faults(RefusingOnceAfter("RemoveAt", refused));
            EXPECT_TRUE(FAILED(TevIBuild_var(story.placed)->Build()));
        }
        TakeFailedChecks();

        EXPECT_EQ(story.Updated(), (Rows{"Grade|Size|Pitch", "8.8|M6|1", "10.9|M8|1.25"}));
        // Grade, Size, Length and Pitch had 11 to 14. Grade has no link and must be found again
        // after the failure, so 11 stays and only the 13 of Length goes.
        EXPECT_THAT(story.Table().Widths(), ElementsAre(11, 12, 14));
    }
}

TEST_F(DesignTable, EachParameterKeepsItsFormattingAfterTheHostRefusedToStoreTheTitles) {
    for (const char* refused : {"GetCellObject", "GetString", "SetProperty"}) {
        SCOPED_TRACE(refused);
        Bolts story;
        story.Place();
        story.bolts.Parameter("Length")->SetParmName("Size");
        // Brings both columns titled Size into the table before the failing build, so that titles
        // cannot help to tell them apart afterwards.
        ASSERT_TRUE(story.drawing.Update());
        story.Table().InsertColumn(2, {"Note", "fine", "coarse"});
        story.bolts.MoveColumn("Pitch", 1);
        {
            // The refusal comes after the first Unset of the build. The next build must still know
            // Pitch by 13 and the two Size columns by 11 and 12, with Note between them at the
            // start and last at the end.
            const scene::ScopedFaults faults(RefusingOnceAfter("Unset", refused));
            EXPECT_TRUE(FAILED(TevIBuild_var(story.placed)->Build()));
        }
        TakeFailedChecks();

        EXPECT_EQ(story.Updated(), (Rows{"Pitch|Size|Size|Note", "1|M6|20|fine", "1.25|M8|30|coarse"}));
        EXPECT_THAT(story.Table().Widths(), ElementsAre(13, 11, 12, kDefaultWidth));
    }
}

TEST_F(DesignTable, TheDraftersColumnsKeepTheirTextsAfterTheOthers) {
    Place();
    Table().InsertColumn(2, {"Stock", "yes", "no"});
    // The drafter's columns end up behind those of the parameters, in the order they had among
    // themselves: Stock before Note. The empty text for M6 must survive as well.
    Table().InsertColumn(0, {"Note", "", "rare"});
    bolts.RemoveColumn("Length");
    bolts.Parameter("Pitch")->SetParmName("Lead");
    EXPECT_THAT(Updated(), ElementsAre("Size|Lead|Stock|Note", "M6|1|yes|", "M8|1.25|no|rare"));

    bolts.Parameter("Size")->SetParmName("Thread");
    // Still addressed as Pitch although it now shows Lead. Its column moves to the front with its
    // width of 13.
    bolts.MoveColumn("Pitch", 1);
    EXPECT_THAT(Updated(), ElementsAre("Lead|Thread|Stock|Note", "1|M6|yes|", "1.25|M8|no|rare"));
    EXPECT_THAT(Table().Widths(), ElementsAre(13, 11, kDefaultWidth, kDefaultWidth));

    // No earlier parameter remains, one deleted and one merely without its column. All parameter
    // columns are replaced by Bore, while Stock and Note must stay with their texts.
    Delete(bolts.Parameter("Pitch"));
    for (const char* column : {"Size", "Pitch"}) bolts.RemoveColumn(column);
    bolts.InsertColumn(1, "Bore", {"5", "6.8"});
    EXPECT_THAT(Updated(), ElementsAre("Bore|Stock|Note", "5|yes|", "6.8|no|rare"));
}

TEST_F(DesignTable, TheDraftersColumnBeforeARenamedOrDeletedParameterKeepsItsTexts) {
    Place();
    Table().InsertColumn(2, {"Note", "fine", "coarse"});
    // Note stands where Length used to be, and the title Length no longer occurs among the
    // parameters. Going by position or by leftover titles would overwrite the drafter's texts.
    bolts.Parameter("Length")->SetParmName("Shank");
    bolts.AddLine({"M10", "40", "1.5"});
    EXPECT_THAT(Updated(),
                ElementsAre("Size|Shank|Pitch|Note", "M6|20|1|fine", "M8|30|1.25|coarse", "M10|40|1.5|"));
    EXPECT_THAT(Table().Widths(), ElementsAre(11, 12, 13, kDefaultWidth));

    // Four texts, because the table has a third line by now. The column stands directly before
    // that of the parameter deleted next, which must be the one to go.
    Table().InsertColumn(2, {"Stock", "yes", "no", ""});
    Delete(bolts.Parameter("Length"));
    bolts.RemoveColumn("Length");
    EXPECT_THAT(Updated(), ElementsAre("Size|Pitch|Stock|Note", "M6|1|yes|fine", "M8|1.25|no|coarse", "M10|1.5||"));
    EXPECT_THAT(Table().Widths(), ElementsAre(11, 13, kDefaultWidth, kDefaultWidth));
}

TEST_F(DesignTable, ADraftersColumnMayBeTitledLikeAParameter) {
    Place();
    // From here two columns are titled Size. The links afterwards must name the three parameters
    // and nothing for the drafter's column.
    Table().InsertColumn(0, {"Size", "stock", "rare"});
    bolts.AddLine({"M10", "40", "1.5"});
    EXPECT_THAT(Updated(),
                ElementsAre("Size|Length|Pitch|Size", "M6|20|1|stock", "M8|30|1.25|rare", "M10|40|1.5|"));
    EXPECT_THAT(Table().Widths(), ElementsAre(11, 12, 13, kDefaultWidth));
    EXPECT_THAT(Links(), ElementsAre(bolts.Parameter("Size"), bolts.Parameter("Length"), bolts.Parameter("Pitch")));
}

TEST_F(DesignTable, ADraftersColumnMayBeTitledLikeTheNewNameOfAParameter) {
    // Position 1 puts the drafter's Shank before all parameters and 0 puts it after them, so a
    // search by title would meet it first in one round and last in the other.
    for (const int position : {1, 0}) {
        SCOPED_TRACE(position);
        Bolts story;
        story.Place();
        story.Table().InsertColumn(position, {"Shank", "long", "short"});
        story.bolts.Parameter("Length")->SetParmName("Shank");
        story.bolts.AddLine({"M10", "40", "1.5"});
        EXPECT_THAT(story.Updated(),
                    ElementsAre("Size|Shank|Pitch|Shank", "M6|20|1|long", "M8|30|1.25|short", "M10|40|1.5|"));
        EXPECT_THAT(story.Table().Widths(), ElementsAre(11, 12, 13, kDefaultWidth));
    }
}

TEST_F(DesignTable, TheDraftersColumnIsNeverTakenForAParameterByItsHeader) {
    struct Case {
        const char* story;
        int position;  ///< Of the drafter's column; 0 appends.
        const char* title;
        // Runs after the drawing has been reopened, so the build has to recognize the columns from
        // what was saved and not from anything kept in memory.
        void (*edit)(const Bolts&);
        Rows rows;
        std::vector<double> widths;
    };
    const Case cases[] = {
        {"titled like a parameter that comes after it",
         0,
         "Head",
         [](const Bolts& story) {
             story.bolts.InsertColumn(4, "Head", {"10", "13"});
         },
         {"Size|Length|Pitch|Head|Head", "M6|20|1|10|hex", "M8|30|1.25|13|socket"},
         {11, 12, 13, kDefaultWidth, kDefaultWidth}},
        {"titled like the parameter after it",
         1,
         "Size",
         [](const Bolts& story) {
             story.bolts.AddLine({"M10", "40", "1.5"});
         },
         {"Size|Length|Pitch|Size", "M6|20|1|hex", "M8|30|1.25|socket", "M10|40|1.5|"},
         {11, 12, 13, kDefaultWidth}},
        {"before a parameter whose header was typed over",
         2,
         "Head",
         [](const Bolts& story) {
             // The drafter's Head took place 2, so column 3 is that of Length. Its header now
             // reads Shank, and the build must still find the column and write Length over it
             // again.
             story.Table().Type(1, 3, "Shank");
             story.bolts.AddLine({"M10", "40", "1.5"});
         },
         {"Size|Length|Pitch|Head", "M6|20|1|hex", "M8|30|1.25|socket", "M10|40|1.5|"},
         {11, 12, 13, kDefaultWidth}},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.story);
        Bolts story;
        story.Place();
        story.Table().InsertColumn(expected.position, {expected.title, "hex", "socket"});
        story.drawing.Reopen();
        expected.edit(story);
        EXPECT_EQ(story.Updated(), expected.rows);
        EXPECT_EQ(story.Table().Widths(), expected.widths);
    }
}

TEST_F(DesignTable, OfAnOlderDocumentGoesByItsHeadersUntilABuildHasMarkedItsColumns) {
    Place();
    // As saved before the columns of parameters were marked.
    for (int column = 1; column <= 3; ++column) {
        // GetCellObject yields the text feature of a header cell, and the property on it is the
        // mark that ties the column to its parameter.
        TevBaseUnknown_var cell;
        ASSERT_EQ(TevIDrwTable_var(Table().Object())->GetCellObject(1, column, IID_TevIDftText, cell), S_OK);
        ASSERT_EQ(TevIProperty_var(cell)->RemoveProperty("DesignTableParameter"), S_OK);
    }
    // With the marks gone, Size, Length and Pitch can be found by their headers, and Note matches
    // none of them. This build also sets the marks again.
    Table().InsertColumn(2, {"Note", "fine", "coarse"});
    bolts.AddLine({"M10", "40", "1.5"});
    EXPECT_THAT(Updated(),
                ElementsAre("Size|Length|Pitch|Note", "M6|20|1|fine", "M8|30|1.25|coarse", "M10|40|1.5|"));

    // A second Size in front of the real one. If the build still went by headers, it would take
    // this column for the parameter's; with the marks in place it stays the drafter's.
    Table().InsertColumn(1, {"Size", "hex", "socket", ""});
    bolts.SetValues("Length", {"25"});
    EXPECT_THAT(Updated(), ElementsAre("Size|Length|Pitch|Size|Note", "M6|25|1|hex|fine", "M8||1.25|socket|coarse",
                                       "M10||1.5||"));
    EXPECT_THAT(Table().Widths(), ElementsAre(11, 12, 13, kDefaultWidth, kDefaultWidth));
}

TEST_F(DesignTable, KeepsItsTextsOnceTheKnowledgeTableIsEmptyOrGone) {
    Place();
    // With no parameter left the update succeeds and counts as done, but the texts stay. The same
    // holds after the knowledge table itself is deleted, which makes the table out of date once
    // more.
    for (const char* column : {"Size", "Length", "Pitch"}) bolts.RemoveColumn(column);
    EXPECT_EQ(Updated(), kBoltRows);
    Delete(bolts.Object());
    EXPECT_EQ(Updated(), kBoltRows);
    TevIDesignTable_var knowledgeTable;
    EXPECT_EQ(placed->GetDesignTable(knowledgeTable), E_FAIL);
}

TEST_F(DesignTable, OfAnOlderDocumentTakesItsStampAtTheFirstQuestion) {
    // A feature without a stamp. The first IsUpToDate has nothing to compare with, so it answers
    // true and stores the present state; only later edits are noticed.
    const TevIDftDesignTable_var older = Bare("DesignTableFeat");
    older->SetDesignTable(bolts.Object());
    const TevIDrwUpdateObservable_var observable = older;
    EXPECT_TRUE(observable->IsUpToDate());
    bolts.RemoveLine(2);
    EXPECT_FALSE(observable->IsUpToDate());

    EXPECT_EQ(TevIBuild_var(older)->GetMetaObject(), TevEDesignTableFeatBuild::MetaObject());
    EXPECT_EQ(TevEDesignTableFeatBuild::BuildDesignTableFeat(nullptr, 0), S_OK);
    // There is no drawing table to fill here, yet the build succeeds and renews the stamp. A null
    // feature is accepted as well, with nothing to do.
    EXPECT_EQ(TevEDesignTableFeatBuild::BuildDesignTableFeat(older, 0), S_OK);
    EXPECT_TRUE(observable->IsUpToDate());
    const TevISpecAttrAccess_var attributes = older;
    // The stamp begins with the modification counts of the table and its sheet added up: counts of
    // 3 and 5 would make it start with "8;".
    const int changes = TevISpecObject_var(bolts.Object())->GetModificationCount() +
                        TevISpecObject_var(bolts.Object()->GetSheet())->GetModificationCount();
    const std::string stamp = attributes->GetString(attributes->GetAttrKey("TimeStamp"), 0).Bytes();
    EXPECT_THAT(stamp, StartsWith(std::to_string(changes) + ";"));

    // A stamp of the changes alone, as older documents hold, reads as out of date once.
    attributes->SetString(attributes->GetAttrKey("TimeStamp"), std::to_string(changes), 0);
    EXPECT_FALSE(observable->IsUpToDate());
}

TEST_F(DesignTable, ShowsARenamedParameterUnderItsNewName) {
    Place();
    bolts.Parameter("Length")->SetParmName("Shank");
    EXPECT_THAT(Updated(), ElementsAre("Size|Shank|Pitch", "M6|20|1", "M8|30|1.25"));
    EXPECT_THAT(Table().Widths(), ElementsAre(11, 12, 13));

    // A character moved from one name to the next, whatever it is, is a change.
    bolts.Parameter("Size")->SetParmName("Thread;");
    EXPECT_THAT(Updated(), ElementsAre("Thread;|Shank|Pitch", "M6|20|1", "M8|30|1.25"));
    // Joined by semicolons, both the old pair "Thread;" and "Shank" and the new pair "Thread" and
    // ";Shank" read Thread;;Shank. The comparison must keep the names apart to notice this change.
    bolts.Parameter("Size")->SetParmName("Thread");
    bolts.Parameter("Length")->SetParmName(";Shank");
    EXPECT_THAT(Updated(), ElementsAre("Thread|;Shank|Pitch", "M6|20|1", "M8|30|1.25"));
}

TEST_F(DesignTable, NeverPassesForUpToDateWhenTheHostFailsABuildAndTheNextOneMendsIt) {
    const Rows edited = {"Pitch|Head|Size|Note", "1|10|M6|fine", "1.25|13|M8|coarse", "1.5|16|M10|"};
    for (const bool raise : {false, true}) {
        // Each round fails one call later than the one before, on a new story, and the loop ends
        // with the first round in which the build makes fewer calls than that. The last round
        // therefore runs without a fault.
        for (int failing = 1;; ++failing) {
            SCOPED_TRACE(testing::Message() << (raise ? "raising at call " : "refusing call ") << failing);
            Bolts story;
            story.Place();
            story.Table().InsertColumn(2, {"Note", "fine", "coarse"});
            Delete(story.bolts.Parameter("Length"));
            story.bolts.RemoveColumn("Length");
            story.bolts.MoveColumn("Pitch", 1);
            story.bolts.InsertColumn(2, "Head", {"10", "13"});
            // The texts follow the new order of columns: Pitch, Head, Size.
            story.bolts.AddLine({"1.5", "16", "M10"});

            const TevIBuild_var build = story.placed;
            // Stays E_FAIL when the build raises, because the assignment below is then skipped,
            // and the check on the drawing runs for that case too.
            HRESULT result = E_FAIL;
            int calls = 0;
            std::string operation;
            try {
                // Counts the calls of all operations and fails exactly one by its number, keeping
                // its name for the trace.
                const scene::ScopedFaults faults([&](std::string_view called) {
                    if (++calls != failing) return false;
                    operation = called;
                    return raise ? throw TevError("The host is busy") : true;
                });
                result = build->Build();
            } catch (const TevError&) {
                EXPECT_GE(calls, failing);
            }
            TakeFailedChecks();
            SCOPED_TRACE(operation);

            // A build may get over a refused call and succeed, so only a failed one must leave the
            // drawing out of date. The rows after the next update have to be right in either case.
            if (FAILED(result)) {
                EXPECT_FALSE(story.drawing.IsUpToDate());
            }
            EXPECT_TRUE(story.drawing.Update());
            EXPECT_EQ(story.Table().Rows(), edited);
            // A refused read of a link looks like a parameter without one, which is known by its title alone.
            if (raise) {
                EXPECT_THAT(story.Table().Widths(), ElementsAre(13, kDefaultWidth, 11, kDefaultWidth));
            }
            if (calls < failing) break;
        }
    }
}

TEST_F(DesignTable, KeepsTheDraftersColumnWhenTheHostFailsInTheMiddleOfABuild) {
    // These calls come while the columns are being rearranged. Unlike in the test of every single
    // call, the build is required to fail here.
    for (const char* failing : {"MoveColumns", "AddColumn"}) {
        for (const bool raise : {true, false}) {
            SCOPED_TRACE(testing::Message() << failing << (raise ? " raises" : " refuses"));
            Bolts story;
            story.Place();
            story.Table().InsertColumn(0, {"Note", "fine", "coarse"});
            story.bolts.RemoveColumn("Length");
            story.bolts.MoveColumn("Pitch", 1);
            story.bolts.InsertColumn(2, "Head", {"10", "13"});
            {
                const scene::ScopedFaults faults(FailingOnce(failing, raise));
                HRESULT result = S_OK;
                try {
                    // A raised error is turned into E_FAIL, so one check serves both ways of
                    // failing.
                    result = TevIBuild_var(story.placed)->Build();
                } catch (const TevError&) {
                    result = E_FAIL;
                }
                EXPECT_TRUE(FAILED(result));
            }
            TakeFailedChecks();

            EXPECT_EQ(story.Updated(), (Rows{"Pitch|Head|Size|Note", "1|10|M6|fine", "1.25|13|M8|coarse"}));
            EXPECT_THAT(story.Table().Widths(), ElementsAre(13, kDefaultWidth, 11, kDefaultWidth));
        }
    }
}

TEST_F(DesignTable, TheDraftersColumnTitledLikeAParameterKeepsItsTextsWhateverCallOfABuildTheHostFails) {
    struct Case {
        int position;  ///< Of the drafter's column; 0 appends.
        const char* title;
        bool headAdded;
        Rows rows;
    };
    // In the first case the drafter's column precedes the parameter of the same title. In the
    // second, the parameter Head is added only after the drafter has a Head, so the new column
    // must be inserted and the old one left alone.
    const Case cases[] = {
        {1, "Size", false, {"Size|Length|Pitch|Size", "M6|20|1|hex", "M8|30|1.25|socket", "M10|40|1.5|"}},
        {0,
         "Head",
         true,
         {"Size|Length|Pitch|Head|Head", "M6|20|1|10|hex", "M8|30|1.25|13|socket", "M10|40|1.5|16|"}},
    };
    for (const Case& expected : cases) {
        for (const bool raise : {false, true}) {
            for (int failing = 1;; ++failing) {
                SCOPED_TRACE(testing::Message()
                             << expected.title << (raise ? " raising at call " : " refusing call ") << failing);
                Bolts story;
                story.Place();
                story.Table().InsertColumn(expected.position, {expected.title, "hex", "socket"});
                if (expected.headAdded) story.bolts.InsertColumn(4, "Head", {"10", "13"});
                // A line needs one text for each column, so the fourth is there only when Head was
                // added.
                story.bolts.AddLine(expected.headAdded ? scene::DesignTable::Texts{"M10", "40", "1.5", "16"}
                                                       : scene::DesignTable::Texts{"M10", "40", "1.5"});
                HRESULT result = E_FAIL;
                int calls = 0;
                try {
                    const scene::ScopedFaults faults([&](std::string_view) {
                        if (++calls != failing) return false;
                        return raise ? throw TevError("The host is busy") : true;
                    });
                    result = TevIBuild_var(story.placed)->Build();
                } catch (const TevError&) {
                }
                TakeFailedChecks();

                // Checked before the update, which would bring the drawing up to date and hide a
                // build that failed but stored its stamp.
                if (FAILED(result)) {
                    EXPECT_FALSE(story.drawing.IsUpToDate());
                }
                EXPECT_TRUE(story.drawing.Update());
                EXPECT_EQ(story.Table().Rows(), expected.rows);
                if (calls < failing) break;
            }
        }
    }
}

TEST_F(DesignTable, LeavesTheViewsListWithItsDrawingTable) {
    TevListValTevBaseUnknown_var none;
    // A view that has never had a design table answers E_FAIL, while one whose last table is gone
    // answers S_OK with an empty list, as the end of this test shows.
    EXPECT_EQ(factory->GetDesignTables(none), E_FAIL);
    Place();
    const TevIDftDesignTable_var first = placed;
    ASSERT_EQ(Create(), S_OK);
    EXPECT_THAT(Listed(), ElementsAre(first, placed));

    const TevISpecEvents_var publisher = Table().AppExtension();
    // A copy, so it has the same letters as the publisher's notification name but another address.
    // An event that merely spells the name alike must not take the table off the list.
    const std::string sameSpelling = publisher->GetNotificationName();
    TevIDrwSubscriber_var(first)->OnEvent(sameSpelling.c_str(), publisher.get(), nullptr, nullptr, 0);
    EXPECT_THAT(Listed(), ElementsAre(first, placed));

    Table().Delete();
    EXPECT_THAT(Listed(), ElementsAre(placed));
    // No longer listed, so there is nothing to remove and the answer is S_FALSE. A null table is
    // refused instead, and neither changes the list.
    EXPECT_EQ(factory->RemoveDesignTable(first), S_FALSE);
    EXPECT_TRUE(Refused(factory->RemoveDesignTable(nullptr), E_UNEXPECTED));
    EXPECT_TRUE(Refused(factory->AddDesignTable(nullptr), E_INVALIDARG));
    EXPECT_THAT(Listed(), ElementsAre(placed));

    // Table() now means the second table, which must still follow its lines after the first has
    // gone.
    bolts.RemoveLine(2);
    EXPECT_THAT(Updated(), ElementsAre("Size|Length|Pitch", "M8|30|1.25"));

    drawing.Reopen();
    bolts.AddLine({"M10", "40", "1.5"});
    // The update asks whether the reopened drawing is up to date, so the deletion below is noticed
    // at once.
    EXPECT_THAT(Updated(), ElementsAre("Size|Length|Pitch", "M8|30|1.25", "M10|40|1.5"));
    Table().Delete();
    EXPECT_EQ(factory->GetDesignTables(none), S_OK);
    EXPECT_EQ(none.Size(), 0);
}

TEST_F(DesignTable, LeavesTheListOfAReopenedDrawingOnceTheHostHasAskedWhetherItIsUpToDate) {
    Place();
    drawing.Reopen();
    // This question is needed after reopening: from then on the deletion of the table takes the
    // feature off the list straight away.
    ASSERT_TRUE(drawing.IsUpToDate());

    Table().Delete();
    EXPECT_EQ(Listed().Size(), 0);
}

TEST_F(DesignTable, LeavesTheListOfAReopenedDrawingWhoseTableWasDeletedBeforeTheHostAsked) {
    enum class Edit { DeleteFirstTable, DeleteSecondTable, TakeSecondTableOut };
    for (const Edit edit : {Edit::DeleteFirstTable, Edit::DeleteSecondTable, Edit::TakeSecondTableOut}) {
        SCOPED_TRACE(static_cast<int>(edit));
        Bolts story;
        story.Place();
        const TevBaseUnknown_var second = story.Bare("DesignTableAppExtn");
        // The feature now has two table extensions. The loss of either one is enough to take it
        // off the list, unless that one was removed from the navigation object beforehand.
        ASSERT_EQ(story.Navig()->AddAppExtn(second), S_OK);
        if (edit == Edit::TakeSecondTableOut) {
            ASSERT_EQ(story.Navig()->RemoveAppExtn(second.get()), S_OK);
        }
        story.drawing.Reopen();

        if (edit == Edit::DeleteFirstTable) story.Table().Delete();
        if (edit != Edit::DeleteFirstTable) Delete(second);
        // Nothing has reacted to the deletion yet, so the feature is still listed. The question on
        // the next line is what takes it out.
        EXPECT_THAT(story.Listed(), ElementsAre(story.placed));
        EXPECT_TRUE(story.drawing.IsUpToDate());
        EXPECT_EQ(story.Listed().Size(), edit == Edit::TakeSecondTableOut ? 1 : 0);
    }
}

TEST_F(DesignTable, LeavesTheListAfterTheNextReopenWhenTheHostRefusedToTakeItOut) {
    for (const bool reopenedBefore : {false, true}) {
        SCOPED_TRACE(reopenedBefore);
        Bolts story;
        story.Place();
        if (reopenedBefore) story.drawing.Reopen();
        {
            // Refuses RemoveAt for the whole block, both when the table is deleted and when the
            // host asks afterwards.
            const scene::ScopedFaults faults(scene::Refusing("RemoveAt"));
            story.Table().Delete();
            // Asked for its effect and not its answer: after a reopen this is a further moment at
            // which the feature would be taken out.
            story.drawing.IsUpToDate();
        }
        TakeFailedChecks();
        EXPECT_THAT(story.Listed(), ElementsAre(story.placed));

        story.drawing.Reopen();
        // The question after the second reopen finds the table gone and makes up for the removal
        // that was refused.
        EXPECT_TRUE(story.drawing.IsUpToDate());
        EXPECT_EQ(story.Listed().Size(), 0);
    }
}

TEST_F(DesignTable, UnsubscribingRemovesEveryCallback) {
    Place();
    const TevIDrwSubscriber_var subscriber = placed;
    EXPECT_EQ(subscriber->GetMetaObject(), TIETevIDrwSubscriberTevEDesignTableFeatSubscriber::MetaObject());
    const TevBaseUnknown_var first = Table().AppExtension();
    const TevBaseUnknown_var second = Bare("DesignTableAppExtn");
    const auto callbacks = [&] { return std::pair(scene::CallbackCount(first), scene::CallbackCount(second)); };

    EXPECT_TRUE(Refused(Navig()->AddAppExtn(nullptr), E_INVALIDARG));
    EXPECT_EQ(Navig()->AddAppExtn(second), S_OK);
    // An extension added while subscribed gets no callback yet. It takes a new round of
    // Unsubscribe and Subscribe to reach it, which gives one callback on each.
    EXPECT_THAT(callbacks(), Pair(1, 0));
    subscriber->Unsubscribe();
    subscriber->Subscribe();
    EXPECT_THAT(callbacks(), Pair(1, 1));

    EXPECT_EQ(Navig()->RemoveAppExtn(second.get()), S_OK);
    // Removing the same extension twice is allowed and changes nothing further; the list keeps the
    // one of the table.
    EXPECT_EQ(Navig()->RemoveAppExtn(second.get()), S_OK);
    EXPECT_EQ(Navig()->GetAppExtnList().Size(), 1);
    EXPECT_EQ(subscriber->Unsubscribe(), S_OK);
    EXPECT_FALSE(subscriber->IsSubscribed());
    // The second extension is no longer on the list, but its callback must be gone too, or it
    // would go on calling a feature that has unsubscribed.
    EXPECT_THAT(callbacks(), Pair(0, 0));

    Table().Delete();
    // Nobody listens any more, so the deletion of the table leaves the entry in the list.
    EXPECT_THAT(Listed(), ElementsAre(placed));
}

TEST_F(DesignTable, RecordsInsertedColumnsAndReportsAMissingWayToItsTables) {
    placed = Bare("DesignTableFeat");
    // Starts with an entry of its own to show that GetInsertedColumns appends: the first call adds
    // 3 and 1 in the order they were recorded, and the second, after the clearing, adds nothing
    // and leaves the 7 in place.
    TevRawCollint columns = {7};
    placed->AddInsertedColumn(3);
    placed->AddInsertedColumn(1);
    placed->GetInsertedColumns(columns);
    placed->ClearInsertedColumns();
    placed->GetInsertedColumns(columns);
    EXPECT_THAT(columns, ElementsAre(7, 3, 1));

    EXPECT_TRUE(Refused(placed->SetDesignTable(nullptr), E_INVALIDARG));
    // A bare feature has neither a knowledge table to build from nor a way to its drawing tables,
    // so building and subscribing are both refused.
    EXPECT_TRUE(Refused(TevIBuild_var(placed)->Build(), E_UNEXPECTED));
    EXPECT_TRUE(Refused(TevIDrwSubscriber_var(placed)->Subscribe(), E_UNEXPECTED));
}

}  // namespace
