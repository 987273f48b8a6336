// Finding an attribute, and making it on first use.
#include "base/Attribute.h"

// Looks up an attribute by name and, on request, adds it when it is missing. The constructor turns
// an invalid key into null, so testing the key alone tells whether the attribute exists. Ensure
// and EnsureList start from that lookup and add the attribute only if it was not found and the
// feature's attributes can be reached.
Attribute::Attribute(const TevBaseUnknown_var& feature, const char* name) : access_(feature) {
    if (access_) key_ = access_->GetAttrKey(name);
    if (key_ && !access_->IsValidKey(key_)) key_ = nullptr;
}

Attribute Attribute::Ensure(const TevBaseUnknown_var& feature, const char* name, AttributeKind kind) {
    Attribute attribute(feature, name);
    if (attribute || !attribute.access_) return attribute;
    // When the feature is no spec object, the key stays null and the returned attribute tests
    // false, so callers still have to check it.
    if (const TevISpecObject_var spec = feature) attribute.key_ = spec->AddAttribute(name, ToInt(kind), 0);
    return attribute;
}

Attribute Attribute::EnsureList(const TevBaseUnknown_var& feature, const char* name, AttributeKind element,
                                int facet) {
    Attribute attribute(feature, name);
    if (attribute || !attribute.access_) return attribute;
    if (const TevISpecObject_var spec = feature) {
        attribute.key_ = spec->AddListAttribute(name, ToInt(AttributeKind::List), ToInt(element), facet);
    }
    return attribute;
}

TevListIterator IterateAttribute(const TevBaseUnknown_var& feature, const char* name, SourceLine where) {
    const Attribute list(feature, name);
    // `where` is passed on so that a failed check names the line of the caller and not this one.
    return ListAccess::Over(CheckHandle(list, where) ? list.Features() : TevListValTevBaseUnknown_var());
}
