// Options stored as named properties.
#include "base/Properties.h"

#include "feature/TevFeature.h"

// Reads and writes single options as named properties of a feature, checking ranges and filling in
// defaults for absent values. Store tells by S_OK or S_FALSE whether anything changed, and Write
// builds on that to mark the feature modified only after a real change. Failed checks are reported
// at the caller's `where`.
HRESULT ShortOption::Read(const TevBaseUnknown_var& feature, int& value, SourceLine where) const {
    value = 0;
    const TevIProperty_var properties = feature;
    if (!CheckHandle(properties, where)) return E_UNEXPECTED;

    const int stored = ReadProperty<short>(properties, name).value_or(0);
    if (!Check(stored >= 0 && stored <= highest, where)) return E_UNEXPECTED;
    value = stored;
    return S_OK;
}

HRESULT ShortOption::Store(const TevBaseUnknown_var& feature, int value, SourceLine where) const {
    if (!Check(value >= 0 && value <= highest, where)) return E_INVALIDARG;
    const TevIProperty_var properties = feature;
    if (!CheckHandle(properties, where)) return E_UNEXPECTED;

    const auto stored = ReadProperty<short>(properties, name);
    // An absent option already counts as 0. Writing 0 to it is therefore no change unless
    // `storesZero` is set, while writing 1 is; a stored 1 written again gives S_FALSE.
    if (stored ? *stored == value : value == 0 && !storesZero) return S_FALSE;
    return Check(SUCCEEDED(WriteProperty(properties, name, static_cast<short>(value))), where) ? S_OK
                                                                                               : E_UNEXPECTED;
}

HRESULT ShortOption::Write(const TevBaseUnknown_var& feature, int value, SourceLine where) const {
    const TevISpecObject_var spec = feature;
    // Checked before storing, so that no value is written to a feature that cannot be marked
    // modified.
    if (!CheckHandle(spec, where)) return E_UNEXPECTED;

    const HRESULT stored = Store(feature, value, where);
    // S_FALSE leaves the feature's state alone and is turned into S_OK below.
    if (stored == S_OK) spec->SetUpToDate(false);
    return FAILED(stored) ? stored : S_OK;
}

HRESULT TextOption::Read(const TevBaseUnknown_var& feature, TevUnicodeString& text, SourceLine where) const {
    // Set first, so that the early return leaves the fallback in `text`.
    text = fallback;
    const TevIProperty_var properties = feature;
    if (!CheckHandle(properties, where)) return E_UNEXPECTED;

    text = ReadProperty<TevUnicodeString>(properties, name).value_or(text);
    return S_OK;
}

HRESULT TextOption::Write(const TevBaseUnknown_var& feature, const TevUnicodeString& text, SourceLine where) const {
    const TevIProperty_var properties = feature;
    const TevISpecObject_var spec = feature;
    if (!CheckHandle(properties, where) || !CheckHandle(spec, where)) return E_UNEXPECTED;

    // An absent text compares as the fallback, so writing the fallback to an unset option stores
    // nothing.
    if (ReadProperty<TevUnicodeString>(properties, name).value_or(fallback) == text) return S_OK;
    if (!Check(SUCCEEDED(WriteProperty(properties, name, text)), where)) return E_UNEXPECTED;
    spec->SetUpToDate(false);
    return S_OK;
}
