// The columns of a report: their titles, the values in them, and noticing that a value has changed.
#include "TevDftReportServices.h"
#include "TevReportAttrInfos.h"
#include "drafting/TevGenBOM.h"
#include "drafting/TevStyle.h"
#include "knowledge/TevTypes.h"
#include "report/Gearbox.h"

using namespace testing;

namespace {

// Given as a column's title, this text is not shown itself. The column gets a title worked out
// from its id instead, so "ItemNumber" comes out as "Item".
constexpr const char* kAutomatic = "<Automatic Naming>";

// Helpers for reading titles back from a report and for the edit, notice, update cycle. They are
// static and take the bill of material, because a test may make several.
class Columns : public GearboxTest {
protected:
    // An empty title looks the column up by its id alone. A title matters where two columns report
    // the same id, since it then chooses between them.
    static TevIKveParm_var TitleOf(const Bom& bom, const char* id, const char* title = "") {
        TevIKveParm_var parameter;
        EXPECT_EQ(bom.Report()->GetPropertyTitle(id, parameter, title), S_OK);
        return parameter;
    }

    /// "V_Name=Title"
    static Texts Headings(const Bom& bom) {
        Strings ids, titles;
        EXPECT_EQ(bom.Report()->GetReportedProperties(ids, titles), S_OK);
        Texts headings;
        // These string lists count from 1, so the loop runs up to and including Size().
        for (int i = 1; i <= ids.Size(); ++i) headings.push_back(ids[i].Bytes() + "=" + titles[i].Bytes());
        return headings;
    }

