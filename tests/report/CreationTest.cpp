// Making a bill of material in a view, its options, and what a build loads.
#include "TevDftReportServices.h"
#include "TevIReports.h"
#include "product/TevComponents.h"
#include "report/Gearbox.h"

using namespace testing;

namespace {

// Each Create overwrites table and made, so a test that makes several bills of material must wrap
// or check one before it makes the next.
class Creation : public GearboxTest {
protected:
    // The style is declared further down but is ready here, because members are initialised before
    // the constructor's body runs.
    Creation() { drawing.AddStyle(style); }

    // The type counts only together with setType; otherwise the style's own type is used. The
    // factory is an interface of the view, so the target's main view decides where the table goes.
    HRESULT Create(const scene::Drawing& target, TevBaseUnknown* product, int type = 0, bool setType = false) {
        const double position[2] = {20, 150};
        const TevIReportFactory_var factory = target.MainView().Object();
        return factory->CreateBOM(position, product, table, made, "Default", type, setType);
    }

    HRESULT Create() { return Create(drawing, gearbox.Reference().get()); }

    static std::vector<TevBaseUnknown_var> ReportsOf(const scene::Drawing& target) {
        TevListValTevBaseUnknown_var reports;
        TevIReports_var(target.Object())->ListReports(reports);
        return {reports.begin(), reports.end()};
    }

