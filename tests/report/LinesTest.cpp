// The lines of a report: editing them, and finding the one that a balloon shows.
#include "TevDftReportServices.h"
#include "TevIReports.h"
#include "drafting/TevGenBOM.h"
#include "report/Gearbox.h"
#include "scene/DesignTables.h"
#include "support/SplitTable.h"

using namespace testing;

namespace {

// Edits the lines of a report or changes the product behind it, then builds, and compares the rows
// of the table and the texts of balloons with literal expectations. An edit takes two calls: the
// edit itself, then UpdateItemNumbers with one of the constants below to say what was done. The
// later tests place balloons by hand through AddBalloon, which links the parameters that
// ParametersOf gets from the report for an instance, or through AddBalloonShowingNumberOf, which
// takes the number from a given line. They then change the product, build or update the drawing,
// and read the texts again. Products are shared within a test, so a change made for one bill of
// material reaches the others at their next build.
constexpr int kAfterInsertion = 1;
constexpr int kAfterRemoval = 2;
constexpr int kAfterMove = 3;

using Lines = GearboxTest;

TEST_F(BillOfMaterial, TheUsersEditsOfTheLinesSurviveBuilds) {
    const Bom bom = InsertGearbox({{"DeletedProducts", "Remove"}});
    const TevIReport_var report = bom.Report();

    EXPECT_EQ(report->AddBlankLine(2), S_OK);
    // The first argument is the position of the edited line. The blank line takes number 2, so the
    // bolts go from 2 to 3 and the cover from 3 to 4.
    EXPECT_EQ(report->UpdateItemNumbers(2, kAfterInsertion, 0), S_OK);
    EXPECT_THAT(ItemRows(bom), ElementsAre("1|Housing|1", "2|-|-", "3|Bolt M6|4", "4|Cover|1"));

    EXPECT_EQ(report->MoveAtPosition(4, 1), S_OK);
    // After a move, the first argument is the new position and the third the old one. The cover
    // goes from 4 to 1, and the three lines it passed each go up by one: housing 1 to 2, blank 2
    // to 3, bolts 3 to 4.
    EXPECT_EQ(report->UpdateItemNumbers(1, kAfterMove, 4), S_OK);
    Update(bom);
    EXPECT_THAT(ItemRows(bom), ElementsAre("1|Cover|1", "2|Housing|1", "3|-|-", "4|Bolt M6|4"));

    // Position 2 is the housing by now, because the move above pushed it down from 1.
    EXPECT_EQ(report->RemoveLine(2, 1), S_OK);
    EXPECT_EQ(report->UpdateItemNumbers(2, kAfterRemoval, 0), S_OK);
    EXPECT_THAT(ItemRows(bom), ElementsAre("1|Cover|1", "2|-|-", "3|Bolt M6|4"));

    // The housing is still in the product, so it comes back.
    Update(bom);
    // The returning housing goes to the end as 4 and does not get its former number 2 back, so the
    // lines that the user arranged keep their places.
    EXPECT_THAT(ItemRows(bom), ElementsAre("1|Cover|1", "2|-|-", "3|Bolt M6|4", "4|Housing|1"));
}

TEST_F(Lines, ABadPositionChangesNothing) {
    const Bom bom = InsertBom(gearbox);
    const TevIReport_var report = bom.Report();
    // The count of features would betray a refused edit that left a new feature in the drawing,
    // which the rows alone would not show.
    const int features = drawing.FeatureCount();

    EXPECT_TRUE(Refused(report->AddBlankLine(0), E_UNEXPECTED));
    // With three lines, a blank line can still be appended at 4, so 5 is the first position that
    // is too far.
    EXPECT_TRUE(Refused(report->AddBlankLine(5), E_INVALIDARG));
    // A move of a line to its own place is expected to give S_OK, unlike the positions outside 1
    // to 3 below.
    EXPECT_TRUE(Refused(report->MoveAtPosition(2, 2), S_OK));
    EXPECT_TRUE(Refused(report->MoveAtPosition(0, 2), E_INVALIDARG));
    EXPECT_TRUE(Refused(report->MoveAtPosition(2, 4), E_INVALIDARG));
    EXPECT_TRUE(Refused(report->RemoveLine(4, 1), E_INVALIDARG));
    EXPECT_TRUE(Refused(report->UpdateItemNumbers(4, kAfterInsertion, 0), E_INVALIDARG));
    EXPECT_TRUE(Refused(report->UpdateItemNumbers(2, kAfterMove, 4), E_INVALIDARG));
    EXPECT_TRUE(Refused(report->UpdateItemNumbers(1, kAfterRemoval, 0), E_UNEXPECTED));
    // Position 2 is good here, so it is the unknown kind of edit, 9, that makes the call fail.
    EXPECT_EQ(report->UpdateItemNumbers(2, 9, 0), E_FAIL);

    EXPECT_EQ(ItemRows(bom), gearboxRows);
    EXPECT_EQ(drawing.FeatureCount(), features);
    EXPECT_TRUE(IsUpToDate(bom));
}

TEST_F(Lines, NoLineGoesWhileTheNumberOfItemsCannotBeRead) {
    const Bom bom = InsertBom(gearbox);
    // The value goes straight into the stored property, so the report meets an option that it
    // cannot interpret when it counts its items.
    Store(bom.Rep(), "DeletedProductsOption", 7);

    EXPECT_TRUE(Refused(bom.Report()->RemoveLine(2, 1), E_INVALIDARG));

    // The lines are counted apart from the rows: a removal that stopped halfway could drop the
    // line and still leave its row in the table.
    EXPECT_EQ(bom.Report()->GetListReportLines().Size(), 3);
    EXPECT_EQ(ItemRows(bom), gearboxRows);
}

// Whatever still links a line out of its report, as a balloon of another document, shows that the line is lost.
TEST_F(BillOfMaterial, ALineTakenOutOfItsReportIsNoItemsAndKeepsOnlyItsWeight) {
    // The order matters: the last way takes the bolts out of the shared gearbox, so a bill of
    // material inserted after it would have no bolts' line to take out.
    const std::pair<const char*, std::function<void(const Bom&)>> ways[] = {
        {"the drafter",
         [](const Bom& bom) {
             EXPECT_EQ(bom.Report()->RemoveLine(2, 1), S_OK);
             EXPECT_EQ(bom.Report()->UpdateItemNumbers(2, kAfterRemoval, 0), S_OK);
         }},
        {"a build afresh", [](const Bom& bom) { EXPECT_EQ(TevIDftGenBOM_var(bom.Object())->SetBOMType(0), S_OK); }},
        {"a build without the bolts", [this](const Bom& bom) {
             gearbox.Remove("Bolt M6");
             Update(bom);
         }}};
    // The weight has to be declared before the insertion, so that the line has a value to keep.
    bolt.SetDeclaredWeight(0.02);
    for (const auto& [way, takeOut] : ways) {
        const Bom bom =
            InsertBom(gearbox, {"ItemNumber", "V_Name", "DeclaredWeight"}, {{"DeletedProducts", "Remove"}});
        // The line is fetched before it is taken out, because afterwards number 2 leads to a
        // different line.
        const TevIReportLine_var bolts = bom.Line(2);
        takeOut(bom);

        TevIKveParm_var parm;
        bolts->GetItemNumberParm(parm);
        std::string values = parm->GetValueText().Bytes();
        for (const char* id : {"ItemNumber", "V_Name", "DeclaredWeight"}) {
            bolts->GetPropertyParm(id, parm);
            values += "|" + parm->GetValueText().Bytes();
        }
        // The first value comes from the line's own number parameter, the other three from its
        // columns. Number and name turn into question marks, while the weight of one bolt stays.
        EXPECT_EQ(values, "?|?|?|0.02 kg") << way;
    }
}

TEST_F(Lines, NoEditMayShiftItemsThatKeepTheirNumbersOrHaveGaps) {
    const Bom bom = InsertGearbox({{"DeletedProducts", "DoNotDisplay"}});
    const TevIReport_var report = bom.Report();
    // Expects that an insertion and a move inside the list are both refused, and that rows and
    // lines stay as they were. It compares with the rows of the moment, so it serves for the full
    // list as well as for the one with a gap.
    const auto expectShiftsRefused = [&] {
        const Texts rows = ItemRows(bom);
        EXPECT_TRUE(Refused(report->AddBlankLine(2), E_INVALIDARG));
        EXPECT_TRUE(Refused(report->MoveAtPosition(1, 2), E_INVALIDARG));
        EXPECT_EQ(ItemRows(bom), rows);
        EXPECT_EQ(report->GetListReportLines().Size(), std::ssize(rows));
    };
    expectShiftsRefused();

    // A blank line behind the last one shifts no other line, so it is accepted even though the
    // items keep their numbers.
    EXPECT_EQ(report->AddBlankLine(4), S_OK);
    EXPECT_EQ(report->RemoveLine(2, 1), S_OK);
    EXPECT_EQ(report->UpdateItemNumbers(2, kAfterRemoval, 0), S_OK);
    EXPECT_THAT(ItemRows(bom), ElementsAre("1|Housing|1", "3|Cover|1", "4|-|-"));
    // Number 4 now belongs to the blank line, so the same call that appended a line before would
    // have to shift one.
    EXPECT_TRUE(Refused(report->AddBlankLine(4), E_INVALIDARG));
    EXPECT_TRUE(Refused(report->RemoveLine(2, 1), E_UNEXPECTED));

    // The change of option alone closes no gap. The numbers are still 1, 3, 4, and that is enough
    // for shifts to be refused.
    bom.Rep()->SetDeletedProductsOption(1);
    expectShiftsRefused();

    // Position and kind are both 0 here, so the call names no single edit. After it and the build
    // the numbers run without a gap, and the bolts, which are still in the product, come back
    // behind the blank line as 4.
    EXPECT_EQ(report->UpdateItemNumbers(0, 0, 0), S_OK);
    Update(bom);
    EXPECT_THAT(ItemRows(bom), ElementsAre("1|Housing|1", "2|Cover|1", "3|-|-", "4|Bolt M6|4"));
}

TEST_F(Lines, AnEmptiedLastTableDoesNotHideTheItemsOfTheOthers) {
    const Bom bom = InsertGearbox({{"DeletedProducts", "DoNotDisplay"}});
    // The split puts the row of item 3, the cover, into a second table, so removing the cover
    // leaves that last table without items.
    SplitTable(bom.ReportTables()[0], 3);
    gearbox.Remove("Cover");
    Update(bom);
    // The count has to come from the first table, which still shows 1 and 2. Counting from the
    // empty last table would give 0.
    EXPECT_EQ(bom.Report()->GetNumberOfItems(), 2);

    gearbox.Remove("Housing");
    Update(bom);
    // The bolts keep number 2 though they are the only item left, because this option does not
    // renumber.
    EXPECT_THAT(ItemRows(bom), ElementsAre("2|Bolt M6|4"));
}

TEST_F(Lines, ATableThatCannotFollowAnEditLeavesTheReportOutOfDate) {
    const Bom bom = InsertBom(gearbox);
    {
        const scene::ScopedFaults faults(scene::Refusing("AddRow"));
        // The report accepts the blank line and returns S_OK even though the host refuses the new
        // row, so report and table disagree from here on.
        EXPECT_TRUE(Refused(bom.Report()->AddBlankLine(1), S_OK));
    }
    // The result is left unchecked. What counts is that renumbering does not make the report pass
    // for up to date while its table lacks a row.
    bom.Report()->UpdateItemNumbers(1, kAfterInsertion, 0);
    EXPECT_FALSE(IsUpToDate(bom));

    Update(bom);
    // Once the host accepts rows again, an ordinary build brings the table level with the lines:
    // the blank line is 1 and the others have moved up by one.
    EXPECT_THAT(ItemRows(bom), ElementsAre("1|-|-", "2|Housing|1", "3|Bolt M6|4", "4|Cover|1"));
}

TEST_F(Lines, ARemovalThatTheHostRefusesRenumbersNothing) {
    const Bom bom = InsertGearbox({{"DeletedProducts", "Remove"}});
    gearbox.Remove("Bolt M6");
    {
        const scene::ScopedFaults faults(scene::Refusing("RemoveAt"));
        // Build is called directly because Update would also demand that the bill of material is
        // up to date afterwards, which it must not be here.
        EXPECT_TRUE(Refused(Build(bom), S_OK));
    }
    // Had the cover been renumbered from 3 to 2, it would share that number with the bolts' row
    // that the host kept.
    EXPECT_EQ(ItemRows(bom), gearboxRows);
    EXPECT_FALSE(IsUpToDate(bom));
}

TEST_F(Lines, ATableThatShowsAnItemWinsOverOneThatCouldAppendIt) {
    const Bom bom = InsertBom(gearbox);
    // After the split the first table shows items 1 and 2 and the second shows item 3.
    const TevIReportTable_var second = SplitTable(bom.ReportTables()[0], 3);
    const auto find = [&](int item) {
        TevIReportTable_var table;
        const HRESULT result = TevDftReportServices::GetReportItem(bom.Object().get(), item, table);
        return std::pair(result, table);
    };

    EXPECT_THAT(find(2), Pair(S_OK, bom.ReportTables()[0]));
    EXPECT_THAT(find(3), Pair(S_OK, second));
    // No table shows item 4. S_FALSE tells that the table returned is one that could append it,
    // whereas S_OK means that the table shows the item.
    EXPECT_THAT(find(4), Pair(S_FALSE, second));
    second->SetRepresentationType(1);
    // With its representation type changed, the second table is no longer offered for appending,
    // and the first is not offered in its place.
    EXPECT_EQ(find(4).first, E_FAIL);
    EXPECT_TRUE(Refused(find(0).first, E_UNEXPECTED));
}

TEST_F(Lines, ALabelIsReadAsDigitsOnlyWhenItStartsWithOneOrTheCallerSaysSo) {
    const auto read = [](const char* label, unsigned char numeric) {
        // The flag is read and written: it carries the caller's wish in and the way the label was
        // read out. The call stands in its own statement because the order in which the arguments
        // of the pair are evaluated is not fixed.
        const int item = TevDftReportServices::GetNumericText(label, numeric);
        return std::pair(item, numeric != 0);
    };
    EXPECT_THAT(read("12", 0), Pair(12, true));
    // Letters count in base 26 with A as 1, so AB is 1 * 26 + 2 = 28. Read as digits, as below,
    // the same label gives 0.
    EXPECT_THAT(read("AB", 0), Pair(28, false));
    EXPECT_THAT(read("AB", 1), Pair(0, true));
}

// What a balloon on an instance shows

TevListValTevIKveParm_var ParametersOf(const Bom& bom, const TevBaseUnknown_var& instance,
                                       TevListValTevUnicodeString ids, bool trackedLineFirst = false) {
    TevListValTevIKveParm_var parameters;
    EXPECT_EQ(bom.Report()->GetPropertiesParms(instance, ids, parameters, trackedLineFirst), S_OK);
    return parameters;
}

/// "2|Bolt M6"
std::string ValuesOf(const Bom& bom, const TevBaseUnknown_var& instance,
                     const TevListValTevUnicodeString& ids = {"ItemNumber", "V_Name"},
                     bool trackedLineFirst = false) {
    std::string text;
    // The list may be shorter than the ids asked for: an instance without a line yields its
    // provisional number and no name.
    for (const auto& parameter : ParametersOf(bom, instance, ids, trackedLineFirst)) {
        text += (text.empty() ? "" : "|") + parameter->GetValueText().Bytes();
    }
    return text;
}

TEST_F(BillOfMaterial, AnInstanceShowsTheValuesOfItsLineOrAProvisionalNumber) {
    // The columns stand in the reverse of the order asked for below, which shows that the values
    // follow the ids. With no ids at all, the first column is shown, here the name.
    const Bom bom = InsertBom(gearbox, {"V_Name", "ItemNumber"});
    EXPECT_EQ(ValuesOf(bom, FirstBolt()), "2|Bolt M6");
    EXPECT_EQ(ValuesOf(bom, FirstBolt(), {}), "Bolt M6");

    const auto seal = gearbox.Occurrence({gearbox.Add(Part("Seal"))});
    // The seal was added after the build and has no line. The three lines take 1 to 3, so it is
    // offered 4, and each further request takes the next number until the counter is reset.
    EXPECT_EQ(ValuesOf(bom, seal), "4");
    EXPECT_EQ(ValuesOf(bom, seal), "5");
    bom.Report()->ResetProvisionalItemNumber();
    EXPECT_EQ(ValuesOf(bom, seal), "4");

    // Until the next build, only its tracker knows a replaced instance.
    const auto replaced = FirstBolt();
    gearbox.Replace("Bolt M6", Part("Bolt M8"));
    EXPECT_EQ(ValuesOf(bom, replaced, {"ItemNumber"}, true), "2");
    // Without the look at the trackers, the replaced bolt counts as an instance without a line.
    // The 4 went to the seal after the reset, so it gets 5.
    EXPECT_EQ(ValuesOf(bom, replaced, {"ItemNumber"}, false), "5");
}

TEST_F(Lines, OnTheFirstLevelAPartShowsTheAssemblyThatIsListedForIt) {
    const auto kit = Assembly("Kit", {{gearbox, 1}}).SetPhantom();
    const auto drive = Assembly("Drive", {{kit, 1}});
    const auto leaf = drive.Leaves()[1];
    const auto insert = [&](const char* phantoms) {
        return InsertBom(drive, {"ItemNumber", "V_Name"}, {{"Type", "TopLevel"}, {"PhantomProducts", phantoms}});
    };
    // With phantoms shown, the kit itself is the first-level line. With "No", the list looks
    // through the kit and the gearbox takes its place, so the same leaf shows another assembly.
    EXPECT_EQ(ValuesOf(insert("Yes"), leaf), "1|Kit");
    const Bom bom = insert("No");
    EXPECT_EQ(ValuesOf(bom, leaf), "1|Gearbox");

    // No line has the kit as its product, but one tracks an instance on the way to the leaf.
    kit.SetPhantom(false);
    EXPECT_EQ(ValuesOf(bom, leaf), "1|Gearbox");
}

TEST_F(Lines, ALabelTypedOverLeavesTheLineItsOwnValues) {
    const Bom bom = InsertBom(gearbox);
    int index = -1;
    // The library's lists count from 1, so this is the first and only parameter asked for. A
    // parameter that is not the line's number gives S_FALSE, while the next call finds the index
    // that ValuateItemNumberParm needs.
    EXPECT_EQ(bom.Line(2)->GetItemNumberParmIndex(ParametersOf(bom, FirstBolt(), {"V_Name"})[1], index), S_FALSE);
    EXPECT_EQ(bom.Line(2)->GetItemNumberParmIndex(ParametersOf(bom, FirstBolt(), {"ItemNumber"})[1], index), S_OK);
    EXPECT_EQ(bom.Line(2)->ValuateItemNumberParm(index, "3a"), S_OK);
    Update(bom);

    // The typed label has to outlive the build. The index 1 means the second row here, since the
    // rows are a standard vector that counts from 0.
    EXPECT_EQ(ItemRows(bom)[1], "3a|Bolt M6|4");
    EXPECT_EQ(ValuesOf(bom, FirstBolt()), "3a|Bolt M6");
}

// Balloons placed by hand

scene::Balloon AddBalloon(const scene::Drawing& drawing, const Bom& bom, const TevBaseUnknown_var& instance,
                          const TevListValTevUnicodeString& ids) {
    const scene::Balloon balloon = drawing.MainView().AddBalloon(instance);
    // All parameters are linked to the same balloon, so with two ids its text is composed of two
    // values.
    for (const auto& parameter : ParametersOf(bom, instance, ids)) balloon.Link(parameter);
    return balloon;
}

/// A balloon on the instance that shows the number of a line, whichever line tracks the instance.
scene::Balloon AddBalloonShowingNumberOf(const scene::Drawing& drawing, const TevBaseUnknown_var& instance,
                                         const TevIReportLine_var& line) {
    const scene::Balloon balloon = drawing.MainView().AddBalloon(instance);
    TevIKveParm_var number;
    line->GetItemNumberParm(number);
    balloon.Link(number);
    return balloon;
}

TEST_F(BillOfMaterial, AFreeBalloonFollowsItsInstanceToAnotherLine) {
    const Bom bom = InsertGearbox({{"DeletedProducts", "Remove"}});
    const auto number = AddBalloon(drawing, bom, FirstBolt(), {"ItemNumber"});
    const auto name = AddBalloon(drawing, bom, FirstBolt(), {"V_Name"});
    const auto composed = AddBalloon(drawing, bom, FirstBolt(), {"ItemNumber", "Quantity"});
    const auto plain = drawing.MainView().AddBalloon(FirstBolt(), "see note");
    // The last leaf is the cover, whose line disappears when a second housing takes its place.
    const auto ofRemovedLine = AddBalloon(drawing, bom, gearbox.Leaves().back(), {"ItemNumber"});

    gearbox.Instances("Bolt M6")[0].Replace(Part("Stud"));
    gearbox.Replace("Cover", housing);
    Update(bom);

    EXPECT_THAT(ItemRows(bom), ElementsAre("1|Housing|2", "2|Bolt M6|3", "3|Stud|1"));
    EXPECT_EQ(number.Text(), "3");
    EXPECT_EQ(name.Text(), "Stud");
    EXPECT_EQ(ofRemovedLine.Text(), "1");
    // A balloon with two values is not moved to the stud's line. It still reads 3 bolts and number
    // 2, run together.
    EXPECT_EQ(composed.Text(), "32") << "the quantity and the number of the bolts' line";
    EXPECT_EQ(plain.Text(), "see note");
}

TEST_F(Lines, AFreeBalloonOfAnotherReportIsLeftAlone) {
    const Bom lettered = InsertGearbox({{"ItemNumberLabelType", "Letter"}});
    const Bom numbered = InsertBom(gearbox);
    const auto balloon = AddBalloon(drawing, lettered, FirstBolt(), {"ItemNumber"});

    // The other report also has a line for this bolt. Had its build taken the balloon over, the
    // text would be 2 instead of B.
    Update(numbered);

    EXPECT_EQ(balloon.Text(), "B");
}

TEST_F(BillOfMaterial, AFreeBalloonOnAPartFollowsItWhenTheProductOfItsLineIsGone) {
    const Bom bom = InsertGearbox({{"DeletedProducts", "Remove"}});
    // The balloon stands on a bolt but shows the cover's number, 3, so the instance and the linked
    // line disagree from the start.
    const auto balloon = AddBalloonShowingNumberOf(drawing, FirstBolt(), bom.Line(3));

    gearbox.Remove("Cover");
    // The seal inherits number 3. A balloon that was matched by number would still read 3, while
    // one that follows its part reads 2.
    gearbox.Add(Part("Seal"));
    Update(bom);

    EXPECT_THAT(ItemRows(bom), ElementsAre("1|Housing|1", "2|Bolt M6|4", "3|Seal|1"));
    EXPECT_EQ(balloon.Text(), "2");
}

TEST_F(BillOfMaterial, BesideAnotherReportAFreeBalloonFollowsItsPartWhenItsLineIsTakenOut) {
    const Bom bom = InsertGearbox({{"DeletedProducts", "Remove"}});
    const Bom lettered = InsertGearbox({{"ItemNumberLabelType", "Letter"}});
    // Both reports list the bolt. A letter in the balloon at the end would show that it had gone
    // over to the other report.
    const auto balloon = AddBalloonShowingNumberOf(drawing, FirstBolt(), bom.Line(3));

    gearbox.Remove("Housing");
    gearbox.Remove("Cover");
    Update(bom);
    Update(lettered);

    EXPECT_THAT(ItemRows(bom), ElementsAre("1|Bolt M6|4"));
    EXPECT_EQ(balloon.Text(), "1");
}

// The update of the drawing's reports builds the lines without the report's own build.
TEST_F(BillOfMaterial, AFreeBalloonOfALineThatTheUpdateOfTheReportsTakesOutShowsThatItIsLost) {
    for (const bool besideAnother : {false, true}) {
        // Each pass needs a drawing of its own, or the reports of the first pass would stand
        // beside the one that is meant to be alone.
        drawing = scene::Drawing();
        const scene::Product box = Assembly("Box", {{Part("Lid"), 1}, {Part("Screw"), 4}, {Part("Base"), 1}});
        const Texts ids = {"ItemNumber", "V_Name", "Quantity"};
        const Bom bom = InsertBom(box, ids, {{"DeletedProducts", "Remove"}});
        if (besideAnother) InsertBom(box, ids, {{"ItemNumberLabelType", "Letter"}});
        const auto onLid = AddBalloon(drawing, bom, box.Occurrence({box.Instances("Lid")[0]}), {"ItemNumber"});
        const auto onScrew = AddBalloon(drawing, bom, box.Occurrence({box.Instances("Screw")[0]}), {"ItemNumber"});
        ASSERT_EQ(onLid.Text(), "1");

        box.Remove("Lid");
        TevListValTevBaseUnknown_var reports;
        reports.Append(bom.Object());
        EXPECT_EQ(TevIReports_var(drawing.Object())->UpdateReports(reports), S_OK);
        EXPECT_THAT(ItemRows(bom), ElementsAre("1|Screw|4", "2|Base|1"));
        EXPECT_EQ(onLid.Text(), "?") << besideAnother << ": 1 is the screws' number now";
        EXPECT_EQ(onScrew.Text(), "1") << besideAnother;
        EXPECT_TRUE(IsUpToDate(bom)) << besideAnother;
    }
}

TEST_F(BillOfMaterial, AFreeBalloonStaysWithItsReportAfterItsLineIsTakenOut) {
    const Bom hiding = InsertGearbox({{"DeletedProducts", "Remove"}, {"PhantomProducts", "No"}});
    const Bom showing = InsertGearbox({{"PhantomProducts", "Yes"}, {"ItemNumberLabelType", "Letter"}});
    const auto balloon = AddBalloon(drawing, hiding, FirstBolt(), {"ItemNumber"});

    // The phantom bolts vanish from the first report and stay in the second as B. The balloon has
    // to show a lost line there and must not switch to the report that still lists its bolt.
    bolt.SetPhantom();
    Update(hiding);
    Update(showing);

    EXPECT_EQ(ItemRows(showing)[1], "B|Bolt M6|4");
    EXPECT_EQ(balloon.Text(), "?") << "the number of its line went to the cover";
}

TEST_F(BillOfMaterial, AFreeBalloonWhoseLineIsTakenOutShowsThatItIsLostUntilALineTracksItsPart) {
    const Bom bom = InsertGearbox({{"DeletedProducts", "Remove"}, {"PhantomProducts", "No"}});
    const auto onHousing = AddBalloon(drawing, bom, gearbox.Leaves().front(), {"ItemNumber"});
    const auto onBolt = AddBalloon(drawing, bom, FirstBolt(), {"V_Name"});

    gearbox.Remove("Housing");
    bolt.SetPhantom();
    Update(bom);
    // The cover has taken over number 1, so a housing balloon left at its old text would point to
    // the wrong part.
    EXPECT_THAT(ItemRows(bom), ElementsAre("1|Cover|1"));
    EXPECT_EQ(onHousing.Text(), "?");
    EXPECT_EQ(onBolt.Text(), "?");

    bolt.SetPhantom(false);
    Update(bom);
    EXPECT_THAT(ItemRows(bom), ElementsAre("1|Cover|1", "2|Bolt M6|4"));
    EXPECT_EQ(onHousing.Text(), "?");
    // The bolts' line is a new one, and the balloon finds it through the part it stands on. The
    // housing is gone from the product, so its balloon stays lost.
    EXPECT_EQ(onBolt.Text(), "Bolt M6");
}

// The bolts' line tracks the bolt still, and lists it still: only the build's trackers tell that a kit stands
// there.
TEST_F(BillOfMaterial, AFreeBalloonOnAPartReplacedByAKitOfThatPartLeavesTheDrawingOutOfDate) {
    const Bom bom = InsertGearbox({{"DeletedProducts", "Remove"}});
    const auto balloon = AddBalloon(drawing, bom, FirstBolt(), {"ItemNumber"});

    gearbox.Instances("Bolt M6")[0].Replace(Assembly("Kit", {{bolt, 1}}));
    EXPECT_FALSE(drawing.IsUpToDate()) << "the kit shows the bolts' number";
    EXPECT_TRUE(drawing.Update());
    // Three loose bolts and the one in the kit still make 4, so the rows do not change at all and
    // cannot reveal that the balloon is wrong.
    EXPECT_EQ(ItemRows(bom), gearboxRows);
    EXPECT_EQ(balloon.Text(), "?");
    EXPECT_TRUE(drawing.IsUpToDate());
}

// The seal's line tracks the seal in the kit: only the build's trackers tell that the seal now stands where the
// kit stood.
TEST_F(BillOfMaterial, AFreeBalloonOnAKitThatGivesWayToItsPartLeavesTheDrawingOutOfDateTillItShowsThePart) {
    const Bom bom = InsertGearbox({{"DeletedProducts", "Remove"}});
    const scene::Product seal = Part("Seal");
    const auto balloon = AddBalloon(drawing, bom, gearbox.Leaves().front(), {"ItemNumber"});
    const scene::Instance kit = gearbox.Instances("Housing")[0].Replace(Assembly("Kit", {{seal, 1}}));
    Update(bom);
    ASSERT_THAT(ItemRows(bom), ElementsAre("1|Bolt M6|4", "2|Cover|1", "3|Seal|1"));
    ASSERT_EQ(balloon.Text(), "?");

    kit.Replace(seal);
    EXPECT_FALSE(drawing.IsUpToDate()) << "the seal's balloon shows that it is lost";
    EXPECT_TRUE(drawing.Update());
    // The seal's row is the same before and after the kit gives way, so the balloon is all that
    // this update has to put right.
    EXPECT_THAT(ItemRows(bom), ElementsAre("1|Bolt M6|4", "2|Cover|1", "3|Seal|1"));
    EXPECT_EQ(balloon.Text(), "3");
    EXPECT_TRUE(drawing.IsUpToDate());
}

// An excluded bolt is on no line: a balloon placed on it keeps the bolts' number only while it stands on a bolt.
TEST_F(BillOfMaterial, AFreeBalloonOnAnExcludedPartThatIsReplacedLeavesTheDrawingOutOfDate) {
    for (const bool firstLevel : {false, true}) {
        drawing = scene::Drawing();
        const scene::Product box = Assembly("Gearbox", {{housing, 1}, {bolt, 2}, {cover, 1}});
        const StyleOptions options = firstLevel ? StyleOptions{{"Type", "TopLevel"}} : StyleOptions{};
        const Bom bom = InsertBom(box, {"ItemNumber", "V_Name", "Quantity"}, options);
        // One of the two bolts is left out of the list, which is why the bolts' row shows a
        // quantity of 1 below.
        const scene::Instance excluded = box.Instances("Bolt M6")[0].Exclude();
        Update(bom);
        const auto balloon = AddBalloonShowingNumberOf(drawing, box.Occurrence({excluded}), bom.Line(2));
        ASSERT_EQ(balloon.Text(), "2");
        EXPECT_TRUE(drawing.IsUpToDate()) << firstLevel;

        excluded.Replace(Part("Washer"));
        EXPECT_FALSE(drawing.IsUpToDate()) << firstLevel << ": the washer shows the bolts' number";
        EXPECT_TRUE(drawing.Update());
        EXPECT_THAT(ItemRows(bom), ElementsAre("1|Housing|1", "2|Bolt M6|1", "3|Cover|1")) << firstLevel;
        EXPECT_EQ(balloon.Text(), "?") << firstLevel;
        EXPECT_TRUE(drawing.IsUpToDate()) << firstLevel;
    }
}

// The bolts' line still lists the other three bolts, but not the kit that took this one's place.
TEST_F(BillOfMaterial, AFreeBalloonOnAPartReplacedByAKitShowsThatItIsLostUntilALineTracksItsPartAgain) {
    const Bom bom = InsertGearbox({{"DeletedProducts", "Remove"}});
    const auto number = AddBalloon(drawing, bom, FirstBolt(), {"ItemNumber"});
    const auto name = AddBalloon(drawing, bom, FirstBolt(), {"V_Name"});

    gearbox.Instances("Bolt M6")[0].Replace(Assembly("Kit", {{Part("Nut"), 1}}));
    EXPECT_TRUE(drawing.Update());
    EXPECT_THAT(ItemRows(bom), ElementsAre("1|Housing|1", "2|Bolt M6|3", "3|Cover|1", "4|Nut|1"));
    EXPECT_EQ(number.Text(), "?");
    EXPECT_EQ(name.Text(), "?");
    EXPECT_TRUE(IsUpToDate(bom));

    // A bolt back in the kit's place removes the nut's line and raises the quantity from 3 to 4,
    // and both balloons find the bolts' line again.
    gearbox.Instances("Kit")[0].Replace(bolt);
    EXPECT_TRUE(drawing.Update());
    EXPECT_THAT(ItemRows(bom), ElementsAre("1|Housing|1", "2|Bolt M6|4", "3|Cover|1"));
    EXPECT_EQ(number.Text(), "2");
    EXPECT_EQ(name.Text(), "Bolt M6");
}

// A first-level list tracks the gearbox, not the parts inside it: the gearbox's line is still the housing's.
TEST_F(BillOfMaterial, OnTheFirstLevelAFreeBalloonOnAPartInsideAListedAssemblyKeepsTheAssemblysLine) {
    const scene::Product drive = Assembly("Drive", {{Part("Motor"), 1}, {gearbox, 1}});
    const Bom bom = InsertBom(drive, {"ItemNumber", "V_Name", "Quantity"},
                              {{"Type", "TopLevel"}, {"DeletedProducts", "Remove"}});
    const auto inside = drive.Occurrence({drive.Instances("Gearbox")[0], gearbox.Instances("Housing")[0]});
    const auto number = AddBalloon(drawing, bom, inside, {"ItemNumber"});
    const auto name = AddBalloon(drawing, bom, inside, {"V_Name"});
    ASSERT_EQ(name.Text(), "Gearbox");

    drive.Remove("Motor");
    EXPECT_TRUE(drawing.Update());
    EXPECT_THAT(ItemRows(bom), ElementsAre("1|Gearbox|1"));
    EXPECT_EQ(number.Text(), "1");
    EXPECT_EQ(name.Text(), "Gearbox");
}

TEST_F(BillOfMaterial, AFreeBalloonThatShowsAValueOfNoBillOfMaterialIsPassedOver) {
    const Bom bom = InsertGearbox({{"DeletedProducts", "Remove"}});
    const scene::DesignTable bolts{{{"Size", "Length"}, {"M6", "20"}}};
    const auto onBolt = drawing.MainView().AddBalloon(FirstBolt());
    onBolt.Link(bolts.Parameter("Length"));
    // The text is taken from the balloon before the changes instead of being spelled out, since
    // the test is about its staying the same and not about its format.
    const std::string length = onBolt.Text();
    const auto onHousing = AddBalloon(drawing, bom, gearbox.Leaves().front(), {"ItemNumber"});
    const auto onCover = AddBalloon(drawing, bom, gearbox.Leaves().back(), {"ItemNumber"});

    gearbox.Remove("Housing");
    EXPECT_TRUE(drawing.Update());
    EXPECT_THAT(ItemRows(bom), ElementsAre("1|Bolt M6|4", "2|Cover|1"));
    EXPECT_EQ(onHousing.Text(), "?");
    EXPECT_EQ(onCover.Text(), "2");
    EXPECT_EQ(onBolt.Text(), length);
    EXPECT_TRUE(IsUpToDate(bom));

    // A build afresh is a second way for lines to be taken out, and the design table's value has
    // to come through that as well.
    EXPECT_EQ(TevIDftGenBOM_var(bom.Object())->SetBOMType(0), S_OK);
    EXPECT_TRUE(IsUpToDate(bom));
    EXPECT_EQ(onBolt.Text(), length);
}

// The number was handed out for a product that had no line yet: no line owns it, as no line owns a design
// table's value.
TEST_F(Lines, AFreeBalloonOfAProvisionalNumberStopsNoBuildAndLeavesTheTableRight) {
    const Bom bom = InsertBom(gearbox);
    const auto seal = gearbox.Occurrence({gearbox.Add(Part("Seal"))});
    const auto provisional = ParametersOf(bom, seal, {"ItemNumber"})[1];
    const auto balloon = drawing.MainView().AddBalloon(seal);
    balloon.Link(provisional);

    Update(bom);
    EXPECT_EQ(ItemRows(bom).back(), "4|Seal|1");
    // The seal's new line gets the same 4 that was handed out provisionally, so the balloon agrees
    // with the table.
    EXPECT_EQ(balloon.Text(), "4");
    // The second build shows that the balloon does not disturb a later build either, once the seal
    // has its line.
    Update(bom);
}

// The names that the lines kept from the column are no longer brought up to date: the housing's line lists the
// case by then.
TEST_F(BillOfMaterial, AFreeBalloonOfARemovedColumnShowsNoValueUntilTheColumnIsBack) {
    const Bom bom = InsertGearbox({{"DeletedProducts", "Remove"}});
    const auto onHousing = AddBalloon(drawing, bom, gearbox.Leaves().front(), {"V_Name"});

    EXPECT_EQ(SetColumns(bom, {"ItemNumber", "Quantity"}, {"Item", "Quantity"}), S_OK);
    gearbox.Replace("Housing", Part("Case"));
    EXPECT_TRUE(drawing.Update());
    // Showing the last known name would read Housing, although a case stands there now.
    EXPECT_EQ(onHousing.Text(), "?");
    EXPECT_TRUE(IsUpToDate(bom));

    EXPECT_EQ(SetColumns(bom, {"ItemNumber", "V_Name", "Quantity"}, {"Item", "Name", "Quantity"}), S_OK);
    EXPECT_TRUE(drawing.Update());
    EXPECT_EQ(onHousing.Text(), "Case");
}

// Every line has its item number, also one made after the column went.
TEST_F(BillOfMaterial, AFreeItemNumberBalloonFollowsItsInstanceWithoutTheColumn) {
    const Bom bom = InsertGearbox({{"DeletedProducts", "Remove"}});
    const auto onBolt = AddBalloon(drawing, bom, FirstBolt(), {"ItemNumber"});

    EXPECT_EQ(SetColumns(bom, {"V_Name", "Quantity"}, {"Name", "Quantity"}), S_OK);
    gearbox.Instances("Bolt M6")[0].Replace(Part("Stud"));
    EXPECT_TRUE(drawing.Update());
    // The rows have lost their number column, yet the stud's line, made after that, has number 4
    // for the balloon to show.
    EXPECT_THAT(ItemRows(bom), ElementsAre("Housing|1", "Bolt M6|3", "Cover|1", "Stud|1"));
    EXPECT_EQ(onBolt.Text(), "4") << "2 is the bolts' number";
    EXPECT_TRUE(IsUpToDate(bom));
}

}  // namespace
