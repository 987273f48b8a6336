// The host refuses the first of its calls that can fail, then the second, and so on, each time in a fresh scene.
#include <functional>
#include <map>
#include <optional>

#include "TevDftReportServices.h"
#include "TevIBalloonsRep.h"
#include "TevIDftDesignTableFactory.h"
#include "TevINumbering.h"
#include "TevIReportFactory.h"
#include "TevIReportLine.h"
#include "TevIReports.h"
#include "TevITPSBalloonLinkMgt.h"
#include "drafting/TevGenBOM.h"
#include "scene/Annotations.h"
#include "scene/DesignTables.h"
#include "scene/GeneratedViews.h"
#include "support/BomTest.h"
#include "support/SplitTable.h"

using namespace testing;
using Rows = std::vector<std::string>;

namespace {

/// Each test refuses every fourth call, so that they can run side by side.
constexpr int kShares = 4;
constexpr int kRenderingStyle = 3;
constexpr double kPosition[2] = {10, 200};
constexpr const char* kTitles = "No|Name|Qty";

struct Outcome {
    int call;
    bool succeeded = false;
    bool noticed = false;  ///< False where the refusal looked like an ordinary answer: no such face, no such value.
};

class Gearbox {
protected:
    Gearbox() {
        scene::BomStyle style{.columns = {{"ItemNumber", "No"}, {"V_Name", "Name"}, {"Quantity", "Qty"}}};
        drawing.AddStyle(style.With("DeletedProducts", "Remove").With("FakeParts", "Yes"));
    }

    HRESULT CreateBom() { return factory->CreateBOM(kPosition, product, bom); }

    Rows ItemRows() const {
        Rows rows;
        for (const auto& table : drawing.Tables()) std::ranges::copy(table.Rows(), std::back_inserter(rows));
        std::erase(rows, kTitles);
        return rows;
    }

    /// A table that reads as up to date is right, but for a value that seemed not to exist.
    void ExpectRightOrOutOfDate(const Outcome& outcome, const Rows& right) const {
        if (!drawing.IsUpToDate()) return;
        const Rows rows = ItemRows();
        ASSERT_EQ(rows.size(), right.size()) << PrintToString(rows);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (!outcome.noticed && rows[i].find('-') != std::string::npos) continue;
            EXPECT_EQ(rows[i], right[i]);
        }
    }

    /// The next update lists the right parts. Their numbers may have come out otherwise, but not twice.
    void ExpectRepair(const Rows& right) const {
        EXPECT_EQ(bom->Update(), S_OK);
        EXPECT_TRUE(drawing.IsUpToDate());
        const auto partsOf = [](const Rows& rows) {
            std::multiset<std::string> parts;
            for (const std::string& row : rows) parts.insert(row.substr(row.find('|')));
            return parts;
        };
        const Rows rows = ItemRows();
        EXPECT_EQ(partsOf(rows), partsOf(right));
        int previous = 0;
        for (const std::string& row : rows) {
            const int item = std::atoi(row.c_str());
            EXPECT_GT(item, std::exchange(previous, item)) << PrintToString(rows);
        }
    }

    /// Where the lines were there already, the next update shows what it would have shown had nothing failed.
    void ExpectExactRepair(const Rows& right) const {
        EXPECT_EQ(bom->Update(), S_OK);
        EXPECT_TRUE(drawing.IsUpToDate());
        EXPECT_EQ(ItemRows(), right);
    }

    scene::Product bolt = Part("Bolt").SetMaterial(scene::Material("Steel"));
    scene::Product gearbox = Assembly("Gearbox", {{Part("Shim")}, {bolt, 2}});
    TevIProduct_var product = gearbox.Reference();
    scene::Drawing drawing;
    TevIDftBOMCreationFactory_var factory = drawing.Object();
    TevIDftGenBOM_var bom;
};

struct Creation : Gearbox {
    Creation() { gearbox.Add(bolt).Exclude(); }

    HRESULT Run() { return CreateBom(); }

