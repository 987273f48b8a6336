// The lists that the library hands out walk copies of their own.
#include "support/BomTest.h"

using namespace testing;

namespace {

using Lists = BomTest;

TEST_F(Lists, RemovingALineDuringAWalkLeavesTheWalkAsItWas) {
    const Bom bom =
        InsertBom(Assembly("Gearbox", {{Part("Housing"), 1}, {Part("Bolt M6"), 4}, {Part("Cover"), 1}}));
    TevListIterator lines = bom.Report()->GetListReportLines();
    std::vector<TevBaseUnknown_var> before;
    for (; !lines.IsDone(); ++lines) before.push_back(lines.CurrentItem());

    EXPECT_EQ(bom.Report()->RemoveLine(2, 1), S_OK);

    std::vector<TevBaseUnknown_var> after;
    // Restarts the same iterator on purpose, since a new one would already lack the line.
    for (lines.First(); !lines.IsDone(); ++lines) after.push_back(lines.CurrentItem());
    EXPECT_EQ(lines.Size(), 3);
    EXPECT_THAT(after, ElementsAreArray(before));
    EXPECT_EQ(bom.Report()->GetListReportLines().Size(), 2);
}

}  // namespace
