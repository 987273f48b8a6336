// Texts and structures that nobody means to make. They arrive unchanged, or are refused with nothing lost.
#include "TevIDftDesignTableFactory.h"
#include "drafting/TevGenBOM.h"
#include "scene/DesignTables.h"
#include "scene/GeneratedViews.h"
#include "support/BomTest.h"

using namespace testing;

namespace {

// Runs extreme input along the ordinary path: build a product tree, insert a parts list from it,
// then compare the table's rows, and in places balloons and traces, with expected texts. The tests
// cover odd texts, a very deep tree, and products that are unloaded between updates. The helper
// shows the leaves of a tree in a new generated view and returns what the balloons made there say,
// so that a test can hold them against the rows of the same list. The drawing and the diagnostics
// are shared state that outlives a single list.
class HostileValues : public BomTest {
protected:
    HostileValues() { diagnostics.activeTrace = "DRW_Report"; }

    /// The texts of new balloons, one for each product, that show a column.
    Texts Balloons(const Bom& bom, const scene::Product& root, int column) const {
        const scene::GeneratedView view(drawing.Sheets().front().AddView("Front"));
        for (const auto& leaf : root.Leaves()) view.Show(leaf, scene::Rectangle({0, 0}, {20, 10}));
        TevListValTevBaseUnknown_var made;
        EXPECT_EQ(TevIDftPublicGenBalloonsFactory_var(view.Object())
                      ->GenerateBalloons(bom.Object(), 1, column, 0, 0, 0, made),
                  S_OK);
        Texts texts;
        for (const auto& balloon : view.Balloons()) texts.push_back(balloon.Text());
        return texts;
    }
};

TEST_F(HostileValues, TextsArriveUnchanged) {
    const std::string texts[] = {"Gehäuse Ø12 歯車 🔩", "%s%s%n%999999d%", "two\nlines\\", std::string(100'000, 'x'),
                                 ""};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 30));
        // An empty name, material or property is listed as a dash, so the empty text expects the
        // row "-|-|-".
        const std::string value = text.empty() ? "-" : text;
        // Each round needs a fresh drawing and no old traces: for the empty text, the trace looked
        // for below would also match one left by an earlier round.
        drawing = scene::Drawing();
        diagnostics.traces.clear();
        const auto part = Part(text).SetMaterial(scene::Material(text)).Set("id" + text, text);
        const auto gearbox = Assembly(text, {{part, 2}});
        const Bom bom = InsertBom(gearbox, {"V_Name", "Material"});
        const TevIDftGenBOM_var program = bom.Object();

        EXPECT_EQ(program->AddReportedProperty("id" + text, text, 30, 0), S_OK);
        EXPECT_THAT(bom.Table().Rows(), ElementsAre("V_Name|Material|" + text, value + '|' + value + '|' + value));
        EXPECT_THAT(Balloons(bom, gearbox, 3), ElementsAre(value));
        EXPECT_THAT(diagnostics.traces, HasSubstr("Scaning the sub product of " + text));

        // Only the missing name takes the new symbol; the material keeps its own dash. With the
        // empty text the row becomes "|-|!".
        part.Unset("V_Name").Set("id" + text, text + "!");
        EXPECT_EQ(program->SetNoValueSymbol(text), S_OK);
        EXPECT_THAT(ItemRows(bom), ElementsAre(text + '|' + value + '|' + text + '!'));
        EXPECT_TRUE(IsUpToDate(bom));

        const scene::DesignTable variants({{"Size", "of" + text}, {text, "1"}});
        const double position[2] = {};
        TevIDftDesignTable_var placed;
        EXPECT_EQ(TevIDftDesignTableFactory_var(drawing.MainView().Object())
                      ->CreateDesignTable(variants.Object(), position, placed),
                  S_OK);
        EXPECT_THAT(drawing.Tables().back().Rows(), ElementsAre("Size|of" + text, text + "|1"));
    }
}

TEST_F(HostileValues, AnAssemblyAThousandLevelsDeep) {
    const auto innermost = Assembly("Cell", {{Part("Bolt")}});
    innermost.Add(FakePart("Grease"));
    auto root = innermost;
    // Counting starts at 1 because the innermost assembly is itself a level: 999 wrappers make
    // 1000.
    for (int level = 1; level < 1000; ++level) root = Assembly("Level " + std::to_string(level), {{root}});

    const Bom bom = InsertBom(root, {"ItemNumber", "V_Name", "Quantity"}, {{"FakeParts", "Yes"}});
    EXPECT_THAT(ItemRows(bom), ElementsAre("1|Grease|1", "2|Bolt|1"));

    // The change is made at the bottom, yet the list of the outermost assembly must notice it.
    innermost.Replace("Bolt", Part("Stud"));
    EXPECT_FALSE(IsUpToDate(bom));
    Update(bom);
    EXPECT_THAT(ItemRows(bom), ElementsAre("1|Grease|1", "2|Stud|1"));
    EXPECT_THAT(Balloons(bom, root, 1), ElementsAre("2"));
}

TEST_F(HostileValues, NothingIsLostWhileAProductIsNotLoaded) {
    const auto drive = Assembly("Drive", {{Part("Shaft")}});
    const auto bolt = Part("Bolt");
    const auto gearbox = Assembly("Gearbox", {{drive}, {bolt, 2}, {Part("Cover")}});
    const Bom bom = InsertBom(gearbox, {"ItemNumber", "V_Name", "Quantity"}, {{"DeletedProducts", "Remove"}});
    const TevIDftGenBOM_var program = bom.Object();
    // These notes exist only in the table, so a row that was removed and made anew would lose its
    // note.
    bom.Table().InsertColumn(4, {"Note", "hardened", "zinc", "cast"});
    const Texts rows = {"1|Shaft|1|hardened", "2|Bolt|2|zinc", "3|Cover|1|cast"};

    for (const auto& unloaded : {gearbox, drive, bolt}) {
        unloaded.Unload();
        program->Update();
        EXPECT_EQ(ItemRows(bom), rows);
        TakeFailedChecks();

        unloaded.Unload(false);
        // The rows are already right, but the list must still count as outdated until it is
        // updated with the product back.
        EXPECT_FALSE(IsUpToDate(bom));
        Update(bom);
        EXPECT_EQ(ItemRows(bom), rows);
    }

    gearbox.Unload();
    EXPECT_TRUE(Refused(program->Update(), E_UNEXPECTED));
    EXPECT_TRUE(Refused(program->SetBOMType(0), E_UNEXPECTED));
    EXPECT_EQ(ItemRows(bom), rows);
}

}  // namespace