    void Check(const Outcome& outcome) const {
        if (!outcome.succeeded) {
            // Nothing that the drafter could not see, nor anything that a retry would have to live beside.
            TevListValTevBaseUnknown_var reports;
            TevIReports_var(drawing.Object())->ListReports(reports);
            EXPECT_TRUE(reports.IsEmpty());
            EXPECT_THAT(drawing.Tables(), IsEmpty());
            EXPECT_EQ(drawing.FeatureCount(), features);
            return;
        }
        // A style that cannot be read gives way to the defaults, and so does a column of it.
        TevListValTevUnicodeString ids, titles;
        bom->GetReportedProperties(ids, titles);
        if (titles != TevListValTevUnicodeString{"No", "Name", "Qty"}) return;
        ExpectRightOrOutOfDate(outcome, {"1|Shim|1", "2|Bolt|2"});
        ExpectRepair({"1|Shim|1", "2|Bolt|2"});
    }

    int features = drawing.FeatureCount();
};

/// One part goes, one stays, one is replaced and one comes, in a table that is split.
struct Rebuild : Gearbox {
    Rebuild() {
        gearbox.Add(Part("Pin"));
        CreateBom();
        SplitTable(Bom(bom).ReportTables()[0], 2);
        gearbox.Remove("Shim");
        gearbox.Add(bolt);
        gearbox.Replace("Pin", Part("Stud"));
        gearbox.Add(FakePart("Grease")).SetQuantity(0.5);
    }

    HRESULT Run() { return bom->Update(); }

    void Check(const Outcome& outcome) const {
        const Rows right = {"1|Bolt|3", "2|Stud|1", "3|Grease|0.5"};
        ExpectRightOrOutOfDate(outcome, right);
        ExpectExactRepair(right);
        EXPECT_THAT(ItemRows(), ElementsAre(HasSubstr("Bolt"), _, _)) << "the part that stayed has lost its line";
    }
};

/// Parts go on either side of one that stays, each taking one off the numbers after it.
struct Removals : Gearbox {
    Removals() {
        gearbox.Add(Part("Pin"));
        gearbox.Add(Part("Nut"));
        CreateBom();
        gearbox.Remove("Shim");
        gearbox.Remove("Pin");
    }

    HRESULT Run() { return bom->Update(); }

    void Check(const Outcome& outcome) const {
        const Rows right = {"1|Bolt|2", "2|Nut|1"};
        ExpectRightOrOutOfDate(outcome, right);
        ExpectExactRepair(right);
    }
};

/// A new part takes one of the bolts' places; the bolt stays on the other.
struct PartialReplacement : Gearbox {
    PartialReplacement() {
        CreateBom();
        gearbox.Instances("Bolt")[0].Replace(Part("Stud"));
    }

    HRESULT Run() { return bom->Update(); }

    void Check(const Outcome& outcome) const {
        const Rows right = {"1|Shim|1", "2|Bolt|1", "3|Stud|1"};
        ExpectRightOrOutOfDate(outcome, right);
        ExpectExactRepair(right);
    }
};

/// The shim has its balloon already, which now gets another number; the bolt is new to the view.
struct Ballooning : Gearbox {
    Ballooning() {
        CreateBom();
        view.Show(gearbox.Leaves()[0], {{scene::ViewPoint{0, 0}}});
        Generate(false);
        Bom(bom).Report()->MoveAtPosition(1, 2);
        Bom(bom).Report()->UpdateItemNumbers(0, 0, 0);
        view.Show(gearbox.Leaves()[1], {{scene::Arc{{30, 0}, 5}}});
    }

    HRESULT Generate(bool reuse) const {
        TevListValTevBaseUnknown_var made;
        return generator->GenerateBalloons(bom, true, 1, false, !reuse, reuse, made);
    }

    Rows Balloons() const {
        Rows balloons;
        for (const auto& balloon : view.Balloons()) {
            balloons.push_back((balloon.LeaderEnd().x == 0 ? "Shim " : "Bolt ") + balloon.Text());
        }
        return balloons;
    }

    void Check(const Outcome& outcome) const {
        // The first call asks whether there is a bill of material at all. Without one, balloons are just counted.
        const auto rightOrNone = AnyOf("Shim 2", "Bolt 1", EndsWith(" "), EndsWith("?"));
        EXPECT_TRUE(outcome.call == 1 || Value(Balloons(), Each(rightOrNone))) << PrintToString(Balloons());
        EXPECT_THAT(ItemRows(), ElementsAre("1|Bolt|2", "2|Shim|1"));
        EXPECT_EQ(Generate(false), S_OK);
        EXPECT_THAT(Balloons(), IsSupersetOf({"Shim 2", "Bolt 1"}));
    }

