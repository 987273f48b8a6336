// How balloons follow their product and its bill of material, and what their set and their lines answer.
#include "BalloonTest.h"
#include "TevIBalloonLine.h"
#include "TevINumbering.h"
#include "TevIReportLine.h"
#include "TevIReports.h"
#include "drafting/TevText.h"
#include "feature/TevProperty.h"
#include "knowledge/TevParameters.h"
#include "support/BomTest.h"

using namespace scene;
using namespace testing;

namespace {

// Changes a product, its bill of material or the table after balloons have been made, and checks
// what the balloons show before and after the next build. A test usually draws, generates, edits,
// and then updates through the drawing or through the fixture's Update(), which builds the list
// first and then the set of balloons. Balloons() and Texts() list the oldest first, so a balloon
// keeps its place in the expected list when its text changes. "?" stands for a balloon without an
// item, and "gone" for one whose instance no longer exists. IsUpToDate() matters as much as the
// texts: it decides whether the host would run a build at all.
class Updating : public BalloonTest {
protected:
    // Counts from 0, in the order of the set's list. The list gets shorter when lines are dropped,
    // so an index holds only until the next update.
    TevIBalloonLine_var LineOf(int balloon) const {
        TevListIterator lines = Rep()->GetListBalloonLines();
        lines += balloon;
        return lines.CurrentItem();
    }

    HRESULT Link(int index) const {
        const Balloon balloon = view.Balloons()[static_cast<std::size_t>(index)];
        // Takes the balloon and its line by the same index, which fits only while each balloon of
        // the view still has its line in the set.
        return Rep()->LinkBalloon(AnchorOf(balloon), balloon.Object(), LineOf(index), 1);
    }

    static std::string Story(const char* option, bool byHand, bool beside) {
        return std::string(option) + (byHand ? ", by hand" : ", generated") + (beside ? ", beside another" : "");
    }

    /// Housing, bolts and cover, with balloons generated for each part or one placed by hand on a bolt, and
    /// perhaps a second bill of material in letters.
    void DrawWithBalloons(const Options& options, bool byHand, bool beside) {
        // A new assembly on each call, because the tests run this in loops and edit the root; the
        // member gearbox would carry one round's edits into the next.
        Draw(Assembly("Gearbox", {{Part("Housing"), 1}, {bolt, 2}, {cover, 1}}), options);
        if (beside) {
            const double position[2] = {0, 100};
            TevIDftGenBOM_var lettered;
            ASSERT_EQ(
                TevIDftBOMCreationFactory_var(drawing.Object())->CreateBOM(position, root.Reference(), lettered),
                S_OK);
            // In letters, so that a balloon that wrongly went over to this list would show B and
            // not a number.
            lettered->SetNumberingType(1);
        }
        if (!byHand) {
            Generate();
            return;
        }
        // Leaf 1 is the first bolt. The balloon is tied to the item number directly and belongs to
        // no generated set, so it must be kept right without one.
        view.AddBalloon(root.Leaves()[1]).Link(Bom(bom).ItemNumberOf(2));
    }

    /// The drafter takes out the bolts' line 2 and renumbers the lines after it.
    void TakeOutTheBolts() const {
        const TevIReport_var report = bom;
        EXPECT_EQ(report->RemoveLine(2, 1), S_OK);
        EXPECT_EQ(report->UpdateItemNumbers(2, 2, 0), S_OK);
    }

