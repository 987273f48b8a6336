// A program creates a bill of material, configures it and styles it.
#include "TevAnnBOMBuildArgs.h"
#include "TevIDftDesignTableFactory.h"
#include "TevIReports.h"
#include "scene/DesignTables.h"
#include "support/GenBomTest.h"

using namespace testing;
using Kind = scene::Drawing::Kind;

namespace {

// Drives the bill through its programming interface and judges most calls by the rows that the
// table then shows. The gearbox holds Housing, the assembly Drive with Shaft and Gear, and Bolt.
// Type 1 lists the parts, type 0 the top level with Drive as one line.
class GenBom : public GenBomTest {
protected:
    // Takes the getter as a member pointer, so one helper serves all the integer options. The -1
    // lies outside the ranges that the setters accept and so exposes a getter that writes nothing.
    int Get(HRESULT (TevIDftGenBOM::*getter)(int&)) const {
        int value = -1;
        EXPECT_EQ((bom.get()->*getter)(value), S_OK);
        return value;
    }

    /// The four parts, from the top down.
    static auto ShowsTheGearbox() {
        // Drive has no line of its own here: its Shaft and Gear take numbers 2 and 3, and Bolt
        // follows with 4.
        return ElementsAre(kTitles, "1|Housing|1", "2|Shaft|1", "3|Gear|2", "4|Bolt|4");
    }
};

TEST_F(GenBom, IsCreatedInTheMainViewOfTheCurrentSheet) {
    EXPECT_THAT(Rows(), ShowsTheGearbox());
    EXPECT_EQ(Table().Position(), (scene::PaperPoint{200, 100}));
    TevBaseUnknown_var root;
    EXPECT_EQ(bom->GetRootProduct(root), S_OK);
    EXPECT_EQ(root, gearbox.Reference());

    const scene::Drawing layout(Kind::Layout);
    // The top-level type makes the result differ from the drawing's: three lines with Drive in
    // place of its parts, which shows that the layout's own style was used.
    layout.AddStyle(Style("Default").With("Type", "TopLevel"));
    const scene::Sheet current = layout.AddSheet("Sheet 2");
    CreateBom(layout, gearbox);
    // Comparing the tables of the whole layout with those of the new sheet's main view shows that
    // nothing was placed on the first sheet.
    ASSERT_EQ(layout.Tables(), current.MainView().Tables());
    EXPECT_THAT(layout.Tables().at(0).Rows(), ElementsAre(kTitles, "1|Housing|1", "2|Drive|1", "3|Bolt|4"));
}

TEST_F(GenBom, IsNotCreatedOfAnythingButARootProductOrWithoutAView) {
    const TevIDftBOMCreationFactory_var factory = drawing.Object();
    const int features = drawing.FeatureCount();
    const double position[] = {0, 0};
    TevIDftGenBOM_var made;

    EXPECT_EQ(factory->CreateBOM(position, drive.Reference(), made), E_FAIL);
    // The wrong product is reported through the last error, not through a failed check, so the
    // error is taken before another call is made. The assertion guards the dereferences that
    // follow.
    const auto error = TevError::TakeLastError();
    ASSERT_TRUE(error);
    EXPECT_STREQ(error->what(), "Invalid Root Product");
    EXPECT_EQ(error->GetCatalog(), "TevEDftBOMCreationFactory");
    EXPECT_THAT(error->GetNLSParameters(), ElementsAre("Input Product is not Root Object"));
    EXPECT_THAT(TakeFailedChecks(), IsEmpty());

    EXPECT_TRUE(Refused(factory->CreateBOM(position, nullptr, made), E_INVALIDARG));
    // Compared before the next sheet is added, because a sheet and its views may bring features of
    // their own.
    EXPECT_EQ(drawing.FeatureCount(), features);

    // The added sheet becomes the current one, so deleting its main view leaves the factory no
    // view to place the table in.
    TevDibProtectedServices::DeleteSpecAndConnection(drawing.AddSheet("Bare").MainView().Object());
    EXPECT_TRUE(Refused(factory->CreateBOM(position, gearbox.Reference(), made), E_UNEXPECTED));
    EXPECT_FALSE(made);
}

TEST_F(GenBom, ShowsItsLabelsAndSymbols) {
    // Position 0 appends the column, so Material becomes the fourth and Note the fifth. Both are
    // empty for Shaft, which lets the two labels be told apart below.
    EXPECT_EQ(bom->AddReportedProperty("Material", "Material", 40, 0), S_OK);
    EXPECT_EQ(bom->AddReportedProperty("V_description", "Note", 40, 0), S_OK);

    EXPECT_EQ(bom->SetNumberingType(1), S_OK);
    EXPECT_EQ(Rows()[2], "B|Shaft|1|-|-");
    // Only the Note column follows this symbol. Material keeps its dash until its own label is
    // set. No Update is called in between, since each of these setters rebuilds the table itself.
    EXPECT_EQ(bom->SetNoValueSymbol("n/a"), S_OK);
    EXPECT_EQ(Rows()[2], "B|Shaft|1|-|n/a");
    EXPECT_EQ(bom->SetNoMaterialLabel("none"), S_OK);
    EXPECT_EQ(Rows()[2], "B|Shaft|1|none|n/a");

    TevUnicodeString symbol, label;
    EXPECT_EQ(bom->GetNoValueSymbol(symbol), S_OK);
    EXPECT_EQ(bom->GetNoMaterialLabel(label), S_OK);
    EXPECT_EQ(symbol + " " + label, "n/a none");
    EXPECT_EQ(Get(&TevIDftGenBOM::GetNumberingType), 1);
}

TEST_F(GenBom, RefusesANumberOutOfRangeAndChangesNothing) {
    const struct {
        HRESULT (TevIDftGenBOM::*set)(int);
        HRESULT (TevIDftGenBOM::*get)(int&);
        // Most options accept 0 and 1, so 2 is the first value too high. The mode for deleted
        // products accepts 0 to 3 and overrides this with 4.
        int tooHigh = 2;
    } options[] = {
        {&TevIDftGenBOM::SetNumberingType, &TevIDftGenBOM::GetNumberingType},
        {&TevIDftGenBOM::SetInversion, &TevIDftGenBOM::GetInversion},
        {&TevIDftGenBOM::SetDeletedProductsMode, &TevIDftGenBOM::GetDeletedProductsMode, 4},
        {&TevIDftGenBOM::SetBOMType, &TevIDftGenBOM::GetBOMType},
        {&TevIDftGenBOM::SetPhantomProductsVisibility, &TevIDftGenBOM::GetPhantomProductsVisibility},
        {&TevIDftGenBOM::SetFakePartsVisibility, &TevIDftGenBOM::GetFakePartsVisibility},
    };
    // This part is a probe: if a refused setter went on to update, Cover would appear as a fifth
    // line and the final check would fail.
    gearbox.Add(Part("Cover"));
    for (const auto& option : options) {
        const int before = Get(option.get);
        for (const int value : {-1, option.tooHigh})
            EXPECT_TRUE(Refused((bom.get()->*option.set)(value), E_INVALIDARG));
        EXPECT_EQ(Get(option.get), before);
    }
    EXPECT_THAT(Rows(), ShowsTheGearbox()) << "not even updated";
}

TEST_F(GenBom, AFailedBuildIsAFailureOfTheUpdateAndOfTheSettersThatEndWithIt) {
    // With the product unloaded no build can succeed. The arguments below are accepted ones, so
    // each failure comes from the rebuild at the end of the setter and not from the check of its
    // argument.
    gearbox.Unload();
    EXPECT_TRUE(Refused(bom->Update(), E_UNEXPECTED));
    EXPECT_TRUE(Refused(bom->SetNumberingType(1), E_UNEXPECTED));
    EXPECT_TRUE(Refused(bom->SetNoValueSymbol("?"), E_UNEXPECTED));
    EXPECT_TRUE(Refused(bom->SetNoMaterialLabel("?"), E_UNEXPECTED));
    EXPECT_TRUE(Refused(bom->SetInversion(1), E_UNEXPECTED));
    EXPECT_TRUE(Refused(bom->SetDeletedProductsMode(2), E_UNEXPECTED));
    EXPECT_TRUE(Refused(bom->SetType(1), E_UNEXPECTED));
    EXPECT_TRUE(Refused(bom->SetBOMType(0), E_UNEXPECTED));
    EXPECT_TRUE(Refused(bom->SetPhantomProductsVisibility(0), E_UNEXPECTED));
    EXPECT_TRUE(Refused(bom->SetFakePartsVisibility(1), E_UNEXPECTED));
    EXPECT_TRUE(Refused(bom->AddReportedProperty("Material", "Material", 40, 0), E_UNEXPECTED));
    EXPECT_TRUE(Refused(bom->RemoveReportedProperty(0), E_UNEXPECTED));
}

TEST_F(GenBom, InversionTurnsEveryTableOverSoThatLaterEditsHitTheRightRows) {
    SplitAt(3);
    EXPECT_EQ(bom->SetInversion(1), S_OK);
    EXPECT_EQ(Get(&TevIDftGenBOM::GetInversion), 1);

    gearbox.Remove("Bolt");
    gearbox.Add(Part("Cover"));
    // Setting the inversion that is already in force returns at once. Bolt and Cover were changed
    // just before, so an update would show as a fifth item or a changed line, and a second flip
    // would put the titles on top.
    EXPECT_EQ(bom->SetInversion(1), S_OK);
    EXPECT_THAT(Rows(2), ElementsAre("4|Bolt|4", "3|Gear|2", kTitles)) << "neither flipped nor updated";

    EXPECT_EQ(bom->SetDeletedProductsMode(2), S_OK);
    EXPECT_THAT(Rows(1), ElementsAre("2|Shaft|1", "1|Housing|1", kTitles));
    EXPECT_THAT(Rows(2), ElementsAre("5|Cover|1", "4|Bolt|4", "3|Gear|2", kTitles));
    // Upright, the second table would read titles, Gear, Bolt, Cover, with Bolt in row 3 of 4.
    // Upside down it is row 4 + 1 - 3 = 2, so the strike has to use the mirrored index.
    EXPECT_THAT(Table(2).StruckRows(), ElementsAre(2));
}

TEST_F(GenBom, AnInversionThatOneTableCannotFollowIsTakenBack) {
    SplitAt(3);
    {
        int flips = 0;
        // The short circuit counts only Invert calls, and just the second is refused. One table
        // has turned by then, and the call that turns it back must be allowed to pass, so refusing
        // every Invert would defeat the test.
        const scene::ScopedFaults faults([&](std::string_view call) { return call == "Invert" && ++flips == 2; });
        EXPECT_TRUE(Refused(bom->SetInversion(1), E_UNEXPECTED));
    }
    EXPECT_EQ(Get(&TevIDftGenBOM::GetInversion), 0);
    EXPECT_THAT(Rows(1), ElementsAre(kTitles, "1|Housing|1", "2|Shaft|1"));
    EXPECT_THAT(Rows(2), ElementsAre(kTitles, "3|Gear|2", "4|Bolt|4"));
}

TEST_F(GenBom, WithoutTablesItStoresItsOptionsButHasNoPosition) {
    // An option belongs to the bill and can be stored without a table, but a position exists only
    // on a table, so both position calls fail.
    DetachTables();
    EXPECT_EQ(bom->SetInversion(1), S_OK);
    EXPECT_EQ(Get(&TevIDftGenBOM::GetInversion), 1);
    EXPECT_EQ(bom->SetDeletedProductsMode(2), S_OK);
    EXPECT_EQ(Get(&TevIDftGenBOM::GetDeletedProductsMode), 2);

    double position[] = {1, 2};
    EXPECT_TRUE(Refused(bom->SetTablePosition(position), E_UNEXPECTED));
    EXPECT_TRUE(Refused(bom->GetTablePosition(position), E_UNEXPECTED));
}

TEST_F(GenBom, TheLineOfARemovedPartFollowsTheMode) {
    drive.Remove("Shaft");
    EXPECT_EQ(bom->SetDeletedProductsMode(2), S_OK);
    EXPECT_THAT(Rows(), ShowsTheGearbox());
    // Struck rows are counted from the top with the titles included: titles 1, Housing 2, Shaft 3.
    EXPECT_THAT(Table().StruckRows(), ElementsAre(3));

    // Mode 1 works for one build only: the setter succeeds, yet the mode reads 0 afterwards. Modes
    // 2 and 3 stay as they were set.
    EXPECT_EQ(bom->SetDeletedProductsMode(1), S_OK);
    EXPECT_EQ(Get(&TevIDftGenBOM::GetDeletedProductsMode), 0);
    EXPECT_THAT(Rows()[2], AllOf(StartsWith("2|"), Not(HasSubstr("Shaft"))));

    EXPECT_EQ(bom->SetType(1), S_OK);
    EXPECT_THAT(Table().StruckRows(), IsEmpty());
    // Starts at 1, the value just passed to SetType, so the 0 below must have been written by the
    // getter.
    unsigned char type = 1;
    EXPECT_EQ(bom->GetType(type), S_OK);
    EXPECT_EQ(type, 0) << "the build has used it up";

    EXPECT_EQ(bom->SetDeletedProductsMode(3), S_OK);
    EXPECT_EQ(Get(&TevIDftGenBOM::GetDeletedProductsMode), 3);
    // Mode 3 hides the line but keeps its number reserved, so the items run 1, 3, 4. A change of
    // type is what closes such a gap.
    EXPECT_THAT(Rows(), ElementsAre(kTitles, "1|Housing|1", "3|Gear|2", "4|Bolt|4"));
}

TEST_F(GenBom, AChangeOfTypeNumbersTheItemsAfresh) {
    bom->SetInversion(1);
    EXPECT_EQ(bom->SetBOMType(0), S_OK);
    EXPECT_EQ(Get(&TevIDftGenBOM::GetBOMType), 0);
    // Numbers follow the order of the product, not the place on the sheet: Housing gets 1 although
    // it stands at the bottom, next to the titles.
    EXPECT_THAT(Rows(), ElementsAre("3|Bolt|4", "2|Drive|1", "1|Housing|1", kTitles));

    bom->SetInversion(0);
    EXPECT_EQ(bom->SetBOMType(1), S_OK);
    EXPECT_EQ(Get(&TevIDftGenBOM::GetBOMType), 1);
    EXPECT_THAT(Rows(), ShowsTheGearbox());

    // The refusal holds to the end of the test. The change of type fails under it, and the rows
    // must still be those of type 1, not a mixture of both types.
    const scene::ScopedFaults faults(scene::Refusing("SetProperty"));
    EXPECT_TRUE(Refused(bom->SetBOMType(0), E_UNEXPECTED));
    EXPECT_THAT(Rows(), ShowsTheGearbox());
}

TEST_F(GenBom, TheTypeThatItHasAlreadyKeepsTheDraftersLines) {
    // As the host's commands do them: each edit, then its renumbering.
    constexpr int kAfterInsertion = 1, kAfterMove = 3;
    const TevIReport_var report = Bom(bom).Report();
    ASSERT_EQ(report->AddBlankLine(2), S_OK);
    ASSERT_EQ(report->UpdateItemNumbers(2, kAfterInsertion, 0), S_OK);
    // The blank line took number 2, so the items were Housing 1, blank 2, Shaft 3, Gear 4, Bolt 5.
    // Moving item 5 to place 1 pushes the others down by one, which gives the five rows below.
    ASSERT_EQ(report->MoveAtPosition(5, 1), S_OK);
    ASSERT_EQ(report->UpdateItemNumbers(1, kAfterMove, 5), S_OK);
    const std::vector<std::string> rows = {kTitles, "1|Bolt|4", "2|Housing|1", "3|-|-", "4|Shaft|1", "5|Gear|2"};
    ASSERT_EQ(Rows(), rows);

    // Asking for the type in force must not number afresh, because that would lose the blank line
    // and the moved Bolt.
    EXPECT_EQ(bom->SetBOMType(1), S_OK);
    EXPECT_EQ(Rows(), rows);
    EXPECT_TRUE(IsUpToDate(Bom(bom)));
}

TEST_F(GenBom, AChangeOfTypeClosesTheGapsInTheNumbersOfASplitTable) {
    SplitAt(3);
    gearbox.Remove("Housing");
    gearbox.Add(Part("Cover"));
    // Hides the line of Housing, so its number is left as a gap when the type changes. The new
    // numbers then run 1 to 3 across both tables without restarting at the second.
    bom->SetDeletedProductsMode(3);
    EXPECT_EQ(bom->SetBOMType(0), S_OK);
    EXPECT_THAT(ItemRows(Bom(bom)), ElementsAre("1|Drive|1", "2|Bolt|4", "3|Cover|1"));
}

TEST_F(GenBom, ASetterThatRebuildsBuildsOnce) {
    diagnostics.activeTrace = "DRW_Report";
    // Counts how often one step of the build was traced, then clears the text so that the next
    // count starts from nothing. Each search resumes one character past the last match.
    const auto builds = [this] {
        constexpr std::string_view kStep = "TevEReportBuild::SynchronizeInstTrackers";
        int count = 0;
        for (auto at = diagnostics.traces.find(kStep); at != std::string::npos;
             at = diagnostics.traces.find(kStep, at + 1))
            ++count;
        diagnostics.traces.clear();
        return count;
    };
    EXPECT_EQ(bom->Update(), S_OK);
    // The step may be traced more than once in a build, so one plain update supplies the measure.
    // It must be above zero, or a setter that built nothing would pass as well.
    const int perUpdate = builds();
    ASSERT_GT(perUpdate, 0);

    // The bill starts with type 1, so SetBOMType(0) is a real change here. The type it already has
    // would keep the lines and prove nothing about a rebuild.
    const std::function<HRESULT()> setters[] = {
        [this] { return bom->SetDeletedProductsMode(2); },
        [this] { return bom->SetType(1); },
        [this] { return bom->SetBOMType(0); },
        [this] { return bom->SetPhantomProductsVisibility(0); },
        [this] { return bom->SetFakePartsVisibility(1); },
    };
    for (const auto& set : setters) {
        EXPECT_EQ(set(), S_OK);
        // The loop variable refers into the array, so the pointer difference is the index of the
        // failing setter.
        EXPECT_EQ(builds(), perUpdate) << "setter " << &set - setters;
    }
    EXPECT_THAT(Rows(), ElementsAre(kTitles, "1|Housing|1", "2|Drive|1", "3|Bolt|4"));
}

TEST_F(GenBom, PhantomProductsAndFakePartsComeAndGo) {
    drive.SetPhantom();
    gearbox.Add(FakePart("Grease"));
    bom->SetBOMType(0);
    EXPECT_THAT(Rows(), ElementsAre(kTitles, "1|Housing|1", "2|Drive|1", "3|Bolt|4"));

    EXPECT_EQ(bom->SetFakePartsVisibility(1), S_OK);
    EXPECT_EQ(Rows().back(), "4|Grease|1");
    EXPECT_EQ(bom->SetPhantomProductsVisibility(0), S_OK);
    // Hiding the phantom replaces its line by its parts. They are new items and take the next free
    // numbers after Grease's 4, while the 2 of Drive is not given out again.
    EXPECT_THAT(Rows(), AllOf(Not(Contains("2|Drive|1")), IsSupersetOf({"5|Shaft|1", "6|Gear|2"})));
    EXPECT_EQ(Get(&TevIDftGenBOM::GetFakePartsVisibility), 1);
    EXPECT_EQ(Get(&TevIDftGenBOM::GetPhantomProductsVisibility), 0);
}

TEST_F(GenBom, ThePositionIsThatOfTheLastTable) {
    SplitAt(3);
    // Moving the bill moves only the last table. The first must stay at (200, 100), where it was
    // created.
    const double wanted[] = {12, 34};
    EXPECT_EQ(bom->SetTablePosition(wanted), S_OK);
    EXPECT_EQ(Table(1).Position(), (scene::PaperPoint{200, 100}));
    EXPECT_EQ(Table(2).Position(), (scene::PaperPoint{12, 34}));

    double position[2] = {};
    EXPECT_EQ(bom->GetTablePosition(position), S_OK);
    EXPECT_THAT(position, ElementsAre(12, 34));
}

TEST_F(GenBom, ColumnsAreAddedAndRemovedByPosition) {
    EXPECT_EQ(bom->AddReportedProperty("PLM_ExternalID", "Number", 50, 1), S_OK);
    EXPECT_EQ(bom->AddReportedProperty("Material", "Material", 60, 0), S_OK);
    // Positions count from 1. Number went in first and Material, with position 0, last, which made
    // Number, Item, Name, Qty, Material. Removing the third takes out Name.
    EXPECT_EQ(bom->RemoveReportedProperty(3), S_OK);

    // Four columns are left, so 5 is out of range even for adding: a column is appended with 0,
    // not with one more than the count.
    for (const int position : {-1, 5}) {
        EXPECT_TRUE(Refused(bom->AddReportedProperty("V_Name", "Name", 30, position), E_UNEXPECTED));
        EXPECT_TRUE(Refused(bom->RemoveReportedProperty(position), E_UNEXPECTED));
    }
    EXPECT_TRUE(Refused(bom->AddReportedProperty("V_Name", "Name", 0, 0), E_UNEXPECTED));
    EXPECT_EQ(Rows()[0], "Number|Item|Qty|Material");
    EXPECT_EQ(Rows()[4], "prd-Bolt|4|4|-");
    EXPECT_THAT(Table().Widths(), ElementsAre(50, 30, 30, 60));

    while (Table().ColumnCount() > 1) ASSERT_EQ(bom->RemoveReportedProperty(0), S_OK);
    EXPECT_TRUE(Refused(bom->RemoveReportedProperty(0), E_UNEXPECTED));
    TevListValTevUnicodeString ids, titles;
    EXPECT_EQ(bom->GetReportedProperties(ids, titles), S_OK);
    EXPECT_THAT(ids, ElementsAre("PLM_ExternalID"));
    EXPECT_THAT(titles, ElementsAre("Number"));
}

TEST_F(GenBom, AColumnThatCannotBeAddedLeavesTheColumnsAndTheUpdatesAsTheyWere) {
    // Parameter names leave out the back quote, so no title could be found by this id.
    EXPECT_TRUE(Refused(bom->AddReportedProperty("V`Name", "Name", 30, 0), E_UNEXPECTED));
    // Gives the next update real work. A column left half added or updates left switched off would
    // show in the rows below.
    gearbox.Add(Part("Cover"));
    EXPECT_EQ(bom->Update(), S_OK);
    EXPECT_THAT(Rows(), ElementsAre(kTitles, "1|Housing|1", "2|Shaft|1", "3|Gear|2", "4|Bolt|4", "5|Cover|1"));
}

TEST_F(GenBom, RefusesAWidthOrAPlaceThatCannotBeDrawn) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // A zero width is turned down elsewhere with E_UNEXPECTED, but these need a check of their
    // own: NaN makes every ordered comparison false, and positive infinity passes any lower limit.
    for (const double width : {kInfinity, -kInfinity, std::nan("")}) {
        EXPECT_TRUE(Refused(bom->AddReportedProperty("Material", "Material", width, 0), E_INVALIDARG)) << width;
    }