    // The width of 60.5 is not a whole number, so rounding on the way from the style to the table
    // would show.
    const scene::BomStyle style = {.columns = {{"ItemNumber", "Item", 15}, {"V_Name", "Part", 60.5}}};
    TevIReportTable_var table;
    TevIDftBOM_var made;
};

TEST_F(Creation, EachKindOfViewGetsALiveTable) {
    using enum scene::Drawing::Kind;
    for (const auto kind : {Drawing, Layout, AnnotationView}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const scene::Drawing target(kind);
        target.AddStyle(style);
        // The end of the loop renames the bolt, so each round has to start by giving it its first
        // name again.
        bolt.Set("V_Name", "Bolt M6");
        ASSERT_EQ(Create(target, gearbox.Reference().get()), S_OK);

        const Bom bom(made);
        const scene::Table shown = bom.Table();
        EXPECT_THAT(bom.ReportTables(), ElementsAre(table));
        EXPECT_THAT(target.Tables(), ElementsAre(shown));
        EXPECT_THAT(shown.Rows(), ElementsAre("Item|Part", "1|Housing", "2|Bolt M6", "3|Cover"));
        EXPECT_THAT(shown.Widths(), ElementsAre(15, 60.5));
        EXPECT_EQ(shown.Position(), (scene::PaperPoint{20, 150}));
        // Row 1 holds the titles and row 3 the bolts. Both cells must be linked, not filled with
        // plain text, for the next check to work.
        EXPECT_TRUE(shown.IsLinked(1, 2) && shown.IsLinked(3, 2) && shown.AreEventsOn());
        EXPECT_THAT(ReportsOf(target), ElementsAre(bom.Object()));
        EXPECT_THAT(target.GatheredFeatures(), ElementsAre(bom.Object()));
        EXPECT_TRUE(IsUpToDate(bom));

        TevIKveParm_var name;
        bom.Line(2)->GetPropertyParm("V_Name", name);
        name->SetValueText("Its line's value");
        EXPECT_EQ(shown.Text(3, 2), "Its line's value");

        bolt.Set("V_Name", "Hex bolt");
        // The update writes the product's name over the value set by hand.
        Update(bom);
        EXPECT_EQ(shown.Text(3, 2), "Hex bolt");

        // Deleting the last table takes its report along, so the drawing lists none afterwards.
        shown.Delete();
        EXPECT_THAT(ReportsOf(target), IsEmpty());
    }
}

TEST_F(Creation, TheCallersTypeReplacesTheStylesOnlyWhenAskedFor) {
    const auto drive = Assembly("Drive", {{gearbox, 1}});
    // The same type 0 is passed twice. Here it is ignored, and the style's type lists the three
    // items inside the gearbox; with setType the report stops at "1|Gearbox".
    Create(drawing, drive.Reference().get(), 0, false);
    EXPECT_THAT(ItemRows(Bom(made)), SizeIs(3));
    Create(drawing, drive.Reference().get(), 0, true);
    EXPECT_THAT(ItemRows(Bom(made)), ElementsAre("1|Gearbox"));
    EXPECT_TRUE(IsUpToDate(Bom(made)));
    EXPECT_TRUE(Refused(Create(drawing, drive.Reference().get(), 2, true), E_UNEXPECTED));
}

TEST_F(Creation, AProductThatCannotBeLinkedLeavesNoReport) {
    EXPECT_TRUE(Refused(Create(drawing, nullptr), E_INVALIDARG));
    EXPECT_TRUE(Refused(Create(drawing, FirstBolt().get()), E_UNEXPECTED));
    // The gearbox could be linked until now. Once it is stored in the drawing itself, the same
    // call is refused.
    gearbox.StoreIn(drawing);
    EXPECT_TRUE(Refused(Create(), E_UNEXPECTED));

    EXPECT_THAT(ReportsOf(drawing), IsEmpty());
    EXPECT_THAT(drawing.Tables(), IsEmpty());
}

TEST_F(Creation, AFeatureThatCannotBeMadeTakesTheOthersAlong) {
    const int features = drawing.FeatureCount();
    int before = 0;
    // The types stand in the order in which a creation makes their features, since the position in
    // this list decides which call is refused.
    for (const char* type : {"BOM", "ReportRep", "Numbering", "NumberingRep"}) {
        // The number of creations to let through first: 0 for BOM, up to 3 for NumberingRep. For
        // Numbering it is 2, so two calls pass and the third is refused.
        int left = before++;
        const scene::ScopedFaults faults(
            [&left](std::string_view operation) { return operation == "Instanciate" && left-- == 0; });
        EXPECT_EQ(Create(), E_UNEXPECTED);
        EXPECT_THAT(TakeFailedChecks(),
                    ElementsAre(HasSubstr(std::string("Failed to create a new ") + type + " ")));
        EXPECT_EQ(drawing.FeatureCount(), features) << type;
    }

    // By now all features can be made and adding the version number is what fails. The finished
    // report has to be removed all the same.
    const scene::ScopedFaults faults(scene::Refusing("Upgrade"));
    EXPECT_EQ(Create(), E_UNEXPECTED);
    EXPECT_THAT(TakeFailedChecks(), Contains(HasSubstr("Failed to add version number on new BOM")));
    EXPECT_THAT(ReportsOf(drawing), IsEmpty());
}

TEST_F(Creation, ACreationThatFailsLeavesNothingBehindAndARetryMakesOne) {
    // No style is added to this drawing, and the last road below asks it for one by name.
    const scene::Drawing model(scene::Drawing::Kind::AnnotationView);
    const auto refusing = [this](const char* call) {
        const scene::ScopedFaults faults(scene::Refusing(call));
        return Create();
    };
    // Each road fails at a different stage, so each leaves different things to undo. They share
    // one drawing, where anything left over would also upset the next round.
    const std::pair<const char*, std::function<HRESULT()>> roads[] = {
        {"a type that cannot be stored", [this] { return Create(drawing, gearbox.Reference().get(), 2, true); }},
        {"no table", [&] { return refusing("CreateTable"); }},
        {"a table that cannot be set up", [&] { return refusing("SetAppExtension"); }},
        {"no product", [this] { return Create(drawing, drawing.MainView().Object().get()); }},
        {"a style that the standard lacks",
         [&] {
             const double position[2] = {};
             return TevIReportFactory_var(model.Object())
                 ->CreateBOM(position, gearbox.Reference().get(), table, made, "Nonesuch", 0, 0);
         }},
    };
    const int features = drawing.FeatureCount(), modelFeatures = model.FeatureCount();
    for (const auto& [road, create] : roads) {
        SCOPED_TRACE(road);
        EXPECT_TRUE(Refused(create(), E_UNEXPECTED));
        // Most roads use the first drawing and the last uses the model, so both are checked after
        // each.
        for (const scene::Drawing& target : {drawing, model}) {
            EXPECT_THAT(ReportsOf(target), IsEmpty());
            EXPECT_THAT(target.Tables(), IsEmpty());
        }
        EXPECT_EQ(drawing.FeatureCount(), features);
        EXPECT_EQ(model.FeatureCount(), modelFeatures);
    }

    ASSERT_EQ(Create(), S_OK);
    TevIReport_var found;
    // The search goes by product. Finding the report just made shows that none of the failed
    // attempts can still be found in its place.
    EXPECT_EQ(TevIReports_var(drawing.Object())->FindBillOfMaterial(gearbox.Reference().get(), found), S_OK);
    EXPECT_EQ(found, Bom(made).Object());
    EXPECT_THAT(ItemRows(Bom(found)), SizeIs(3));
}

TEST_F(Creation, ADrawingStyleWithoutColumnsGivesWayToTheBuiltInDefaults) {
    // This style exists and merely lacks columns, so the creation succeeds with six built-in ones,
    // unlike a name that the model does not know, which fails.
    drawing.AddStyle(scene::BomStyle{.name = "Bare"});
    const double position[2] = {};
    const TevIReportFactory_var factory = drawing.MainView().Object();
    ASSERT_EQ(factory->CreateBOM(position, gearbox.Reference().get(), table, made, "Bare", 0, 0), S_OK);
    EXPECT_EQ(Bom(made).Table().Rows().front(), "Item|Quantity|Title|Description|Material|Weight");
    EXPECT_THAT(ReportsOf(drawing), ElementsAre(Bom(made).Object()));
}

TEST_F(Creation, AFurtherTableThatCannotBeMadeLeavesTheBillOfMaterialInItsDrawing) {
    // Each host call that a further table makes is refused in turn, each time in a fresh drawing.
    for (int refused = 1;; ++refused) {
        const scene::Drawing target;
        target.AddStyle(style);
        ASSERT_EQ(Create(target, gearbox.Reference().get()), S_OK);
        const Bom bom(made);
        const TevIReportFactory_var factory = target.MainView().Object();
        const double position[2] = {120, 150};
        TevIReportTable_var further;
        int calls = 0;
        // Starts as a failure, so that a call which throws and never returns a result is treated
        // as one.
        HRESULT result = E_FAIL;
        {
            // The refusal is limited to this block. The checks further down call the host too and
            // must not be counted or refused.
            const scene::ScopedFaults faults([&](std::string_view) { return ++calls == refused; });
            try {
                result = factory->CreateReportTable(position, bom.Report(), further);
            } catch (const std::exception&) {
                // A refused query can leave a null handle, which raises the host's error.
            }
        }
        TakeFailedChecks();
        if (calls < refused) break;
        // Some refused calls do not prevent the table. Those rounds have nothing to check, as a
        // second table may rightly be there.
        if (SUCCEEDED(result) || further) continue;
        SCOPED_TRACE(refused);
        EXPECT_THAT(ReportsOf(target), ElementsAre(bom.Object()));
        EXPECT_THAT(bom.ReportTables(), ElementsAre(table));
        EXPECT_THAT(target.Tables(), SizeIs(1));
    }
}

TEST_F(Creation, AStyleColumnOfAWidthThatNoTableCanShowTakesTheUsualWidthInEachKindOfView) {
    using enum scene::Drawing::Kind;
    // Not a number and infinity are included because a test for "zero or less" lets both pass.
    const double unusable[] = {0, -5, std::nan(""), std::numeric_limits<double>::infinity()};
    for (const auto kind : {Drawing, AnnotationView}) {
        for (const double width : unusable) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(kind) << " " << width);
            const scene::Drawing target(kind);
            target.AddStyle({.name = "Narrow", .columns = {{"ItemNumber", "Item", width}, {"V_Name", "Part", 60}}});
            const double position[2] = {};
            const TevIReportFactory_var factory = target.MainView().Object();
            ASSERT_EQ(factory->CreateBOM(position, gearbox.Reference().get(), table, made, "Narrow", 0, 0), S_OK);
            const Bom bom(made);
            EXPECT_EQ(bom.Table().Rows().front(), "Item|Part");
            // The unusable width becomes 30, while the neighbour keeps the 60 that its style asks
            // for.
            EXPECT_THAT(bom.Table().Widths(), ElementsAre(30, 60));
            EXPECT_THAT(ReportsOf(target), ElementsAre(bom.Object()));
        }
    }
}

