// Which instances get a balloon, what it shows, and where it stands.
#include "BalloonTest.h"
#include "TevIBalloonLine.h"
#include "TevIReportFactory.h"
#include "knowledge/TevParameters.h"

using namespace scene;
using namespace testing;

namespace {

// Generates balloons for the leaves shown in a view and checks which instances get one, what text
// it shows and where it is placed. Most tests follow one path: build a product, Draw() it with its
// bill of material, Generate() with an Ask, and compare Balloons(), which pairs the anchored part
// with the text. Changes to the product or the list come between these steps, so the order of the
// calls is part of each case. Placement, further down, replaces the products by plain shapes and
// checks coordinates only.
class Generation : public BalloonTest {
protected:
    Product bolt = Part("Bolt");
    Product unit = Assembly("Unit", {{Part("Bearing"), 1}, {bolt, 2}});
    Product gearbox = Assembly("Gearbox", {{Part("Housing"), 1}, {unit, 2}, {bolt, 1}});
};

TEST_F(Generation, BalloonsShowTheItemUnderWhichTheirInstanceIsListed) {
    // The gearbox has eight leaves: the housing, twice a bearing with two bolts, and a bolt. All
    // levels give each leaf a balloon when asked per instance, so eight. The first level gives one
    // for each of its four instances, and a unit's balloon stands on its first leaf, the bearing.
    // Column 3 does not exist in this table of two columns, and the item number is shown instead.
    const struct {
        const char* type;
        Ask ask;
        std::vector<std::string> balloons;
    } cases[] = {
        {"AllLevels", {}, {"Housing=1", "Bearing=2", "Bolt=3"}},
        {"AllLevels",
         {.perProduct = false},
         {"Housing=1", "Bearing=2", "Bolt=3", "Bolt=3", "Bearing=2", "Bolt=3", "Bolt=3", "Bolt=3"}},
        {"TopLevel", {}, {"Housing=1", "Bearing=2", "Bolt=3"}},
        {"TopLevel", {.perProduct = false}, {"Housing=1", "Bearing=2", "Bearing=2", "Bolt=3"}},
        {"TopLevel", {.column = 2}, {"Housing=Housing", "Bearing=Unit", "Bolt=Bolt"}},
        {"AllLevels", {.column = 3}, {"Housing=1", "Bearing=2", "Bolt=3"}},
    };
    for (const auto& [type, ask, balloons] : cases) {
        SCOPED_TRACE(PrintToString(balloons));
        Draw(gearbox, {{"Type", type}});
        EXPECT_EQ(Generate(ask), std::ssize(balloons));
        EXPECT_EQ(Balloons(), balloons);
        // An update without any change must leave the balloons as they were generated.
        Update();
        EXPECT_EQ(Balloons(), balloons);
    }
}

/// Not run with a tracker for each instance, where the report finds no line through an assembly above.
using LineLookup = Generation;

TEST_F(LineLookup, BalloonsShowWhatTheReportAnswersForTheirInstance) {
    // The rig mixes the cases in which a leaf is not simply listed under its own product: deformed
    // parts, a deformed assembly, an assembly that is not manufactured, and a phantom kit around
    // them.
    const Product hose = Part("Hose");
    const Product bent = Part("Bent").SetDeformabilityTarget(hose);
    const Product folded = Assembly("Folded", {{bolt, 1}}).SetDeformabilityTarget(unit);
    const Product loose = Assembly("Loose", {{bent, 1}, {Part("Nut"), 1}}).SetManufacturable(false);
    const Product kit = Assembly("Kit", {{unit, 1}, {loose, 1}, {bolt, 1}}).SetPhantom();

    // Each of the four bits switches one setting, so 0 to 15 covers every combination. Setting 5,
    // for example, is a first-level list with deformed components shown and phantoms hidden.
    for (int settings = 0; settings < 16; ++settings) {
        SCOPED_TRACE(settings);
        Draw(Assembly("Rig", {{kit, 1}, {folded, 1}, {bent, 1}, {hose, 1}, {gearbox, 1}, {bolt, 1}}),
             {{"Type", settings & 1 ? "TopLevel" : "AllLevels"},
              {"PhantomProducts", settings & 2 ? "Yes" : "No"},
              {"DeformedComponentsVisibility", settings & 4 ? "Yes" : "No"}});
        // Until the next build, only the trackers lead from a first-level assembly's new leaves to its line.
        if (settings & 8) root.Replace("Gearbox", Assembly("Spare", {{bolt, 1}}));

        for (const auto& leaf : root.Leaves()) {
            // One leaf at a time: the view holds nothing else and removeFirst takes away the
            // balloon of the leaf before, so Balloons()[0] belongs to this leaf.
            view.Clear();
            view.Show(leaf, {{ViewPoint{}}});
            ASSERT_EQ(Generate({.column = 2, .phantoms = true, .removeFirst = true}), 1) << NameOf(leaf);

            // The report knows a deformed part by its instance alone.
            TevListValTevUnicodeString ids{"V_Name"};
            TevListValTevIKveParm_var values;
            ASSERT_EQ(TevIReport_var(bom)->GetPropertiesParms(leaf, ids, values, NameOf(leaf) == "Bent"), S_OK);
            // One property was asked for, and its value is element 1, as these lists count from 1.
            EXPECT_EQ(view.Balloons()[0].Text(), values[1]->GetValueText().Bytes()) << NameOf(leaf);
        }
    }
}

TEST_F(Generation, APartWhoseFirstInstanceIsCoveredGetsItsBalloonOnTheNext) {
    // Per product, the second bolt takes over from the covered first one, and the bearing, which
    // has no geometry, gets nothing. Per instance at the first level, the unit itself is the
    // instance, and its balloon moves to its third leaf.
    for (const bool perProduct : {true, false}) {
        Draw(Assembly("Axle", {{unit, 1}}), {{"Type", perProduct ? "AllLevels" : "TopLevel"}});
        const auto leaves = root.Leaves();
        // Draw() has already shown each leaf with a point; these two calls replace what is seen of
        // the first two leaves by nothing and by a hidden line.
        view.Show(leaves[0], {});
        view.Show(leaves[1], {{Segment{{0, 0}, {9, 0}}, TevIDrawItem::kHidden}});

        ASSERT_EQ(Generate({.perProduct = perProduct}), 1);
        EXPECT_EQ(AnchorOf(view.Balloons()[0]), leaves[2]);
    }
}

TEST_F(Generation, AFirstLevelInstanceGetsOneBalloonWhereverItsLeavesLie) {
    Draw(Assembly("Drive", {{gearbox, 2}}), {{"Type", "TopLevel"}});
    const auto leaves = root.Leaves();
    view.Clear();
    // Each gearbox has eight leaves, so 0 to 7 belong to the first and 8 to 15 to the second. The
    // order mixes them: leaves of one gearbox that are shown apart must not count as a new
    // instance.
    for (const std::size_t leaf : {0, 1, 8, 2, 7, 9}) view.Show(leaves[leaf], {{ViewPoint{}}});

    ASSERT_EQ(Generate({.perProduct = false}), 2);
    EXPECT_EQ(AnchorOf(view.Balloons()[0]), leaves[0]);
    EXPECT_EQ(AnchorOf(view.Balloons()[1]), leaves[8]);
}

TEST_F(Generation, TheReportIsAskedOnceForEachProductHoweverOftenItIsShown) {
    Draw(Assembly("Drive", {{gearbox, 4}, {Part("Motor"), 1}}), {{"Type", "TopLevel"}});
    int questions = 0;
    // The hook only counts. It answers false, so no call of the host is made to fail.
    const ScopedFaults counting([&questions](std::string_view call) {
        questions += call == "GetEBOMInclusion" ? 1 : 0;
        return false;
    });
    EXPECT_EQ(Generate({.perProduct = false}), 5);
    // Five balloons, but only two products at the first level, the gearbox and the motor.
    EXPECT_LE(questions, 2);
}

TEST_F(Generation, WhatIsExcludedGetsNoBalloon) {
    gearbox.Instances("Unit")[0].Exclude();
    gearbox.Instances("Bolt")[0].Exclude();
    Draw(gearbox);
    Generate({.perProduct = false});
    // What is left is the housing and the second unit with its bearing and two bolts.
    EXPECT_THAT(Balloons(), ElementsAre("Housing=1", "Bearing=2", "Bolt=3", "Bolt=3"));
}

TEST_F(Generation, AnUnloadedPartThatIsExcludedOrAtTheTopCostsTheOthersNoBalloon) {
    const Product shim = Part("Shim");
    // The shim occurs twice, excluded inside the unit and listed at the top, so both ways of
    // meeting an unloaded part are tried in one run.
    unit.Add(shim).Exclude();
    gearbox.Add(shim);
    Draw(gearbox);
    // Only after Draw(), so that the bill of material is built while the shim can still be read.
    shim.Unload();
    Generate();
    EXPECT_THAT(TakeFailedChecks(), Not(IsEmpty()));
    EXPECT_THAT(Balloons(), ElementsAre("Housing=1", "Bearing=2", "Bolt=3"));
}

TEST_F(Generation, TheChildrenOfAnAssemblyThatIsPassedOverStandForThemselves) {
    for (const bool phantom : {true, false}) {
        // One flag sets both properties, so the unit is either a phantom that is manufactured or a
        // real assembly that is not. Both are passed over in the same way.
        unit.SetPhantom(phantom).SetManufacturable(phantom);
        Draw(Assembly("Axle", {{unit, 1}}), {{"Type", "TopLevel"}});
        Generate({.perProduct = false, .phantoms = true});
        EXPECT_THAT(Balloons(), ElementsAre("Bearing=1", "Bolt=2", "Bolt=2"));
    }
}

TEST_F(Generation, PhantomPartsGetBalloonsOnlyWhenAsked) {
    // Where the list hides phantoms, each air gets a label of its own after the last item: the
    // bolt is 1, so the airs are 2 and 3, even with one balloon per product asked. Where the list
    // shows them, air is an ordinary item with one balloon.
    const Product pump = Assembly("Pump", {{Part("Air").SetPhantom(), 2}, {bolt, 1}});
    const struct {
        const char* shown;
        bool asked;
        std::vector<std::string> balloons;
    } cases[] = {{"No", false, {"Bolt=1"}},
                 {"No", true, {"Air=2", "Air=3", "Bolt=1"}},
                 {"Yes", false, {"Bolt=2"}},
                 {"Yes", true, {"Air=1", "Bolt=2"}}};
    for (const char* type : {"AllLevels", "TopLevel"}) {
        for (const auto& [shown, asked, balloons] : cases) {
            Draw(pump, {{"Type", type}, {"PhantomProducts", shown}});
            Generate({.phantoms = asked});
            EXPECT_EQ(Balloons(), balloons) << type;
        }
    }
}

TEST_F(Generation, APhantomGetsAPlainLabelWhenTheReportHandsOutNoNumber) {
    Draw(Assembly("Pump", {{Part("Air").SetPhantom(), 2}, {bolt, 1}}), {{"ItemNumberLabelType", "Letter"}});
    // This balloon raises the number from which the plain label counts on: 3 is taken, so the airs
    // get 4, written as D.
    drawing.MainView().AddBalloon(nullptr, "3");
    {
        const ScopedFaults faults(Refusing("GetVolatileFactory"));
        Generate({.perProduct = false, .phantoms = true});
    }
    EXPECT_THAT(TakeFailedChecks(), Not(IsEmpty()));
    EXPECT_THAT(Balloons(), ElementsAre("Air=D", "Air=D", "Bolt=A"));
    EXPECT_EQ(Rep()->GetLastBalloonNumber(), 4);

    // Once the instances are bolts, they have a line, and the plain label must give way to the
    // bolts' item.
    root.Replace("Air", bolt);
    Update();
    EXPECT_THAT(Balloons(), Each("Bolt=A"));
}

// With deformed components shown, the bent hose is an item by itself. Otherwise it counts as the
// hose it is made from, so the hose gets no second balloon. At the first level, the bent part
// inside the tank stands for the tank, and only the other one for the hose.
TEST_F(Generation, ADeformedPartShowsTheItemThatItIsOrderedAs) {
    const Product hose = Part("Hose");
    const Product bent = Part("Bent").SetDeformabilityTarget(hose);
    const Product rig = Assembly("Rig", {{Assembly("Tank", {{bent, 1}}), 1}, {bolt, 1}, {bent, 1}, {hose, 1}});
    const struct {
        const char* type;
        const char* shown;
        std::vector<std::string> balloons;
    } cases[] = {{"AllLevels", "Yes", {"Bent=Bent", "Bolt=Bolt", "Hose=Hose"}},
                 {"AllLevels", "No", {"Bent=Hose", "Bolt=Bolt"}},
                 {"TopLevel", "No", {"Bent=Tank", "Bolt=Bolt", "Bent=Hose"}}};
    for (const auto& [type, shown, balloons] : cases) {
        Draw(rig, {{"Type", type}, {"DeformedComponentsVisibility", shown}});
        Generate({.column = 2});
        EXPECT_EQ(Balloons(), balloons);
        // Reuse has to recognise a balloon by the item it was ordered as; if it went by the bent
        // part, it would add balloons here.
        Generate({.column = 2, .reuse = true});
        EXPECT_EQ(Balloons(), balloons);
    }
}

TEST_F(Generation, ALonePartGetsItsBalloon) {
    for (const char* type : {"AllLevels", "TopLevel"}) {
        Draw(Part("Lid"), {{"Type", type}});
        // The part has nothing below it, so the root's own occurrence is what the view shows.
        view.Show(root.Occurrence(), {{ViewPoint{}}});
        Generate();
        EXPECT_THAT(Balloons(), ElementsAre("Lid=1"));
    }
}

TEST_F(Generation, WithoutABillOfMaterialBalloonsCountOnFromThoseOfTheDrawing) {
    Draw(gearbox);
    // Only 7 counts: Z is no number, and nothing could follow the largest int. The 50 on the
    // details sheet below is left out too, so the first new balloon is 8.
    for (const char* text : {"7", "Z", "2147483647"}) drawing.MainView().AddBalloon(nullptr, text);
    drawing.AddSheet("Details", kA3, true).MainView().AddBalloon(nullptr, "50");

    TevListValTevBaseUnknown_var made;
    EXPECT_EQ(Generator()->SetParameters(nullptr, nullptr, 1, "", 0, 0, 0), S_OK);
    // Nothing has been generated yet, so there is no list to hand out.
    EXPECT_EQ(Generator()->GetGeneratedBalloons(made), E_FAIL);
    EXPECT_EQ(Generator()->GenerateBalloons(), S_OK);
    EXPECT_THAT(Balloons(), ElementsAre("Housing=8", "Bearing=9", "Bolt=10"));

    // A plain report records its balloons, so that reuse knows them.
    const TevISpecObject_var report = drawing.Instantiate("Report");
    const TevIDftPublicGenBalloonsFactory_var command = view.Object();
    // The first run makes a balloon for each of the eight leaves, numbered 11 to 18, and the
    // second finds them all. With the three from before, that makes 11 balloons.
    for (const bool reuse : {false, true})
        EXPECT_EQ(command->GenerateBalloons(report, 0, 0, 0, 0, reuse, made), S_OK);
    EXPECT_THAT(Balloons(), AllOf(SizeIs(11), Contains("Housing=11"), Contains("Bolt=18")));
    EXPECT_EQ(
        TevIBalloonsRep_var(TevIReport_var(report)->GetListBalloonsRep().CurrentItem())->GetLastBalloonNumber(),
        18);
}

TEST_F(Generation, GeneratingAgainAddsOnlyWhatHasNoBalloon) {
    for (int settings = 0; settings < 16; ++settings) {
        SCOPED_TRACE(settings);
        const Product pump = Assembly("Pump", {{unit, 2}, {Part("Air").SetPhantom(), 1}, {bolt, 2}});
        Draw(pump,
             {{"Type", settings & 1 ? "TopLevel" : "AllLevels"}, {"PhantomProducts", settings & 2 ? "Yes" : "No"}});
        // Bits 4 and 8 set the choices of the command, as bits 1 and 2 set the style above, so
        // reuse is tried with every combination of the four.
        Ask ask = {.perProduct = (settings & 4) != 0, .phantoms = (settings & 8) != 0};
        Generate(ask);
        const auto first = Balloons();

        ask.reuse = true;
        EXPECT_EQ(Generate(ask), 0);
        // The balloon that is made again is the newest and comes last, which is why the comparison
        // ignores the order.
        view.Balloons().front().Delete();
        EXPECT_EQ(Generate(ask), 1);
        EXPECT_THAT(Balloons(), UnorderedElementsAreArray(first));

        pump.Add(Part("Seal"));
        Update();
        // The view does not show the new seal by itself, and a leaf that is not shown gets no
        // balloon.
        ShowLeaves();
        EXPECT_EQ(Generate(ask), 1);
        // Reuse goes on filling the first set and does not start another.
        EXPECT_EQ(Reps().Size(), 1);
    }
}

TEST_F(Generation, ReuseDoublesNoBalloonWhoseInstanceTheHostFailsToPlace) {
    Draw(gearbox);
    Generate();
    const auto first = Balloons();
    // Fails the first call of GetProductPath, then the second, and so on. Each run counts its
    // calls anew, and the loop ends once the failing number is beyond the calls that were made.
    // Starting calls at 1 lets the first run happen.
    for (int failing = 1, calls = 1; failing <= calls; ++failing) {
        calls = 0;
        const ScopedFaults faults(
            [&](std::string_view call) { return call == "GetProductPath" && ++calls == failing; });
        TevListValTevBaseUnknown_var made;
        // The result is left open: a run may report the failure, but it must not make a second
        // balloon.
        TryGenerate({.reuse = true}, made);
        EXPECT_EQ(made.Size(), 0) << failing;
    }
    EXPECT_THAT(TakeFailedChecks(), Not(IsEmpty()));
    EXPECT_EQ(Balloons(), first);
}

TEST_F(Generation, ReuseNeedsASetOfTheViewsOwnAndClearsEmptyOnesAway) {
    Draw(gearbox);
    Generate();
    const GeneratedView front = view;
    view = GeneratedView(drawing.Sheets().front().AddView("Top"));
    ShowLeaves();

    // The set belongs to the front view. Reuse in the top view finds none of its own and makes
    // nothing, but keeps the other set while that still has balloons.
    EXPECT_EQ(Generate({.reuse = true}), 0);
    EXPECT_EQ(Reps().Size(), 1);
    // With its balloons gone the front view's set is empty, and the next run takes it off the
    // report.
    for (const Balloon& balloon : front.Balloons()) balloon.Delete();
    EXPECT_EQ(Generate({.reuse = true}), 0);
    EXPECT_EQ(Reps().Size(), 0);
}

TEST_F(Generation, RemovingFirstTakesTheGeneratedBalloonsAndLeavesTheUsers) {
    Draw(gearbox);
    Generate({.perProduct = false});
    view.AddBalloon(nullptr, "mine");
    gearbox.Remove("Housing");
    Update();

    Generate({.removeFirst = true});
    // The user's balloon has no leader to a part, hence "gone", and is older than the new ones,
    // hence first. Without the housing the items start at the bearing.
    EXPECT_THAT(Balloons(), ElementsAre("gone=mine", "Bearing=1", "Bolt=2"));
    EXPECT_EQ(Reps().Size(), 1);

    EXPECT_EQ(Generator()->RemoveGeneratedBalloons(), S_OK);
    EXPECT_THAT(Balloons(), ElementsAre("gone=mine"));
    EXPECT_EQ(Reps().Size(), 0);
}

TEST_F(Generation, TheTwoStepsFillTheSetThatTheyAreGiven) {
    Draw(gearbox);
    TevISpecObject_var rep;
    TevIReportFactory_var(view.Object())->CreateBalloonsRep(rep);
    TevIReport_var(bom)->AddBalloonsRep(rep);
    EXPECT_EQ(Generator()->SetParameters(bom, rep, 1, "V_Name", 0, 0, 1), S_OK);
    EXPECT_EQ(Generator()->GenerateBalloons(), S_OK);

    // Deletes the bearing's balloon. The second run makes that one alone, so it comes last, and
    // GetGeneratedBalloons answers only the last run's work.
    view.Balloons()[1].Delete();
    EXPECT_EQ(Generator()->GenerateBalloons(), S_OK);
    EXPECT_THAT(Balloons(), ElementsAre("Housing=Housing", "Bolt=Bolt", "Bearing=Bearing"));
    TevListValTevBaseUnknown_var made;
    EXPECT_EQ(Generator()->GetGeneratedBalloons(made), S_OK);
    EXPECT_THAT(made, ElementsAre(view.Balloons().back().Object()));
}

TEST_F(Generation, TheCommandSaysWhenItHasNotDoneItsWork) {
    Draw(gearbox);
    // Filled beforehand, so that the size checked below shows that the refused calls left the
    // caller's list alone.
    TevListValTevBaseUnknown_var made = {bom};
    const auto generateIn = [&made](const View& target, const TevBaseUnknown_var& report) {
        return TevIDftPublicGenBalloonsFactory_var(target.Object())->GenerateBalloons(report, 1, 1, 0, 0, 0, made);
    };
    EXPECT_EQ(generateIn(view, nullptr), E_INVALIDARG);
    EXPECT_EQ(generateIn(drawing.MainView(), bom), E_FAIL);
    EXPECT_EQ(generateIn(GeneratedView(drawing.AddSheet("Details", kA3, true).MainView()), bom), E_FAIL);
    EXPECT_EQ(made.Size(), 1);

    // Each of these host calls fails in a run of its own, and the command must report it.
    for (const char* operation : {"GetHlrView", "GetInstances", "CreateBalloon", "Instanciate"}) {
        const ScopedFaults faults(Refusing(operation));
        EXPECT_TRUE(Refused(generateIn(view, bom), E_UNEXPECTED)) << operation;
    }
    bolt.Unload();
    EXPECT_TRUE(Refused(generateIn(view, bom), E_UNEXPECTED));
    // No run that broke off may leave a balloon behind, whichever step it had reached.
    EXPECT_THAT(Balloons(), IsEmpty());
}

// Checks positions against geometry of a known size. Balloons stand in a frame 50 outside it, so
// at 150 or -150 here, and at least 20 apart along a side.
class Placement : public BalloonTest {
protected:
    /// A balloon for each shape, in a view whose geometry spans -100 to 100 both ways.
    std::vector<Balloon> Place(const std::vector<Strokes>& shapes, double scale = 1) {
        // One pin more than there are shapes: the last one carries the hidden circle below, which
        // stretches the geometry to 100 on each side but gets no balloon.
        Draw(Assembly("Rack", {{Part("Pin"), static_cast<int>(shapes.size()) + 1}}));
        // Draw() shows the pins in a view of its own; this one replaces it, to have the scale and
        // only the given shapes.
        view = GeneratedView(drawing.Sheets().front().AddView("Scaled", {}, scale));
        const auto pins = root.Leaves();
        for (std::size_t i = 0; i < shapes.size(); ++i) view.Show(pins[i], shapes[i]);
        view.Show(pins.back(), {{Arc{{0, 0}, 100}, TevIDrawItem::kHidden}});
        Generate({.perProduct = false});
        return view.Balloons();
    }