    Product bolt = Part("Bolt");
    Product cover = Part("Cover");
    Product gearbox = Assembly("Gearbox", {{Part("Housing"), 1}, {bolt, 2}, {cover, 1}});
};

TEST_F(Updating, BalloonsFollowRenumberingAndLettersAndLoseTheirInstance) {
    Draw(gearbox);
    Generate();
    drawing.Reopen();
    // The interface is asked for anew, as the drawing has been closed and opened in between.
    bom = TevBaseUnknown_var(bom);
    const Redraws redraws;
    gearbox.Remove("Housing");
    bom->SetNumberingType(1);
    // The bolts' balloon. Together with the lost housing this leaves one line in the set, the
    // cover's, which is B after the bolts' A.
    view.Balloons()[1].Delete();

    Update();
    EXPECT_THAT(Balloons(), ElementsAre("gone=?", "Cover=B"));
    EXPECT_THAT(redraws.objects, IsSupersetOf({view.Balloons()[0].Object(), view.Balloons()[1].Object()}));
    EXPECT_EQ(Rep()->GetListBalloonLines().Size(), 1);
}

TEST_F(Updating, EveryBuildBringsTheGeneratedBalloonsInLine) {
    // None of the three ways calls the update of the set of balloons, so the build itself has to
    // bring them in line.
    const std::pair<const char*, std::function<bool()>> builds[] = {
        {"the drawing's update", [this] { return drawing.Update(); }},
        {"a program's update", [this] { return bom->Update() == S_OK; }},
        {"the update of the drawing's reports", [this] {
             TevListValTevBaseUnknown_var reports;
             reports.Append(bom);
             return TevIReports_var(drawing.Object())->UpdateReports(reports) == S_OK;
         }}};
    for (const auto& [build, run] : builds) {
        Draw(Assembly("Gearbox", {{Part("Housing"), 1}, {bolt, 2}, {cover, 1}}));
        Generate({.perProduct = false});
        // The bolts and the cover move up by one, while the housing's balloon must not go on
        // showing 1, which is the bolts' number now.
        root.Remove("Housing");
        EXPECT_TRUE(run()) << build;
        EXPECT_THAT(Balloons(), ElementsAre("gone=?", "Bolt=1", "Bolt=1", "Cover=2")) << build;
        EXPECT_TRUE(drawing.IsUpToDate()) << build;
    }
}

TEST_F(Updating, BalloonsWaitWhileTheProductIsNotLoaded) {
    Draw(gearbox);
    Generate({.perProduct = false});
    gearbox.Unload();
    EXPECT_FALSE(drawing.Update());
    EXPECT_EQ(Rep()->Update(), S_OK);
    // A product that cannot be read is no reason to call its instances gone: texts and lines stay
    // as they were.
    EXPECT_THAT(Texts(), ElementsAre("1", "2", "2", "3"));
    EXPECT_EQ(Rep()->GetListBalloonLines().Size(), 4);

    // Loads the gearbox again. Only now can the removal of the housing be told from a part that
    // was merely not loaded.
    gearbox.Unload(false);
    gearbox.Remove("Housing");
    EXPECT_TRUE(drawing.Update());
    EXPECT_THAT(Balloons(), ElementsAre("gone=?", "Bolt=1", "Bolt=1", "Cover=2"));
}

// The stud's new line cannot be made until the faults are gone.
TEST_F(Updating, ABuildThatFailsHalfWayLosesNoBalloonForGood) {
    // The first round has no fault and shows the result that the round with the fault must reach
    // as well.
    for (const bool failing : {false, true}) {
        Draw(Assembly("Gearbox", {{Part("Housing"), 1}, {bolt, 2}, {cover, 1}}));
        Generate({.perProduct = false});
        // The stud needs a line of its own, which is added after the three that exist: number 4.
        root.Instances("Bolt")[0].Replace(Part("Stud"));
        if (failing) {
            const ScopedFaults faults(Refusing("Instanciate"));
            // The result is not checked. What counts is that the drawing knows afterwards that its
            // work is unfinished.
            bom->Update();
            TakeFailedChecks();
            EXPECT_FALSE(drawing.IsUpToDate());
            EXPECT_THAT(Balloons(), Contains("Stud=?")) << "its line is not made yet";
        }
        EXPECT_TRUE(drawing.Update());
        EXPECT_THAT(Balloons(), ElementsAre("Housing=1", "Stud=4", "Bolt=2", "Cover=3")) << failing;
        EXPECT_EQ(Rep()->GetListBalloonLines().Size(), 4) << failing;
    }
}

// The view shows the drive on its own, and the bill of material the whole gearbox.
TEST_F(Updating, BalloonsOfASubAssemblysViewWaitWhileItIsNotLoaded) {
    const Product drive = Assembly("Drive", {{Part("Shaft"), 1}, {Part("Gear"), 1}});
    Draw(Assembly("Gearbox", {{Part("Housing"), 1}, {drive, 1}}));
    // Draw() has shown the leaves of the whole gearbox. They are replaced by leaves whose paths
    // start at the drive.
    view.Clear();
    double x = 0;
    for (const auto& leaf : drive.Leaves()) view.Show(leaf, {{ViewPoint{x += 30, 0}}});
    Generate({.perProduct = false});
    ASSERT_THAT(Balloons(), ElementsAre("Shaft=2", "Gear=3"));

    drive.Unload();
    drawing.Update();
    EXPECT_THAT(TakeFailedChecks(), Not(IsEmpty())) << "the drive cannot be read";
    // The drive is the root of this view, so with the drive unloaded no balloon can be placed, and
    // all keep their numbers.
    EXPECT_THAT(Texts(), ElementsAre("2", "3"));
    drive.Unload(false);
    EXPECT_TRUE(drawing.Update());
    EXPECT_THAT(Balloons(), ElementsAre("Shaft=2", "Gear=3"));
    EXPECT_EQ(Rep()->GetListBalloonLines().Size(), 2);
}

TEST_F(Updating, TheBalloonOfAGonePartIsLostWhileASubAssemblyIsNotLoaded) {
    const Product drive = Assembly("Drive", {{Part("Shaft"), 1}, {Part("Gear"), 1}});
    Draw(Assembly("Gearbox", {{Part("Housing"), 1}, {bolt, 2}, {drive, 1}}));
    Generate();
    ASSERT_THAT(Texts(), ElementsAre("1", "2", "3", "4"));

    drive.Unload();
    // Two things at once: the housing is really gone, while the shaft and the gear only cannot be
    // read. The first balloon must be lost and the other two must follow their lines from 3 and 4
    // to 2 and 3.
    root.Remove("Housing");
    drawing.Update();
    TakeFailedChecks();
    EXPECT_THAT(drawing.Tables().at(0).Rows(), ElementsAre("Item|Name", "1|Bolt", "2|Shaft", "3|Gear"));
    EXPECT_THAT(Texts(), ElementsAre("?", "1", "2", "3")) << "1 is the bolts' number now";
    // Only the housing's record is dropped.
    EXPECT_EQ(Rep()->GetListBalloonLines().Size(), 3);

    drive.Unload(false);
    EXPECT_TRUE(drawing.Update());
    EXPECT_THAT(Balloons(), ElementsAre("gone=?", "Bolt=1", "Shaft=2", "Gear=3"));
}

TEST_F(Updating, ABalloonFollowsItsInstanceToAnotherLineWhateverBecomesOfTheOldOne) {
    for (const char* option : {"Blank", "Remove", "Strike", "DoNotDisplay"}) {
        Draw(Assembly("Gearbox", {{cover, 1}, {Part("Nut"), 1}, {bolt, 1}}), {{"DeletedProducts", option}});
        Generate({.column = 0});
        root.Replace("Nut", cover);
        Update();
        // The bolt's number is left open, as it depends on whether the nut's line still takes up a
        // number.
        EXPECT_THAT(Balloons(), ElementsAre("Cover=1", "Cover=1", StartsWith("Bolt="))) << option;
    }
}

// Each edit leaves the table with the rows that it showed, so only the balloons can tell that it is out of date.
// In the first-level list, the lid's balloon stands on its first leaf, the seal.
TEST_F(Updating, ABalloonWhoseInstanceIsGoneOrNoLongerItsLinesLeavesTheDrawingOutOfDate) {
    // Each story holds its edit as a function that runs after the generation, and the balloons
    // expected after the update.
    struct Story {
        const char* edit;
        const char* type;
        Product product;
        std::function<void()> change;
        std::vector<std::string> balloons;
    };
    const auto twoBolts = [this] { return Assembly("Gearbox", {{Part("Housing"), 1}, {bolt, 2}, {cover, 1}}); };
    const Product cap = Assembly("Cap", {{Part("Seal"), 1}, {Part("Plug"), 1}});
    const Story stories[] = {
        {"one of two bolts removed and another added",
         "AllLevels",
         twoBolts(),
         [this] {
             // The quantity stays two. The added bolt gets no balloon, as nothing is generated
             // after the edit.
             root.Instances("Bolt")[0].Remove();
             root.Add(bolt);
         },
         {"Housing=1", "gone=?", "Bolt=2", "Cover=3"}},
        {"a bolt replaced by a kit that holds a bolt",
         "AllLevels",
         twoBolts(),
         [this] {
             // The bolt inside the kit keeps the quantity at two, but the balloon stands on the
             // kit, an assembly that all levels do not list.
             root.Instances("Bolt")[0].Replace(Assembly("Kit", {{bolt, 1}}));
         },
         {"Housing=1", "Kit=?", "Bolt=2", "Cover=3"}},
        {"a seal taken out of a cap two levels down",
         "TopLevel",
         Assembly("Gearbox", {{Assembly("Lid", {{cap, 1}}), 1}, {bolt, 2}}),
         [&cap] { cap.Remove("Seal"); },
         {"gone=?", "Bolt=2", "Bolt=2"}},
    };
    for (const auto& [edit, type, product, change, balloons] : stories) {
        Draw(product, {{"Type", type}});
        Generate({.perProduct = false});
        change();
        // Asked before the update: the rows alone would say that nothing has to be done.
        EXPECT_FALSE(drawing.IsUpToDate()) << edit;
        EXPECT_TRUE(drawing.Update()) << edit;
        EXPECT_THAT(Balloons(), ElementsAreArray(balloons)) << edit;
        // A balloon that shows "?" is in line once the build has seen it; otherwise the drawing
        // would ask for an update for ever.
        EXPECT_TRUE(drawing.IsUpToDate()) << edit;
    }
}

// The line of the excluded bolts stays until the drafter takes it out, and the cover's number goes down to 2. A
// second bill of material of the gearbox, in letters, lists the bolts as B.
TEST_F(Updating, ABalloonOfALineThatTheDrafterTakesOutShowsThatItIsLost) {
    // Covers lines left blank and struck out, generated balloons and one placed by hand, with and
    // without the second list.
    for (const auto& [option, byHand, beside] : {std::tuple("Blank", false, false),
                                                 {"Strike", false, false},
                                                 {"Blank", true, false},
                                                 {"Strike", true, false},
                                                 {"Blank", true, true},
                                                 {"Blank", false, true}}) {
        const auto story = Story(option, byHand, beside);
        DrawWithBalloons({{"DeletedProducts", option}}, byHand, beside);
        using Shown = std::vector<std::string>;
        const auto [before, after] = byHand ? std::pair<Shown, Shown>({"2"}, {"?"})
                                            : std::pair<Shown, Shown>({"1", "2", "3"}, {"1", "?", "2"});
        // Both bolts are excluded, so no later build lists them again. That is why the balloon
        // stays lost here.
        for (const auto& instance : root.Instances("Bolt")) instance.Exclude();
        EXPECT_TRUE(drawing.Update());
        ASSERT_EQ(Texts(), before) << story;
        EXPECT_TRUE(drawing.IsUpToDate()) << story;

        TakeOutTheBolts();
        EXPECT_THAT(drawing.Tables().at(0).Rows(), ElementsAre("Item|Name", "1|Housing", "2|Cover")) << story;
        drawing.Reopen();
        bom = TevBaseUnknown_var(bom);
        // Read after reopening and before any build, so the loss has to be saved with the drawing
        // at the moment the line is taken out.
        EXPECT_EQ(Texts(), after) << story << ", reopened before the update";
        EXPECT_TRUE(drawing.Update());
        EXPECT_EQ(Texts(), after) << story;
        // Nothing is left to do, because the excluded bolts ask for no line.
        EXPECT_TRUE(drawing.IsUpToDate()) << story;
    }
}

// Where deformed components are items of their own, a bent copy of a bolt is no bolt. An excluded bolt keeps the
// bolts' number; the bent one that takes its place is on no line, as a forced build shows.
TEST_F(Updating, ABalloonOnAnExcludedPartReplacedByADeformedCopyLeavesTheDrawingOutOfDate) {
    const Product bent = Part("Bent").SetDeformabilityTarget(bolt);
    for (const char* type : {"AllLevels", "TopLevel"}) {
        DrawWithBalloons({{"Type", type}, {"DeformedComponentsVisibility", "Yes"}}, false, false);
        const Instance excluded = root.Instances("Bolt")[0].Exclude();
        EXPECT_TRUE(drawing.Update());
        ASSERT_THAT(Texts(), ElementsAre("1", "2", "3")) << type;
        // Kept for comparison at the end: the replacement must not change a single row.
        const auto rows = drawing.Tables().at(0).Rows();

        excluded.Replace(bent);
        EXPECT_FALSE(drawing.IsUpToDate()) << type << ": the bent bolt shows the bolts' number";
        EXPECT_TRUE(drawing.Update());
        EXPECT_THAT(Balloons(), ElementsAre("Housing=1", "Bent=?", "Cover=3")) << type;
        EXPECT_TRUE(drawing.IsUpToDate()) << type;
        // Builds the list and then the set without asking whether it is needed, to show that "?"
        // was not just the outcome of the shorter way.
        Update();
        EXPECT_EQ(drawing.Tables().at(0).Rows(), rows) << type;
        EXPECT_THAT(Balloons(), ElementsAre("Housing=1", "Bent=?", "Cover=3")) << type << ", built by hand";
    }
}

// The bolts are still in the gearbox, and the next build lists them again, after the cover.
TEST_F(Updating, ABalloonOfALineThatTheDrafterTakesOutShowsItsNumberAgainOnceABuildListsItsPart) {
    for (const bool byHand : {false, true}) {
        for (const bool beside : {false, true}) {
            const auto story = Story("Blank", byHand, beside);
            DrawWithBalloons({}, byHand, beside);
            TakeOutTheBolts();
            using Shown = std::vector<std::string>;
            // One balloon if placed by hand, on the bolt. Of the generated three, the cover's has
            // already moved from 3 to 2 with the renumbering.
            EXPECT_EQ(Texts(), (byHand ? Shown{"?"} : Shown{"1", "?", "2"})) << story;
            // Here the bolts are still in the product and miss their line, so a build has work to
            // do.
            EXPECT_FALSE(drawing.IsUpToDate()) << story;

            EXPECT_TRUE(drawing.Update());
            EXPECT_THAT(drawing.Tables().at(0).Rows(), ElementsAre("Item|Name", "1|Housing", "2|Cover", "3|Bolt"));
            // The bolts come back as the last item. The same balloon has to find the new line,
            // though the one it was linked to is gone.
            EXPECT_EQ(Texts(), (byHand ? Shown{"3"} : Shown{"1", "3", "2"})) << story;
            EXPECT_TRUE(drawing.IsUpToDate()) << story;
        }
    }
}

// The host raises an error while the line that has left the list is marked lost: the tables have not heard of it.
TEST_F(Updating, ALineTakenOutThroughAHostErrorLeavesTheDrawingOutOfDate) {
    DrawWithBalloons({}, true, false);
    {
        const ScopedFaults faults([](std::string_view call) {
            // The error is thrown, not returned, so it leaves RemoveLine in the middle of its
            // work.
            return call == "SetValueText" ? throw TevError("The host is busy") : false;
        });
        EXPECT_THROW(TevIReport_var(bom)->RemoveLine(2, 1), TevError);
    }
    TakeFailedChecks();
    EXPECT_FALSE(drawing.IsUpToDate()) << "the bolts' row stays without its line";

    EXPECT_TRUE(drawing.Update());
    // Nothing has renumbered the lines, so the cover keeps 3 and the bolts, listed anew, get the
    // next number, 4.
    EXPECT_THAT(drawing.Tables().at(0).Rows(), ElementsAre("Item|Name", "1|Housing", "3|Cover", "4|Bolt"));
    EXPECT_THAT(Texts(), ElementsAre("4"));
    EXPECT_TRUE(drawing.IsUpToDate());
}

TEST_F(Updating, BalloonsFollowAChangeOfTheBomType) {
    Draw(Assembly("Drive", {{Part("Motor"), 1}, {gearbox, 1}}), {{"Type", "TopLevel"}});
    Generate({.column = 2});
    // Type 1 lists all levels and 0 the first. The second balloon stands on the housing, the
    // gearbox's first leaf, so it names the housing in one list and the gearbox in the other.
    bom->SetBOMType(1);
    Update();
    EXPECT_THAT(Balloons(), ElementsAre("Motor=Motor", "Housing=Housing"));
    bom->SetBOMType(0);
    Update();
    EXPECT_THAT(Balloons(), ElementsAre("Motor=Motor", "Housing=Gearbox"));
}

// All levels list the seal third, and not the cover, which holds it by then.
TEST_F(Updating, ABalloonThatAnotherBomTypeListsNowhereShowsItsItemAgainOnceTheTypeIsBack) {
    Draw(gearbox, {{"Type", "TopLevel"}});
    Generate({.perProduct = false});
    // With a seal inside, the cover becomes an assembly, which the first level lists and all
    // levels pass over in favour of the seal.
    cover.Add(Part("Seal"));
    EXPECT_EQ(bom->SetBOMType(1), S_OK);
    // The third item of this list is the seal, so the cover's balloon must not just keep its 3.
    EXPECT_THAT(Balloons(), ElementsAre("Housing=1", "Bolt=2", "Bolt=2", "Cover=?"));
    EXPECT_TRUE(drawing.IsUpToDate());
    EXPECT_EQ(bom->SetBOMType(0), S_OK);
    EXPECT_THAT(Balloons(), ElementsAre("Housing=1", "Bolt=2", "Bolt=2", "Cover=3"));
    EXPECT_TRUE(drawing.IsUpToDate());
}

// The cover's balloon keeps its record while the other type lists the cover nowhere: a line that lists what stands
// there now is its line, though the rows stay as they were.
TEST_F(Updating, ABalloonThatShowsNoItemFollowsItsInstanceToTheLineThatListsItOnceItsPartIsReplaced) {
    const Product seal = Part("Seal");
    Draw(gearbox, {{"Type", "TopLevel"}});
    Generate({.perProduct = false});
    cover.Add(seal);
    EXPECT_EQ(bom->SetBOMType(1), S_OK);
    ASSERT_THAT(Balloons(), ElementsAre("Housing=1", "Bolt=2", "Bolt=2", "Cover=?"));
    const auto rows = drawing.Tables().at(0).Rows();

    // The instance that carries the balloon is now a seal itself, and this list has a line for
    // seals. The quantity is not shown, so no row gives the change away.
    root.Instances("Cover")[0].Replace(seal);
    EXPECT_FALSE(drawing.IsUpToDate()) << "the seal's balloon shows no item";
    EXPECT_TRUE(drawing.Update());
    EXPECT_EQ(drawing.Tables().at(0).Rows(), rows);
    EXPECT_THAT(Balloons(), ElementsAre("Housing=1", "Bolt=2", "Bolt=2", "Seal=3"));
    EXPECT_TRUE(drawing.IsUpToDate());
}

TEST_F(Updating, AReplacedPartKeepsItsBalloonBeforeAndAfterTheBuild) {
    // With fake parts shown, the grease takes item 1, which is why the housing starts at 2.
    gearbox.Add(FakePart("Grease"));
    for (const char* type : {"AllLevels", "TopLevel"}) {
        Draw(gearbox, {{"Type", type}, {"FakeParts", "Yes"}});
        Generate({.perProduct = false});
        gearbox.Replace("Bolt", Part("Screw"));
        // Only the balloons are updated here, against a list that has not been built since the
        // replacement. They must find the screw on the bolts' line already.
        EXPECT_EQ(Rep()->Update(), S_OK);
        EXPECT_THAT(Balloons(), ElementsAre("Housing=2", "Screw=3", "Screw=3", "Cover=4"));
        Update();
        EXPECT_THAT(Balloons(), ElementsAre("Housing=2", "Screw=3", "Screw=3", "Cover=4"));
        // The member gearbox serves both rounds, so the bolts go back in for the next one.
        gearbox.Replace("Screw", bolt);
    }
}

// Until the next build, the cover's line shows the lid's item, and it is still the cover's: the lid's balloon
// must not keep its number once that line is blank.
TEST_F(Updating, ABalloonOfAReplacedPartThatNoBuildHasListedIsLostOnceThePartIsExcluded) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"the drawing's update", [this] { EXPECT_TRUE(drawing.Update()); }},
        {"the drawing's update after generating again",
         [this] {
             // Reuse goes over the existing balloons once more, and that must not tie the lid's
             // balloon to the cover's line for good.
             Generate({.perProduct = false, .reuse = true});
             EXPECT_TRUE(drawing.Update());
         }},
        {"all levels, which list a new seal third", [this] {
             // In this way the number 3 is in use again, by the seal, and the lid's balloon must
             // not take it for its own.
             root.Add(Part("Seal"));
             EXPECT_EQ(bom->SetBOMType(1), S_OK);
         }}};
    for (const auto& [way, run] : ways) {
        Draw(Assembly("Gearbox", {{Part("Housing"), 1}, {bolt, 2}, {cover, 1}}),
             {{"Type", "TopLevel"}, {"DeletedProducts", "Blank"}});
        // No build follows, so the balloon generated next is made from a line that was listed for
        // the cover.
        root.Replace("Cover", Part("Lid"));
        Generate({.perProduct = false});
        ASSERT_THAT(Balloons(), ElementsAre("Housing=1", "Bolt=2", "Bolt=2", "Lid=3"));
        root.Instances("Lid")[0].Exclude();
        run();
        EXPECT_THAT(Balloons(), ElementsAre("Housing=1", "Bolt=2", "Bolt=2", "Lid=?")) << way;
    }
}