    /// The product was edited, which the bill of material must notice and then show in the bolts' row.
    static void ExpectBoltsBecome(const Bom& bom, const std::string& row) {
        // This has to be asked before the update, which would bring the tables up to date and hide
        // a change that went unnoticed.
        EXPECT_FALSE(IsUpToDate(bom)) << row;
        Update(bom);
        // ItemRows leaves out the title row, so index 1 is the second item. Callers need the bolts
        // to be there, which holds while the housing is the first row.
        EXPECT_EQ(ItemRows(bom).at(1), row);
    }
};

// Titles

TEST_F(Columns, AColumnThatStaysKeepsItsTitleParameter) {
    const Bom bom = InsertBom(gearbox);
    // The handle is taken before the columns change. Comparing it afterwards shows that the column
    // kept the very same parameter, even though its title went from "Quantity" to "Qty".
    const TevIKveParm_var quantity = TitleOf(bom, "Quantity");

    EXPECT_EQ(SetColumns(bom, {"Quantity", "V_Name", "V_Name"}, {"Qty", "Part", "Teil"}), S_OK);
    EXPECT_EQ(TitleOf(bom, "Quantity"), quantity);
    EXPECT_EQ(TitleOf(bom, "V_Name")->GetValueText(), "Part");
    EXPECT_EQ(TitleOf(bom, "V_Name", "Part")->GetValueText(), "Part");
    // A title that neither column has is no error. The lookup then ends at the last column of that
    // id, "Teil", whereas without a title it gives the first, "Part".
    EXPECT_EQ(TitleOf(bom, "V_Name", "Other")->GetValueText(), "Teil");

    EXPECT_EQ(SetColumns(bom, {"V_Name"}, {"Part"}), S_OK);
    EXPECT_THAT(Headings(bom), ElementsAre("V_Name=Part"));
}

TEST_F(Columns, OtherIdsUnderTheSameTitlesGetThoseTitles) {
    const Bom bom = InsertBom(gearbox);
    SetColumns(bom, {"V_Name", "Quantity"}, {"Left", "Right"});
    // Quantity moves from under "Right" to under "Left", and Material takes over "Right". The
    // values must follow the ids, so the bolts' row reads "4|-" and not "Bolt M6|4".
    SetColumns(bom, {"Quantity", "Material"}, {"Left", "Right"});
    Update(bom);
    EXPECT_THAT(bom.Table().Rows(), ElementsAre("Left|Right", "1|-", "4|-", "1|-"));
}

TEST_F(Columns, AnAutomaticTitleIsTheAttributesNameElseAMessageElseTheId) {
    const Bom bom = InsertBom(gearbox);
    // One id for each step of the fallback: V_Name has an attribute with a name of its own,
    // ItemNumber has a message, and V_WireGauge has neither and shows its id, which also leaves a
    // failed check.
    EXPECT_EQ(SetColumns(bom, {"V_Name", "ItemNumber", "V_WireGauge"}, Strings(3, kAutomatic)), S_OK);
    EXPECT_THAT(Headings(bom), ElementsAre("V_Name=Title", "ItemNumber=Item", "V_WireGauge=V_WireGauge"));
    EXPECT_THAT(TakeFailedChecks(), ElementsAre(HasSubstr("NLS for property not defined")));

    // Without the type dictionary no attribute name can be found. The call still succeeds, and the
    // title comes from the message.
    const scene::ScopedFaults noTypes(scene::Refusing("GetTypeDictionary"));
    EXPECT_TRUE(Refused(SetColumns(bom, {"FindNumber"}, {kAutomatic}), S_OK));
    EXPECT_THAT(Headings(bom), ElementsAre("FindNumber=Find No."));
}

TEST_F(Columns, ColumnsThatCannotBeSetLeaveThemAllAsTheyWere) {
    const Bom bom = InsertBom(gearbox, {"V_Name", "Quantity"});
    // Counted before the refused calls, so that a title parameter made for a new column and then
    // left behind would show as an extra feature.
    const int features = drawing.FeatureCount();
    EXPECT_TRUE(Refused(SetColumns(bom, {}, {}), E_INVALIDARG));
    // Two ids with one title: the lists must be equally long. The next call has equal lengths but
    // an empty id after a good one, so a good first column must not be taken over either.
    EXPECT_TRUE(Refused(SetColumns(bom, {"Material", "V_Name"}, {"A"}), E_INVALIDARG));
    EXPECT_TRUE(Refused(SetColumns(bom, {"Material", ""}, {"A", "B"}), E_INVALIDARG));
    // Parameter names leave out the back quote, so no title could be found by this id.
    EXPECT_TRUE(Refused(SetColumns(bom, {"Quantity", "Material", "V`Name"}, {"A", "B", "C"}), E_INVALIDARG));
    for (const double width : {std::nan(""), -1.0, 0.0, std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(width);
        // The second width is good, so a refusal has to cover the whole list and not just the
        // entry that is at fault.
        const TevRawColldouble widths = {width, 40};
        EXPECT_TRUE(
            Refused(bom.Report()->SetReportedProperties({"Material", "V_Name"}, {"A", "B"}, widths), E_INVALIDARG));
        EXPECT_TRUE(Refused(bom.Report()->SetWidths(widths), E_INVALIDARG));
    }
    {
        // This request is valid and fails while the new title is being made, hence the other error
        // code. What was already changed by then has to be undone.
        const scene::ScopedFaults faults(scene::Refusing("CreateStringParm"));
        EXPECT_TRUE(Refused(SetColumns(bom, {"Material", "Quantity"}, {"A", "B"}), E_UNEXPECTED));
    }

    EXPECT_THAT(Headings(bom), ElementsAre("V_Name=V_Name", "Quantity=Quantity"));
    EXPECT_EQ(drawing.FeatureCount(), features);
    // Asked before the update, because the refused calls must not even mark the report as changed.
    // The rows and widths below then show that a rebuild still uses the old columns.
    EXPECT_TRUE(IsUpToDate(bom));
    Update(bom);
    EXPECT_THAT(bom.Table().Rows(), ElementsAre("V_Name|Quantity", "Housing|1", "Bolt M6|4", "Cover|1"));
    EXPECT_THAT(bom.Table().Widths(), ElementsAre(30, 30));
}

// Values

TEST_F(Columns, EachKindOfPropertyShowsItsValue) {
    // Each source gets a different text so that a mix-up shows: the material has the title "Steel"
    // but is renamed "S235", and the description differs between product and part. The part's
    // description wins, while PLM_ExternalID is the product's. The date is 86,461 seconds, one day
    // and 61 seconds after the start of 1970, hence 2 January, 00:01:01.
    bolt.SetMaterial(scene::Material("Steel").Rename("S235"))
        .SetDeclaredWeight(0.02)
        .SetComputedWeight(0.03)
        .Set("V_maturity", "IN_WORK")
        .Set("V_ReleaseDate", scene::Date{86'461})
        .Set("V_Suppliers", scene::TextList{"North", "South"})
        .Set("V_description", "as modelled")
        .SetOnPart("V_description", "as ordered")
        .SetOnPart("PLM_ExternalID", "part-17");
    // The cover has a computed weight and no declared one, the bolts have both. The ComputedWeight
    // column shows 1.5 kg for the cover but 0 kg for the bolts. Its description has no counterpart
    // on the part, so the product's own text shows.
    cover.SetComputedWeight(1.5).Set("V_description", "cast");

    // The bolts, the cover, and a blank line.
    const std::pair<const char*, Texts> cases[] = {
        {"Material", {"S235", "none", "none"}},
        {"MaterialTitle", {"Steel", "none", "none"}},
        {"MaterialName", {"mat-Steel", "none", "none"}},
        {"DeclaredWeight", {"0.02 kg", "0 kg", "0 kg"}},
        {"ComputedWeight", {"0 kg", "1.5 kg", "0 kg"}},
        {"V_maturity", {"In Work", "n/a", "n/a"}},
        {"V_ReleaseDate", {" 02 January 1970 00:01:01", "n/a", "n/a"}},
        {"V_Suppliers", {"North;South;", "n/a", "n/a"}},
        {"V_description", {"as ordered", "cast", "n/a"}},
        {"PLM_ExternalID", {"prd-Bolt M6", "prd-Cover", "n/a"}},
        {"Quantity", {"4", "1", "n/a"}},
        {"V_YorlBallooningInfo", {"-", "-", "-"}},
    };
    gearbox.Remove("Housing");
    for (const auto& [id, cells] : cases) {
        // The two symbols differ so that the cells tell which one was used: "none" in the material
        // columns, "n/a" for other missing values. Weights show "0 kg" instead, and the ballooning
        // column keeps its "-".
        const Bom bom = InsertBom(gearbox, {id}, {{"NoValueSymbol", "n/a"}, {"NoMaterialLabel", "none"}});
        bom.Report()->AddBlankLine(3);
        EXPECT_EQ(ItemRows(bom), cells) << id;
    }
}

TEST_F(Columns, AChangedMaterialIsNoticedUnderAnyIdAndTitle) {
    for (const char* id : {"Material", "MaterialTitle", "MaterialName"}) {
        SCOPED_TRACE(id);
        // Made anew for each id, since the end of the loop renames it. The bolts, which still
        // carry the material of the round before, are cleared next.
        const scene::Material brass("Brass");
        bolt.RemoveMaterial();
        cover.SetMaterial(brass);
        const Bom bom = InsertStyledBom(gearbox, {.columns = {{id, "Werkstoff"}}});

        // The same material moves from the cover to the bolts. The set of materials in use stays
        // as it was, so the change shows only if the report tracks which product has which.
        cover.RemoveMaterial();
        bolt.SetMaterial(brass);
        ExpectBoltsBecome(bom, id == std::string("MaterialName") ? "mat-Brass" : "Brass");

        // The three ids show different fields of a material. All of them get the same text, so one
        // expected row serves whichever id the loop is at.
        brass.Rename("CuZn").Set("V_Name", "CuZn").Set("PLM_ExternalID", "CuZn");
        ExpectBoltsBecome(bom, "CuZn");
    }
}

TEST_F(Columns, ValuesOfInstancesAreJoinedAndTheirChangesNoticed) {
    // More bytes than characters, by more than the rest of the signature is long.
    std::string description;
    // Each round adds one character of three bytes, 3000 bytes for 1000 characters. A length in
    // characters used where bytes are needed would cut off 2000 bytes, and with them the bolts'
    // values, which come after the housing's.
    for (int i = 0; i < 1000; ++i) description += "\xE6\xAD\xAF";
    housing.Set("V_Name", description);

    const auto bolts = gearbox.Instances("Bolt M6");
    for (const auto& column : {scene::StyleColumn{"V_YorlBallooningInfo", "Ref."}, {"V_Tag", "Find Number"}}) {
        SCOPED_TRACE(column.id);
        for (const auto& instance : bolts) instance.Set(column.id, "A");
        const Bom bom = InsertStyledBom(gearbox, {.columns = {{"V_Name", "Part"}, column}});
        // Four instances with the same value give a single "A", because equal values are joined
        // into one.
        EXPECT_EQ(ItemRows(bom)[1], "Bolt M6|A");

        // The instances now hold A, nothing, A and B. The cell lists each different value once, in
        // order of first appearance, with "-" for the empty one: "A; -; B".
        bolts[1].Set(column.id, "");
        bolts[3].Set(column.id, "B");
        ExpectBoltsBecome(bom, "Bolt M6|A; -; B");

        Strings values;
        bom.Line(2)->GetListAttribute(column.id, values);
        // Unlike the cell, the line's list attribute keeps one entry for each instance, with
        // repeats and the empty value in place.
        EXPECT_THAT(values, ElementsAre("A", "", "A", "B"));
    }
}

TEST_F(BillOfMaterial, FindNumbersShowAtTheAlternateDataLevelUnderAnyTitle) {
    const auto bolts = gearbox.Instances("Bolt M6");
    for (const auto& instance : bolts) instance.SetFindNumber("10");
    gearbox.Add(FakePart("Grease")).SetFindNumber("90").SetQuantity(0.5);
    const Bom bom = InsertGearbox({{"FakeParts", "Yes"}});
    SetColumns(bom, {"PLM_ExternalID", "Quantity", "FindNumber"}, {"Part", "Qty", "Pos."});
    Update(bom);
    // Outside the alternate data level the column shows "-", although find numbers are set on all
    // of these instances. Comparing with part of the rows keeps their order out of the test.
    EXPECT_THAT(ItemRows(bom), IsSupersetOf({"prt-Grease|0.5|-", "prd-Bolt M6|4|-"}));

    // The level lasts as long as this object does, here to the end of the test, so it must be
    // created after the check above.
    const scene::AlternateDataLevel alternate;
    Update(bom);
    EXPECT_THAT(ItemRows(bom), IsSupersetOf({"prt-Grease|0.5|90", "prd-Bolt M6|4|10"}));

    bolts[2].SetFindNumber("20");
    EXPECT_FALSE(IsUpToDate(bom));
    Update(bom);
    EXPECT_THAT(ItemRows(bom), Contains("prd-Bolt M6|4|10; 20"));
}

TEST_F(Columns, AFakePartHasValuesOfEveryKind) {
    // The weight belongs to the fake part, the ballooning text to the instance that Add returns.
    // Both have to reach the one row.
    gearbox.Add(FakePart("Grease").SetDeclaredWeight(0.1)).Set("V_YorlBallooningInfo", "G");
    const Bom bom = InsertBom(gearbox, {"V_Name", "Material", "DeclaredWeight", "V_YorlBallooningInfo"},
                              {{"FakeParts", "Yes"}});
    EXPECT_EQ(ItemRows(bom)[0], "Grease|-|0.1 kg|G");
    EXPECT_TRUE(IsUpToDate(bom));
}

TEST_F(Columns, OnlyAChangeThatCouldShowMakesItOutOfDate) {
    const Bom bom = InsertBom(gearbox);
    // None of the next three edits touches the item number, name or quantity that this report
    // shows: it has no column for the material or the ballooning text, and fake parts are hidden.
    // New widths set on their own leave it up to date too.
    bolt.SetMaterial(scene::Material("Steel"));
    gearbox.Instances("Bolt M6")[0].Set("V_YorlBallooningInfo", "A");
    gearbox.Add(FakePart("Grease"));
    bom.Report()->SetWidths({10, 20, 30});
    EXPECT_TRUE(IsUpToDate(bom));

    bolt.Set("V_Name", "Hex bolt");
    ExpectBoltsBecome(bom, "2|Hex bolt|4");
    gearbox.Add(bolt);
    ExpectBoltsBecome(bom, "2|Hex bolt|5");
    // Grease was added above without effect. Once fake parts may show, it would get a row, so the
    // option alone puts the report out of date.
    bom.Options()->SetFakePartsVisibility(1);
    EXPECT_FALSE(IsUpToDate(bom));
}

TEST_F(Columns, AChangeOfColumnsStillLetsWhatItHasNotShownYetShow) {
    const Bom bom = InsertBom(gearbox);
    const struct {
        const char* edit;
        Strings titles;
        double width;
    } changes[] = {{"wider", {"ItemNumber", "V_Name", "Quantity"}, 50}, {"retitled", {"No.", "Part", "Qty"}, 30}};
    for (const auto& [edit, titles, width] : changes) {
        SCOPED_TRACE(edit);
        // The name changes before the columns do. Setting columns must not record the current
        // product as already shown, or this edit would never be noticed.
        bolt.Set("V_Name", std::string("Bolt, ") + edit);
        const Strings ids = {"ItemNumber", "V_Name", "Quantity"};
        EXPECT_EQ(bom.Report()->SetReportedProperties(ids, titles, TevRawColldouble(3, width)), S_OK);
        ExpectBoltsBecome(bom, std::string("2|Bolt, ") + edit + "|4");
    }

    // A stored label type of 7 makes the build fail. The value is put back before the columns
    // change, so what keeps the report out of date is that no build has succeeded since.
    Store(bom.Numbering(), "ItemNumberLabelType", 7);
    EXPECT_TRUE(Refused(TevEReportBuild::BuildReport(bom.Report(), 0), E_UNEXPECTED));
    Store(bom.Numbering(), "ItemNumberLabelType", 0);
    EXPECT_EQ(SetColumns(bom, {"V_Name", "Quantity"}, {"Part", "Qty"}), S_OK);
    EXPECT_FALSE(IsUpToDate(bom));
}

TEST_F(Columns, NewColumnsOrAStyleThatTheTablesDoNotShowYetMakeItOutOfDate) {
    const Bom bom = InsertBom(gearbox);
    const Strings ids = {"ItemNumber", "V_Name", "Quantity"};
    // The ids and titles are those the report already has, so the width of 50 in the middle is
    // what differs. The next step changes the titles in turn.
    EXPECT_EQ(bom.Report()->SetReportedProperties(ids, {"ItemNumber", "V_Name", "Quantity"}, {20, 50, 20}), S_OK);
    EXPECT_FALSE(IsUpToDate(bom));
    Update(bom);
    EXPECT_THAT(bom.Table().Widths(), ElementsAre(20, 50, 20));

    EXPECT_EQ(SetColumns(bom, ids, {"No.", "Part", "Qty"}), S_OK);
    EXPECT_FALSE(IsUpToDate(bom));
    Update(bom);
    EXPECT_EQ(bom.Table().Rows().front(), "No.|Part|Qty");

    // The host's style machinery, as when the drafter picks another style for the table.
    const scene::BomStyle style = StyleOf({"V_Name", "V_description"}, {{"NoValueSymbol", "n/a"}});
    drawing.AddStyle(style);
    // The update inside the loop matters: the second application has to start from tables that
    // already show the style, and must then find nothing to change.
    for (int application = 1; application <= 2; ++application) {
        EXPECT_EQ(TevDftStyleToolbox::ApplyStyle(bom.Object(), "BillOfMaterial", style.name, 0, 0, ""), S_OK);
        EXPECT_EQ(IsUpToDate(bom), application == 2) << "the second one changes nothing";
        Update(bom);
        EXPECT_THAT(bom.Table().Rows(),
                    ElementsAre("V_Name|V_description", "Housing|n/a", "Bolt M6|n/a", "Cover|n/a"));
    }

    // A program's change of columns updates the tables itself.
    EXPECT_EQ(TevIDftGenBOM_var(bom.Object())->AddReportedProperty("Quantity", "Qty", 20, 0), S_OK);
    EXPECT_TRUE(IsUpToDate(bom));
    EXPECT_EQ(bom.Table().Rows()[2], "Bolt M6|n/a|4");
}

TEST_F(Columns, WidthsThatTheTablesCouldNotTakeLeaveItOutOfDateUntilABuildShowsThem) {
    const Bom bom = InsertBom(gearbox);
    // Runs a change while the host refuses column widths, then expects the report to stay out of
    // date until an update without the refusal. The inner block ends the refusal before that
    // update.
    const auto whileTheHostRefusesWidths = [&](const std::function<void()>& change) {
        {
            const scene::ScopedFaults faults(scene::Refusing("SetColumnWidth"));
            change();
        }
        EXPECT_THAT(TakeFailedChecks(), Not(IsEmpty()));
        EXPECT_FALSE(IsUpToDate(bom)) << "the table does not show the new widths";
        Update(bom);
        EXPECT_TRUE(IsUpToDate(bom));
    };

    const Strings ids = {"ItemNumber", "V_Name", "Quantity"};
    whileTheHostRefusesWidths([&] {
        EXPECT_EQ(bom.Report()->SetReportedProperties(ids, ids, {20, 50, 40}), S_OK);
        // This build runs while widths are refused, so the table keeps 30, 30, 30. It must not
        // count as having shown the new widths.
        Build(bom);
        EXPECT_THAT(bom.Table().Widths(), ElementsAre(30, 30, 30));
    });
    EXPECT_THAT(bom.Table().Widths(), ElementsAre(20, 50, 40));

    // A program's new column, which the call itself would show.
    whileTheHostRefusesWidths([&] {
        // The call reports an error because its width could not be shown, yet the column is kept.
        // The later update gives it its 80.
        EXPECT_EQ(TevIDftGenBOM_var(bom.Object())->AddReportedProperty("V_description", "Note", 80, 0),
                  E_UNEXPECTED);
    });
    EXPECT_THAT(bom.Table().Widths(), ElementsAre(20, 50, 40, 80));
}

TEST_F(Columns, AWidthThatNoTableCanShowFromAnOlderDocumentBlocksNoChangeOfTheOtherColumns) {
    const Bom bom = InsertBom(gearbox);
    const std::vector<double> older = {0, 30, 30};
    // Written straight into the stored property, because SetWidths refuses a width of 0 and could
    // not produce this state.
    TevIProperty_var(bom.Report())
        ->SetProperty("WidthIDs", CORBAAny(_SEQUENCE_CORBAAny(older.begin(), older.end())));
    const auto widths = [&bom] {
        TevRawColldouble stored;
        EXPECT_EQ(bom.Report()->GetWidths(stored), S_OK);
        return std::vector<double>(stored.begin(), stored.end());
    };

    // Resizing one column in the table must change that entry alone: 0, 30, 30 becomes 0, 45, 30,
    // with the unusable first width neither refused nor repaired.
    EXPECT_TRUE(bom.Table().ResizeColumn(2, 45));
    EXPECT_THAT(widths(), ElementsAre(0, 45, 30));
    EXPECT_EQ(TevIDftGenBOM_var(bom.Object())->AddReportedProperty("V_description", "Note", 80, 0), S_OK);
    EXPECT_THAT(widths(), ElementsAre(0, 45, 30, 80));
    EXPECT_EQ(bom.Table().Rows().front(), "ItemNumber|V_Name|Quantity|Note");
    // The column that could never be so narrow keeps the width that it shows, and builds still bring it up to date.
    EXPECT_THAT(bom.Table().Widths(), ElementsAre(30, 45, 30, 80));
    EXPECT_TRUE(IsUpToDate(bom));

    // A width that no table can show is still refused where it is new.
    EXPECT_TRUE(Refused(bom.Report()->SetWidths({-1, 45, 30, 80}), E_INVALIDARG));
    const Strings ids = {"ItemNumber", "V_Name", "Quantity", "V_description"};
    // The first 0 is already stored, but the second would replace 45, so the list is refused for
    // the second column.
    EXPECT_TRUE(Refused(bom.Report()->SetReportedProperties(ids, ids, {0, 0, 30, 80}), E_INVALIDARG));
    EXPECT_THAT(widths(), ElementsAre(0, 45, 30, 80));
}

// What can be reported

std::vector<std::string> ReportableTypes() {
    TevListValTevIType_var types;
    EXPECT_EQ(TevDftReportServices::ListAllTypes(types), S_OK);
    std::vector<std::string> names;
    for (const auto& type : types) names.push_back(type->GetTypeName().Bytes());
    return names;
}

using Catalogue = LibraryTest;
using WithLegacyTypes = LibraryTest;

TEST_F(Catalogue, TheReportableTypesAreThoseOfProductsAndPartsWithTheirExtensions) {
    EXPECT_THAT(ReportableTypes(), ElementsAre("Yorl_ePlan_Ext", "WosReference", "WosFastener", "WosBolt",
                                               "WosRawMaterial", "WosCoating", "WosMaterialStock", "WosPurchasing",
                                               "WosEBOMPartReference", "YorlGenericInstExtension"));

    const scene::AlternateDataLevel alternate;
    // The instance extension is last in the list above and is looked up by name. With that lookup
    // refused it drops out, and at the alternate level the list ends with "Part".
    const scene::ScopedFaults noInstanceExtension(scene::Refusing("FindTypeByName"));
    EXPECT_EQ(ReportableTypes().back(), "Part");
}

TEST_F(WithLegacyTypes, TheDerivedTypesComeFirstAndTheInstanceExtensionIsMissing) {
    EXPECT_THAT(ReportableTypes(),
                ElementsAre("WosFastener", "WosBolt", "WosRawMaterial", "WosEBOMPartReference", "WosReference",
                            "Yorl_ePlan_Ext", "WosMaterialStock", "WosPurchasing", "WosCoating"));
}

TEST_F(Catalogue, AChooserGetsTheAttributesByTypeLabelAndTheLibrarysOwnProperties) {
    TevListValTevAttributeInfos attributes;
    // The list holds plain pointers to records that the caller owns, so the loop below deletes
    // each one after reading it.
    TevListPtrTevReportAttrInfos records;
    EXPECT_EQ(TevDftReportServices::GetAllAttrInfos(attributes, records), S_OK);

    std::vector<std::string> names, own;
    for (const auto& attribute : attributes) names.push_back(attribute.Name().Bytes());
    for (TevReportAttrInfos* record : records) {
        own.push_back(record->groupTitle.Bytes() + ": " + record->displayText.Bytes());
        EXPECT_EQ(record->flag, 1);
        delete record;
    }
    // Bolt, Coating, fastener, Purchasing, Wiring; no type of materials.
    EXPECT_TRUE(std::ranges::find(names, "V_HeadType") < std::ranges::find(names, "V_Coating"));
    EXPECT_THAT(std::vector(names.end() - 4, names.end()),
                ElementsAre("V_ThreadSize", "V_MakeOrBuy", "V_Name", "V_WireGauge"));
    EXPECT_THAT(names, Each(Not(AnyOf("V_StockForm", "V_StockSize"))));
    EXPECT_THAT(own,
                ElementsAre("Bill of Material: Item Number (ItemNumber)", "Bill of Material: Quantity (Quantity)",
                            "Material: Material (Material)", "Material: Material Name (MaterialName)",
                            "Material: Material Title (MaterialTitle)",
                            "Weight and Balance: Declared Weight (DeclaredWeight)",
                            "Weight and Balance: Computed Weight (ComputedWeight)",
                            "Bill of Material: Find No. (FindNumber)"));
}

TEST_F(Catalogue, ANewRecordHasNoFlagAndACopyIsWhole) {
    TevReportAttrInfos record;
    EXPECT_EQ(record.flag, 0);
    record.displayText = "Title (V_Name)";
    // A real type is set so that comparing the copy's handle with it means something; two empty
    // handles would be equal in any case.
    record.type = TevGlobalFunctions::GetTypeDictionary()->FindTypeByName("WosReference");
    record.flag = 1;

    TevReportAttrInfos copy = record;
    EXPECT_EQ(copy.flag, 1);
    EXPECT_EQ(copy.type, record.type);
    // The answer for a record and its copy is 1, not the 0 that a comparison in the manner of
    // strcmp would give.
    EXPECT_EQ(TevReportAttrInfos::CompareTevReportAttrInfos(&copy, &record), 1);
}

}  // namespace
