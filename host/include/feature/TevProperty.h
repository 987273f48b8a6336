// Named properties: typed values stored with a feature beside its attributes.
#pragma once

#include <variant>
#include <vector>

#include "object/TevInterface.h"
#include "system/TevString.h"

class CORBAAny;
using _SEQUENCE_CORBAAny = std::vector<CORBAAny>;

/// Nothing, a short, an int, a double, a text or a sequence of such values.
class CORBAAny {
public:
    CORBAAny() = default;
    explicit CORBAAny(short value) : value_(value) {}
    explicit CORBAAny(int value) : value_(value) {}
    explicit CORBAAny(double value) : value_(value) {}
    explicit CORBAAny(TevUnicodeString value) : value_(std::move(value)) {}
    explicit CORBAAny(_SEQUENCE_CORBAAny values) : value_(std::move(values)) {}

    /// The value; null when it is of another type.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&value_);
    }
    /// The same, to edit the value in place or move it out.
    template <class T>
    T* As() {
        return std::get_if<T>(&value_);
    }

private:
    std::variant<std::monostate, short, int, double, TevUnicodeString, _SEQUENCE_CORBAAny> value_;
};

TEV_DECLARE_INTERFACE(TevIProperty);
class TevIProperty : public TevInterface<TevIProperty> {
public:
    /// S_OK with the value; S_FALSE and the output untouched when the property is absent.
    virtual HRESULT GetProperty(const char* name, CORBAAny& value) = 0;
    /// Keeps the value given, without a copy when the caller moves it in.
    virtual HRESULT SetProperty(const char* name, CORBAAny value) = 0;
    virtual HRESULT RemoveProperty(const char* name) = 0;
};