    static Strokes Dots(const std::vector<ViewPoint>& points) {
        Strokes dots;
        for (const ViewPoint point : points) dots.push_back({point});
        return dots;
    }
};

// Points on arcs come from trigonometry, so they are compared with a tolerance.
auto IsAt(PaperPoint point) { return FieldsAre(DoubleNear(point.x, 1e-9), DoubleNear(point.y, 1e-9)); }

TEST_F(Placement, ALeaderEndsOnTheGeometryNearestToTheSideThatMostOfItFaces) {
    // Each stroke votes for the side it is nearest to, and the leader ends on the nearest of the
    // strokes that voted for the winner. In "most, then nearest", three points against one choose
    // the right side; two of them are equally near, and the first, at (60, 1), wins. On a tie, top
    // and bottom go before left and right, and top before bottom. An arc counts by its middle: 120
    // to 420 degrees gives 270, the lowest point.
    const struct {
        const char* story;
        Strokes shape;
        PaperPoint leaderEnd;
        PaperPoint centre;
    } cases[] = {
        {"segment", {{Segment{{-90, 0}, {-70, 20}}}}, {-80, 10}, {-150, 10}},
        {"short arc", {{Arc{{0, 60}, 10, 30, 150}}}, {0, 70}, {0, 150}},
        {"long arc", {{Arc{{0, -60}, 10, 120, 420}}}, {0, -70}, {0, -150}},
        {"half circle", {{Arc{{-60, 0}, 10, 90, 270}}}, {-70, 0}, {-150, 0}},
        {"arc into its next turn", {{Arc{{0, 60}, 10, 390, 510}}}, {0, 70}, {0, 150}},
        {"circle", {{Arc{{60, 5}, 10}}}, {70, 5}, {150, 5}},
        {"curves before points", {{ViewPoint{0, 99}}, {Segment{{50, -9}, {50, 9}}}}, {50, 0}, {150, 0}},
        {"no hatching", {{Segment{{0, 80}, {0, 90}}, 's'}, {Segment{{50, -9}, {50, 9}}}}, {50, 0}, {150, 0}},
        {"most, then nearest", Dots({{0, 99}, {40, 0}, {60, 1}, {60, 2}}), {60, 1}, {150, 1}},
        {"as near to left as bottom", Dots({{-50, -50}}), {-50, -50}, {-50, -150}},
        {"as near to left as top", Dots({{-50, 50}}), {-50, 50}, {-50, 150}},
        {"as many on all sides", Dots({{-90, 0}, {90, 0}, {0, -90}, {0, 10}}), {0, 10}, {0, 150}},
        {"as many right as bottom", Dots({{90, 0}, {0, -10}}), {0, -10}, {0, -150}},
    };
    for (const auto& [story, shape, leaderEnd, centre] : cases) {
        const auto balloons = Place({shape});
        ASSERT_THAT(balloons, SizeIs(1)) << story;
        EXPECT_THAT(balloons[0].LeaderEnd(), IsAt(leaderEnd)) << story;
        EXPECT_THAT(balloons[0].Position(), IsAt(centre)) << story;
    }
}

TEST_F(Placement, BalloonsGoRoundClockwiseAndPushEachOtherOn) {
    std::vector<Strokes> shapes;
    for (const ViewPoint point : std::vector<ViewPoint>{
             {0, -90}, {5, -90}, {90, 0}, {80, 0}, {-90, 40}, {-90, 10}, {-90, 11}, {-90, 75}, {1, 90}, {0, 90}}) {
        shapes.push_back(Dots({point}));
    }
    std::vector<std::vector<double>> places;
    for (const Balloon& balloon : Place(shapes)) {
        places.push_back({balloon.Position().x, balloon.Position().y, balloon.LeaderEnd().x});
    }
    // The left side runs upwards, the top to the right, the right side downwards and the bottom to
    // the left. On the left, leaders at 10, 11, 40 and 75 give balloons at 10, 30, 50 and 75: the
    // second and third are pushed on to keep 20 apart, and the last has room. At the bottom, 5
    // comes first and pushes 0 to -15.
    const decltype(places) expected = {{-150, 10, -90}, {-150, 30, -90}, {-150, 50, -90}, {-150, 75, -90},
                                       {0, 150, 0},     {20, 150, 1},    {150, 0, 80},    {150, -20, 90},
                                       {5, -150, 5},    {-15, -150, 0}};
    EXPECT_EQ(places, expected);
}

TEST_F(Placement, MarginAndSpacingAreTheSameOnPaperAtEveryScale) {
    const auto balloons = Place({Dots({{-90, 10}}), Dots({{-90, 11}})}, 2);
    // On paper the geometry reaches to -200, and the margin of 50 is not scaled with it. The
    // second leader ends at 22, but its balloon is pushed to 40, again 20 from its neighbour.
    EXPECT_THAT(balloons[0].Position(), IsAt({-250, 20}));
    EXPECT_THAT(balloons[1].Position(), IsAt({-250, 40}));
    EXPECT_THAT(balloons[1].LeaderEnd(), IsAt({-180, 22}));
}

}  // namespace
