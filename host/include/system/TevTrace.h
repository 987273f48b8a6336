// Developer traces.
#pragma once

#include <variant>

#include "system/TevString.h"

class TevBaseUnknown;

/// A value for one conversion of a trace format. It is written by its own type, whatever the conversion
/// asks for, so that no format can misread it: a text as it stands, an object as its address.
using TevTraceArg = std::variant<int, double, const TevBaseUnknown*, TevUnicodeString>;
using TevTraceArgs = std::initializer_list<TevTraceArg>;

/// An output that is silent unless the user has switched on the traces of its name.
class TEV_HOST_API TevTrace {
public:
    TevTrace(const char* name, const char* title, int mode, const char* output, int bufferSize);

    bool IsActive() const;

    /// Prints the format with each of %d, %g, %s, %S, %x and %X replaced by the next argument.
    void TraPrint(const char* format, TevTraceArgs arguments = {}) const;

private:
    const char* name_;
};

/// How deep the open entry traces nest.
struct TevDbiTraceIndent {
    int depth = 0;

    /// What a line starts with at this depth.
    TevUnicodeString Prefix() const { return std::string(2 * static_cast<std::size_t>(depth), ' '); }
};
extern TEV_HOST_API TevDbiTraceIndent g_TevDbiTraceIndent;

/// Prints an entry line when made and an exit line when destroyed, and indents what lies between.
class TEV_HOST_API TevDbiTraAutoInOutAndIndent {
public:
    TevDbiTraAutoInOutAndIndent(TevDbiTraceIndent& indent, const TevTrace& trace, const char* name,
                                const char* format = "", TevTraceArgs arguments = {});
    ~TevDbiTraAutoInOutAndIndent();
    TevDbiTraAutoInOutAndIndent(const TevDbiTraAutoInOutAndIndent&) = delete;
    TevDbiTraAutoInOutAndIndent& operator=(const TevDbiTraAutoInOutAndIndent&) = delete;

private:
    TevDbiTraceIndent& indent_;
    const TevTrace& trace_;
    const char* name_;
};