TEST_F(Creation, AFailedFirstBuildStillGivesATableThatTheNextBuildFills) {
    {
        // The table is made but its first build cannot read the product. Creation still succeeds
        // and leaves a table with titles and no items.
        const scene::ScopedFaults faults(scene::Refusing("GetRootOccurrence"));
        EXPECT_TRUE(Refused(Create(), S_OK));
    }
    const Bom bom(made);
    EXPECT_THAT(bom.Table().Rows(), ElementsAre("Item|Part"));
    EXPECT_TRUE(bom.Table().AreEventsOn());
    // Being out of date is what lets the next update fill the table; had the failed build counted,
    // it would stay empty.
    EXPECT_FALSE(IsUpToDate(bom));

    Update(bom);
    EXPECT_THAT(ItemRows(bom), ElementsAre("1|Housing", "2|Bolt M6", "3|Cover"));
}

TEST_F(Creation, APlainReportTakesColumnsButNoBuildAndWithoutThemNoTable) {
    const TevIReportFactory_var factory = drawing.MainView().Object();
    TevISpecObject_var feature;
    ASSERT_EQ(factory->CreateReport(feature), S_OK);
    const Bom plain(feature);

    const double position[2] = {};
    // A table needs at least one column, and this report has none yet.
    EXPECT_TRUE(Refused(factory->CreateReportTable(position, feature, table), E_UNEXPECTED));
    EXPECT_THAT(drawing.Tables(), IsEmpty());

    // The error comes back although the columns are stored, as reading the titles shows. A caller
    // cannot take this code to mean that nothing changed.
    EXPECT_TRUE(Refused(SetColumns(plain, {"V_Name"}, {"Part"}), E_UNEXPECTED));
    Strings ids, titles;
    plain.Report()->GetReportedProperties(ids, titles);
    EXPECT_THAT(titles, ElementsAre("Part"));
    EXPECT_TRUE(Refused(TevEReportBuild::BuildReport(feature, 0), E_UNEXPECTED));
}

