// What an instance tracker remembers of the instances that a line stands for.
#include "TevIAnnInstTracker.h"
#include "report/Gearbox.h"

using namespace testing;

namespace {

// Fills one tracker, made afresh in the drawing for each test, with the gearbox's bolts and reads
// back what it remembers. It covers the list of instances, the single tracked instance and the
// find numbers. Listed checks that reading succeeds and returns what was appended, and Bolt gives
// the occurrence of a bolt by its index from 0.
class Tracker : public GearboxTest {
protected:
    /// What the tracker's list appends to a caller's list that held `preset` entries.
    std::vector<TevBaseUnknown_var> Listed(int preset = 0) const {
        // The null entries stand for what a caller already had in the list. If the tracker
        // replaced them instead of appending, the entries after them would come out wrong.
        TevListValTevBaseUnknown_var entries(preset, nullptr);
        EXPECT_EQ(tracker->GetTrackedInstanceList(entries), S_OK);
        return {entries.begin() + preset, entries.end()};
    }

    TevBaseUnknown_var Bolt(int index) const {
        return TevBaseUnknown_var(gearbox.Occurrence({gearbox.Instances("Bolt M6")[index]}));
    }

    const TevIAnnInstTracker_var tracker = drawing.Instantiate("AnnInstTracker", "TevAnnCatalog.feat");
};

TEST_F(Tracker, ItsListIsEmptiedByOneCallAndFilledByOthers) {
    EXPECT_THAT(Listed(2), IsEmpty());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(tracker->AddTrackedInstance(Bolt(i).get(), false), S_OK);
    EXPECT_THAT(Listed(2), ElementsAre(Bolt(0), Bolt(1), Bolt(2)));

    // With true, the call empties the list and does not add its own instance, so the bolt has to
    // be passed again with false.
    EXPECT_EQ(tracker->AddTrackedInstance(Bolt(3).get(), true), S_OK);
    EXPECT_THAT(Listed(), IsEmpty());
    EXPECT_EQ(tracker->AddTrackedInstance(Bolt(3).get(), false), S_OK);
    EXPECT_THAT(Listed(), ElementsAre(Bolt(3)));
}

TEST_F(Tracker, WhatIsNoInstanceChangesNothing) {
    EXPECT_EQ(tracker->AddTrackedInstance(Bolt(0).get(), false), S_OK);
    EXPECT_TRUE(Refused(tracker->AddTrackedInstance(nullptr, false), E_UNEXPECTED));
    EXPECT_TRUE(Refused(tracker->AddTrackedInstance(bolt.Reference().get(), true), E_UNEXPECTED));
    EXPECT_TRUE(Refused(tracker->SetTrackedInstance(nullptr), E_UNEXPECTED));
    EXPECT_THAT(Listed(), ElementsAre(Bolt(0)));

    // A handle that the caller set survives a tracker that tracks nothing.
    TevBaseUnknown_var single = cover.Reference();
    tracker->GetTrackedInstance(single);
    EXPECT_EQ(single, cover.Reference());

    EXPECT_EQ(tracker->SetTrackedInstance(Bolt(1).get()), S_OK);
    EXPECT_EQ(tracker->SetTrackedInstance(Bolt(2).get()), S_OK);
    EXPECT_EQ(tracker->GetTrackedInstance(single), S_OK);
    // The second instance has replaced the first, and what comes back is the product linked to the
    // occurrence.
    EXPECT_EQ(single, TevIDftLinkableObject_var(Bolt(2))->GetLinkedProduct(0));
}

TEST_F(Tracker, FindNumbersAreReplacedAndAppendedToTheCallersList) {
    EXPECT_EQ(tracker->SetFindNumberList({"10", "20"}), S_OK);
    Strings findNumbers{"5"};
    EXPECT_EQ(tracker->GetFindNumberList(findNumbers), S_OK);
    EXPECT_THAT(findNumbers, ElementsAre("5", "10", "20"));

    EXPECT_EQ(tracker->SetFindNumberList({}), S_OK);
    EXPECT_EQ(tracker->GetFindNumberList(findNumbers), S_OK);
    // Old numbers left in the tracker would have been appended again, making five entries.
    EXPECT_THAT(findNumbers, ElementsAre("5", "10", "20"));
}

}  // namespace
