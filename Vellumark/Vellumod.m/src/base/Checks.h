// Internal checks. One that fails is written to the host's log; it never stops the program.
//
// TEV_REQUIRE...(subject, result) leaves the function with `result` (omit it in a void function).
// Check...(subject) only reports, and answers whether the check held.
#pragma once

#include "Vellumod.h"

/// A place in the sources. As a default argument it is the place of the call, so a shared helper reports in
/// the name of its caller.
struct SourceLine {
    const char* file;
    int line;

    static constexpr SourceLine Here(const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
        return {file, line};
    }
};

enum class CheckKind { Pointer, Bool, Message };

[[gnu::cold]] void ReportFailedCheck(CheckKind kind, const char* expression, SourceLine where);

/// Logs like a failed check, but of a situation that the caller deals with in full: no CheckWatch sees it.
[[gnu::cold]] void ReportOddity(CheckKind kind, const char* expression, SourceLine where = SourceLine::Here());

/// Tells whether any check has failed since it was made. Many operations report what they cannot read or write
/// and go on without it, so this is how a long piece of work knows that its result has holes.
class CheckWatch {
public:
    CheckWatch();
    bool AllHeld() const;

private:
    unsigned failedBefore_;
};

/// Reports a failed check when `value` is 0, and answers `value`. The texts may be null.
int AssertBool(int value, const char* sourceFile, int line, const char* expression);

inline bool CheckHandle(const TevBaseUnknown_var& handle, SourceLine where = SourceLine::Here()) {
    if (!handle) ReportFailedCheck(CheckKind::Pointer, "NULL handler", where);
    return static_cast<bool>(handle);
}

template <class Pointer>
bool CheckPointer(const Pointer& pointer, SourceLine where = SourceLine::Here()) {
    if (!pointer) ReportFailedCheck(CheckKind::Pointer, "", where);
    return static_cast<bool>(pointer);
}

inline bool Check(bool condition, SourceLine where = SourceLine::Here()) {
    return AssertBool(condition, where.file, where.line, nullptr);
}

inline bool CheckWithMessage(bool condition, const char* message, SourceLine where = SourceLine::Here()) {
    if (!condition) ReportFailedCheck(CheckKind::Message, message, where);
    return condition;
}

/// Reports a state that should not have been reached.
inline void FailCheck(const char* message, SourceLine where = SourceLine::Here()) {
    CheckWithMessage(false, message, where);
}

#define TEV_RETURN_UNLESS(held, ...)     \
    do {                                 \
        if (!(held)) return __VA_ARGS__; \
    } while (false)

/// A handle is not null, or an Attribute exists.
#define TEV_REQUIRE_HANDLE(handle, ...) TEV_RETURN_UNLESS(CheckHandle(handle), __VA_ARGS__)
/// A pointer, typically an argument, is not null.
#define TEV_REQUIRE_POINTER(pointer, ...) TEV_RETURN_UNLESS(CheckPointer(pointer), __VA_ARGS__)
#define TEV_REQUIRE(condition, ...) TEV_RETURN_UNLESS(Check(condition), __VA_ARGS__)
#define TEV_REQUIRE_MESSAGE(condition, message, ...) \
    TEV_RETURN_UNLESS(CheckWithMessage(condition, message), __VA_ARGS__)
/// A call answers exactly S_OK.
#define TEV_REQUIRE_OK(call, ...) TEV_REQUIRE((call) == S_OK, __VA_ARGS__)
/// A call answers no failure.
#define TEV_REQUIRE_SUCCEEDED(call, ...) TEV_REQUIRE(SUCCEEDED(call), __VA_ARGS__)

/// Passes on the failure of a step that has reported it already.
#define TEV_RETURN_IF_FAILED(call)                                           \
    do {                                                                     \
        if (const HRESULT failure = (call); FAILED(failure)) return failure; \
    } while (false)