    const TevIDftBOMCreationFactory_var drawingFactory = drawing.Object();
    const TevIReportFactory_var viewFactory = drawing.MainView().Object();
    const TevIDftDesignTableFactory_var designTables = drawing.MainView().Object();
    const scene::DesignTable bolts({{"Size", "Length"}, {"M6", "20"}});
    const int features = drawing.FeatureCount();
    // The bad value stands once in the second coordinate and twice in the first, so a check of
    // only one of them fails. Each place is tried on all five calls that take a position.
    const double places[][2] = {{std::nan(""), 0}, {0, kInfinity}, {-kInfinity, 5}};
    for (const auto& place : places) {
        TevIDftGenBOM_var made;
        TevIReportTable_var table;
        TevIDftBOM_var viewsBom;
        TevIDftDesignTable_var placed;
        EXPECT_TRUE(Refused(bom->SetTablePosition(place), E_INVALIDARG));
        EXPECT_TRUE(Refused(drawingFactory->CreateBOM(place, gearbox.Reference(), made), E_INVALIDARG));
        EXPECT_TRUE(Refused(viewFactory->CreateBOM(place, gearbox.Reference().get(), table, viewsBom, "", 0, 0),
                            E_INVALIDARG));
        EXPECT_TRUE(Refused(viewFactory->CreateReportTable(place, TevIReport_var(bom), table), E_INVALIDARG));
        EXPECT_TRUE(Refused(designTables->CreateDesignTable(bolts.Object(), place, placed), E_INVALIDARG));
        EXPECT_FALSE(table || placed);
    }
    // The count, the list of tables and the old position together show that no refused call left a
    // half-made feature behind or moved the existing table.
    EXPECT_EQ(drawing.FeatureCount(), features);
    EXPECT_THAT(drawing.Tables(), ElementsAre(Table()));
    EXPECT_EQ(Table().Position(), (scene::PaperPoint{200, 100}));
    EXPECT_THAT(Rows(), ShowsTheGearbox());
}