TEST_F(Updating, ABalloonWhoseProductLeavesTheListIsLostUnlessItsLineStays) {
    // With "Remove" the line goes and the balloon is lost. With "Strike" the line stays with its
    // number, and so does the balloon.
    for (const auto& [option, balloon] : {std::pair("Remove", "Cover=?"), {"Strike", "Cover=1"}}) {
        // The result is the same for both choices: an excluded part is no phantom and gets no
        // label in place of its item.
        for (const bool phantomBalloons : {false, true}) {
            Draw(Assembly("Gearbox", {{cover, 1}, {bolt, 1}}), {{"DeletedProducts", option}});
            Generate({.phantoms = phantomBalloons});
            root.Instances("Cover")[0].Exclude();
            Update();
            EXPECT_EQ(Balloons().front(), balloon);
        }
    }
}

TEST_F(Updating, ABalloonIsLostWhenItsLineNowStandsForOtherInstances) {
    Draw(gearbox);
    Generate({.perProduct = false});
    gearbox.Instances("Bolt")[0].Replace(Part("Air").SetPhantom());
    Update();
    EXPECT_THAT(Balloons(), ElementsAre("Housing=1", "Air=?", "Bolt=2", "Cover=3"));
}

TEST_F(Updating, ProductsThatTurnPhantomGetLabelsOfTheirOwnAndTheirItemsBack) {
    Draw(gearbox);
    Generate({.perProduct = false, .phantoms = true});
    bolt.SetPhantom();
    cover.SetPhantom();
    Update();
    // Only the housing is an item now. The bolts and the cover show labels of their own, which
    // happen to equal their old numbers.
    EXPECT_THAT(Balloons(), ElementsAre("Housing=1", "Bolt=2", "Bolt=2", "Cover=3"));

    // The items catch up with the first label, but are still fewer than at the generation.
    gearbox.Add(Part("Seal"));
    Update();
    // The seal becomes item 2 and pushes the bolts' label off that number. 3 is the cover's label,
    // so the bolts go on to 4.
    EXPECT_THAT(Balloons(), ElementsAre("Housing=1", "Bolt=4", "Bolt=4", "Cover=3"));

    cover.SetPhantom(false);
    bolt.SetPhantom(false);
    Update();
    // As real parts again, both are listed after the seal, which is 2, and their labels are given
    // up.
    EXPECT_THAT(Balloons(), ElementsAre("Housing=1", "Bolt=3", "Bolt=3", "Cover=4"));
    // Starts as true, so that the check below fails if the call writes nothing.
    bool marked = true;
    LineOf(3)->IsForPhantomProduct(marked);
    EXPECT_FALSE(marked);
}

