// 3D-annotation balloons show a value of the line of the product that they point at.
#include "TevIReportFactory.h"
#include "TevITPSBalloonLinkMgt.h"
#include "scene/Annotations.h"
#include "support/GenBomTest.h"

using namespace testing;
using scene::Pick;

namespace {

// Links the balloon of a 3D annotation to a bill of material and checks the text that it then
// shows. The members build an annotation view beside the drawing of the base fixture, with one
// balloon on a gear. A test links it through Links(), changes the product or the bill of material,
// and reads Text() and LinkCount(). A bill of material stands either in the drawing or, through
// CreateBomInModel(), in the annotation view itself. "?" is the text of a balloon that has lost
// its line.
class AnnotationBalloon : public GenBomTest {
protected:
    std::string Text() const { return balloon.drawable.Text(); }
    TevITPSBalloonLinkMgt_var Links() const { return balloon.annotation; }
    int LinkCount() const { return TevIDrwParmLinks_var(balloon.drawable.Object())->GetLinks().Size(); }

    /// The same gearbox once more, with the drive as item 2.
    TevIDftGenBOM_var CreateFirstLevelBom() const {
        TevIDftGenBOM_var firstLevel = CreateBom(drawing, gearbox);
        firstLevel->SetBOMType(0);
        return firstLevel;
    }

    /// A bill of material of the gearbox in the annotation view, which takes out the lines of removed products.
    TevIDftGenBOM_var CreateBomInModel() const {
        model.AddStyle(Style("Default").With("DeletedProducts", "Remove"));
        const double position[] = {0, 0};
        TevIReportTable_var table;
        TevIDftBOM_var inModel;
        TevIReportFactory_var(model.Object())
            ->CreateBOM(position, gearbox.Reference().get(), table, inModel, "", 1, 0);
        return inModel;
    }

