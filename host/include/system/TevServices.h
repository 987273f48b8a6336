// Small system services: environment, messages, settings, time and digests.
#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include "system/TevString.h"

/// The value of an environment variable, valid for the life of the process; null when it does not exist.
TEV_HOST_API const char* TevGetEnv(const char* name);

/// Texts in the user's language.
class TEV_HOST_API TevMsgCatalog {
public:
    /// The message of `key` in `catalog`, or `defaultText` when there is none.
    static TevUnicodeString BuildMessage(const TevString& catalog, const TevUnicodeString& key,
                                         const TevUnicodeString& defaultText = {});
};

/// A named set of integer settings, shared by the whole application.
class TEV_HOST_API TevSysSettingRepository {
public:
    /// The repository, which stays the host's; null when it does not exist.
    static TevSysSettingRepository* GetRepository(const char* name, int option);

    /// Copy `count` values and answer how many were copied. An unknown key reads nothing.
    int ReadAttr(const TevString& key, int* values, int count) const;
    int WriteAttr(const TevString& key, const int* values, int count);

    /// Makes what was written outlive the application.
    void SaveRepository() { saved_ = values_; }
    bool IsSaved() const { return saved_ == values_; }

private:
    std::map<TevString, std::vector<int>> values_;
    std::map<TevString, std::vector<int>> saved_;
};

/// An instant, in seconds since 1970, shown in UTC.
class TEV_HOST_API TevTime {
public:
    explicit TevTime(std::int64_t seconds) : seconds_(seconds) {}

    /// Written with a strftime format; empty for an instant that the calendar does not reach.
    TevUnicodeString ConvertToString(const char* format) const;

private:
    std::int64_t seconds_;
};

/// A digest under way.
struct VRQSysHashContext {
    std::uint32_t state[4];
    std::uint64_t length;
    unsigned char block[64];
};

/// Starts a digest. The only algorithm is number 2, MD5; any other is E_INVALIDARG.
TEV_HOST_API HRESULT VRQSysHash_Init(int algorithm, VRQSysHashContext& context);
TEV_HOST_API void VRQSysHash_Update(VRQSysHashContext& context, const char* bytes, std::size_t count);
TEV_HOST_API void VRQSysHash_Final(VRQSysHashContext& context, std::vector<unsigned char>& digest);