TEST_F(Updating, PhantomLabelsMoveOnAsTheItemsGrow) {
    for (const char* name : {"Air", "Oil"}) gearbox.Add(Part(name).SetPhantom());
    Draw(gearbox);
    Generate({.phantoms = true});
    Update();
    // The three items end at 3, so the labels are 4 and 5.
    EXPECT_THAT(Balloons(), ElementsAre(_, _, _, "Air=4", "Oil=5"));

    for (const char* name : {"Seal", "Key"}) gearbox.Add(Part(name));
    Update();
    // The seal and the key take 4 and 5. Both labels move on by the two new items and one more,
    // from 4 to 7 and from 5 to 8, so they keep their distance.
    EXPECT_THAT(Balloons(), ElementsAre(_, _, _, "Air=7", "Oil=8"));

    bom->SetNumberingType(1);
    gearbox.Add(Part("Pin"));
    gearbox.Add(Part("Steam").SetPhantom());
    Update();
    ShowLeaves();
    Generate({.phantoms = true, .reuse = true});
    // The pin is item 6, or F, and does not reach the first label, so G and H stay. The steam,
    // which is new, gets the next free letter.
    EXPECT_THAT(Balloons(), ElementsAre(_, _, _, "Air=G", "Oil=H", "Seal=D", "Key=E", "Pin=F", "Steam=I"));
}

