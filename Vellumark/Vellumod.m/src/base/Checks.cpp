// Words a failed check and hands it to the host.
#include "base/Checks.h"

#include <cstdio>

#include "system/TevError.h"

namespace {

// Counts failed checks and words them for the host's log. ReportFailedCheck raises the counter and
// leaves the writing to ReportOddity; an oddity reported directly is logged but not counted. A
// CheckWatch remembers the counter when it is made and compares it later.
unsigned g_failedChecks = 0;

const char* TextOf(CheckKind kind) {
    switch (kind) {
        case CheckKind::Pointer: return "ON POINTER ";
        case CheckKind::Bool: return "BOOL IS FALSE";
        default: return "";
    }
}

}  // namespace

CheckWatch::CheckWatch() : failedBefore_(g_failedChecks) {}

// The counter is shared by the whole program, so a failure outside the watched work also makes
// this false.
bool CheckWatch::AllHeld() const { return g_failedChecks == failedBefore_; }

void ReportFailedCheck(CheckKind kind, const char* expression, SourceLine where) {
    ++g_failedChecks;
    ReportOddity(kind, expression, where);
}

void ReportOddity(CheckKind kind, const char* expression, SourceLine where) {
    char text[288];
    // The precisions cut the three texts to 32, 40 and 128 characters. With the fixed parts and an
    // 11-character line number that makes at most 247, so the closing mark fits in the buffer.
    // Only the first 40 characters of a message reach the log.
    std::snprintf(text, sizeof text, ">> ASSERTION FAILED %.32s: %.40s [File: %.128s:%4d].<<\n", TextOf(kind),
                  expression ? expression : "", where.file ? where.file : "", where.line);
    if (TevDevelopmentStage(0)) {
        std::printf("%s", text);
        TevSysLogAbend(text);
    } else {
        TevSysLogError(text);
    }
}

int AssertBool(int value, const char* sourceFile, int line, const char* expression) {
    if (value == 0) ReportFailedCheck(CheckKind::Bool, expression, {sourceFile, line});
    return value;
}