    // The members are initialised in the order of their declaration: the set needs the view, and
    // the balloon needs the set and the pick.
    scene::Drawing model{scene::Drawing::Kind::AnnotationView};
    scene::AnnotationSet set{model};
    // The path runs from the top down: the first drive in the gearbox, then the second gear in
    // that drive.
    Pick gear = Pick::Along(gearbox, {gearbox.Instances("Drive")[0], drive.Instances("Gear")[1]});
    scene::BalloonAnnotation balloon = set.AddBalloon(gear, "new");
};

TEST_F(AnnotationBalloon, ShowsTheFirstColumnOfItsLineAndFollowsIt) {
    // Recording starts after the fixture has made the balloon, so the one redraw found below comes
    // from the linking.
    const scene::Redraws redraws;
    EXPECT_EQ(Links()->LinkToReport(bom, ""), S_OK);
    EXPECT_EQ(Text(), "3");
    EXPECT_THAT(redraws.objects, ElementsAre(balloon.drawable.Object()));

    // No second linking follows: the third item turns from 3 into C through the link that is
    // already there.
    bom->SetNumberingType(1);
    EXPECT_EQ(Text(), "C");
}

TEST_F(AnnotationBalloon, IsRelinkedAtTheLevelOfAnotherBillOfMaterial) {
    Links()->LinkToReport(bom, "V_Name");
    EXPECT_EQ(Text(), "Gear");

    const auto firstLevel = CreateFirstLevelBom();
    EXPECT_EQ(Links()->LinkToReport(firstLevel, "V_Name"), S_OK);
    // The gear lies inside the drive, and a first-level list has a line for the drive only, so the
    // balloon takes the drive's name.
    EXPECT_EQ(Text(), "Drive");
    // The new link takes the place of the old one; two links would leave both values in the text.
    EXPECT_EQ(LinkCount(), 1);
}

TEST_F(AnnotationBalloon, OnAPartOfAHiddenPhantomShowsThatPartsOwnLineInAFirstLevelBillOfMaterial) {
    drive.SetPhantom();
    drawing.AddStyle(Style("Default").With("Type", "TopLevel").With("PhantomProducts", "No"));
    const auto firstLevel = CreateBom(drawing, gearbox);
    // The hidden drive is passed over and its children move up a level, which gives the gear a
    // line of its own, number 3.
    ASSERT_THAT(Rows(2), ElementsAre(kTitles, "1|Housing|1", "2|Shaft|1", "3|Gear|2", "4|Bolt|4"));

    EXPECT_EQ(Links()->LinkToReport(firstLevel, ""), S_OK);
    EXPECT_EQ(Text(), "3");
    TevBaseUnknown_var parameter;
    TevIDftBOM_var linked;
    EXPECT_EQ(Links()->GetLinkedBOM(parameter, linked), S_OK);
    // Two bills of material list the gear by now, so the answer has to be the one that was linked.
    EXPECT_EQ(linked, firstLevel);
}

TEST_F(AnnotationBalloon, FindsItsProductThroughALinkOrARepresentation) {
    // Set before the loop, because the list below copies the pick.
    gear.throughLink = true;
    for (const auto& [pick, name] : {std::pair(gear, "Gear"), {Pick::RepresentationOf({shaft, drive}), "Shaft"}}) {
        balloon = set.AddBalloon(pick);
        EXPECT_EQ(Links()->LinkToReport(bom, "V_Name"), S_OK);
        EXPECT_EQ(Text(), name);
    }

    // A representation that leads to no product is an error, while a balloon without a leader,
    // further down, is accepted and keeps its text.
    balloon = set.AddBalloon(Pick::RepresentationOf({}));
    EXPECT_TRUE(Refused(Links()->LinkToReport(bom, ""), E_UNEXPECTED));

    balloon = set.AddBalloon(std::nullopt, "no leader");
    EXPECT_EQ(Links()->LinkToReport(bom, ""), S_OK);
    EXPECT_EQ(Text(), "no leader");
}

TEST_F(AnnotationBalloon, KeepsItsLinkWhenGivenNoBillOfMaterial) {
    Links()->LinkToReport(bom, "");
    EXPECT_EQ(Links()->LinkToReport(nullptr, ""), E_INVALIDARG);
    EXPECT_TRUE(Refused(Links()->LinkToReport(drawing.Instantiate("Report"), ""), E_INVALIDARG));
    EXPECT_TRUE(Refused(Links()->LinkToReport(drawing.Object(), ""), E_UNEXPECTED));
    {
        // The old link cannot be taken off here, so the new one must not be made either, or the
        // text would show both.
        const scene::ScopedFaults faults(scene::Refusing("RemoveParmLink"));
        EXPECT_EQ(Links()->LinkToReport(bom, "V_Name"), E_FAIL);
    }
    // Still the number from the first linking, after four refused attempts.
    EXPECT_EQ(Text(), "3");
}

TEST_F(AnnotationBalloon, MakingNoLinkIsAFailureAlsoWhenAnOldOneWasRemoved) {
    TevBaseUnknown_var parameter;
    TevIDftBOM_var linked;
    Links()->LinkToReport(bom, "");
    // Keeps the parameter behind the gear's number, to be put by hand on another balloon below.
    Links()->GetLinkedBOM(parameter, linked);

    balloon = set.AddBalloon(Pick{.object = set.AddSupportPlane()}, "on no product");
    EXPECT_TRUE(Refused(Links()->LinkToReport(bom, ""), E_FAIL));
    EXPECT_EQ(Text(), "on no product");

    // The balloon now has a link to a line but still points at no product: the old link goes, no
    // new one can be made, and the text turns from its own words into "?".
    balloon.drawable.Link(parameter);
    EXPECT_TRUE(Refused(Links()->LinkToReport(bom, ""), E_FAIL));
    EXPECT_EQ(Text(), "?");
}

TEST_F(AnnotationBalloon, NamesItsBillOfMaterialWithTheParameterThatBelongsToItUntilUnlinked) {
    TevBaseUnknown_var parameter;
    TevIDftBOM_var linked;
    EXPECT_EQ(Links()->GetLinkedBOM(parameter, linked), E_FAIL);
    // Unlinking a balloon that has no link succeeds and leaves its text alone.
    EXPECT_EQ(Links()->Unlink(), S_OK);
    EXPECT_EQ(Text(), "new");

    // A column's title belongs to no line, and its link comes last.
    TevIKveParm_var title;
    TevIReport_var(bom)->GetPropertyTitle("V_Name", title, "");
    balloon.drawable.Link(title);
    Links()->LinkToReport(bom, "V_Name");
    // Linking to a line leaves the title's link in place, whereas Unlink() below takes off both.
    ASSERT_EQ(LinkCount(), 2);
    EXPECT_EQ(Links()->GetLinkedBOM(parameter, linked), S_OK);
    EXPECT_EQ(linked, bom);
    EXPECT_EQ(TevIKveParm_var(parameter)->GetValueText(), "Gear");

    EXPECT_EQ(Links()->Unlink(), S_OK);
    EXPECT_EQ(Text(), "?");
    EXPECT_EQ(LinkCount(), 0);
}

TEST_F(AnnotationBalloon, ShowsThatItIsLostOnceABuildTakesOutItsLine) {
    const TevIDftGenBOM_var own = CreateBomInModel();
    EXPECT_EQ(Links()->LinkToReport(own, ""), S_OK);
    ASSERT_EQ(Text(), "3");

    // Without the gear the bolts move up from 4 to 3, so a balloon that merely kept its number
    // would point at the wrong line.
    drive.Remove("Gear");
    EXPECT_EQ(own->Update(), S_OK);
    EXPECT_THAT(model.Tables().at(0).Rows(), ElementsAre(kTitles, "1|Housing|1", "2|Shaft|1", "3|Bolt|4"));
    EXPECT_EQ(Text(), "?");
}

// The drawing's build does not look into the annotation view, which is none of the drawing's views.
TEST_F(AnnotationBalloon, ShowsThatItIsLostOnceTheBuildOfAnotherDocumentsBillOfMaterialTakesOutItsLine) {
    // With this option a build takes the gear's line out of the table, as the rows below show.
    Bom(bom).Rep()->SetDeletedProductsOption(1);
    EXPECT_EQ(Links()->LinkToReport(bom, ""), S_OK);
    ASSERT_EQ(Text(), "3");

    drive.Remove("Gear");
    EXPECT_EQ(bom->Update(), S_OK);
    EXPECT_THAT(Rows(), ElementsAre(kTitles, "1|Housing|1", "2|Shaft|1", "3|Bolt|4"));
    EXPECT_EQ(Text(), "?") << "3 is the bolts' number";
}

TEST_F(AnnotationBalloon, FollowsItsGearToTheLineOfTheShaftThatReplacesIt) {
    const TevIDftGenBOM_var own = CreateBomInModel();
    EXPECT_EQ(Links()->LinkToReport(own, ""), S_OK);
    ASSERT_EQ(Text(), "3");

    drive.Replace("Gear", shaft);
    EXPECT_EQ(own->Update(), S_OK);
    // The shaft's line now counts three: its own one and the two that stand where the gears were.
    EXPECT_THAT(model.Tables().at(0).Rows(), ElementsAre(kTitles, "1|Housing|1", "2|Shaft|3", "3|Bolt|4"));
    EXPECT_EQ(Text(), "2") << "3 is the bolts' number";
}

TEST_F(AnnotationBalloon, WithoutItsDrawableDoesNothing) {
    // The annotation stays while its drawable goes, so each of the three calls has to notice the
    // loss itself.
    balloon.drawable.Delete();
    TevBaseUnknown_var parameter;
    TevIDftBOM_var linked;
    EXPECT_TRUE(Refused(Links()->LinkToReport(bom, ""), E_UNEXPECTED));
    EXPECT_TRUE(Refused(Links()->GetLinkedBOM(parameter, linked), E_UNEXPECTED));
    EXPECT_TRUE(Refused(Links()->Unlink(), E_UNEXPECTED));
}

}  // namespace
