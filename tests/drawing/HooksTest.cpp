// What the host asks of a bill of material: its status, its update, its priority, its upgrade and its links.
#include "TevEBOMLinkForOpen.h"
#include "TevIReports.h"
#include "drafting/TevGenVersion.h"
#include "scene/Annotations.h"
#include "support/GenBomTest.h"

using namespace testing;

namespace {

// Asks one bill of material for its state through two interfaces and checks that both agree. In
// these tests status 1 means up to date, 2 means the product has changed since the last build, and
// 0 means that changes cannot be detected.
class UpdateStatus : public GenBomTest {
protected:
    int Status() const {
        // Starts at a value that none of the tests expects, so a call that returns S_OK without
        // writing the status still fails the comparison.
        int status = -1;
        EXPECT_EQ(applicative->GetUpdateStatus(status), S_OK);
        return status;
    }

    // These handles are filled while the fixture is constructed, so the base class must have set
    // bom in its constructor. A bom assigned in SetUp would come too late.
    TevIAnnApplicativeUpdate_var applicative = bom;
    TevIDibUpdateStatusAtom_var atom = bom;
};

TEST_F(UpdateStatus, FollowsTheProductAndEitherUpdateCatchesUp) {
    EXPECT_EQ(Status(), 1);
    EXPECT_FALSE(atom->IsToUpdate());

    gearbox.Add(Part("Cover"));
    EXPECT_EQ(Status(), 2);
    EXPECT_TRUE(atom->IsToUpdate());
    EXPECT_EQ(atom->Update(), S_OK);
    EXPECT_EQ(Rows().back(), "5|Cover|1");
    EXPECT_TRUE(TevISpecObject_var(bom)->IsUpToDate(nullptr));

    // Recording starts after the first update, so the empty list speaks only of the second one,
    // which finds nothing changed.
    const scene::Redraws redraws;
    EXPECT_EQ(atom->Update(), S_OK);
    EXPECT_THAT(redraws.objects, IsEmpty()) << "nothing to rebuild";

    gearbox.Add(Part("Seal"));
    EXPECT_EQ(applicative->Update(), S_OK);
    EXPECT_EQ(Rows().back(), "6|Seal|1");
    EXPECT_EQ(Status(), 1);
}

TEST_F(UpdateStatus, IsUnknownWhereChangesCannotBeDetected) {
    // The handles were obtained before this fault begins, so the refusal hits the queries made
    // behind them. An unknown status counts as needing an update.
    const scene::ScopedFaults faults(scene::Refusing("QueryInterface"));
    EXPECT_EQ(Status(), 0);
    EXPECT_TRUE(atom->IsToUpdate());
    EXPECT_EQ(applicative->Update(), E_FAIL);
}

TEST_F(UpdateStatus, AFailedBuildIsReportedAfterTheFeatureWasUpdated) {
    gearbox.Add(Part("Cover"));
    bool featureUpdated = false;
    {
        // The flag latches once the feature's Update is seen, while only GetRootOccurrence is
        // refused. The inner scope ends before IsToUpdate is asked, so its answer comes from the
        // failed build and not from the fault.
        const scene::ScopedFaults faults([&](std::string_view call) {
            featureUpdated = featureUpdated || call == "Update";
            return call == "GetRootOccurrence";
        });
        EXPECT_TRUE(Refused(atom->Update(), E_UNEXPECTED));
    }
    EXPECT_TRUE(featureUpdated);
    EXPECT_TRUE(atom->IsToUpdate());
}

TEST_F(UpdateStatus, AnErrorRaisedByTheFeatureUpdateIsOnlyLogged) {
    // A throw may stand as one branch of a conditional, so the lambda still returns bool: it
    // raises the error inside Update and lets other calls pass.
    const scene::ScopedFaults faults(
        [](std::string_view call) { return call == "Update" ? throw TevError("Boom") : false; });
    EXPECT_EQ(atom->Update(), S_OK);
    EXPECT_THAT(TakeFailedChecks(), ElementsAre(HasSubstr("TevISpecObject::Update has thrown")));
}

TEST_F(UpdateStatus, IsHandedToTheGathererOfTheDocumentIfThatHasOne) {
    EXPECT_EQ(atom->NotifyGatherer(), S_OK);
    EXPECT_THAT(drawing.GatheredFeatures(), ElementsAre(bom));

    const scene::Document plain;
    EXPECT_EQ(TevIDibUpdateStatusAtom_var(plain.Instantiate("BOM"))->NotifyGatherer(), S_FALSE);

    for (const char* operation : {"GetPLMComponentOf", "NotifyAtom"}) {
        const scene::ScopedFaults faults(scene::Refusing(operation));
        EXPECT_TRUE(Refused(atom->NotifyGatherer(), E_UNEXPECTED)) << operation;
    }
}

using Hooks = GenBomTest;

TEST_F(Hooks, ThePriorityGoesToEveryTableAndIsReadFromTheLast) {
    SplitAt(3);
    const auto prioritiesOf = [](const TevIAnnVisuPriority_var& object) {
        std::pair values(-1, -1);
        EXPECT_EQ(object->GetPriority1(values.first), S_OK);
        EXPECT_EQ(object->GetPriority2(values.second), S_OK);
        return values;
    };
    const TevIAnnVisuPriority_var priority = bom;
    EXPECT_EQ(priority->SetPriority1(3), S_OK);
    EXPECT_EQ(priority->SetPriority2(4), S_OK);
    // Changing only the last table separates the two readings: the first table keeps (3, 4), while
    // the bill reports (3, 9).
    TevIAnnVisuPriority_var(Table(2).Object())->SetPriority2(9);
    EXPECT_THAT(prioritiesOf(Table(1).Object()), Pair(3, 4));
    EXPECT_THAT(prioritiesOf(bom), Pair(3, 9));

    DetachTables();
    int value = 0;
    EXPECT_EQ(priority->SetPriority1(5), E_FAIL);
    EXPECT_EQ(priority->GetPriority1(value), E_FAIL);
}

TEST_F(Hooks, ANewPriorityRefreshesTheFirstAnnotationThatShowsTheTable) {
    const scene::Drawing model(scene::Drawing::Kind::AnnotationView);
    const scene::AnnotationSet set(model);
    const auto first = set.AddAnnotation(Table().Object());
    // The second annotation shows the same table, so a refresh of both would add an entry to the
    // redraws and fail the exact match.
    set.AddAnnotation(Table().Object());

    const scene::Redraws redraws;
    EXPECT_EQ(TevIAnnVisuPriority_var(bom)->SetPriority2(1), S_OK);
    EXPECT_THAT(redraws.objects, ElementsAre(first));
}

TEST_F(Hooks, AnOlderBillOfMaterialIsUpgraded) {
    const TevIDftGenVersion_var older = drawing.Instantiate("BOM");
    int version = -1;
    older->GetGenVersion(version);
    // The upgrade proves something only if the bare feature starts below the current version.
    ASSERT_EQ(version, 0);

    EXPECT_EQ(TevIDibUpgrade_var(older)->Upgrade(), S_OK);
    older->GetGenVersion(version);
    EXPECT_EQ(version, int{TevDftGenVersionAdpt::kCurrentVersion});
}

TEST_F(Hooks, TheLinkForOpenLeadsToTheRootProduct) {
    const TevIDftExternalLinkForOpen_var links = bom;
    EXPECT_EQ(links->GetMetaObject(), TevEBOMLinkForOpen::MetaObject());

    TevISpecAttrAccess_var access;
    TevListValTevISpecAttrKey_var keys;
    unsigned char follow = 0;
    EXPECT_EQ(links->GetAttrInfoForOpen(access, keys, follow), S_OK);
    EXPECT_EQ(follow, 1);
    // The list counts from 1, and this check must stop the test before keys[1] is read from an
    // empty list.
    ASSERT_EQ(keys.Size(), 1);
    EXPECT_EQ(access, bom);
    EXPECT_EQ(keys[1]->GetName(), "PointedRootProd");
}

TEST_F(Hooks, TheBomAccessListsPlainReportsToo) {
    const TevIReport_var plain = drawing.Instantiate("Report");
    TevIReports_var(drawing.Object())->AddReport(nullptr, plain);
    TevListValTevBaseUnknown_var reports;
    EXPECT_EQ(TevIDftBOMAccess_var(drawing.Object())->GetBOMList(reports), S_OK);
    EXPECT_THAT(reports, ElementsAre(bom, plain));

    const scene::Drawing layout(scene::Drawing::Kind::Layout);
    // The list still holds two reports from the drawing, so this also shows that the call empties
    // it when there is nothing to list.
    EXPECT_EQ(TevIDftBOMAccess_var(layout.Object())->GetBOMList(reports), S_FALSE);
    EXPECT_TRUE(reports.IsEmpty());
}

}  // namespace
