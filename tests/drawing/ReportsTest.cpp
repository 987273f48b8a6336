// The list of reports of a drawing, a layout and a 3D-annotation view, and the styles of what joins it.
#include "TevIReports.h"
#include "drafting/TevDrawing.h"
#include "drafting/TevStyle.h"
#include "support/BomTest.h"
#include "support/SplitTable.h"

using namespace testing;
using Kind = scene::Drawing::Kind;

namespace {

// Works on the list of reports through the drawing and its main view. Holder and Factory ask the
// drawing at each call and store nothing, so a test may put another drawing in its place and go on
// using them.
class Reports : public BomTest {
protected:
    TevIReports_var Holder() const { return drawing.Object(); }
    TevIReportFactory_var Factory() const { return drawing.MainView().Object(); }

    std::vector<TevBaseUnknown_var> Listed() const {
        // Starts with an entry that is no report, so a call that appended instead of replacing
        // would be noticed. Each use also checks the result: S_FALSE for an empty list, S_OK
        // otherwise.
        TevListValTevBaseUnknown_var reports = {drawing.Object()};
        const HRESULT result = Holder()->ListReports(reports);
        EXPECT_EQ(result, reports.IsEmpty() ? S_FALSE : S_OK);
        return {reports.begin(), reports.end()};
    }

    // Returns the raw result, so that failures can be tested too. The table is dropped, because
    // callers reach it through the bill.
    HRESULT Create(const TevBaseUnknown_var& product, TevIDftBOM_var& bom, const char* style = "") const {
        const double position[2] = {};
        TevIReportTable_var table;
        return Factory()->CreateBOM(position, product.get(), table, bom, style, 0, 0);
    }

    /// The pump's bill of material, in whichever style the standard gives it.
    Bom InsertAsTheStandardSays(const char* style = "") const {
        TevIDftBOM_var bom;
        EXPECT_EQ(Create(pump.Reference(), bom, style), S_OK);
        return Bom(bom);
    }

