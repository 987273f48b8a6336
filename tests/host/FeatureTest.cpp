// The rules of the feature modeler on which the library rests.
#include "feature/TevProperty.h"
#include "scene/Documents.h"
#include "support/HostTest.h"

using namespace testing;

namespace {

// Fixes how features own, point at and lose one another, on a document with a BOM, a report line
// and a tracker. Put and Listed reach attributes by name. ListInstanceTracker holds components,
// which makes the owner their father, while ListAssocInstTracker merely points at them. The tests
// fill both, delete or remove something, and check which handles end and what the lists still
// hold.
class Features : public HostTest {
protected:
    static HRESULT Put(const TevISpecAttrAccess_var& owner, const char* name, const TevISpecObject_var& feature) {
        // Index 0 appends, so a list keeps the order of the calls. The result is passed on because
        // storing a deleted feature must fail.
        return owner->SetSpecObject(owner->GetAttrKey(name), feature, 0, false);
    }
    static TevListValTevBaseUnknown_var Listed(const TevISpecAttrAccess_var& owner, const char* name) {
        return owner->ListSpecObjects(owner->GetAttrKey(name), 0);
    }

    scene::Document document;
    TevISpecObject_var report = document.Instantiate("BOM");
    TevISpecObject_var line = document.Instantiate("ReportLine");
    TevISpecObject_var tracker = document.Instantiate("AnnInstTracker", "TevAnnCatalog.feat");
};

TEST_F(Features, EveryFaceLeadsToTheSameComponent) {
    const TevIProperty_var properties = report;
    // Handles compare by component, not by pointer, so two interfaces of one feature are equal.
    // The get() comparison below is stricter: it wants the very same pointer.
    EXPECT_EQ(properties, report);
    EXPECT_NE(properties, line);
    EXPECT_EQ(TevISpecObject_var(properties).get(), report.get());
    EXPECT_TRUE(report->IsAKindOf("Report"));

    // A report is no container, so this handle stays empty, and using it throws instead of
    // crashing.
    const TevIContainer_var refused = report;
    TevListValTevBaseUnknown_var members;
    EXPECT_THROW(refused->ListMembers("TevISpecObject", members), TevNullHandleError);
}

TEST_F(Features, AComponentAttributeMakesAFatherAndAPointerDoesNot) {
    Put(report, "ListInstanceTracker", tracker);
    Put(line, "ListAssocInstTracker", tracker);

    EXPECT_EQ(tracker->GetFather(), report);
    EXPECT_THAT(TevISpecAttrAccess_var(tracker)->ListPointingObjects(IID_TevISpecObject, 0, 0), ElementsAre(line));

    const TevISpecAttrAccess_var access = report;
    // Positions count from 1. Leaving the component list ends the fatherhood but not the tracker.
    access->RemoveAt(access->GetAttrKey("ListInstanceTracker"), 1);
    EXPECT_FALSE(tracker->GetFather());
    EXPECT_FALSE(tracker->IsNull());
}

TEST_F(Features, ADeletedFeatureTakesItsComponentsAlongAndLeavesLists) {
    const TevISpecAttrAccess_var linking = document.Instantiate("AnnInstTracker", "TevAnnCatalog.feat");
    const TevISpecAttrKey_var links = linking->GetAttrKey("TrackedInstanceList");
    linking->SetExternalObject(links, report, 0, false);
    linking->SetExternalObject(links, line, 0, false);
    Put(report, "ListInstanceTracker", tracker);
    Put(line, "ListAssocInstTracker", tracker);

    TevDibProtectedServices::DeleteSpecAndConnection(report);

    EXPECT_TRUE(tracker->IsNull());
    // Four features existed; the report and its component tracker went, which leaves the line and
    // the linking tracker.
    EXPECT_EQ(document.FeatureCount(), 2);
    EXPECT_TRUE(Listed(line, "ListAssocInstTracker").IsEmpty());
    EXPECT_EQ(Put(line, "ListAssocInstTracker", tracker), E_FAIL);

    TevBaseUnknown_var first, second;
    linking->GetExternalObject(links, 2, first, 1);
    // External links keep their places, unlike the pointer list above: slot 1 now reads empty and
    // the line is still at 2.
    linking->GetExternalObject(links, 2, second, 2);
    EXPECT_FALSE(first);
    EXPECT_EQ(second, line);
}

TEST_F(Features, DeletedFeaturesLeaveEveryListThatHeldThemAndTheOthersKeepTheirOrder) {
    std::vector<TevISpecObject_var> trackers = {tracker};
    for (int i = 1; i < 6; ++i) trackers.push_back(document.Instantiate("AnnInstTracker", "TevAnnCatalog.feat"));
    for (const auto& each : trackers) {
        Put(report, "ListInstanceTracker", each);
        Put(line, "ListAssocInstTracker", each);
    }
    // This tracker now stands twice in the line's list, so its deletion has to clear both entries.
    Put(line, "ListAssocInstTracker", trackers[2]);
    const int modifications = report->GetModificationCount();

    for (int i = 0; i < 6; i += 2) TevDibProtectedServices::DeleteSpecAndConnection(trackers[i]);

    const auto staying = ElementsAre(trackers[1], trackers[3], trackers[5]);
    EXPECT_THAT(Listed(report, "ListInstanceTracker"), staying);
    EXPECT_THAT(Listed(line, "ListAssocInstTracker"), staying);
    EXPECT_THAT(report->ListComponents(), staying);
    // Losing components counts as a modification of their father.
    EXPECT_GT(report->GetModificationCount(), modifications);

    const TevISpecObject_var later = document.Instantiate("AnnInstTracker", "TevAnnCatalog.feat");
    Put(report, "ListInstanceTracker", later);
    // A new entry goes behind the survivors, so no gaps remain from the deleted ones.
    EXPECT_THAT(Listed(report, "ListInstanceTracker"), ElementsAre(trackers[1], trackers[3], trackers[5], later));
    EXPECT_EQ(report->ListComponents().Size(), 4);
}

TEST_F(Features, HandlesOutliveTheirDocument) {
    Put(report, "ListReportLines", line);
    // Assigning a new document ends the old one with its features. The handles can still be asked,
    // and they answer with null or an empty list.
    document = scene::Document();

    EXPECT_TRUE(line->IsNull());
    EXPECT_FALSE(line->GetFather());
    EXPECT_FALSE(line->GetFeatContainer());
    EXPECT_TRUE(Listed(report, "ListReportLines").IsEmpty());
}

}  // namespace