TEST_F(GenBom, WhicheverHostCallFailsTheTableIsRightWayUpAndNeverStaleUnnoticed) {
    const std::function<void()> requests[] = {
        [this] { bom->SetInversion(1); },
        [this] { bom->SetDeletedProductsMode(2); },
        [this] { TevIReports_var(drawing.Object())->UpdateReports({bom}); },
    };
    for (const auto& request : requests) {
        // Pass n lets the n-th host call fail. The loop ends after a pass that made fewer calls
        // than n, so that its fault was never reached. With 7 calls, pass 8 counts 7, failing
        // becomes 9, and 7 >= 8 is false.
        for (int failing = 1, calls = 0; calls >= failing - 1; ++failing) {
            SCOPED_TRACE(Message() << "request " << &request - requests << ", call " << failing);
            // Each pass starts from a new drawing, because the last failure may have left the old
            // one half changed. The requests read bom when they run and so act on the new bill.
            drawing = scene::Drawing();
            const scene::Product pump = Assembly("Pump", {{Part("Body")}});
            bom = InsertBom(pump, {"V_Name"}).Object();
            pump.Add(Part("Seal"));
            calls = 0;
            try {
                // The fault lives inside the try block, so it is gone before the checks below make
                // host calls of their own.
                const scene::ScopedFaults faults([&](std::string_view) { return ++calls == failing; });
                request();
            } catch (const TevError&) {
                // The null-handle error is one of the ways to fail.
            }
            SCOPED_TRACE(PrintToString(TakeFailedChecks()));
            // The stored inversion and the drawn table must agree: the title row stands last if
            // the option is set and first if it is not.
            ASSERT_EQ(Get(&TevIDftGenBOM::GetInversion) ? Rows().back() : Rows().front(), "V_Name");
            ASSERT_THAT(Rows(), Contains("Body").Times(Le(1)));
            // Three rows are the titles, Body and Seal, which is the complete result. A table with
            // any other count is tolerated only if the bill admits that it is out of date.
            ASSERT_TRUE(Rows().size() == 3 || !IsUpToDate(Bom(bom)));
        }
    }
}

