// From a product structure to numbered lines, and on through its changes. Runs with both kinds of tracker.
#include "TevEReportBuild.h"
#include "feature/TevEvents.h"
#include "support/BomTest.h"

using namespace testing;

namespace {

class BillOfMaterial : public BomTest {
protected:
    scene::Product bolt = Part("Bolt M6");
    scene::Product gearbox = Assembly("Gearbox", {{Part("Housing"), 1}, {bolt, 4}, {Part("Cover"), 1}});
    const Texts columns = {"ItemNumber", "V_Name", "Quantity"};
};

TEST_F(BillOfMaterial, ReplacedPartKeepsItsItemNumber) {
    const Bom bom = InsertBom(gearbox);
    EXPECT_THAT(ItemRows(bom), ElementsAre("1|Housing|1", "2|Bolt M6|4", "3|Cover|1"));
    EXPECT_TRUE(IsUpToDate(bom));

    gearbox.Replace("Bolt M6", Part("Bolt M8"));
    EXPECT_FALSE(IsUpToDate(bom));
    Update(bom);

    EXPECT_THAT(ItemRows(bom), ElementsAre("1|Housing|1", "2|Bolt M8|4", "3|Cover|1"));
}

TEST_F(BillOfMaterial, APartThatStaysKeepsItsNumberWhenOthersTakeSomeOfItsPlaces) {
    const Bom bom = InsertBom(gearbox);

    gearbox.Instances("Bolt M6")[0].Replace(Part("Stud"));
    Update(bom);

    EXPECT_THAT(ItemRows(bom), ElementsAre("1|Housing|1", "2|Bolt M6|3", "3|Cover|1", "4|Stud|1"));
}

}  // namespace