    scene::GeneratedView view{drawing.Sheets().front().AddView("Front")};
    TevIDftPublicGenBalloonsFactory_var generator = view.Object();
};

struct NewBalloons : Ballooning {
    HRESULT Run() { return Generate(false); }
};

struct MoreBalloons : Ballooning {
    HRESULT Run() { return Generate(true); }
};

/// Six parts, each with a generated balloon.
struct BalloonedFrame {
    BalloonedFrame() {
        drawing.AddStyle(scene::BomStyle{.columns = {{"ItemNumber", "No"}, {"V_Name", "Name"}}}.With(
            "DeletedProducts", "Remove"));
        const double position[2] = {};
        factory->CreateBOM(position, assembly.Reference(), bom);
        double x = 0;
        for (const auto& leaf : assembly.Leaves()) view.Show(leaf, {{scene::ViewPoint{x += 30, 0}}});
        TevListValTevBaseUnknown_var made;
        TevIDftPublicGenBalloonsFactory_var(view.Object())
            ->GenerateBalloons(bom, true, 1, false, false, false, made);
    }

    /// Where the host fails, from the first call of this operation on.
    static constexpr const char* kFirstFaulty = "RemoveRow";

    HRESULT Run() { return bom->Update(); }

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& balloon : view.Balloons()) texts.push_back(balloon.Text());
        return texts;
    }

    /// What the texts are once the drawing reads as up to date, and after the next clean update.
    void ExpectBalloons(const std::vector<std::string>& right, int recorded) const {
        EXPECT_TRUE(!drawing.IsUpToDate() || Texts() == right) << "wrong balloons read as up to date";
        EXPECT_TRUE(drawing.Update());
        EXPECT_TRUE(drawing.IsUpToDate());
        EXPECT_EQ(Texts(), right);
        EXPECT_EQ(TevIBalloonsRep_var(TevIReport_var(bom)->GetListBalloonsRep().CurrentItem())
                      ->GetListBalloonLines()
                      .Size(),
                  recorded)
            << "only the lost balloons leave their set";
    }

    scene::Product c = Part("C");
    scene::Product assembly =
        Assembly("Frame", {{Part("A")}, {Part("B")}, {c}, {Part("D")}, {Part("E")}, {Part("F")}});
    scene::Drawing drawing;
    scene::GeneratedView view{drawing.Sheets().front().AddView("Front")};
    TevIDftBOMCreationFactory_var factory = drawing.Object();
    TevIDftGenBOM_var bom;
};

/// The first and the fourth part have a balloon placed by hand as well. The first two go, and the others move up.
struct BalloonPass : BalloonedFrame {
    BalloonPass() {
        for (const int leaf : {0, 3}) {
            const auto instance = assembly.Leaves()[leaf];
            TevListValTevUnicodeString ids{"ItemNumber"};
            TevListValTevIKveParm_var parameters;
            TevIReport_var(bom)->GetPropertiesParms(instance, ids, parameters, false);
            view.AddBalloon(instance).Link(parameters[1]);
        }
        assembly.Remove("A");
        assembly.Remove("B");
    }

    void Check(const Outcome&) const {
        ExpectBalloons({"?", "?", "1", "2", "3", "4", "?", "2"}, 4);
        EXPECT_THAT(drawing.Tables().at(0).Rows(), ElementsAre("No|Name", "1|C", "2|D", "3|E", "4|F"));
    }
};

/// B's instance becomes a C, so that its balloon moves to C's line; A goes, and B's number becomes D's.
struct MovingBalloon : BalloonedFrame {
    MovingBalloon() {
        assembly.Replace("B", c);
        assembly.Remove("A");
    }

    void Check(const Outcome&) const {
        ExpectBalloons({"?", "1", "1", "2", "3", "4"}, 5);
        EXPECT_THAT(drawing.Tables().at(0).Rows(), ElementsAre("No|Name", "1|C", "2|D", "3|E", "4|F"));
    }
};

