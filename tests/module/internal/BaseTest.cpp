// Checks, traces, switches and the list iterator.
#include <cstdlib>

#include "base/Configuration.h"
#include "base/Lists.h"
#include "base/Traces.h"
#include "support/LibraryTest.h"

using namespace testing;

namespace {

using Checks = LibraryTest;

TEST_F(Checks, AFailedCheckIsOneLineInTheErrorLog) {
    EXPECT_EQ(AssertBool(5, "a.cpp", 1, "held"), 5);
    // Null texts print as empty, and the line number is padded to four characters: 12 is written
    // with two leading spaces, 224 with one.
    EXPECT_EQ(AssertBool(0, nullptr, 12, nullptr), 0);
    CheckHandle(nullptr, {"a.cpp", 224});
    // The message is cut to 40 characters and the path to 128, while a number wider than its field
    // is written in full.
    FailCheck(std::string(50, 'e').c_str(), {std::string(200, 'f').c_str(), 12345});

    EXPECT_THAT(TakeFailedChecks(),
                ElementsAre(">> ASSERTION FAILED BOOL IS FALSE:  [File: :  12].<<\n",
                            ">> ASSERTION FAILED ON POINTER : NULL handler [File: a.cpp: 224].<<\n",
                            ">> ASSERTION FAILED : " + std::string(40, 'e') + " [File: " + std::string(128, 'f') +
                                ":12345].<<\n"));
}

TEST_F(Checks, InDevelopmentStageItIsPrintedAndAbends) {
    diagnostics.developmentStage = true;
    internal::CaptureStdout();
    Check(false);
    EXPECT_THAT(internal::GetCapturedStdout(), HasSubstr("[File: tests/module/internal/BaseTest.cpp:"));
    EXPECT_THAT(diagnostics.abends, SizeIs(1));
}

TEST_F(Checks, TraceArgumentsAreComputedOnlyForAnActiveTrace) {
    int computed = 0;
    const auto traced = [&computed] {
        // The arguments count their own evaluation: the call without an active trace leaves the
        // counter at 0, so the second call prints 1 and 2.
        TEV_TRACE_SCOPE(g_reportTrace, "Operation", "first %d\n", {++computed});
        // The macro itself supplies the argument for %s, which is the indentation inside the open
        // scope.
        TEV_TRACE(g_reportTrace, "%ssecond %d\n", ++computed);
    };
    traced();
    diagnostics.activeTrace = "DRW_Report";
    traced();
    EXPECT_EQ(diagnostics.traces, "--> Operation first 1\n  second 2\n<-- Operation\n");
}

TEST(Switches, AreOffWithoutTheirVariables) {
    EXPECT_FALSE(g_switches.trackerPerInstance);
    EXPECT_EQ(g_switches.findNumberId, "V_YorlBallooningInfo");
}

TEST(WithOldBom, TheSwitchIsOnWhateverItsValue) {
    // The variable has to be in the environment before the run. Its presence turns the switch on,
    // so even "0" does.
    ASSERT_STREQ(std::getenv("DFT_OLD_BOM"), "0");
    EXPECT_TRUE(g_switches.trackerPerInstance);
}

class ListIterator : public LibraryTest {
protected:
    /// The position, and how many checks the steps since the last call failed.
    std::pair<int, int> State() { return {list.CurrPos(), static_cast<int>(TakeFailedChecks().size())}; }

    TevBaseUnknown_var a = scene::BareObject("A"), b = scene::BareObject("B");
    // Places count from 1, with 0 before the first item and 4 after the last. The item at place 3
    // is itself null.
    TevListIterator list = ListAccess::Over({a, b, nullptr});
};

TEST_F(ListIterator, StepsLeaveTheListByOnePlaceAndNoFurther) {
    --list;
    EXPECT_THAT(State(), Pair(0, 0));
    --list;
    EXPECT_THAT(State(), Pair(0, 1));
    ++list;
    EXPECT_EQ(list.CurrentItem(), a);

    list.Last();
    EXPECT_FALSE(list.CurrentItem());
    EXPECT_THAT(State(), Pair(3, 1));
    ++list;
    ++list;
    // The first step to 4 is allowed and only the second one fails.
    EXPECT_THAT(TakeFailedChecks(), ElementsAre(HasSubstr("Iteration already over!")));
    EXPECT_FALSE(list.CurrentItem());
    EXPECT_THAT(State(), Pair(4, 2));
}

TEST_F(ListIterator, JumpsAreNotClampedAndSearchesDoNotWrap) {
    list += 5;
    EXPECT_THAT(State(), Pair(6, 1));
    // A negative jump is refused: the position stays at 6 instead of going to 2.
    list += -4;
    EXPECT_THAT(State(), Pair(6, 2));

    // From beyond the end the search starts at the first item again. From inside the list it only
    // looks ahead, so the later search for a, begun at 2, runs out at 4.
    list.MoveForwardTo(b.get());
    EXPECT_THAT(State(), Pair(2, 0));
    list.MoveForwardTo(nullptr);
    EXPECT_THAT(State(), Pair(2, 1));

    const TevListIterator copy = list;
    list.MoveForwardTo(a.get());
    EXPECT_THAT(State(), Pair(4, 0));
    EXPECT_EQ(copy.CurrentItem(), b);
}

}  // namespace