// A blank line that the drafter inserts moves the last item onto the air's label. The air's label then moves on
// past the last item, by the items' growth since the generation and one more.
TEST_F(Updating, APhantomsLabelThatAnInsertedLineGivesToAnItemLeavesTheDrawingOutOfDateUntilItMovesOn) {
    struct Story {
        bool withSeal;
        int blankLine;
        std::vector<std::string> before, after;
    };
    const Story stories[] = {
        {false, 1, {"Housing=1", "Bolt=2", "Cover=3", "Air=4"}, {"Housing=2", "Bolt=3", "Cover=4", "Air=6"}},
        {true,
         2,
         {"Housing=1", "Bolt=2", "Cover=3", "Seal=4", "Air=5"},
         {"Housing=1", "Bolt=3", "Cover=4", "Seal=5", "Air=7"}},
    };
    for (const auto& [withSeal, blankLine, before, after] : stories) {
        // Hides the member of the same name, as each story adds its own parts.
        const Product gearbox = Assembly("Gearbox", {{Part("Housing"), 1}, {bolt, 2}, {cover, 1}});
        if (withSeal) gearbox.Add(Part("Seal"));
        gearbox.Add(Part("Air").SetPhantom());
        Draw(gearbox);
        Generate({.phantoms = true});
        EXPECT_TRUE(drawing.Update());
        ASSERT_THAT(Balloons(), ElementsAreArray(before));
        ASSERT_TRUE(drawing.IsUpToDate());

        const TevIReport_var report = bom;
        EXPECT_EQ(report->AddBlankLine(blankLine), S_OK);
        // In the first story the blank line takes 1 and the cover arrives at 4, the air's label.
        // One item more than at the generation moves the label by two, to 6.
        EXPECT_EQ(report->UpdateItemNumbers(blankLine, 1, 0), S_OK);
        // Two balloons show the same number now, though no product has changed, so the host must
        // be told that an update is due.
        EXPECT_FALSE(drawing.IsUpToDate()) << before.back();
        EXPECT_TRUE(drawing.Update());
        EXPECT_THAT(Balloons(), ElementsAreArray(after));
        EXPECT_TRUE(drawing.IsUpToDate()) << before.back();
    }
}