/// A design table is placed, given a column of the drafter's and, with a further line and its columns swapped,
/// built.
struct DesignTable {
    HRESULT Run() {
        if (const HRESULT result = factory->CreateDesignTable(bolts.Object(), kPosition, placed); FAILED(result))
            return result;
        isPlaced = true;
        bolts.AddLine({"M8", "30"});
        bolts.MoveColumn("Length", 1);
        try {
            noted = drawing.Tables().at(0).InsertColumn(0, {"Note", "fine"});
        } catch (const TevError&) {  // the editor's own failure, which the drafter sees
        }
        return TevIBuild_var(placed)->Build();
    }

    void Check(const Outcome& outcome) const {
        if (!isPlaced) return;
        EXPECT_TRUE(outcome.succeeded || !drawing.IsUpToDate());
        EXPECT_TRUE(drawing.Update());
        const Rows right =
            noted ? Rows{"Length|Size|Note", "20|M6|fine", "30|M8|"} : Rows{"Length|Size", "20|M6", "30|M8"};
        EXPECT_EQ(drawing.Tables().at(0).Rows(), right);
    }

    scene::DesignTable bolts{{{"Size", "Length"}, {"M6", "20"}}};
    scene::Drawing drawing;
    TevIDftDesignTableFactory_var factory = drawing.MainView().Object();
    TevIDftDesignTable_var placed;
    bool isPlaced = false;
    bool noted = false;
};

/// A housing, two bolts and a cover, each with a balloon of its own instance, and a list of all levels. A phantom
/// beside them gets a balloon too.
struct BalloonedGearbox {
    explicit BalloonedGearbox(const char* deleted, const scene::Product& phantom = scene::Product(nullptr)) {
        if (phantom.Reference()) assembly.Add(phantom);
        drawing.AddStyle(scene::BomStyle{.columns = {{"ItemNumber", "No"}, {"V_Name", "Name"}}}
                             .With("DeletedProducts", deleted)
                             .With("PhantomProducts", "No"));
        const double position[2] = {};
        factory->CreateBOM(position, assembly.Reference(), bom);
        double x = 0;
        for (const auto& leaf : assembly.Leaves()) view.Show(leaf, {{scene::ViewPoint{x += 30, 0}}});
        TevListValTevBaseUnknown_var made;
        TevIDftPublicGenBalloonsFactory_var(view.Object())
            ->GenerateBalloons(bom, 0, 1, static_cast<bool>(phantom.Reference()), false, false, made);
    }

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& balloon : view.Balloons()) texts.push_back(balloon.Text());
        return texts;
    }

    scene::Product bolt = Part("Bolt");
    scene::Product assembly = Assembly("Gearbox", {{Part("Housing"), 1}, {bolt, 2}, {Part("Cover"), 1}});
    scene::Drawing drawing;
    scene::GeneratedView view{drawing.Sheets().front().AddView("Front")};
    TevIDftBOMCreationFactory_var factory = drawing.Object();
    TevIDftGenBOM_var bom;
};

/// A bolt replaced by a kit that holds a bolt: the rows stay, and only its balloon tells that the list is stale.
struct AskingWithBalloons : BalloonedGearbox {
    AskingWithBalloons() : BalloonedGearbox("Remove") {
        assembly.Instances("Bolt")[0].Replace(Assembly("Kit", {{bolt, 1}}));
    }

    HRESULT Run() {
        upToDate = drawing.IsUpToDate();
        return S_OK;
    }

    void Check(const Outcome&) const {
        EXPECT_FALSE(upToDate) << "the kit's balloon shows the bolts' 2";
        EXPECT_TRUE(drawing.Update());
        EXPECT_THAT(Texts(), ElementsAre("1", "?", "2", "3"));
        EXPECT_TRUE(drawing.IsUpToDate());
    }

    bool upToDate = true;
};

/// The air, a phantom, shows the label after the last item; a blank line that the drafter inserts makes that label
/// the cover's number.
struct AskingWithAPhantomsBalloon : BalloonedGearbox {
    AskingWithAPhantomsBalloon() : BalloonedGearbox("Remove", Part("Air").SetPhantom()) {
        drawing.Update();
        const TevIReport_var report = bom;
        report->AddBlankLine(1);
        report->UpdateItemNumbers(1, 1, 0);
    }

