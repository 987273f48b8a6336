// From a product structure to numbered lines, and on through its changes.
#include "TevIAnnInstTracker.h"
#include "drafting/TevGenVersion.h"
#include "report/Gearbox.h"

using namespace testing;

namespace {

// What is listed

TEST_F(BillOfMaterial, TheLevelsAndPhantomsDecideWhatIsListed) {
    const auto shaft = Assembly("Shaft unit", {{Part("Shaft"), 1}, {bolt, 2}});
    const auto seals = Assembly("Seals", {{Part("O-ring"), 2}}).SetPhantom();
    const auto kit = Assembly("Kit", {{seals, 1}, {shaft, 1}}).SetPhantom();
    const auto drive = Assembly("Drive", {{shaft, 2}, {kit, 1}, {Part("Gauge").SetPhantom(), 1}, {bolt, 1}});

    // With all levels only the parts at the bottom are listed: three shaft units (two direct, one
    // through the kit) give 3 shafts, and 3 x 2 + 1 = 7 bolts. At the top level without phantoms,
    // the kit gives way to its contents, so its shaft unit joins the other two and the seals open
    // into 2 O-rings. The gauge is a phantom with nothing below it and disappears.
    const struct {
        const char* type;
        const char* phantoms;
        Texts rows;
    } cases[] = {
        {"AllLevels", "Yes", {"Shaft|3", "Bolt M6|7", "O-ring|2", "Gauge|1"}},
        {"AllLevels", "No", {"Shaft|3", "Bolt M6|7", "O-ring|2"}},
        {"TopLevel", "Yes", {"Shaft unit|2", "Kit|1", "Gauge|1", "Bolt M6|1"}},
        {"TopLevel", "No", {"Shaft unit|3", "O-ring|2", "Bolt M6|1"}},
    };
    for (const auto& [type, phantoms, rows] : cases) {
        SCOPED_TRACE(std::string(type) + ", phantoms " + phantoms);
        const Bom bom = InsertBom(drive, {"V_Name", "Quantity"}, {{"Type", type}, {"PhantomProducts", phantoms}});
        EXPECT_EQ(ItemRows(bom), rows);
        EXPECT_TRUE(IsUpToDate(bom));
    }
}

TEST_F(BillOfMaterial, AnExcludedInstanceTakesAllBelowItAlong) {
    const auto pump = Assembly("Pump", {{Part("Rotor"), 1}});
    const auto motor = Assembly("Motor", {{Part("Stator"), 1}});
    gearbox.Add(pump).Exclude();
    gearbox.Add(motor);
    // With its only part excluded, the motor has nothing left below it and is listed as a line of
    // its own.
    motor.Instances("Stator")[0].Exclude();
    const Bom bom = InsertBom(gearbox);
    EXPECT_THAT(ItemRows(bom), ElementsAre("1|Housing|1", "2|Bolt M6|4", "3|Cover|1", "4|Motor|1"));

    gearbox.Instances("Bolt M6")[0].Exclude();
    EXPECT_FALSE(IsUpToDate(bom));
    Update(bom);
    EXPECT_THAT(ItemRows(bom), ElementsAre("1|Housing|1", "2|Bolt M6|3", "3|Cover|1", "4|Motor|1"));
}

TEST_F(BillOfMaterial, WhatCannotBeManufacturedIsAPhantomExceptInOlderReports) {
    // The cover becomes a phantom and is dropped, while the housing, which this test gives no
    // value, stays listed.
    cover.SetManufacturable(false);
    bolt.SetManufacturable(true);
    const Bom bom = InsertGearbox({{"PhantomProducts", "No"}});
    EXPECT_THAT(ItemRows(bom), ElementsAre("1|Housing|1", "2|Bolt M6|4"));

    const TevISpecAttrAccess_var attributes = bom.Object();
    // The version stored on the report decides about the rule. With an older one the cover returns
    // at the next update.
    attributes->SetInteger(attributes->GetAttrKey(TevDftGenVersionAdpt::kAttribute), 6425002, 0);
    Update(bom);
    EXPECT_EQ(ItemRows(bom), gearboxRows);
}

TEST_F(BillOfMaterial, DeformedComponentsCanBeOrderedAsThePartThatTheyAreMadeFrom) {
    const auto hose = Part("Hose");
    const auto pump = Assembly("Pump", {{Part("Inlet").SetDeformabilityTarget(hose), 1},
                                        {Part("Outlet").SetDeformabilityTarget(hose), 2}});
    pump.Add(FakePart("Oil"));
    // By default the deformed parts appear under their own names, and the fake part is left out.
    EXPECT_THAT(ItemRows(InsertBom(pump)), ElementsAre("1|Inlet|1", "2|Outlet|2"));

    for (const char* type : {"AllLevels", "TopLevel"}) {
        SCOPED_TRACE(type);
        const Bom bom = InsertBom(pump, {"V_description", "Quantity"},
                                  {{"DeformedComponentsVisibility", "No"}, {"FakeParts", "Yes"}, {"Type", type}});
        // The hose is not an instance of the pump, yet a change of its attributes must be noticed.
        // The type in the text makes the value differ in each round.
        hose.Set("V_description", std::string("Hose for ") + type);
        EXPECT_FALSE(IsUpToDate(bom));
        Update(bom);
        // Inlet and outlet merge into one line of the hose, 1 + 2 = 3.
        EXPECT_THAT(ItemRows(bom), ElementsAre("-|1", std::string("Hose for ") + type + "|3"));
    }
}

TEST_F(BillOfMaterial, ASinglePartListsItself) {
    const Bom bom = InsertBom(housing);
    EXPECT_THAT(ItemRows(bom), ElementsAre("1|Housing|1"));
    EXPECT_TRUE(bom.Options()->IsSinglePartBOM());

    housing.Set("V_Name", "Casing");
    EXPECT_FALSE(IsUpToDate(bom));
    Update(bom);
    EXPECT_THAT(ItemRows(bom), ElementsAre("1|Casing|1"));
}

TEST_F(BillOfMaterial, FakePartsKeepTheirOwnLinesAndSummedQuantities) {
    const auto grease = FakePart("Grease");
    const auto bearing = Assembly("Bearing", {{Part("Race"), 1}});
    // Two bearings with 0.25 each and the axle's own 2 make 2.5 of grease over all levels. At the
    // top level only the axle's own 2 count.
    bearing.Add(grease).SetQuantity(0.25);
    const auto axle = Assembly("Axle", {{bearing, 2}});
    const auto glue = axle.Add(FakePart("Glue")).SetQuantity(3);
    axle.Add(grease).SetQuantity(2);

    EXPECT_THAT(ItemRows(InsertBom(axle)), ElementsAre("1|Race|2"));
    EXPECT_THAT(
        ItemRows(InsertBom(axle, {"PLM_ExternalID", "Quantity"}, {{"FakeParts", "Yes"}, {"Type", "TopLevel"}})),
        ElementsAre("prt-Glue|3", "prt-Grease|2", "prd-Bearing|2"));

    const Bom bom = InsertBom(axle, {"ItemNumber", "V_Name", "Quantity"}, {{"FakeParts", "Yes"}});
    // A further build must arrive at the same sums and not add to those already there.
    Update(bom);
    EXPECT_THAT(ItemRows(bom), ElementsAre("1|Grease|2.5", "2|Glue|3", "3|Race|2"));

    glue.SetQuantity(4);
    EXPECT_FALSE(IsUpToDate(bom));
    Update(bom);
    EXPECT_THAT(ItemRows(bom), ElementsAre("1|Grease|2.5", "2|Glue|4", "3|Race|2"));

    // The paint arrives with the very quantity that the glue had, and still counts as a new item:
    // number 2 goes blank and the paint gets 4.
    glue.Remove();
    axle.Add(FakePart("Paint")).SetQuantity(4);
    EXPECT_FALSE(IsUpToDate(bom));
    Update(bom);
    EXPECT_THAT(ItemRows(bom), ElementsAre("1|Grease|2.5", "2|-|-", "3|Race|2", "4|Paint|4"));
}

TEST_F(BillOfMaterial, AChainOfAHundredThousandLevelsIsListedCheckedAndRebuilt) {
    const auto innermost = Assembly("Cell", {{Part("Bolt")}});
    innermost.Add(FakePart("Grease"));
    auto root = innermost;
    // A walk that calls itself once per level could exhaust the stack at this depth.
    for (int level = 1; level < 100'000; ++level) root = Assembly("Level", {{root}});

    const Bom bom = InsertBom(root, {"ItemNumber", "V_Name", "Quantity"}, {{"FakeParts", "Yes"}});
    EXPECT_THAT(ItemRows(bom), ElementsAre("1|Grease|1", "2|Bolt|1"));
    EXPECT_TRUE(IsUpToDate(bom));

    // The change sits at the very bottom, so the check has to go through the whole chain to see
    // it.
    innermost.Replace("Bolt", Part("Stud"));
    EXPECT_FALSE(IsUpToDate(bom));
    Update(bom);
    EXPECT_THAT(ItemRows(bom), ElementsAre("1|Grease|1", "2|Stud|1"));
}

// Changes of the product

TEST_F(BillOfMaterial, RebuildingAnUnchangedProductChangesNothing) {
    const auto bearing = Assembly("Bearing", {{Part("Race"), 1}});
    bearing.Add(FakePart("Grease"));
    gearbox.Add(bearing, 2);
    gearbox.Add(FakePart("Glue"));
    const Bom bom = InsertGearbox({{"FakeParts", "Yes"}});
    const Texts rows = ItemRows(bom);
    // Compared at the end, so that a rebuild which leaves extra features in the drawing is noticed
    // even when the rows look right.
    const int features = drawing.FeatureCount();

    Update(bom);
    // The second update works from the reopened drawing, so the trackers and numbers must have
    // survived there.
    drawing.Reopen();
    EXPECT_TRUE(IsUpToDate(bom));
    Update(bom);

    EXPECT_THAT(rows, SizeIs(6));
    EXPECT_EQ(ItemRows(bom), rows);
    EXPECT_EQ(drawing.FeatureCount(), features);
}

TEST_F(BillOfMaterial, ReplacedPartKeepsItsItemNumber) {
    const Bom bom = InsertBom(gearbox);
    EXPECT_THAT(ItemRows(bom), ElementsAre("1|Housing|1", "2|Bolt M6|4", "3|Cover|1"));
    EXPECT_TRUE(IsUpToDate(bom));

    // All four places change, so no bolt of the old kind is left to claim number 2 and the
    // successor takes it over.
    gearbox.Replace("Bolt M6", Part("Bolt M8"));
    EXPECT_FALSE(IsUpToDate(bom));
    Update(bom);

    EXPECT_THAT(ItemRows(bom), ElementsAre("1|Housing|1", "2|Bolt M8|4", "3|Cover|1"));
}

TEST_F(BillOfMaterial, APartThatStaysKeepsItsNumberWhenOthersTakeSomeOfItsPlaces) {
    const Bom bom = InsertBom(gearbox);

    // Three old bolts remain and keep number 2. The newcomer gets the next free number although it
    // stands in a former bolt's place.
    gearbox.Instances("Bolt M6")[0].Replace(Part("Stud"));
    Update(bom);

    EXPECT_THAT(ItemRows(bom), ElementsAre("1|Housing|1", "2|Bolt M6|3", "3|Cover|1", "4|Stud|1"));
}

TEST_F(BillOfMaterial, APartThatStaysKeepsItsNumberWhenItTakesThePlacesOfOthers) {
    const Bom bom = InsertBom(gearbox);

    // The cover already has a line, so it does not inherit number 1; its quantity grows to 2 and
    // the housing's line goes blank.
    gearbox.Replace("Housing", cover);
    Update(bom);
    EXPECT_THAT(ItemRows(bom), ElementsAre("1|-|-", "2|Bolt M6|4", "3|Cover|2"));

    // Collected before the covers turn into bolts. Afterwards the search would also find those
    // two, and they would be turned back.
    const auto bolts = gearbox.Instances("Bolt M6");
    gearbox.Replace("Cover", bolt);
    for (const auto& instance : bolts) instance.Replace(cover);
    Update(bom);
    EXPECT_THAT(ItemRows(bom), ElementsAre("1|-|-", "2|Bolt M6|2", "3|Cover|4"));
}

TEST_F(BillOfMaterial, ARemovedPartIsTreatedAsTheOptionSays) {
    const std::pair<const char*, Texts> cases[] = {
        {"Blank", {"1|Housing|1", "2|-|-", "3|Cover|1", "4|Seal|2"}},
        {"Remove", {"1|Housing|1", "2|Cover|1", "3|Seal|2"}},
        {"Strike", {"1|Housing|1", "2|Bolt M6|4 (struck)", "3|Cover|1", "4|Seal|2"}},
        {"DoNotDisplay", {"1|Housing|1", "3|Cover|1", "4|Seal|2"}},
    };
    std::vector<Bom> boms;
    // Four reports share one gearbox and differ only in the option, so the same change of the
    // product is seen by each.
    for (const auto& each : cases) boms.push_back(InsertGearbox({{"DeletedProducts", each.first}}));
    const int trackers = boms[0].Report()->GetListInstanceTracker().Size();

    gearbox.Remove("Bolt M6");
    gearbox.Add(Part("Seal"), 2);

    auto bom = boms.begin();
    for (const auto& [option, rows] : cases) {
        SCOPED_TRACE(option);
        Update(*bom);
        EXPECT_EQ(ItemRows(*bom), rows);
        EXPECT_LE(bom->Report()->GetListInstanceTracker().Size(), trackers) << "the bolts' trackers must go";
        // The rows must come out the same from the stored state, when the bolts have long been
        // gone.
        drawing.Reopen();
        Update(*bom);
        EXPECT_EQ(ItemRows(*bom++), rows);
    }
}

TEST_F(BillOfMaterial, AStruckLineFollowsALaterOptionAndLeavesItsNumberClean) {
    const Bom bom = InsertGearbox({{"DeletedProducts", "Strike"}});
    gearbox.Remove("Bolt M6");
    Update(bom);
    // A second update must not enter the struck item twice.
    Update(bom);
    TevReportIntLists lists;
    bom.Report()->GetItemLists(lists);
    EXPECT_THAT(lists.struckItems, ElementsAre(2));

    bom.Rep()->SetDeletedProductsOption(0);
    // The type is set to 1 by hand, and the update has to bring it back to 0. The variable read
    // below starts at 1, so an output that is not written would fail.
    bom.Rep()->SetType(1);
    Update(bom);
    EXPECT_THAT(ItemRows(bom), ElementsAre("1|Housing|1", "2|-|-", "3|Cover|1"));
    unsigned char type = 1;
    bom.Rep()->GetType(type);
    EXPECT_EQ(type, 0);

    // Option 1 deletes the line and closes up the numbers. A later option 2 finds nothing to
    // strike and cannot bring the bolts back.
    bom.Rep()->SetDeletedProductsOption(1);
    Update(bom);
    bom.Rep()->SetDeletedProductsOption(2);
    Update(bom);
    EXPECT_THAT(ItemRows(bom), ElementsAre("1|Housing|1", "2|Cover|1"));
    bom.Report()->GetItemLists(lists);
    EXPECT_TRUE(lists.struckItems.IsEmpty() && lists.blankItems.IsEmpty());
}

TEST_F(BillOfMaterial, AnOlderDocumentKeepsItsNumbersUntilAnotherOptionIsUsed) {
    const Bom bom = InsertGearbox({{"DeletedProducts", "Remove"}});
    KeepNumbersTheOldWay(bom);
    gearbox.Remove("Housing");
    Update(bom);
    // Numbered the old way, the remaining lines keep 2 and 3 although the option is to remove.
    EXPECT_THAT(ItemRows(bom), ElementsAre("2|Bolt M6|4", "3|Cover|1"));

    bom.Rep()->SetDeletedProductsOption(0);
    gearbox.Remove("Bolt M6");
    Update(bom);
    // Only the bolts' number is closed up, so the cover goes from 3 to 2. Number 1, lost while the
    // old way applied, stays missing.
    bom.Rep()->SetDeletedProductsOption(1);
    Update(bom);
    EXPECT_THAT(ItemRows(bom), ElementsAre("2|Cover|1"));
}

TEST_F(BillOfMaterial, NewLinesGetDistinctNumbersBeforeTheTablesHaveCaughtUp) {
    const Bom bom = InsertGearbox({{"DeletedProducts", "DoNotDisplay"}});
    for (const char* name : {"Seal", "Plug"}) {
        gearbox.Add(Part(name));
        // Only the report is built here, so the tables do not show the seal's 4 yet when the plug
        // needs a number. The next number must come from the lines as well.
        EXPECT_EQ(TevEReportBuild::BuildReport(bom.Report(), 0), S_OK);
    }
    Update(bom);
    EXPECT_THAT(ItemRows(bom), ElementsAre("1|Housing|1", "2|Bolt M6|4", "3|Cover|1", "4|Seal|1", "5|Plug|1"));
}

TEST_F(BillOfMaterial, ABuildFromScratchNumbersInTheOrderOfTheProduct) {
    const Bom bom = InsertGearbox({{"ItemNumberLabelType", "Letter"}});
    gearbox.Remove("Housing");
    // The stud takes the first bolt's place in the product. An ordinary update still numbers it
    // last, as D, while a build from scratch makes it A.
    gearbox.Instances("Bolt M6")[0].Replace(Part("Stud"));
    Update(bom);
    EXPECT_THAT(ItemRows(bom), ElementsAre("A|-|-", "B|Bolt M6|3", "C|Cover|1", "D|Stud|1"));

    // The second argument 1 asks for the build from scratch, which forgets the earlier numbers and
    // with them the blank line of the housing.
    EXPECT_EQ(TevEReportBuild::BuildReport(bom.Report(), 1), S_OK);
    Update(bom);
    EXPECT_THAT(ItemRows(bom), ElementsAre("A|Stud|1", "B|Bolt M6|3", "C|Cover|1"));
}

TEST_F(BillOfMaterial, WithoutTablesItStillBuildsItsLines) {
    const Bom bom = InsertBom(gearbox);
    bom.Table().Delete();
    gearbox.Add(Part("Seal"));

    Update(bom);

    // There are no rows to read, so the new line is checked through its own properties.
    ASSERT_TRUE(bom.Line(4));
    TevIKveParm_var name;
    bom.Line(4)->GetPropertyParm("V_Name", name);
    EXPECT_EQ(name->GetValueText(), "Seal");
}

// Builds that fail

TEST_F(BillOfMaterial, AFailedBuildLeavesItOutOfDateAndWatchingItsTable) {
    const Bom bom = InsertBom(gearbox);
    const auto expectOutOfDateAndWatching = [&] {
        EXPECT_FALSE(IsUpToDate(bom));
        // Exactly one callback: a build that stops halfway may neither lose it nor register a
        // second one.
        EXPECT_EQ(scene::CallbackCount(bom.ReportTables()[0]), 1);
    };

    Store(bom.Numbering(), "ItemNumberLabelType", 7);
    EXPECT_TRUE(Refused(TevEReportBuild::BuildReport(bom.Report(), 0), E_UNEXPECTED));
    // Putting the value back does not make up for the failed build; the report stays out of date
    // until a build succeeds.
    Store(bom.Numbering(), "ItemNumberLabelType", 0);
    expectOutOfDateAndWatching();
    Update(bom);

    gearbox.Add(Part("Seal"));
    {
        const scene::ScopedFaults throwing([](std::string_view operation) {
            return operation == "Instanciate" ? throw TevError("The catalog is gone") : false;
        });
        // The error passes through the build to the caller, and the report must be left in the
        // same state as after a returned failure.
        EXPECT_THROW(Build(bom), TevError);
    }
    expectOutOfDateAndWatching();
    Update(bom);
    EXPECT_EQ(ItemRows(bom).back(), "4|Seal|1");
}

TEST_F(BillOfMaterial, AnErrorWhileRenumberingLeavesEveryShownNumberOnItsLine) {
    const Bom bom = InsertGearbox({{"DeletedProducts", "Remove"}});
    gearbox.Remove("Housing");
    {
        // The bolts' new label is written, and the host fails as the table's copy of it follows.
        int labels = 0;
        const scene::ScopedFaults throwing([&](std::string_view operation) {
            return operation == "SetValueText" && ++labels == 2 ? throw TevError("The host is busy") : false;
        });
        EXPECT_THROW(Build(bom), TevError);
    }
    // Empties the log of what the interrupted build reported.
    TakeFailedChecks();
    Update(bom);

    for (const std::string& row : ItemRows(bom)) {
        // The number at the start of the row is looked up among the lines, and the line found must
        // have the name that the row shows. Which number each part gets does not matter here.
        const TevIReportLine_var line = bom.Line(std::stoi(row));
        ASSERT_TRUE(line) << row << " names no line";
        TevIKveParm_var name;
        line->GetPropertyParm("V_Name", name);
        EXPECT_THAT(row, HasSubstr("|" + name->GetValueText().Bytes() + "|"));
    }
}

TEST_F(BillOfMaterial, WhatTheHostRefusesNeverReadsAsUpToDateNorCostsAnItemNumber) {
    // Only a refused row is reported by the result. The other refusals end in S_OK, so a caller
    // has to ask whether the report is up to date.
    const std::pair<const char*, HRESULT> cases[] = {
        {"ListChildOccurrences", S_OK}, {"GetChildrenCount", S_OK}, {"BuildDftLink", S_OK},
        {"Instanciate", S_OK},          {"SetValueText", S_OK},     {"AddRow", E_UNEXPECTED},
    };
    for (const auto& [operation, result] : cases) {
        SCOPED_TRACE(operation);
        // Each round needs a fresh assembly, since the one before has already been given its fifth
        // bolt and the seal.
        const auto pump = Assembly("Pump", {{housing, 1}, {bolt, 4}});
        const Bom bom = InsertBom(pump);
        pump.Add(bolt);
        pump.Add(Part("Seal"));
        {
            const scene::ScopedFaults faults(scene::Refusing(operation));
            EXPECT_EQ(Build(bom), result);
            EXPECT_FALSE(IsUpToDate(bom));
        }
        TakeFailedChecks();
        // Asked again with the host working, so the answer cannot merely come from a check that
        // fails itself.
        EXPECT_FALSE(IsUpToDate(bom));
        Update(bom);
        // The seal gets 3, as if the spoiled build had never taken a number.
        EXPECT_THAT(ItemRows(bom), ElementsAre("1|Housing|1", "2|Bolt M6|5", "3|Seal|1"));
    }
}

TEST_F(BillOfMaterial, APartThatIsNotLoadedKeepsItsLineWhileARemovedOneGoes) {
    const Bom bom = InsertBom(gearbox);
    gearbox.Remove("Cover");
    bolt.Unload();
    EXPECT_EQ(Build(bom), S_OK);
    // The build succeeds, but what it could not read keeps the report out of date. Missing bolts
    // are not taken for removed ones, so their line keeps its quantity, while the cover's goes
    // blank.
    EXPECT_FALSE(IsUpToDate(bom));
    EXPECT_THAT(TakeFailedChecks(), Not(IsEmpty()));
    EXPECT_THAT(ItemRows(bom), ElementsAre("1|Housing|1", "2|Bolt M6|4", "3|-|-"));

    bolt.Unload(false);
    Update(bom);
    EXPECT_THAT(ItemRows(bom), ElementsAre("1|Housing|1", "2|Bolt M6|4", "3|-|-"));
}

TEST_F(BillOfMaterial, NoLineIsAddedWhileTheNumberOfItemsCannotBeRead) {
    const Bom bom = InsertBom(gearbox);
    gearbox.Add(Part("Seal"));
    // The build refuses this stored option, and it must do so before the seal gets a line: the
    // count stays at 3.
    Store(bom.Rep(), "DeletedProductsOption", 7);

    EXPECT_TRUE(Refused(TevEReportBuild::BuildReport(bom.Report(), 0), E_UNEXPECTED));

    EXPECT_EQ(bom.Report()->GetListReportLines().Size(), 3);
    EXPECT_FALSE(IsUpToDate(bom));
}

TEST_F(BillOfMaterial, WithoutItsProductItKeepsItsLinesAndWaits) {
    const Bom bom = InsertBom(gearbox);
    gearbox.Unload();
    // Starts as true, so the false below shows that the output was written.
    bool loaded = true;
    EXPECT_EQ(bom.Options()->IsPointedRootProductLoaded(loaded), S_FALSE);
    EXPECT_FALSE(loaded);

    EXPECT_EQ(Build(bom), E_FAIL);
    EXPECT_EQ(ItemRows(bom), gearboxRows);
    // While the product is away the report counts as up to date although the build failed. Once it
    // is loaded again the report is out of date, even with nothing changed.
    EXPECT_TRUE(IsUpToDate(bom));

    gearbox.Unload(false);
    EXPECT_FALSE(IsUpToDate(bom));
    Update(bom);
    EXPECT_EQ(ItemRows(bom), gearboxRows);
}

// The two kinds of tracker

using TrackerPerReference = GearboxTest;
using WithOldBom = GearboxTest;

TEST_F(TrackerPerReference, TheFirstOfSeveralSuccessorsInheritsTheNumber) {
    const Bom bom = InsertBom(gearbox);
    // These handles stand for places in the gearbox and stay usable after the part in them is
    // replaced, so the first place goes from bolt to screw to stud.
    const auto bolts = gearbox.Instances("Bolt M6");
    gearbox.Replace("Bolt M6", Part("Screw"));
    bolts[0].Replace(Part("Stud"));
    Update(bom);

    // The stud now stands in the first of the four places and inherits number 2. The three screws
    // get the next free number.
    EXPECT_THAT(ItemRows(bom), ElementsAre("1|Housing|1", "2|Stud|1", "3|Cover|1", "4|Screw|3"));
    // One tracker for each of the four parts, whatever their quantities.
    EXPECT_EQ(bom.Report()->GetListInstanceTracker().Size(), 4);

    TevBaseUnknown_var stud = gearbox.Occurrence({bolts[0]});
    TevIReport_var report = bom.Report();
    TevIAnnInstTracker_var tracker;
    EXPECT_EQ(TevEReportBuild::FindInstTrackerList(stud, tracker, report), S_OK);
    EXPECT_EQ(tracker, bom.Line(2)->GetAssocInstTrackers().CurrentItem());
}

TEST_F(TrackerPerReference, AnEmptyTrackerAddsNothingToTheQuantity) {
    const Bom bom = InsertBom(gearbox);
    const TevIReportLine_var line = bom.Line(2);
    // Held here because the next step takes it off the line, and it is put back later.
    const TevISpecObject_var full = line->GetAssocInstTrackers().CurrentItem();
    TevListValTevBaseUnknown_var trackers = {TevEReportBuild::AddInstTracker(bom.Report())};

    line->SetAssocInstTrackers(trackers);
    line->Update();
    // With nothing but an empty tracker the line shows 1. Once the full one is back the sum is 4
    // and not 5.
    EXPECT_EQ(ItemRows(bom)[1], "2|Bolt M6|1");

    line->AddAssocInstTracker(full.get());
    line->Update();
    EXPECT_EQ(ItemRows(bom)[1], "2|Bolt M6|4");
}

TEST_F(WithOldBom, EachInstanceHasATrackerThatGoesWithIt) {
    const Bom bom = InsertBom(gearbox);
    // One tracker for each instance: 1 housing, 4 bolts and 1 cover.
    EXPECT_EQ(bom.Report()->GetListInstanceTracker().Size(), 6);
    TevIAnnInstTracker_var tracker;
    EXPECT_EQ(TevEReportBuild::FindInstTracker(FirstBolt(), tracker, bom.Report()), S_OK);
    EXPECT_EQ(tracker, bom.Line(2)->GetAssocInstTrackers().CurrentItem());

    gearbox.Instances("Bolt M6")[0].Remove();
    Update(bom);

    EXPECT_EQ(ItemRows(bom)[1], "2|Bolt M6|3");
    EXPECT_EQ(bom.Report()->GetListInstanceTracker().Size(), 5);
    // The pointer held here outlives the removal, but the tracker behind it reports itself as
    // null.
    EXPECT_TRUE(tracker->IsNull());
}

TEST_F(WithOldBom, HalfOfSixtyThousandBoltsGoInOneBuild) {
    const auto frame = Assembly("Frame", {{Part("Plate")}});
    frame.Add(Part("Bolt"), 60'000);
    const Bom bom = InsertBom(frame, {"ItemNumber", "V_Name", "Quantity"});

    const auto bolts = frame.Instances("Bolt");
    // Every second bolt goes, so the removals are spread over the whole list. Searching it anew
    // for each of the 30,000 would take hundreds of millions of steps.
    for (std::size_t i = 0; i < bolts.size(); i += 2) bolts[i].Remove();
    Update(bom);

    EXPECT_THAT(ItemRows(bom), ElementsAre("1|Plate|1", "2|Bolt|30000"));
    // The remaining bolts and the plate.
    EXPECT_EQ(bom.Report()->GetListInstanceTracker().Size(), 30'001);
    EXPECT_EQ(bom.Line(2)->GetAssocInstTrackers().Size(), 30'000);
}

}  // namespace