    // Must be declared before pump, whose initializer uses it. Its description and weight fill two
    // of the default columns, while Body leaves them empty.
    scene::Product seal = Part("Seal").Set("V_description", "Nitrile").Set("V_Weight", "5 g");
    scene::Product pump = Assembly("Pump", {{Part("Body"), 1}, {seal, 2}});
    scene::Product valve = Assembly("Valve", {{Part("Ball"), 1}});
};

class AnyHolder : public Reports, public WithParamInterface<Kind> {
protected:
    // The base class has already made a drawing when this runs. Replacing it is enough, since
    // nothing has been kept of the old one.
    AnyHolder() { drawing = scene::Drawing(GetParam()); }
};

std::string KindName(const TestParamInfo<Kind>& test) {
    // Indexed by the value of the enumerator, so the names must stand in the order of Kind, and a
    // new kind needs a name here.
    constexpr const char* kNames[] = {"Drawing", "Layout", "AnnotationView"};
    return kNames[static_cast<int>(test.param)];
}

INSTANTIATE_TEST_SUITE_P(Reports, AnyHolder, Values(Kind::Drawing, Kind::Layout, Kind::AnnotationView), KindName);

TEST_P(AnyHolder, ListsFindsAndRemovesItsReports) {
    TevIReport_var found;
    EXPECT_THAT(Listed(), IsEmpty());
    EXPECT_EQ(Holder()->FindBillOfMaterial(pump.Reference().get(), found), S_FALSE);

    TevISpecObject_var plain;
    Factory()->CreateReport(plain);
    EXPECT_EQ(Holder()->AddReport(nullptr, plain), S_OK);
    const Bom ofValve = InsertBom(valve), ofPump = InsertBom(pump);
    // The checks that follow run on the reopened document, so the list, its order and the links to
    // the products must all survive it.
    drawing.Reopen();

    EXPECT_THAT(ItemRows(ofPump), ElementsAre("1|Body|1", "2|Seal|2"));
    EXPECT_EQ(TevISpecObject_var(ofPump.Object())->GetFather(), drawing.Object());
    EXPECT_THAT(Listed(), ElementsAre(plain, ofValve.Object(), ofPump.Object()));
    EXPECT_EQ(Holder()->FindBillOfMaterial(pump.Reference().get(), found), S_OK);
    EXPECT_EQ(found, ofPump.Object());

    EXPECT_EQ(Holder()->RemoveReport(ofPump.Object().get()), S_OK);
    // Removing a report that is no longer listed succeeds and changes nothing. The feature itself
    // lives on: only its entry in the list is gone.
    EXPECT_EQ(Holder()->RemoveReport(ofPump.Object().get()), S_OK);
    EXPECT_THAT(Listed(), ElementsAre(plain, ofValve.Object()));
    EXPECT_FALSE(ofPump.Object()->IsNull());
    EXPECT_EQ(Holder()->FindBillOfMaterial(pump.Reference().get(), found), S_FALSE);
    // The handle still held the pump's bill from the earlier search, so this shows that a search
    // without a match clears it.
    EXPECT_FALSE(found);
}

TEST_P(AnyHolder, LosesABomWhoseTableIsDeleted) {
    const Bom kept = InsertBom(valve);
    InsertBom(pump).Table().Delete();

    EXPECT_THAT(Listed(), ElementsAre(kept.Object()));
    // Nothing shows the pump any more, so this change must not make the drawing out of date.
    pump.Add(Part("Plug"));
    EXPECT_TRUE(drawing.IsUpToDate());
}

TEST_P(AnyHolder, KeepsNothingOfABomThatCannotBeLinkedToItsProduct) {
    const int features = drawing.FeatureCount();
    TevIDftBOM_var bom;

    // Passes an instance of Body where a product reference is wanted. The link fails after
    // creation has begun, so the unchanged feature count shows that the new bill was taken back.
    EXPECT_EQ(Create(pump.Instances("Body").front().Handle(), bom), E_UNEXPECTED);

    EXPECT_THAT(TakeFailedChecks(), Contains(HasSubstr("Impossible to associate the BOM")));
    EXPECT_THAT(Listed(), IsEmpty());
    EXPECT_EQ(drawing.FeatureCount(), features);

    const Bom listed = InsertBom(valve);
    // This bill existed before the call, so the failure must not remove it from the list as it
    // does a bill just being created.
    EXPECT_TRUE(Refused(Holder()->AddBillOfMaterial(drawing.Object().get(), listed.Object(), ""), E_UNEXPECTED));
    EXPECT_THAT(Listed(), ElementsAre(listed.Object()));
}

TEST_F(Reports, ABomAddedWithoutAStyleNameTakesTheCurrentStyle) {
    const Bom bom = InsertBom(valve);
    Holder()->RemoveReport(bom.Object().get());
    // The bill was made with other columns, and this style becomes the current one. Adding the
    // bill again without a name must pick it up, which leaves the name as the only column: Ball,
    // without number or quantity.
    drawing.AddStyle(StyleOf({"V_Name"}));

    EXPECT_EQ(Holder()->AddBillOfMaterial(valve.Reference().get(), bom.Object()), S_OK);

    EXPECT_THAT(Listed(), ElementsAre(bom.Object()));
    Update(bom);
    EXPECT_THAT(ItemRows(bom), ElementsAre("Ball"));
}

TEST_F(Reports, RefusesNullArgumentsAndAListThatCannotBeWritten) {
    const Bom bom = InsertBom(pump);
    TevIReport_var found;
    EXPECT_TRUE(Refused(Holder()->AddBillOfMaterial(nullptr, bom.Object(), ""), E_UNEXPECTED));
    EXPECT_TRUE(Refused(Holder()->AddBillOfMaterial(nullptr, bom.Object()), E_UNEXPECTED));
    EXPECT_TRUE(Refused(Holder()->FindBillOfMaterial(nullptr, found), E_UNEXPECTED));
    EXPECT_TRUE(Refused(Holder()->RemoveReport(nullptr), E_INVALIDARG));
    {
        // Refuses the writing calls of both operations, adding and removing, so the list must come
        // out of either with its single entry.
        const scene::ScopedFaults faults([](auto call) { return call == "SetAttribute" || call == "RemoveAt"; });
        EXPECT_TRUE(Refused(Holder()->AddReport(nullptr, bom.Object()), E_UNEXPECTED));
        EXPECT_TRUE(Refused(Holder()->RemoveReport(bom.Object().get()), E_UNEXPECTED));
    }
    EXPECT_THAT(Listed(), ElementsAre(bom.Object()));
}

TEST_F(Reports, AnUpdateGoesOnAfterAReportThatFails) {
    const Bom ofValve = InsertBom(valve), ofPump = InsertBom(pump);
    valve.Unload();
    pump.Add(Part("Plug"));
    const scene::Redraws redraws;

    // The valve fails because it is unloaded, and the drawing is not a report at all. Both stand
    // before the pump, so its new line proves that the loop went on, although the result is still
    // a failure.
    EXPECT_EQ(Holder()->UpdateReports({ofValve.Object(), drawing.Object(), ofPump.Object()}), E_FAIL);

    EXPECT_THAT(TakeFailedChecks(), Not(IsEmpty()));
    EXPECT_THAT(ItemRows(ofPump), ElementsAre("1|Body|1", "2|Seal|2", "3|Plug|1"));
    EXPECT_THAT(redraws.objects, Contains(ofPump.Table().Object()));
    EXPECT_EQ(Holder()->UpdateReports({ofPump.Object()}), S_OK);
}

TEST_F(Reports, AnUpdateRefreshesEachTableOfAReportOnce) {
    const Bom bom = InsertBom(Assembly("Gearbox", {{Part("A")}, {Part("B")}, {Part("C")}, {Part("D")}}));
    SplitTable(bom.ReportTables().back(), 2);
    SplitTable(bom.ReportTables().back(), 4);
    int cells = 0;
    // Four items and a title row in each of three tables make 7 rows, and 3 columns give 21 cells,
    // wherever the splits fall.
    for (int table = 1; table <= 3; ++table) cells += bom.Table(table).RowCount() * bom.Table(table).ColumnCount();
    int refreshed = 0;
    const scene::Redraws redraws;
    {
        // Serves as a counter, not as a fault: it returns false for each call, so nothing is
        // refused while the refreshes are counted.
        const scene::ScopedFaults counter([&refreshed](std::string_view call) {
            refreshed += call == "RefreshParmLinks" ? 1 : 0;
            return false;
        });
        EXPECT_EQ(Holder()->UpdateReports({bom.Object()}), S_OK);
    }

    // An exact match: a table refreshed twice gives too many, a table left out too few.
    EXPECT_EQ(refreshed, cells);
    EXPECT_THAT(ItemRows(bom), ElementsAre("1|A|1", "2|B|1", "3|C|1", "4|D|1"));
    for (int table = 1; table <= 3; ++table) EXPECT_THAT(redraws.objects, Contains(bom.Table(table).Object()));
    EXPECT_TRUE(IsUpToDate(bom));
}

TEST_F(Reports, ATableThatCouldNotBeRefreshedDoesNotReadAsUpToDate) {
    const Bom bom = InsertBom(pump);
    pump.Add(Part("Plug"));
    {
        // Plug needs a new row, so the update cannot finish. The fault is lifted before the state
        // is read, and the bill must still report that it is stale so that a later update tries
        // again.
        const scene::ScopedFaults faults(scene::Refusing("AddRow"));
        EXPECT_TRUE(Refused(Holder()->UpdateReports({bom.Object()}), E_FAIL));
    }
    EXPECT_FALSE(IsUpToDate(bom));
}

class Styles : public Reports {
protected:
    /// Type, labels, phantom products, inversion, deleted products, fake parts and deformed components.
    static std::vector<int> OptionsOf(const Bom& bom) {
        // The seven values come from three interfaces, in the order given above. An option that is
        // not written stays -1 and cannot pass for a setting.
        std::vector<int> options(7, -1);
        bom.Options()->GetBOMType(options[0]);
        bom.Numbering()->GetItemNumberLabelType(options[1]);
        bom.Options()->GetPhantomProductsVisibility(options[2]);
        bom.Rep()->GetInversion(options[3]);
        bom.Rep()->GetDeletedProductsOption(options[4]);
        bom.Options()->GetFakePartsVisibility(options[5]);
        bom.Options()->GetDeformedComponentsVisibility(options[6]);
        return options;
    }

