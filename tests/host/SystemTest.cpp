// The host's system services, where a wrong answer would mislead the tests of the library.
#include "drafting/TevLabels.h"
#include "support/HostTest.h"
#include "system/TevServices.h"
#include "system/TevTrace.h"

using namespace testing;

namespace {

using System = HostTest;

// Holds the host's hashing, labels, dates, tracing and plug-in loading against fixed answers.
// Digest runs initialisation, update and final in that order and spells each byte as two
// lower-case digits, high half first: 0xd4 is 212, 212 / 16 gives d and 212 % 16 gives 4.
std::string Digest(const std::string& text) {
    VRQSysHashContext context;
    VRQSysHash_Init(2, context);
    VRQSysHash_Update(context, text.data(), text.size());
    std::vector<unsigned char> digest;
    VRQSysHash_Final(context, digest);
    std::string hex;
    for (const unsigned char byte : digest) hex += {"0123456789abcdef"[byte / 16], "0123456789abcdef"[byte % 16]};
    return hex;
}

TEST_F(System, DigestMatchesThePublishedVectors) {
    std::string digits;
    for (int i = 0; i < 8; ++i) digits += "1234567890";
    EXPECT_EQ(Digest(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Digest("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Digest(digits), "57edf4a22be3c955ac49da2e2107b67a");
}

TEST_F(System, LetterLabelsRunPastZAndReadBack) {
    // There is no zero digit: 26 single letters and 676 pairs end at 702, so 703 is the first
    // label of three letters.
    for (const auto& [index, label] : {std::pair{1, "A"}, {26, "Z"}, {27, "AA"}, {702, "ZZ"}, {703, "AAA"}}) {
        EXPECT_EQ(TevAnnLabelIndexToolbox::IndexToLabel(index, 0), label);
        EXPECT_EQ(TevAnnLabelIndexToolbox::LabelToIndex(label, 0), index);
    }
    // Indices start at 1, which leaves 0 free to mean "no label". The twelve letters would go far
    // beyond a 32-bit index.
    for (const char* text : {"", "a", "05", "ZZZZZZZZZZZZ"}) {
        EXPECT_EQ(TevAnnLabelIndexToolbox::LabelToIndex(text, 0), 0) << text;
    }
}

TEST_F(System, DatesAreUtc) {
    EXPECT_EQ(TevTime(951827696).ConvertToString("%d %B %Y %H:%M:%S"), "29 February 2000 12:34:56");
    // A negative count lies before 1970, so one second back is the end of the previous day.
    EXPECT_EQ(TevTime(-1).ConvertToString("%d %B %Y %H:%M:%S"), "31 December 1969 23:59:59");
    EXPECT_EQ(TevTime(INT64_MAX).ConvertToString("%Y"), "");
}

TEST_F(System, TracesNestAndNeverReadAnArgumentAsAFormat) {
    const TevTrace trace("Demo", "", 0, "STDERR", 1024);
    // The trace is not active yet, so this text must be missing from the result.
    trace.TraPrint("silent\n");
    diagnostics.activeTrace = "Demo";
    {
        // Prints the entry line now and the exit line when the block closes, so the braces must
        // end before the check.
        const TevDbiTraAutoInOutAndIndent scope(g_TevDbiTraceIndent, trace, "Outer\n", "of %S\n", {"%n%s"});
        trace.TraPrint("%s%d %g %X\n",
                       {g_TevDbiTraceIndent.Prefix(), 7, 2.5, reinterpret_cast<TevBaseUnknown*>(0xab)});
    }
    EXPECT_EQ(diagnostics.traces, "--> Outer of %n%s\n  7 2.5 AB\n<-- Outer\n");
}

TEST_F(System, ALibraryThatIsNoPluginGivesAClearError) {
    EXPECT_THAT([] { scene::LoadPlugin("missing-library"); },
                ThrowsMessage<TevError>(HasSubstr("Cannot load the plug-in missing-library")));
    // This library can be loaded but is no plug-in, so it needs a different message from a missing
    // one.
    EXPECT_THAT([] { scene::LoadPlugin(HOST_LIBRARY); }, ThrowsMessage<TevError>(HasSubstr("no module record")));
    // This program links the host alone, and the empty path loads the program itself.
    EXPECT_THAT([] { scene::LoadPlugin(""); },
                ThrowsMessage<TevError>(StrEq("The program itself is no plug-in: it has no module record")));
}

}  // namespace