TEST_F(Updating, AProvisionalNumberGivesWayOnceThereIsAnItem) {
    const Product air = Part("Air").SetPhantom();
    const Product oil = Part("Oil").SetPhantom();
    Draw(Assembly("Pump", {{bolt, 1}, {air, 1}, {oil, 1}}));
    Generate({.phantoms = true});
    oil.SetPhantom(false);
    air.SetPhantom(false);
    // The air is no phantom any more, but being excluded it has no item either. Its label 2 goes
    // to the oil as a real item, so it moves on to 4.
    root.Instances("Air")[0].Exclude();
    Update();
    EXPECT_THAT(Balloons(), ElementsAre("Bolt=1", "Air=4", "Oil=2"));
}

TEST_F(Updating, PhantomBalloonsShowTheirItemsOnceTheListShowsPhantoms) {
    Draw(Assembly("Pump", {{Part("Air").SetPhantom(), 2}, {bolt, 1}}));
    Generate({.column = 2, .phantoms = true});
    // The airs now have a line, so their labels give way to what was asked for at the generation,
    // the name in column 2.
    bom->SetPhantomProductsVisibility(1);
    Update();
    EXPECT_THAT(Balloons(), ElementsAre("Air=Air", "Air=Air", "Bolt=Bolt"));
}

// The names that the lines kept from the column are no longer brought up to date: the housing's line lists the
// case by then.
TEST_F(Updating, BalloonsOfARemovedColumnShowNoValueUntilItIsBack) {
    Draw(gearbox);
    Generate({.perProduct = false, .column = 2});
    EXPECT_EQ(bom->RemoveReportedProperty(2), S_OK);
    EXPECT_THAT(Texts(), Each("?"));
    // With the column gone, "?" is all that can be shown, and no update could improve it.
    EXPECT_TRUE(drawing.IsUpToDate());

    root.Replace("Housing", Part("Case"));
    root.Instances("Bolt")[1].Replace(Part("Nut"));
    EXPECT_TRUE(drawing.Update());
    // Another type lists everything anew, and that must not bring back the names from before.
    EXPECT_EQ(bom->SetBOMType(0), S_OK);
    EXPECT_THAT(Texts(), Each("?"));
    EXPECT_TRUE(drawing.IsUpToDate());
    const Balloon nut = view.Balloons()[2];
    // S_FALSE and not an error: the line is valid, but it has no value that the balloon could
    // show.
    EXPECT_EQ(Rep()->LinkBalloon(AnchorOf(nut), nut.Object(), LineOf(2), 1), S_FALSE);
    EXPECT_EQ(nut.Text(), "?");

    EXPECT_EQ(bom->AddReportedProperty("V_Name", "Name", 30, 0), S_OK);
    // The balloons come back by themselves with the column, and with the names of the parts that
    // stand there now.
    EXPECT_THAT(Balloons(), ElementsAre("Case=Case", "Bolt=Bolt", "Nut=Nut", "Cover=Cover"));
    EXPECT_TRUE(drawing.IsUpToDate());
    EXPECT_EQ(Rep()->GetListBalloonLines().Size(), 4);
}

// Every line keeps its item number, also when no column shows it.
TEST_F(Updating, ItemNumberBalloonsFollowTheirItemsWithoutTheColumn) {
    Draw(gearbox);
    Generate({.perProduct = false});
    // Column 1 holds the item number. Its balloons read the number from the line itself, so they
    // go on following it.
    EXPECT_EQ(bom->RemoveReportedProperty(1), S_OK);
    root.Remove("Housing");
    root.Instances("Bolt")[1].Replace(Part("Nut"));
    EXPECT_TRUE(drawing.Update());
    // The bolt and the cover move up to 1 and 2, and the nut, listed last, is 3.
    EXPECT_THAT(Balloons(), ElementsAre("gone=?", "Bolt=1", "Nut=3", "Cover=2"));
    EXPECT_TRUE(drawing.IsUpToDate());
}

TEST_F(Updating, ATextWithSeveralLinksOrNoneIsLeftToItsAuthor) {
    Draw(gearbox);
    Generate();
    // A second link beside the item number, so the text is made of two values.
    view.Balloons()[0].Link(TevKveGlobalFunctions::GetVolatileFactory()->CreateStringParm("Note", "spare "));
    TevIReportLine_var line;
    TevIKveParm_var number;
    LineOf(1)->GetReportLine(line);
    line->GetItemNumberParm(number);
    // Takes off the generated link, so that "glue" is plain text that no update may overwrite.
    TevIDrwParmLinksMediator_var(view.Balloons()[1].Object())->RemoveParmLink(number);
    TevIDftBalloon_var(view.Balloons()[1].Object())->SetText("glue");

    // Linking again succeeds without touching the text, as the balloon already has two links.
    EXPECT_EQ(Link(0), S_OK);
    Update();
    EXPECT_THAT(Balloons(), ElementsAre("Housing=spare 1", "Bolt=glue", "Cover=3"));
}

// Sets up instances of one part that differ in their own values, so that a balloon for an instance
// can be told from one for the whole line.
class OwnValues : public BalloonTest {
protected:
    /// Three units, the first two of which have a find number and a mark.
    void DrawUnits(const char* type, const Product& unit) {
        const Product rack = Assembly("Rack", {{unit, 3}});
        rack.Instances("Unit")[0].SetFindNumber("10").Set("V_YorlBallooningInfo", "left");
        rack.Instances("Unit")[1].SetFindNumber("11").Set("V_YorlBallooningInfo", "right");
        Draw(rack, {{"Type", type}},
             {{"ItemNumber", "Item"}, {"V_YorlBallooningInfo", "Mark"}, {"V_Name", "Name"}});
        // Goes in as the second column, so the order is item, find number, mark, name, as the
        // tests count them.
        bom->AddReportedProperty("FindNumber", "No.", 30, 2);
        // Has to follow Draw(), which makes a new view and with it a new generator.
        Generator()->SetGenerationOption(1);
    }