    HRESULT Run() {
        upToDate = drawing.IsUpToDate();
        return S_OK;
    }

    void Check(const Outcome&) const {
        EXPECT_NE(upToDate, true) << "the air's balloon shows the cover's 4";
        EXPECT_TRUE(drawing.Update());
        EXPECT_THAT(Texts(), ElementsAre("2", "3", "3", "4", "6"));
        EXPECT_TRUE(drawing.IsUpToDate());
    }

    /// Nothing where the question raised an error.
    std::optional<bool> upToDate;
};

/// A balloon placed by hand on an excluded bolt shows the bolts' 2; a washer takes that bolt's place.
struct AskingWithABalloonByHand {
    AskingWithABalloonByHand() {
        drawing.AddStyle(scene::BomStyle{.columns = {{"ItemNumber", "No"}, {"V_Name", "Name"}}});
        const double position[2] = {};
        TevIDftBOMCreationFactory_var(drawing.Object())->CreateBOM(position, assembly.Reference(), bom);
        const scene::Instance excluded = assembly.Instances("Bolt")[0].Exclude();
        drawing.Update();
        balloon.Link(Bom(bom).ItemNumberOf(2));
        excluded.Replace(Part("Washer"));
    }

    HRESULT Run() {
        upToDate = drawing.IsUpToDate();
        return S_OK;
    }

    void Check(const Outcome&) const {
        EXPECT_NE(upToDate, true) << "the washer shows the bolts' 2";
        EXPECT_TRUE(drawing.Update());
        EXPECT_EQ(balloon.Text(), "?");
        EXPECT_TRUE(drawing.IsUpToDate());
    }

    scene::Product assembly = Assembly("Gearbox", {{Part("Housing"), 1}, {Part("Bolt"), 2}, {Part("Cover"), 1}});
    scene::Drawing drawing;
    scene::View view = drawing.Sheets().front().AddView("Front");
    TevIDftGenBOM_var bom;
    scene::Balloon balloon = view.AddBalloon(assembly.Occurrence({assembly.Instances("Bolt")[0]}));
    std::optional<bool> upToDate;
};

/// The bolts are excluded and struck through; the drafter takes their line out and renumbers the cover.
struct TakingOutALine : BalloonedGearbox {
    TakingOutALine() : BalloonedGearbox("Strike") {
        for (const auto& instance : assembly.Instances("Bolt")) instance.Exclude();
        drawing.Update();
    }

    HRESULT Run() {
        const TevIReport_var report = bom;
        if (const HRESULT removed = report->RemoveLine(2, 1); FAILED(removed)) return removed;
        return report->UpdateItemNumbers(2, 2, 0);
    }

    /// Each balloon shows the number of the row that lists its part, or "?" where none does.
    std::vector<std::string> Expected() const {
        std::map<std::string, std::string> numbers;
        for (const auto& row : drawing.Tables().at(0).Rows()) {
            const auto bar = row.find('|');
            numbers[row.substr(bar + 1)] = row.substr(0, bar);
        }
        std::vector<std::string> texts;
        for (const char* part : {"Housing", "Bolt", "Bolt", "Cover"})
            texts.push_back(numbers.contains(part) ? numbers[part] : "?");
        return texts;
    }

    void Check(const Outcome&) const {
        EXPECT_TRUE(!drawing.IsUpToDate() || Texts() == Expected()) << "wrong balloons read as up to date";
        EXPECT_TRUE(drawing.Update());
        EXPECT_TRUE(drawing.IsUpToDate());
        EXPECT_EQ(Texts(), Expected()) << PrintToString(drawing.Tables().at(0).Rows());
    }
};

/// A 3D-annotation balloon on a gear shows the gear's 3 from the annotation view's own bill of material; a build
/// leaves it so.
struct AnnotationBalloonInItsLine {
    AnnotationBalloonInItsLine() {
        model.AddStyle(scene::BomStyle{.columns = {{"ItemNumber", "No"}, {"V_Name", "Name"}}});
        TevIReportTable_var table;
        TevIReportFactory_var(model.Object())
            ->CreateBOM(kPosition, gearbox.Reference().get(), table, bom, "", 1, 0);
        TevITPSBalloonLinkMgt_var(balloon.annotation)->LinkToReport(bom, "");
    }