    static std::vector<TevUnicodeString> IdsOf(const Bom& bom) {
        TevListValTevUnicodeString ids, titles;
        bom.Report()->GetReportedProperties(ids, titles);
        return {ids.begin(), ids.end()};
    }

    HRESULT Apply(const Bom& bom, const scene::BomStyle& style) const {
        // The style is found by its name, so it has to be in the drawing's standard before it is
        // applied.
        drawing.AddStyle(style);
        return TevDftStyleToolbox::ApplyStyle(bom.Object(), "BillOfMaterial", style.name, 0, 0, "");
    }
};

TEST_F(Styles, WithoutAStyleTheDefaultsApplyAtEitherDataLevel) {
    for (const bool alternate : {false, true}) {
        const scene::AlternateDataLevel level(alternate);
        const Bom bom = InsertAsTheStandardSays();

        EXPECT_THAT(OptionsOf(bom), ElementsAre(1, 0, 0, 0, 0, 1, 0));
        // The data level changes only the ids of description and weight. Titles, widths and cell
        // texts are the same at both levels.
        EXPECT_THAT(IdsOf(bom),
                    ElementsAre("ItemNumber", "Quantity", "V_Name", alternate ? "description" : "V_description",
                                "Material", alternate ? "Weight" : "V_Weight"));
        EXPECT_THAT(bom.Table().Rows(), ElementsAre("Item|Quantity|Title|Description|Material|Weight",
                                                    "1|1|Body|-|-|-", "2|2|Seal|Nitrile|-|5 g"));
        EXPECT_THAT(bom.Table().Widths(), ElementsAre(30, 30, 110, 60, 60, 30));
    }
}

TEST_F(Styles, EachKeyBecomesItsOption) {
    const std::pair<StyleOptions, std::vector<int>> cases[] = {
        {{}, {1, 0, 1, 0, 0, 0, 1}},
        {{{"Type", "toplevel"}, {"PhantomProducts", "no"}, {"FakeParts", "yes"}}, {1, 0, 1, 0, 0, 0, 1}},
        {{{"Type", "TopLevel"}, {"DeletedProducts", "Remove"}, {"FakeParts", "Yes"}}, {0, 0, 1, 0, 1, 1, 1}},
        {{{"ItemNumberLabelType", "Letter"}, {"DeletedProducts", "Strike"}, {"PhantomProducts", "No"}},
         {1, 1, 0, 0, 2, 0, 1}},
        {{{"BOMInversion", "Yes"}, {"DeletedProducts", "DoNotDisplay"}, {"DeformedComponentsVisibility", "No"}},
         {1, 0, 1, 1, 3, 0, 0}},
    };
    // The first two cases give equal options: toplevel, no and yes in lower case match nothing, so
    // those keys count as not set. DeletedProducts runs through 1 for Remove, 2 for Strike and 3
    // for DoNotDisplay.
    for (const auto& [keys, options] : cases) {
        EXPECT_EQ(OptionsOf(InsertBom(pump, {"V_Name"}, keys)), options) << PrintToString(keys);
    }

    const Bom bom = InsertBom(valve, {"V_description", "Material"},
                              {{"NoValueSymbol", "n/a"}, {"NoMaterialLabel", "bought in"}});
    EXPECT_THAT(ItemRows(bom), ElementsAre("n/a|bought in"));
}

TEST_F(Styles, AStyleThatIsTooOldOrLacksARequiredKeyChangesNothing) {
    const Bom bom = InsertBom(pump, {"V_Name"});
    const std::vector<int> options = OptionsOf(bom);
    // Differs from the bill in its column and in two options, so even a partly applied style would
    // show in the comparison at the end.
    const scene::BomStyle sound = StyleOf({"Quantity"}, {{"Type", "TopLevel"}, {"FakeParts", "Yes"}});

    scene::BomStyle old = sound;
    old.version = 99;
    EXPECT_TRUE(Refused(Apply(bom, old), E_UNEXPECTED));
    for (const char* key : {"Type", "NoValueSymbol", "NoMaterialLabel", "ItemNumberLabelType"}) {
        // Each pass removes one key from a fresh copy, so the refusal can be put down to that key
        // alone.
        EXPECT_TRUE(Refused(Apply(bom, scene::BomStyle(sound).Without(key)), E_UNEXPECTED)) << key;
    }
    EXPECT_EQ(OptionsOf(bom), options);
    EXPECT_THAT(IdsOf(bom), ElementsAre("V_Name"));

    // A style that is too old cannot change an existing bill, but it does not prevent a new one:
    // that is built with the six default columns.
    EXPECT_THAT(IdsOf(InsertStyledBom(pump, old)), SizeIs(6)) << "a new one takes the defaults";
    EXPECT_THAT(TakeFailedChecks(), SizeIs(1));
}

TEST_F(Styles, ColumnsStandWhereTheirIndexSaysAndPositionsWithoutOneAreDropped) {
    // The last number of an entry is its place, from 1 to the count of entries, here 6. V_Name
    // comes later and replaces V_description at 4, with the default width 30 and not 99. Place 7
    // is out of range and 3 has no id, so 1, 4 and 6 remain and close up.
    const Bom bom = InsertStyledBom(pump, {.columns = {{"Quantity", "Qty", 12, 6},
                                                       {"V_description", "Overwritten", 99, 4},
                                                       {"V_Name", "Part", std::nullopt, 4},
                                                       {"Material", "Beyond the last", 40, 7},
                                                       {"", "Without id", 40, 3},
                                                       {"ItemNumber", "No.", 15, 1}}});

    EXPECT_THAT(TakeFailedChecks(), SizeIs(3));
    EXPECT_THAT(bom.Table().Rows(), ElementsAre("No.|Part|Qty", "1|Body|1", "2|Seal|2"));
    EXPECT_THAT(bom.Table().Widths(), ElementsAre(15, 30, 12));
}

TEST_F(Styles, AStyleWithoutColumnsKeepsThemAndOneWithoutAUsableColumnIsRefused) {
    const Bom bom = InsertBom(pump, {"V_Name"});

    // A style without columns leaves those of the bill alone but still sets its options, so the
    // type goes to 0.
    EXPECT_EQ(Apply(bom, StyleOf({}, {{"Type", "TopLevel"}})), S_OK);
    EXPECT_EQ(OptionsOf(bom).front(), 0);
    // Places count from 1, so the only column here is unusable. That is refused, not treated like
    // a style without columns.
    EXPECT_TRUE(Refused(Apply(bom, {.columns = {{"Quantity", "Qty", 12, 0}}}), E_UNEXPECTED));
    EXPECT_THAT(IdsOf(bom), ElementsAre("V_Name"));
}

TEST_F(Styles, AStyleThatInvertsTurnsEveryTableOverSoThatLaterEditsHitTheRightRows) {
    const Bom bom = InsertBom(pump, {"V_Name"});
    SplitTable(bom.ReportTables().front(), 2);
    const scene::BomStyle upwards = StyleOf({"V_Name"}, {{"BOMInversion", "Yes"}, {"DeletedProducts", "Strike"}});

    // Applied twice, because the style states a direction: a second flip would put the titles back
    // on top.
    for (int application = 1; application <= 2; ++application) {
        EXPECT_EQ(Apply(bom, upwards), S_OK);
        EXPECT_THAT(bom.Table(1).Rows(), ElementsAre("Body", "V_Name"));
    }
    pump.Remove("Seal");
    pump.Add(Part("Plug"));
    Update(bom);
    // Plug is the later item, so it lands above Seal in a table read from the bottom up, and the
    // strike has to find Seal in row 2.
    EXPECT_THAT(bom.Table(2).Rows(), ElementsAre("Plug", "Seal", "V_Name"));
    EXPECT_THAT(bom.Table(2).StruckRows(), ElementsAre(2));
}

TEST_F(Styles, AnAnnotationViewTakesTheNamedStyleWithItsTableStyleOrElseDefault) {
    drawing = scene::Drawing(Kind::AnnotationView);
    drawing.AddStyle(scene::TableStyle{"Compact"});
    drawing.AddStyle(scene::BomStyle{"Short", {{"V_Name", "Part"}}}.With("TableStyle", "Compact"));

    const scene::Table named = InsertAsTheStandardSays("Short").Table();
    EXPECT_THAT(named.Rows(), ElementsAre("Part", "Body", "Seal"));
    EXPECT_EQ(named.Style().name, "Compact");

    const scene::Table unnamed = InsertAsTheStandardSays().Table();
    EXPECT_EQ(unnamed.Rows().front(), "Item|Quantity|Title");
    // Without a name, the table style falls back to Default too, although Compact is present in
    // the same drawing.
    EXPECT_EQ(unnamed.Style().name, "Default");
}

TEST_F(Styles, FindNumberStandsForTheBallooningAttribute) {
    // The replacement takes place when the columns are set, so the bill reports the ballooning
    // attribute and no longer the id that the style used.
    EXPECT_THAT(IdsOf(InsertBom(pump, {"FindNumber", "Quantity"})),
                ElementsAre("V_YorlBallooningInfo", "Quantity"));
}

using WithCustomFindNumber = Styles;

// The alias gives this test a suite name of its own, by which it can be selected apart from the
// others. It sets no switch itself but relies on one that names the attribute with the part's
// name, which is why Body and Seal stand in the first column.
TEST_F(WithCustomFindNumber, FindNumberStandsForTheAttributeThatTheSwitchNames) {
    EXPECT_THAT(InsertBom(pump, {"FindNumber", "Quantity"}).Table().Rows(),
                ElementsAre("FindNumber|Quantity", "Body|1", "Seal|2"));
}

}  // namespace
