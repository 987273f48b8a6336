// Environment, settings and time.
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <deque>

#include "system/TevServices.h"

// Reads environment variables, keeps lists of integers as settings and turns times into text.
// Settings live in memory, in a single repository that lasts as long as the program.
const char* TevGetEnv(const char* name) {
    // Copied, since the C library may move the value when the environment changes.
    static auto* const values = new std::deque<std::string>;
    const char* value = std::getenv(name);
    // A deque does not move its elements when it grows at the end, so pointers handed out earlier
    // stay valid.
    return value ? values->emplace_back(value).c_str() : nullptr;
}

TevSysSettingRepository* TevSysSettingRepository::GetRepository(const char* name, int) {
    static TevSysSettingRepository frameGeneral;
    return std::string_view(name) == "FrameGeneral" ? &frameGeneral : nullptr;
}

int TevSysSettingRepository::ReadAttr(const TevString& key, int* values, int count) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return 0;
    // Copies no more than is stored: if 5 values are asked for and 2 exist, the result is 2 and
    // the other places stay untouched.
    count = std::min(count, static_cast<int>(found->second.size()));
    std::copy_n(found->second.begin(), count, values);
    return count;
}

int TevSysSettingRepository::WriteAttr(const TevString& key, const int* values, int count) {
    // Replaces the whole list, so a shorter one leaves no old values behind.
    values_[key].assign(values, values + count);
    return count;
}

TevUnicodeString TevTime::ConvertToString(const char* format) const {
    using namespace std::chrono;
    // The C library's own conversion stops at 1970 on Windows.
    const sys_seconds instant{seconds(seconds_)};
    // Years 1 to 9999 are converted, and a time outside them gives an empty text.
    if (instant < sys_days(year(1) / 1 / 1) || instant >= sys_days(year(10000) / 1 / 1)) return {};
    // Rounds down also before 1970: second -1 falls on 31 December 1969 at 23:59:59.
    const sys_days day = floor<days>(instant);
    const year_month_day date(day);
    const hh_mm_ss clock(instant - day);

    std::tm fields{};
    fields.tm_year = static_cast<int>(date.year()) - 1900;
    fields.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
    fields.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
    fields.tm_hour = static_cast<int>(clock.hours().count());
    fields.tm_min = static_cast<int>(clock.minutes().count());
    fields.tm_sec = static_cast<int>(clock.seconds().count());

    char text[128];
    // If the text does not fit, strftime returns 0 and the result is empty.
    return std::string(text, std::strftime(text, sizeof text, format, &fields));
}
