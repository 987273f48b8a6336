// Errors, logs and traces.
#include "system/Diagnostics.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "system/TevError.h"
#include "system/TevTrace.h"

using host::g_diagnostics;

namespace {

// Collects errors, log texts and traces for the recorder in g_diagnostics. Log texts go to
// standard error when there is no recorder, while a trace is written only if a recorder is set and
// names it as active. GetReturn stores an error and TakeLastError hands it out once. A traced
// scope prints one line on entry and one on exit through TraPrint, indented by a depth that the
// scopes share.
std::optional<TevResourceError> g_lastError;

// The list is chosen by a pointer to member, so errors and abends take the same path.
void Log(std::vector<std::string> scene::Diagnostics::*log, const char* text) {
    if (g_diagnostics) {
        (g_diagnostics->*log).emplace_back(text);
    } else {
        std::fputs(text, stderr);
    }
}

void Write(std::ostream& out, const TevTraceArg& argument, char conversion) {
    if (const auto* address = std::get_if<const TevBaseUnknown*>(&argument)) {
        // The conversion letter matters for addresses alone: 'X' gives capital digits. The stream
        // is set back to decimal, because later arguments use it too.
        out << std::hex << (conversion == 'X' ? std::uppercase : std::nouppercase)
            << reinterpret_cast<std::uintptr_t>(*address) << std::dec << std::nouppercase;
    } else {
        std::visit([&out](const auto& value) { out << value; }, argument);
    }
}

std::string Format(std::string_view format, TevTraceArgs arguments) {
    std::ostringstream out;
    const TevTraceArg* next = arguments.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        // The one character after the percent sign is taken as the conversion. Once the arguments
        // run out, the rest is copied as it stands: "%s=%d" with the single argument "n" gives
        // "n=%d".
        if (format[i] == '%' && i + 1 < format.size() && next != arguments.end()) {
            Write(out, *next++, format[++i]);
        } else {
            out << format[i];
        }
    }
    return out.str();
}

std::string WithoutLineEnd(std::string text) {
    if (text.ends_with('\n')) text.pop_back();
    return text;
}

}  // namespace

TevError::~TevError() = default;

HRESULT TevError::GetReturn(int, TevResourceError error, TevBaseUnknown*, const char*, int) {
    g_lastError = std::move(error);
    return E_FAIL;
}

// Leaves nothing behind, so a second call returns no error until GetReturn stores another.
std::optional<TevResourceError> TevError::TakeLastError() { return std::exchange(g_lastError, std::nullopt); }

TevResourceError::~TevResourceError() = default;

TevNullHandleError::TevNullHandleError() : TevError("A null handle was used") {}
TevNullHandleError::~TevNullHandleError() = default;

void TevThrowBadPosition(int position, int size) {
    throw TevError("No position " + std::to_string(position) + " in a list of " + std::to_string(size));
}

int TevDevelopmentStage(int) { return g_diagnostics && g_diagnostics->developmentStage; }
void TevSysLogError(const char* text) { Log(&scene::Diagnostics::errors, text); }
void TevSysLogAbend(const char* text) { Log(&scene::Diagnostics::abends, text); }

void TevFatalErrorSimple(const char* message, const char* sourceFile, int line) {
    std::fprintf(stderr, "Fatal error: %s [%s:%d]\n", message, sourceFile, line);
    std::abort();
}

TevTrace::TevTrace(const char* name, const char*, int, const char*, int) : name_(name) {}

bool TevTrace::IsActive() const { return g_diagnostics && g_diagnostics->activeTrace == name_; }

void TevTrace::TraPrint(const char* format, TevTraceArgs arguments) const {
    if (IsActive()) g_diagnostics->traces += Format(format, arguments);
}

TevDbiTraceIndent g_TevDbiTraceIndent;

TevDbiTraAutoInOutAndIndent::TevDbiTraAutoInOutAndIndent(TevDbiTraceIndent& indent, const TevTrace& trace,
                                                         const char* name, const char* format,
                                                         TevTraceArgs arguments)
    : indent_(indent), trace_(trace), name_(name) {
    const std::string message = WithoutLineEnd(Format(format, arguments));
    // Line ends are taken off name and message, since the format brings its own. A message is set
    // apart by a space, and an empty one adds nothing.
    trace_.TraPrint("%s--> %s%s\n",
                    {indent_.Prefix(), WithoutLineEnd(name_), message.empty() ? "" : " " + message});
    // Raised after the entry line and lowered before the exit line, so both stand at the same
    // indent and nested scopes lie deeper. The depth also moves while the trace is inactive.
    ++indent_.depth;
}

TevDbiTraAutoInOutAndIndent::~TevDbiTraAutoInOutAndIndent() {
    --indent_.depth;
    trace_.TraPrint("%s<-- %s\n", {indent_.Prefix(), WithoutLineEnd(name_)});
}