    /// Where the pass over the balloons begins.
    static constexpr const char* kFirstFaulty = "ListElements";

    HRESULT Run() { return TevIDftGenBOM_var(bom)->Update(); }

    void Check(const Outcome& outcome) const {
        EXPECT_TRUE(outcome.noticed || balloon.drawable.Text() == "3")
            << "a build that went through took it for lost";
        EXPECT_EQ(TevIDftGenBOM_var(bom)->Update(), S_OK);
        EXPECT_EQ(balloon.drawable.Text(), "3");
    }

    scene::Product drive = Assembly("Drive", {{Part("Shaft"), 1}, {Part("Gear"), 2}});
    scene::Product gearbox = Assembly("Gearbox", {{Part("Housing"), 1}, {drive, 1}, {Part("Bolt"), 4}});
    scene::Drawing model{scene::Drawing::Kind::AnnotationView};
    scene::AnnotationSet set{model};
    scene::BalloonAnnotation balloon = set.AddBalloon(
        scene::Pick::Along(gearbox, {gearbox.Instances("Drive")[0], drive.Instances("Gear")[1]}), "new");
    TevIDftBOM_var bom;
};

class FailingHost : public LibraryTest, public WithParamInterface<int> {
protected:
    ~FailingHost() override { TevDftReportServices::DrwWriteRenderingStyleToSettings(formerStyle_); }

    enum class Fault { Refuse, Raise };

    template <class Scene>
    void RefuseEachCall(Fault fault = Fault::Refuse) {
        TevDftReportServices::DrwWriteRenderingStyleToSettings(kRenderingStyle);
        const int live = scene::LiveComponents();
        bool fired = true;
        for (int call = 1 + GetParam(); fired; call += kShares) {
            fired = RunRefusing<Scene>(call, fault);
            ASSERT_EQ(scene::LiveComponents(), live) << "a leak after call " << call;
        }
    }

private:
    /// False when the run makes fewer calls. Calls count from the scene's first faulty operation, if it names one.
    template <class Scene>
    bool RunRefusing(int call, Fault fault) {
        Scene scene;
        std::string operation;
        Outcome outcome{call};
        std::string_view firstFaulty;
        if constexpr (requires { Scene::kFirstFaulty; }) firstFaulty = Scene::kFirstFaulty;
        bool counting = firstFaulty.empty();
        try {
            const scene::ScopedFaults faults([&, left = call](std::string_view called) mutable {
                counting = counting || called == firstFaulty;
                if (!counting || --left != 0) return false;
                operation = called;
                if (fault == Fault::Raise) throw TevError("The host is busy");
                return true;
            });
            outcome.succeeded = SUCCEEDED(scene.Run());
        } catch (const TevNullHandleError&) {
        } catch (const TevError&) {
            if (fault != Fault::Raise) throw;
        }
        const auto failedChecks = TakeFailedChecks();
        outcome.noticed = !outcome.succeeded || !failedChecks.empty();

        SCOPED_TRACE("call " + std::to_string(call) + ", " + operation + ", " + PrintToString(failedChecks));
        EXPECT_TRUE(!operation.empty() || !outcome.noticed) << "nothing was refused";
        EXPECT_EQ(TevDftReportServices::DrwReadRenderingStyleFromSettings(), kRenderingStyle);
        scene.Check(outcome);
        TakeFailedChecks();
        return !operation.empty();
    }

    int formerStyle_ = TevDftReportServices::DrwReadRenderingStyleFromSettings();
};