TEST_F(Creation, TheOptionsAreZeroOrOneAndSurviveReopening) {
    // The feature is made directly, without a style, so the options have their initial values.
    const Bom bom(drawing.Instantiate("BOM"));
    using Accessors = std::tuple<const char*, HRESULT (TevIDftBOM::*)(int), HRESULT (TevIDftBOM::*)(int&)>;
    // Each row pairs an option's stored name with its setter and getter, so that one loop can run
    // the same steps for all four.
    const Accessors options[] = {
        {"BOMType", &TevIDftBOM::SetBOMType, &TevIDftBOM::GetBOMType},
        {"PhantomProductsVisibility", &TevIDftBOM::SetPhantomProductsVisibility,
         &TevIDftBOM::GetPhantomProductsVisibility},
        {"FakePartsVisibility", &TevIDftBOM::SetFakePartsVisibility, &TevIDftBOM::GetFakePartsVisibility},
        {"DeformedComponentsVisibility", &TevIDftBOM::SetDeformedComponentsVisibility,
         &TevIDftBOM::GetDeformedComponentsVisibility},
    };
    for (const auto& [storedAs, set, get] : options) {
        SCOPED_TRACE(storedAs);
        // A value that no option can have, so that reading 0 proves the getter wrote it.
        int value = -1;
        EXPECT_EQ(std::invoke(get, bom.Options().get(), value), S_OK);
        EXPECT_EQ(value, 0);

        EXPECT_EQ(std::invoke(set, bom.Options().get(), 1), S_OK);
        // The refused -1 must leave the 1 from the line before in place. It is read back only
        // after reopening, which checks both at once.
        EXPECT_TRUE(Refused(std::invoke(set, bom.Options().get(), -1), E_INVALIDARG));
        drawing.Reopen();
        std::invoke(get, bom.Options().get(), value);
        EXPECT_EQ(value, 1);

        // Written under the stored name, past the setter's check. The getter then fails and gives
        // 0, not the 2 it found nor the 1 left in the variable.
        Store(bom.Object(), storedAs, 2);
        EXPECT_TRUE(Refused(std::invoke(get, bom.Options().get(), value), E_UNEXPECTED));
        EXPECT_EQ(value, 0);
    }
    EXPECT_TRUE(Refused(bom.Options()->SetExpandLevel(1), E_NOTIMPL));
}

