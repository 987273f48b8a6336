// The operations of a Unicode text that need more than a line.
#include <cctype>
#include <charconv>
#include <cstdio>

#include "system/TevString.h"

namespace {

// Turns numbers into text and text into numbers, and searches, measures and lowers text held as
// UTF-8 bytes. The number methods share two templates, Print and Parse, whose result holds at most
// 63 characters and whose input may start with blanks.
template <class Number>
std::string Print(const char* format, Number number) {
    char text[64];
    std::snprintf(text, sizeof text, format, number);
    return text;
}

template <class Number>
bool Parse(const std::string& text, Number& number) {
    // Text of blanks alone gives an empty range, which from_chars refuses. "12 mm" reads as 12,
    // and a failure leaves number unchanged.
    const std::size_t start = std::min(text.find_first_not_of(" \t\n"), text.size());
    return std::from_chars(text.data() + start, text.data() + text.size(), number).ec == std::errc();
}

}  // namespace

int TevUnicodeString::GetLengthInChar() const {
    // Continuation bytes (10xxxxxx) are not counted, so a two-byte letter counts once.
    return static_cast<int>(std::ranges::count_if(bytes_, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

void TevUnicodeString::BuildFromNum(int number, const char* format) { bytes_ = Print(format, number); }
void TevUnicodeString::BuildFromNum(double number, const char* format) { bytes_ = Print(format, number); }

bool TevUnicodeString::ConvertToNum(int& number) const { return Parse(bytes_, number); }
bool TevUnicodeString::ConvertToNum(std::int64_t& number) const { return Parse(bytes_, number); }

// Answers a byte offset, not a character position.
int TevUnicodeString::SearchSubString(const TevUnicodeString& part) const {
    const std::size_t offset = bytes_.find(part.bytes_);
    return offset == std::string::npos ? -1 : static_cast<int>(offset);
}

void TevUnicodeString::ToLower() {
    for (char& byte : bytes_) {
        if (byte >= 'A' && byte <= 'Z') byte += 'a' - 'A';
    }
}