TEST_P(FailingHost, CreatingABillOfMaterial) { RefuseEachCall<Creation>(); }
TEST_P(FailingHost, RebuildingABillOfMaterial) { RefuseEachCall<Rebuild>(); }
TEST_P(FailingHost, RemovingPartsAroundOneThatStays) { RefuseEachCall<Removals>(); }
TEST_P(FailingHost, ReplacingSomeInstancesOfAPartThatStays) { RefuseEachCall<PartialReplacement>(); }
TEST_P(FailingHost, GeneratingBalloonsAfresh) { RefuseEachCall<NewBalloons>(); }
TEST_P(FailingHost, CompletingBalloons) { RefuseEachCall<MoreBalloons>(); }
TEST_P(FailingHost, PlacingAndBuildingADesignTable) { RefuseEachCall<DesignTable>(); }
TEST_P(FailingHost, PlacingAndBuildingADesignTableThroughAnError) { RefuseEachCall<DesignTable>(Fault::Raise); }
TEST_P(FailingHost, BringingBalloonsInLineWithRemovedParts) { RefuseEachCall<BalloonPass>(); }
TEST_P(FailingHost, BringingBalloonsInLineWithRemovedPartsThroughAnError) {
    RefuseEachCall<BalloonPass>(Fault::Raise);
}
TEST_P(FailingHost, BringingABalloonInLineWithTheLineThatItsInstanceMovedTo) { RefuseEachCall<MovingBalloon>(); }
TEST_P(FailingHost, BringingABalloonInLineWithTheLineThatItsInstanceMovedToThroughAnError) {
    RefuseEachCall<MovingBalloon>(Fault::Raise);
}

TEST_P(FailingHost, AskingWhetherBalloonsAreUpToDate) { RefuseEachCall<AskingWithBalloons>(); }
TEST_P(FailingHost, AskingWhetherAPhantomsBalloonIsUpToDate) { RefuseEachCall<AskingWithAPhantomsBalloon>(); }
TEST_P(FailingHost, AskingWhetherABalloonPlacedByHandIsUpToDate) { RefuseEachCall<AskingWithABalloonByHand>(); }
TEST_P(FailingHost, TakingOutAStruckLineWithBalloons) { RefuseEachCall<TakingOutALine>(); }
TEST_P(FailingHost, KeepingAnAnnotationBalloonInItsLine) { RefuseEachCall<AnnotationBalloonInItsLine>(); }

INSTANTIATE_TEST_SUITE_P(Calls, FailingHost, Range(0, kShares));

}  // namespace

// The tables' hooks: the host refuses, or raises at, each call of a drafter's edit in turn, those of the hook that
// the edit calls included. However the edit ended, a reopening, a new part and an update show what they show
// where nothing failed.
namespace {

/// A drafter's edit of the sheet; false where the host's editor did not let it happen.
struct HookEdit {
    const char* story;
    int table;
    std::function<bool(const scene::Table&)> edit;
    bool allowed = true;  ///< Where nothing fails.
};

/// Six parts, continued from D in a second table, with a row of the drafter's after C.
struct ContinuedTable {
    ContinuedTable() {
        scene::BomStyle style{.columns = {{"ItemNumber", "ItemNumber"}, {"V_Name", "V_Name"}}};
        drawing.AddStyle(style.With("DeletedProducts", "Remove"));
        EXPECT_EQ(factory->CreateBOM(kPosition, parts.Reference(), bom), S_OK);
        SplitTable(Bom(bom).ReportTables().at(0), 4);
        Table(1).InsertRow(5, {"note"});
    }

    scene::Table Table(int number) const { return Bom(bom).Table(number); }

    /// The size of a table and the widths that the report keeps: what changes when an edit happens.
    std::string Shape(int table) const {
        TevRawColldouble widths;
        Bom(bom).Report()->GetWidths(widths);
        std::string shape =
            std::to_string(Table(table).RowCount()) + "x" + std::to_string(Table(table).ColumnCount());
        for (const double width : widths) shape += " " + std::to_string(width);
        return shape;
    }

    /// The reopening, the new part and the update, with each table's rows and widths.
    std::string UpdateAfterAReopening() {
        drawing.Reopen();
        parts.Add(Part("G"));
        EXPECT_EQ(bom->Update(), S_OK);
        EXPECT_TRUE(drawing.IsUpToDate());
        std::string sheet;
        for (const auto& table : drawing.Tables()) {
            sheet += "\n";
            for (const std::string& row : table.Rows()) sheet += row + ", ";
            for (const double width : table.Widths()) sheet += std::to_string(width) + " ";
        }
        return sheet;
    }