TEST_F(Creation, OtherProgramsRestyleItByName) {
    const Bom bom = InsertBom(gearbox);
    drawing.AddStyle(scene::BomStyle{.name = "Short", .columns = {{"V_Name", "Part"}}});
    TevUnicodeString name = "Short";

    EXPECT_EQ(TevDftReportServices::ApplyBOMStyle(bom.Object().get(), name), S_OK);
    EXPECT_THAT(bom.Table().Rows(), ElementsAre("Part", "Housing", "Bolt M6", "Cover"));
    // The drawing is an object too, but not a bill of material, so there is nothing to restyle.
    EXPECT_TRUE(Refused(TevDftReportServices::ApplyBOMStyle(drawing.Object().get(), name), E_UNEXPECTED));
}

// What a build loads

int LoadedRoots(const Bom& bom) {
    TevOmbLifeCycleRootsBag bag;
    bom.Report()->GetLifeCycleRootsBag(bag);
    return bag.Size();
}

using Loading = GearboxTest;
using WithSkippedFakeParts = GearboxTest;

TEST_F(Loading, TheEngineeringStructureStaysLoaded) { EXPECT_EQ(LoadedRoots(InsertBom(gearbox)), 1); }

TEST_F(WithSkippedFakeParts, TheEngineeringStructureIsLoadedOnlyForFakePartsThatShow) {
    gearbox.Add(FakePart("Grease"));
    const Bom without = InsertBom(gearbox);
    // The fake part is there but hidden, so no root is loaded for it. In the suite Loading, a bill
    // of material that shows no fake parts still has one.
    EXPECT_EQ(LoadedRoots(without), 0);
    EXPECT_EQ(ItemRows(without), gearboxRows);

    const Bom with = InsertGearbox({{"FakeParts", "Yes"}});
    EXPECT_EQ(LoadedRoots(with), 1);
    EXPECT_EQ(ItemRows(with)[0], "1|Grease|1");
}

TEST_F(Loading, TheRenderingStyleIsRestoredAlsoWhenTheLoaderThrows) {
    bolt.SetMaterial(scene::Material("Steel"));
    const Bom bom = InsertBom(gearbox);
    // The setting is kept outside the report, so the test saves it and puts it back at the end.
    const int original = TevDftReportServices::DrwReadRenderingStyleFromSettings();
    // Differs from the 8 that a build sets while loading, so the checks can tell a restored value
    // from one left behind.
    TevDftReportServices::DrwWriteRenderingStyleToSettings(3);
    int whileLoading = 0;
    {
        // The fault serves as a probe: it reads the setting at the moment of loading and then
        // throws, so the build is left by an exception. Other operations pass untouched.
        const scene::ScopedFaults faults([&](std::string_view operation) {
            if (operation != "LoadEntities") return false;
            whileLoading = TevDftReportServices::DrwReadRenderingStyleFromSettings();
            throw TevError("The server is down");
        });
        EXPECT_THROW(Build(bom), TevError);
    }
    EXPECT_EQ(whileLoading, 8);
    EXPECT_EQ(TevDftReportServices::DrwReadRenderingStyleFromSettings(), 3);
    EXPECT_FALSE(IsUpToDate(bom));
    TevDftReportServices::DrwWriteRenderingStyleToSettings(original);
}

TEST_F(Creation, TheTraceTellsWhatWasMade) {
    // The trace has to be active before the creation, as its lines are written while the work is
    // done.
    diagnostics.activeTrace = "DRW_Report";
    Create();
    for (const char* line :
         {"Creating BOM of Product Name=Gearbox", "Column 2: Property=<V_Name> Title=<Part> Width=60.5",
          "Current Child reference is Bolt M6", "TevEReportBuild::SynchronizeInstTrackers"}) {
        EXPECT_THAT(diagnostics.traces, HasSubstr(line));
    }
}

}  // namespace
