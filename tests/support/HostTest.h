// The fixture under every test.
#pragma once

#include <gmock/gmock.h>

#include "scene/Session.h"
#include "system/TevError.h"

/// Fails a test on any failed check that it did not take, and on any component that outlives it. Members of
/// derived fixtures are gone by the time that it looks.
class HostTest : public testing::Test {
protected:
    ~HostTest() override {
        EXPECT_THAT(diagnostics.errors, testing::IsEmpty()) << "failed checks that the test did not expect";
        EXPECT_EQ(scene::LiveComponents(), liveAtStart_) << "components still alive";
    }

    /// The failed checks logged since the last call, which thereby count as expected.
    std::vector<std::string> TakeFailedChecks() { return std::exchange(diagnostics.errors, {}); }

    /// Whether `result` is the expected refusal and came with a failed check, which is taken.
    testing::AssertionResult Refused(HRESULT result, HRESULT expected) {
        if (TakeFailedChecks().empty()) return testing::AssertionFailure() << "no check failed";
        if (result != expected) return testing::AssertionFailure() << "the result is " << std::hex << result;
        return testing::AssertionSuccess();
    }

    scene::Diagnostics diagnostics;

private:
    int liveAtStart_ = scene::LiveComponents();
};