// Applies named styles through the toolbox component. It inherits the gearbox and its bill, so a
// style's effect is read from the same rows as that of the setters.
class Toolbox : public GenBom {
protected:
    TevIDftGenBOMToolBox_var toolbox = TevInstantiateComponent("TevDftGenerativeBOMToolBoxImpl");
};

TEST_F(Toolbox, AppendsTheStylesForDisplay) {
    drawing.AddStyle(Style("Workshop"));
    // The entry put in beforehand must survive, because the call appends to the caller's list
    // instead of replacing it.
    TevListValTevUnicodeString names = {"(none)"};
    EXPECT_EQ(toolbox->GetBOMStyles(drawing.Object(), names), S_OK);
    EXPECT_THAT(names, ElementsAre("(none)", "Default Bill of Material", "Workshop"));

    EXPECT_TRUE(Refused(toolbox->GetBOMStyles(nullptr, names), E_INVALIDARG));
    const scene::ScopedFaults faults(scene::Refusing("GetStandard"));
    EXPECT_TRUE(Refused(toolbox->GetBOMStyles(drawing.Object(), names), E_UNEXPECTED));
}

TEST_F(Toolbox, AStyleThatInvertsAndChangesColumnsAndLinesFillsTheRightRowsOfEveryTable) {
    SplitAt(3);
    gearbox.Add(FakePart("Grease"));
    scene::BomStyle style = {"Upwards", {{"PLM_ExternalID", "Number"}, {"ItemNumber", "Item"}, {"V_Name", "Name"}}};
    drawing.AddStyle(style.With("BOMInversion", "Yes").With("FakeParts", "Yes").With("TableStyle", "Tall"));
    drawing.AddStyle(scene::TableStyle{.name = "Tall"});

    // The second pass must give the same rows. A style that flipped the tables each time, instead
    // of setting a direction, would turn them upright again.
    for (int application = 1; application <= 2; ++application) {
        EXPECT_EQ(toolbox->SetBOMStyle(bom, "Upwards"), S_OK);
        EXPECT_THAT(Rows(1), ElementsAre("prd-Shaft|2|Shaft", "prd-Housing|1|Housing", "Number|Item|Name"));
        EXPECT_THAT(Rows(2),
                    ElementsAre(EndsWith("|5|Grease"), "prd-Bolt|4|Bolt", "prd-Gear|3|Gear", "Number|Item|Name"));
    }
    // Inversion and columns reach every table of the split bill, but the table style goes to the
    // last one only.
    EXPECT_NE(Table(1).Style().name, "Tall");
    EXPECT_EQ(Table(2).Style().name, "Tall");
}