    scene::Product parts =
        Assembly("Gearbox", {{Part("A")}, {Part("B")}, {Part("C")}, {Part("D")}, {Part("E")}, {Part("F")}});
    scene::Drawing drawing;
    TevIDftBOMCreationFactory_var factory = drawing.Object();
    TevIDftGenBOM_var bom;
};

class FailingHostInHooks : public LibraryTest, public WithParamInterface<int> {
protected:
    void FailEachCallOf(const HookEdit& hook) {
        const std::string unedited = Faultless(hook, false);
        // What the editor should not let happen is left as if it had not happened, should it happen all the same.
        const std::string edited = hook.allowed ? Faultless(hook, true) : unedited;
        ASSERT_NE(edited == unedited, hook.allowed);
        const int live = scene::LiveComponents();
        for (const bool raise : {false, true}) {
            bool fired = true;
            for (int call = 1 + GetParam(); fired; call += kShares) {
                SCOPED_TRACE(testing::Message()
                             << hook.story << (raise ? ", raising at call " : ", refusing call ") << call);
                fired = RunFailing(hook, call, raise, edited, unedited);
                ASSERT_EQ(scene::LiveComponents(), live) << "a leak";
            }
        }
    }

private:
    static std::string Faultless(const HookEdit& hook, bool edited) {
        ContinuedTable scene;
        if (edited) {
            EXPECT_TRUE(hook.edit(scene.Table(hook.table)));
        }
        return scene.UpdateAfterAReopening();
    }

    /// False when the edit makes fewer calls.
    bool RunFailing(const HookEdit& hook, int call, bool raise, const std::string& edited,
                    const std::string& unedited) {
        ContinuedTable scene;
        const scene::Table target = scene.Table(hook.table);
        const std::string before = scene.Shape(hook.table);
        std::string operation;
        {
            int calls = 0;
            const scene::ScopedFaults faults([&](std::string_view called) {
                if (++calls != call) return false;
                operation = called;
                return raise ? throw TevError("The host is busy") : true;
            });
            try {
                hook.edit(target);
            } catch (const TevError&) {
            }
        }
        SCOPED_TRACE(operation);
        TakeFailedChecks();
        const bool happened = scene.Shape(hook.table) != before;
        EXPECT_EQ(scene.UpdateAfterAReopening(), happened ? edited : unedited);
        TakeFailedChecks();
        return !operation.empty();
    }
};

TEST_P(FailingHostInHooks, InsertingARowInTheFirstTable) {
    FailEachCallOf(
        {"a row inserted before B", 1, [](const scene::Table& table) { return table.InsertRow(3, {"total"}); }});
}

TEST_P(FailingHostInHooks, InsertingARowInTheContinuedTable) {
    FailEachCallOf(
        {"a row inserted before E", 2, [](const scene::Table& table) { return table.InsertRow(3, {"total"}); }});
}

TEST_P(FailingHostInHooks, RemovingTheDraftersRow) {
    FailEachCallOf({"the drafter's row removed", 1, [](const scene::Table& table) { return table.RemoveRow(5); }});
}

TEST_P(FailingHostInHooks, InsertingAColumnInTheFirstTable) {
    FailEachCallOf({"a column inserted in the first table", 1, [](const scene::Table& table) {
                        return table.InsertColumn(2, {"Mine", "a", "b", "c"});
                    }});
}

TEST_P(FailingHostInHooks, InsertingAColumnInTheContinuedTable) {
    FailEachCallOf({"a column inserted in the continued table", 2, [](const scene::Table& table) {
                        return table.InsertColumn(2, {"Yours", "d", "e", "f"});
                    }});
}

TEST_P(FailingHostInHooks, TryingToTakeOutAColumnOfTheReport) {
    FailEachCallOf({"a column of the report taken out", 1,
                    [](const scene::Table& table) { return table.RemoveColumn(2); }, false});
}

TEST_P(FailingHostInHooks, ResizingAColumn) {
    FailEachCallOf({"a column resized", 2, [](const scene::Table& table) { return table.ResizeColumn(2, 45); }});
}

INSTANTIATE_TEST_SUITE_P(Calls, FailingHostInHooks, Range(0, kShares));

}  // namespace
