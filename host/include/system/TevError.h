// The host's errors and logs.
#pragma once

#include <stdexcept>

#include "system/TevBasics.h"

/// What the host throws: on the use of a null handle, on a position outside a list, from a failing service.
class TEV_HOST_API TevError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    ~TevError() override;
};

/// The error raised by calling through a null handle.
class TEV_HOST_API TevNullHandleError : public TevError {
public:
    TevNullHandleError();
    ~TevNullHandleError() override;
};

/// Non-zero when the host runs in development stage.
TEV_HOST_API int TevDevelopmentStage(int option);

/// Writes to the error log.
TEV_HOST_API void TevSysLogError(const char* text);

/// Writes to the abend log, which only a host in development stage keeps.
TEV_HOST_API void TevSysLogAbend(const char* text);

/// Prints the message and ends the process.
[[noreturn]] TEV_HOST_API void TevFatalErrorSimple(const char* message, const char* sourceFile, int line);
