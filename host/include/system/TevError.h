// The host's errors and logs.
#pragma once

#include <optional>
#include <stdexcept>

#include "system/TevString.h"

class TevBaseUnknown;
class TevResourceError;

/// What the host throws: on the use of a null handle, on a position outside a list, from a failing service.
class TEV_HOST_API TevError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    ~TevError() override;

    /// Keeps an error for the caller of the failing operation, and answers E_FAIL for that to return.
    static HRESULT GetReturn(int level, TevResourceError error, TevBaseUnknown* object, const char* sourceFile,
                             int line);

    /// The error that was kept last, which is thereby forgotten.
    static std::optional<TevResourceError> TakeLastError();
};

/// An error for the user, whose text is a message of a catalog. Its what() is the message's id.
class TEV_HOST_API TevResourceError : public TevError {
public:
    TevResourceError(const char* messageId, TevString catalog)
        : TevError(messageId), catalog_(std::move(catalog)) {}
    ~TevResourceError() override;

    const TevString& GetCatalog() const { return catalog_; }

    /// The texts that fill the gaps of the message.
    void SetNLSParameters(TevListValTevUnicodeString parameters) { parameters_ = std::move(parameters); }
    const TevListValTevUnicodeString& GetNLSParameters() const { return parameters_; }

private:
    TevString catalog_;
    TevListValTevUnicodeString parameters_;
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