TEST_F(Toolbox, AnUnknownStyleOnlyUpdates) {
    gearbox.Add(Part("Cover"));
    EXPECT_TRUE(Refused(toolbox->SetBOMStyle(bom, "Nonesuch"), S_OK));
    // An unknown name is no failure to the caller: the bill keeps its look and is still brought up
    // to date, so Cover gets number 5.
    EXPECT_EQ(Rows().back(), "5|Cover|1");
}

TEST_F(Toolbox, AStyleThatCannotBeAppliedIsAFailure) {
    drawing.AddStyle(Style("Upwards").With("BOMInversion", "Yes"));
    drawing.AddStyle(Style("Incomplete").Without("Type"));
    // Only Upwards needs this fault. Incomplete fails by itself, since it lacks the required Type
    // key, and both must leave the rows and the inversion untouched.
    const scene::ScopedFaults faults(scene::Refusing("Invert"));
    for (const char* name : {"Upwards", "Incomplete"}) {
        EXPECT_TRUE(Refused(toolbox->SetBOMStyle(bom, name), E_UNEXPECTED)) << name;
        EXPECT_EQ(Get(&TevIDftGenBOM::GetInversion), 0);
        EXPECT_THAT(Rows(), ShowsTheGearbox());
    }
}

TEST_F(Toolbox, StylesOnlyABillOfMaterialOfADrawingOrALayout) {
    EXPECT_TRUE(Refused(toolbox->SetBOMStyle(nullptr, "Default"), E_INVALIDARG));

    const scene::Drawing model(Kind::AnnotationView);
    model.AddStyle(Style("Default"));
    // With letters applied, Housing would read A instead of 1, so the plain numbers at the end
    // show that the refused style had no effect.
    model.AddStyle(Style("Letters").With("ItemNumberLabelType", "Letter"));
    const double position[] = {0, 0};
    TevIReportTable_var table;
    TevIDftBOM_var inModel;
    TevIReportFactory_var(model.Object())->CreateBOM(position, gearbox.Reference().get(), table, inModel, "", 1, 0);
    EXPECT_TRUE(Refused(toolbox->SetBOMStyle(inModel, "Letters"), E_UNEXPECTED));
    EXPECT_THAT(model.Tables().at(0).Rows(), ShowsTheGearbox());
}

using BuildArgs = LibraryTest;

TEST_F(BuildArgs, StartWithTheDefaultsAndKeepAnythingButAnEmptyList) {
    TevAnnBOMBuildArgs args;
    const auto fields = [&args] {
        // Filled beforehand to show that the getter replaces what the caller's list held, even
        // when there are no properties to return.
        TevListValTevUnicodeString ids = {"stale"};
        args.GetListOfProperties(ids);
        return std::tuple(ids, args.GetNoValueLabel(), args.GetNoMaterialLabel(), args.GetType(),
                          args.IsSinglePartBOM());
    };
    EXPECT_THAT(fields(), FieldsAre(ElementsAre(), "-", "-", 1, 0));

    EXPECT_EQ(args.SetListOfProperties({"V_Name"}), S_OK);
    EXPECT_TRUE(Refused(args.SetListOfProperties({}), E_UNEXPECTED));
    args.SetNoValueLabel("");
    args.SetNoMaterialLabel("none");
    args.SetType(0);
    // The value is stored as given and read back as 7, not reduced to 0 or 1.
    args.SetSinglePartBOM(7);
    EXPECT_THAT(fields(), FieldsAre(ElementsAre("V_Name"), "", "none", 0, 7));
}

}  // namespace
