// Traces. Their arguments are computed only when the trace is active.
#pragma once

#include <optional>

#include "object/TevHandle.h"
#include "system/TevTrace.h"

/// One for each class that traces.
extern const TevTrace g_reportsTrace;
extern const TevTrace g_reportTrace;
extern const TevTrace g_buildTrace;
extern const TevTrace g_lineTrace;
extern const TevTrace g_repTrace;
extern const TevTrace g_tableTrace;
extern const TevTrace g_scanTrace;
extern const TevTrace g_factoryTrace;

class TraceScope {
public:
    explicit TraceScope(const TevTrace& trace) : trace_(trace) {}

    void Enter(const char* name, const char* format = "", TevTraceArgs arguments = {}) {
        entry_.emplace(g_TevDbiTraceIndent, trace_, name, format, arguments);
    }

private:
    const TevTrace& trace_;
    std::optional<TevDbiTraAutoInOutAndIndent> entry_;
};

/// Traces the entry into an operation and, at the end of the block, its exit:
///     TEV_TRACE_SCOPE(g_repTrace, "TevEReportRep::InsertItem", "Item to insert %d\n", {item});
#define TEV_TRACE_SCOPE(trace, ...) \
    TraceScope traceScope(trace);   \
    if ((trace).IsActive()) traceScope.Enter(__VA_ARGS__)

/// Traces one line. The format's first %s takes the indentation:
///     TEV_TRACE(g_repTrace, "%sManaging Item Number: %d\n", item);
#define TEV_TRACE(trace, format, ...) \
    ((trace).IsActive() ? (trace).TraPrint(format, {g_TevDbiTraceIndent.Prefix(), __VA_ARGS__}) : void())
