// The named properties of a feature, by type: short, int, double, TevUnicodeString, and lists of them.
#pragma once

#include <optional>

#include "base/Checks.h"
#include "feature/TevProperty.h"

/// Nothing when the property is absent or of another type.
template <class T>
std::optional<T> ReadProperty(const TevIProperty_var& properties, const char* name) {
    CORBAAny stored;
    const T* value = properties->GetProperty(name, stored) == S_OK ? stored.As<T>() : nullptr;
    return value ? std::optional(*value) : std::nullopt;
}

template <class T>
HRESULT WriteProperty(const TevIProperty_var& properties, const char* name, const T& value) {
    return properties->SetProperty(name, CORBAAny(value));
}

/// Empty when the property is absent. An element without a value reads as 0 or as the empty text.
template <class T>
TevList<T> ReadSequence(const TevIProperty_var& properties, const char* name) {
    TevList<T> values;
    CORBAAny stored;
    if (properties->GetProperty(name, stored) != S_OK || !stored.As<_SEQUENCE_CORBAAny>()) return values;
    for (const CORBAAny& element : *stored.As<_SEQUENCE_CORBAAny>()) {
        values.Append(element.As<T>() ? *element.As<T>() : T());
    }
    return values;
}

template <class T>
HRESULT WriteSequence(const TevIProperty_var& properties, const char* name, const TevList<T>& values) {
    return properties->SetProperty(name, CORBAAny(_SEQUENCE_CORBAAny(values.begin(), values.end())));
}

/// A choice from 0 to `highest`, stored as a short. It reads as 0 until set.
struct ShortOption {
    const char* name;
    int highest = 1;
    bool storesZero = false;  ///< Whether setting an absent option to 0 counts as a change.

    /// `value` is 0 after a failure, which a stored value out of range is too.
    HRESULT Read(const TevBaseUnknown_var& feature, int& value, SourceLine where = SourceLine::Here()) const;

    /// S_OK when the value changed, S_FALSE when it was so already, E_INVALIDARG when it is out of range.
    HRESULT Store(const TevBaseUnknown_var& feature, int value, SourceLine where = SourceLine::Here()) const;

    /// Stores the value and marks the feature modified when it changed. S_OK either way.
    HRESULT Write(const TevBaseUnknown_var& feature, int value, SourceLine where = SourceLine::Here()) const;
};

/// A text that reads as `fallback` until set.
struct TextOption {
    const char* name;
    const char* fallback = "";

    /// `text` is the fallback after a failure.
    HRESULT Read(const TevBaseUnknown_var& feature, TevUnicodeString& text,
                 SourceLine where = SourceLine::Here()) const;

    /// Stores the text and marks the feature modified, when it differs from what Read gives.
    HRESULT Write(const TevBaseUnknown_var& feature, const TevUnicodeString& text,
                  SourceLine where = SourceLine::Here()) const;
};
