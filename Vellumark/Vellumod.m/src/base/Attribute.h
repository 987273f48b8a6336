// One attribute of a feature, by name:
//
//     const Attribute lines(report, "ListReportLines");
//     TEV_REQUIRE_HANDLE(lines, E_UNEXPECTED);
//     lines.Put(line);
#pragma once

#include "base/Lists.h"
#include "base/Names.h"
#include "feature/TevFeature.h"

/// The host's numbers for what an attribute holds.
enum class AttributeKind { Boolean = 8, String = 18, ExternalLink = 24, List = 25, Component = 26, Integer = 28 };

/// Test that it exists before reading or writing. An index of 0 is the value of a single attribute; the
/// writers set that value, or append to a list.
class Attribute {
public:
    Attribute(const TevBaseUnknown_var& feature, const char* name);

    /// The attribute, made on first use. It does not exist when that fails.
    static Attribute Ensure(const TevBaseUnknown_var& feature, const char* name, AttributeKind kind);
    static Attribute EnsureList(const TevBaseUnknown_var& feature, const char* name, AttributeKind element,
                                int facet = 0);

    /// Whether the feature has the attribute.
    explicit operator bool() const { return static_cast<bool>(key_); }

    /// Null when the feature's attributes cannot be reached: check it where an absent attribute is no error.
    const TevISpecAttrAccess_var& Access() const { return access_; }
    const TevISpecAttrKey_var& Key() const { return key_; }

    int Size() const { return access_->GetListSize(key_); }
    HRESULT RemoveAt(int position) const { return access_->RemoveAt(key_, position); }
    HRESULT Unset() const { return access_->Unset(key_); }

    int Integer(int index = 0) const { return access_->GetInteger(key_, index); }
    HRESULT SetInteger(int value) const { return access_->SetInteger(key_, value, 0); }

    TevUnicodeString Text() const { return access_->GetString(key_, 0); }
    HRESULT SetText(const TevUnicodeString& text) const { return access_->SetString(key_, text, 0); }
    TevListValTevUnicodeString Texts() const { return access_->GetStringList(key_); }
    HRESULT SetTexts(const TevListValTevUnicodeString& texts) const { return access_->SetStringList(key_, texts); }

    TevISpecObject_var Feature(int index = 0) const { return access_->GetSpecObject(key_, index); }
    TevListValTevBaseUnknown_var Features() const { return access_->ListSpecObjects(key_, 0); }
    int Locate(const TevISpecObject_var& feature) const { return access_->LocateSpecObject(key_, feature); }
    HRESULT Put(const TevISpecObject_var& feature) const { return access_->SetSpecObject(key_, feature, 0, false); }
    HRESULT Remove(const TevISpecObject_var& feature) const { return access_->RemoveSpecObject(key_, feature); }
    HRESULT InsertAt(int position, const TevISpecObject_var& feature) const {
        return access_->InsertSpecObjectAt(key_, feature, position);
    }
    HRESULT MoveTo(int position, const TevISpecObject_var& feature) const {
        return access_->MoveSpecObject(key_, feature, position);
    }

    /// `object` is null when the link does not resolve.
    HRESULT GetLink(TevBaseUnknown_var& object, int index = 0) const {
        return access_->GetExternalObject(key_, kLinkResolution, object, index);
    }
    HRESULT PutLink(const TevILinkableObject_var& object) const {
        return access_->SetExternalObject(key_, object, 0, false);
    }

private:
    TevISpecAttrAccess_var access_;
    TevISpecAttrKey_var key_;
};

inline bool CheckHandle(const Attribute& attribute, SourceLine where = SourceLine::Here()) {
    return CheckHandle(attribute.Key(), where);
}

/// An iterator over a list attribute; a failed check and an empty one when the feature lacks it.
TevListIterator IterateAttribute(const TevBaseUnknown_var& feature, const char* name,
                                 SourceLine where = SourceLine::Here());

/// The feature that an attribute holds, as `Interface`. Else null, a failed check and E_UNEXPECTED.
template <class Interface>
HRESULT GetHeldFeature(const TevBaseUnknown_var& feature, const char* name, TevHandle<Interface>& held,
                       SourceLine where = SourceLine::Here()) {
    const Attribute attribute(feature, name);
    held = attribute ? attribute.Feature() : nullptr;
    return CheckHandle(held, where) ? S_OK : E_UNEXPECTED;
}