    const AlternateDataLevel findNumbersExist;
};

TEST_F(OwnValues, EachBalloonShowsItsOwnInstancesValueWhenAsked) {
    // One row for each column, one text for each unit. The third unit has an empty find number,
    // and "-" stands for a missing mark. No instance has a name of its own, so the last column
    // shows "-" throughout.
    const std::vector<std::string> expected[] = {
        {"1", "1", "1"}, {"10", "11", ""}, {"left", "right", "-"}, {"-", "-", "-"}};
    for (const bool firstLevel : {false, true}) {
        // At the first level the unit is an assembly of pins: the balloon stands on a pin but has
        // to show the value of the unit around it.
        DrawUnits(firstLevel ? "TopLevel" : "AllLevels",
                  firstLevel ? Assembly("Unit", {{Part("Pin"), 2}}) : Part("Unit"));
        int column = 0;
        for (const auto& texts : expected) {
            // The balloons of the column before are removed first; the same texts must then hold
            // after an update and after a run that reuses them.
            Generate({.perProduct = false, .column = ++column, .removeFirst = true});
            EXPECT_EQ(Texts(), texts);
            Update();
            EXPECT_EQ(Texts(), texts);
            Generate({.perProduct = false, .column = column, .reuse = true});
            EXPECT_EQ(Texts(), texts);
        }
    }
    Generate({.column = 3, .removeFirst = true});
    // One balloon for all three units joins their values in the order of the instances.
    EXPECT_THAT(Texts(), ElementsAre("left; right; -"));
}

// A set saved before it kept its generation option tells them by what they show.
TEST_F(OwnValues, AReopenedDrawingKeepsThemThroughItsUpdatesAndShowsTheirChanges) {
    for (const bool keptTheOption : {true, false}) {
        DrawUnits("AllLevels", Part("Unit"));
        Generate({.perProduct = false, .column = 2});
        // Takes the option off the set before the drawing is reopened, so that the update has only
        // the texts and links to go by.
        if (!keptTheOption) TevIProperty_var(Rep())->RemoveProperty("GenerationOption");
        drawing.Reopen();
        bom = TevBaseUnknown_var(bom);
        Update();
        EXPECT_THAT(Texts(), ElementsAre("10", "11", "")) << keptTheOption;

        // A balloon that held a copy of its text would still show 10 after the next update.
        root.Instances("Unit")[0].SetFindNumber("15");
        Update();
        EXPECT_THAT(Texts(), ElementsAre("15", "11", "")) << keptTheOption;
    }
}

// The shelf's balloon shows just what the unit's line holds for its instance, not the whole line's.
TEST_F(OwnValues, AReplacedPartsBalloonShowsItsInstancesValueAlsoInAReopenedDrawing) {
    for (const bool reopened : {false, true}) {
        const Product unit = Part("Unit");
        const Product rack = Assembly("Rack", {{unit, 2}, {Part("Shelf"), 1}});
        rack.Instances("Unit")[0].SetFindNumber("10");
        rack.Instances("Unit")[1].SetFindNumber("11");
        rack.Instances("Shelf")[0].SetFindNumber("20");
        Draw(rack);
        bom->AddReportedProperty("FindNumber", "No.", 30, 2);
        Generator()->SetGenerationOption(1);
        Generate({.perProduct = false, .column = 2});
        ASSERT_THAT(Texts(), ElementsAre("10", "11", "20"));
        if (reopened) {
            drawing.Reopen();
            bom = TevBaseUnknown_var(bom);
        }

        // All three instances share the unit's line from now on. The third balloon has to pick 20
        // out of it, not the joined values.
        rack.Replace("Shelf", unit);
        Update();
        EXPECT_THAT(Balloons(), ElementsAre("Unit=10", "Unit=11", "Unit=20")) << reopened;
    }
}

// The oil's balloon shows its phantom label over the name's link; "-" would be the text of an instance that has
// no value of its own, which nobody asked for here.
TEST_F(OwnValues, APhantomsBalloonShowsItsLinesValueOnceItIsNoPhantomAlsoInAReopenedDrawing) {
    for (const bool reopened : {false, true}) {
        const Product oil = Part("Oil");
        Draw(Assembly("Pump", {{Part("Bolt"), 2}, {oil, 1}}));
        Generate({.perProduct = false, .column = 2, .phantoms = true});
        oil.SetPhantom();
        Update();
        // The list hides phantoms, and the bolts are its only item, so the oil's label is 2.
        ASSERT_THAT(Balloons(), ElementsAre("Bolt=Bolt", "Bolt=Bolt", "Oil=2"));
        if (reopened) {
            drawing.Reopen();
            bom = TevBaseUnknown_var(bom);
        }

        oil.SetPhantom(false);
        Update();
        EXPECT_THAT(Balloons(), ElementsAre("Bolt=Bolt", "Bolt=Bolt", "Oil=Oil")) << reopened;
    }
}

using WithOldBom = OwnValues;

TEST_F(WithOldBom, ABalloonShowsItsLinesValueEvenWhenAskedForItsOwn) {
    DrawUnits("AllLevels", Part("Unit"));
    Generate({.perProduct = false, .column = 4});
    // The same units in the same column show "-" in the table of expected texts above; here the
    // value of the line takes its place.
    EXPECT_THAT(Texts(), ElementsAre("Unit", "Unit", "Unit"));
}

using BalloonSet = Updating;

