// The host's texts.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "system/TevList.h"

/// An 8-bit text.
using TevString = std::string;

/// A Unicode text, held as UTF-8.
class TEV_HOST_API TevUnicodeString {
public:
    TevUnicodeString() = default;
    TevUnicodeString(const char* text) : bytes_(text) {}
    TevUnicodeString(std::string text) : bytes_(std::move(text)) {}

    /// The 8-bit form, valid until the text changes.
    const char* ConvertToChar() const { return bytes_.c_str(); }
    const std::string& Bytes() const { return bytes_; }
    bool IsEmpty() const { return bytes_.empty(); }
    int GetLengthInChar() const;

    /// The text becomes the number, written with a printf format that takes just this number.
    void BuildFromNum(int number, const char* format = "%d");
    void BuildFromNum(double number, const char* format = "%g");

    /// Reads the decimal number that the text starts with; false, and the output untouched, without one.
    bool ConvertToNum(int& number) const;
    bool ConvertToNum(std::int64_t& number) const;

    /// The byte offset of the first occurrence of `part`; -1 when there is none.
    int SearchSubString(const TevUnicodeString& part) const;

    /// Lowers the letters A to Z.
    void ToLower();

    /// Below, at or above zero, in code-point order.
    int SortCompare(const TevUnicodeString& other) const { return bytes_.compare(other.bytes_); }

    TevUnicodeString& operator+=(const TevUnicodeString& other) {
        bytes_ += other.bytes_;
        return *this;
    }
    bool operator==(const TevUnicodeString& other) const { return bytes_ == other.bytes_; }
    bool operator==(const char* other) const { return bytes_ == other; }

private:
    std::string bytes_;
};

inline TevUnicodeString operator+(TevUnicodeString left, const TevUnicodeString& right) {
    left += right;
    return left;
}

inline std::ostream& operator<<(std::ostream& out, const TevUnicodeString& text) { return out << text.Bytes(); }

template <>
struct std::hash<TevUnicodeString> {
    std::size_t operator()(const TevUnicodeString& text) const { return std::hash<std::string>()(text.Bytes()); }
};

using TevListValTevUnicodeString = TevList<TevUnicodeString>;