TEST_F(BalloonSet, ItKeepsItsOptionsAndRemembersThatSettingsChanged) {
    Draw(gearbox, {{"FakeParts", "Yes"}});
    Generate({.perProduct = false, .column = 2, .phantoms = true});
    const TevIBalloonsRep_var rep = Rep();
    int perInstance = 0, phantoms = 0, items = 0;
    TevUnicodeString property;
    // A refused value must not change the setting: it still reads 1 below, for balloons per
    // instance.
    EXPECT_TRUE(Refused(rep->SetNbBalloons(2), E_INVALIDARG));
    rep->GetNbBalloons(perInstance);
    rep->GetPhantomPrd(phantoms);
    rep->GetAttrInBalloon(property);
    EXPECT_THAT(std::tie(perInstance, phantoms, property), FieldsAre(1, 1, "V_Name"));

    // Each variable starts with the opposite of what is expected, so a value that is not written
    // is noticed.
    bool numeric = false, allLevels = false, phantomsShown = true, fakesShown = false;
    const auto read = [&] { return rep->ReadReportSettings(items, numeric, allLevels, phantomsShown, fakesShown); };
    EXPECT_EQ(read(), S_OK);
    EXPECT_THAT(std::tie(items, numeric, allLevels, phantomsShown, fakesShown),
                FieldsAre(3, true, true, false, true));
    EXPECT_FALSE(rep->HasSettingsChanged());
    // Going back to type 0 restores the settings of the first reading, and the set must still say
    // that they have changed.
    for (const int labelType : {1, 0}) {
        bom->SetNumberingType(labelType);
        read();
        EXPECT_TRUE(rep->HasSettingsChanged());
    }
    EXPECT_EQ(rep->GetLastBalloonNumber(), 3);
}

TEST_F(BalloonSet, ItListsWhatIsBalloonedAndDropsTheLinesOfDeletedBalloons) {
    const Product air = Part("Air").SetPhantom();
    Draw(Assembly("Drive", {{gearbox, 1}, {air, 1}}), {{"Type", "TopLevel"}, {"PhantomProducts", "Yes"}});
    Generate({.phantoms = true});
    const auto leaves = root.Leaves();

    TevListValTevBaseUnknown_var all, listed, phantom;
    EXPECT_EQ(Rep()->GetBalloonedInstances(all, listed, phantom), S_OK);
    // Mind the order of the arguments: here the phantoms come before the listed products, in the
    // call above after the listed instances. Both calls append, so all ends with two instances and
    // two products.
    EXPECT_EQ(Rep()->GetBalloonedProducts(all, phantom, listed), S_OK);
    EXPECT_EQ(all.Size(), 4);
    EXPECT_THAT(listed, ElementsAre(leaves.front(), gearbox.Reference()));
    EXPECT_THAT(phantom, ElementsAre(leaves.back(), air.Reference()));

    TevUnicodeString text;
    EXPECT_EQ(Rep()->GetBalloonTextOfInstance(leaves.back(), text), S_OK);
    EXPECT_EQ(Rep()->GetBalloonTextOfInstance(leaves[1], text), S_OK);
    // This is the air's item. Leaf 1 is a bolt on which no balloon stands, and asking for it
    // succeeds but leaves the text as it was.
    EXPECT_EQ(text, "2");

    TevBaseUnknown_var holder;
    view.Balloons().front().Delete();
    // One balloon is left and is enough to find the view. After the last one is deleted, the same
    // question fails.
    EXPECT_EQ(Rep()->GetView(holder), S_OK);
    EXPECT_EQ(holder, view.Object());
    view.Balloons().front().Delete();
    EXPECT_EQ(Rep()->GetBalloonTextOfInstance(leaves.back(), text), E_FAIL);
    EXPECT_EQ(Rep()->GetListBalloonLines().Size(), 0);
    EXPECT_EQ(Rep()->GetView(holder), E_FAIL);
}

TEST_F(BalloonSet, ALineKeepsItsFirstBalloonAndLosesItsReportLineToThePhantomMark) {
    Draw(gearbox);
    Generate();
    const TevIBalloonLine_var line = LineOf(0);
    TevIBalloonsRep_var rep;
    TevIDftBalloon_var balloon;
    EXPECT_TRUE(Refused(line->SetBalloon(nullptr), E_INVALIDARG));
    EXPECT_TRUE(Refused(line->SetInstance(nullptr), E_INVALIDARG));
    // Answers S_OK although the line already has a balloon, and keeps the first one, as the check
    // below shows.
    EXPECT_EQ(line->SetBalloon(view.Balloons()[1].Object()), S_OK);
    line->GetBalloon(balloon);
    line->GetBalloonsRep(rep);
    EXPECT_EQ(balloon, view.Balloons()[0].Object());
    EXPECT_EQ(rep, Rep());

    TevIReportLine_var reportLine;
    line->GetReportLine(reportLine);
    EXPECT_EQ(reportLine->GetItemNumber(), 1);
    line->SetForPhantomProduct();
    // Taking the mark off does not bring the report line back: the call below succeeds with an
    // empty pointer.
    line->UnsetForPhantomProduct();
    EXPECT_EQ(line->GetReportLine(reportLine), S_OK);
    EXPECT_FALSE(reportLine);
}

}  // namespace

// The kit takes a hose in, so that its own line turns blank and its balloon keeps that line's number. Then the kit
// is replaced by a hose: the rows stay as they were, and the next update takes the balloon to the hoses' line.
// Disabled: the up-to-date question takes a balloon of a line without product for one in line whatever its
// instance has become, so the drawing reads as up to date and the host's update leaves the balloon showing 2.
TEST_F(Updating, ABalloonOfABlankLineWhoseInstanceBecomesAListedPartLeavesTheDrawingOutOfDate) {
    const Product hose = Part("Hose");
    const Product kit = Part("Kit");
    Draw(Assembly("Gearbox", {{Part("Housing"), 1}, {kit, 1}, {hose, 1}}), {{"DeletedProducts", "Blank"}});
    Generate({.perProduct = false});
    ASSERT_THAT(Texts(), ElementsAre("1", "2", "3"));
    // Until here the kit is a plain part with an item of its own. With a hose inside it is an
    // assembly, and all levels list only the hose.
    kit.Add(hose);
    EXPECT_TRUE(drawing.Update());
    ASSERT_THAT(drawing.Tables().at(0).Rows(), ElementsAre("Item|Name", "1|Housing", "2|-", "3|Hose"));
    ASSERT_THAT(Texts(), ElementsAre("1", "2", "3"));

    root.Instances("Kit")[0].Replace(hose);
    EXPECT_FALSE(drawing.IsUpToDate()) << "the kit's balloon goes to the hoses' line";
    EXPECT_TRUE(drawing.Update());
    EXPECT_THAT(drawing.Tables().at(0).Rows(), ElementsAre("Item|Name", "1|Housing", "2|-", "3|Hose"));
    EXPECT_THAT(Balloons(), ElementsAre("Housing=1", "Hose=3", "Hose=3"));
}
