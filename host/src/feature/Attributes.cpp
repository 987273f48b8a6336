// A feature's attributes, as TevISpecAttrAccess shows them.
#include <optional>
#include <unordered_map>

#include "feature/Feature.h"

namespace host {
namespace {

// A key carries nothing but its name. What an attribute holds and how many values it takes stay
// with each feature, which is why one key can serve them all.
class AttributeKey final : public Implements<Object, TevISpecAttrKey> {
public:
    explicit AttributeKey(const char* name) : name_(name) {}
    const TevUnicodeString& GetName() const override { return name_; }

private:
    TevUnicodeString name_;
};

/// All features share one key for each name.
TevISpecAttrKey_var KeyOf(const char* name) {
    // The map and its keys are never destroyed, so keys still held while the program exits stay
    // usable. A name seen for the first time gets a null entry, which is then filled through the
    // reference.
    static auto* const keys = new std::unordered_map<std::string, AttributeKey*>;
    AttributeKey*& key = (*keys)[name];
    if (!key) key = MakePermanent<AttributeKey>(name);
    return Face<TevISpecAttrKey>(key);
}

// Booleans are stored as integers. No number leads to Holds::Pointer, which only an
// AttributeDefinition can ask for, and kListKind gives nothing, so a list of lists cannot be
// added.
std::optional<Holds> HoldsOfKind(int kind) {
    switch (kind) {
        case kBooleanKind:
        case kIntegerKind: return Holds::Integer;
        case kStringKind: return Holds::String;
        case kLinkKind: return Holds::Link;
        case kComponentKind: return Holds::Component;
        default: return std::nullopt;
    }
}

}  // namespace

// Insert and Erase dereference held features without a test, so null and deleted ones must be
// turned away here.
bool Feature::Attribute::Takes(const Value& value) const {
    if (const auto* feature = std::get_if<Feature*>(&value)) {
        return (holds == Holds::Component || holds == Holds::Pointer) && *feature && !(*feature)->IsNull();
    }
    if (std::holds_alternative<int>(value)) return holds == Holds::Integer;
    // Only two alternatives of the variant are left at this point: a string, or the object
    // reference that a link holds.
    return holds == (std::holds_alternative<TevUnicodeString>(value) ? Holds::String : Holds::Link);
}

TevISpecAttrKey_var Feature::Define(const AttributeDefinition& definition) {
    // The first definition of a name wins: defining an Integer name again as a String returns the
    // old key and changes nothing.
    if (TevISpecAttrKey_var key = GetAttrKey(definition.name)) return key;
    // Growing the vector may move its elements, so an Attribute pointer from Find must not be used
    // after a Define.
    attributes_.push_back({KeyOf(definition.name), definition.holds, definition.count, {}});
    return attributes_.back().key;
}

TevISpecAttrKey_var Feature::AddAttribute(const char* name, int kind, int) {
    const auto holds = HoldsOfKind(kind);
    return Refused() || !holds ? nullptr : Define({name, *holds, Count::One});
}

TevISpecAttrKey_var Feature::AddListAttribute(const char* name, int kind, int elementKind, int) {
    const auto holds = HoldsOfKind(elementKind);
    // The kind must be 25, kListKind, and the element kind decides what is held: 28 gives a list
    // of integers.
    return Refused() || kind != kListKind || !holds ? nullptr : Define({name, *holds, Count::Many});
}

TevISpecAttrKey_var Feature::GetAttrKey(const char* name) {
    const std::string_view wanted = name;
    for (const Attribute& attribute : attributes_) {
        if (attribute.key->GetName().Bytes() == wanted) return attribute.key;
    }
    return nullptr;
}

Feature::Attribute* Feature::Find(Key key) {
    // Values of deleted features leave before anyone sees the attribute, so callers of Find and
    // ValuesOf meet none of them.
    DropLeavers();
    for (Attribute& attribute : attributes_) {
        // Comparing addresses is enough, as KeyOf gives a name the same key in every feature.
        if (attribute.key.get() == key.get()) return &attribute;
    }
    return nullptr;
}

const TevList<Feature::Value>& Feature::ValuesOf(Key key) {
    // An unknown key reads as an empty list. It is static because a reference to it is returned.
    static const TevList<Value> none;
    const Attribute* attribute = Find(key);
    return attribute ? attribute->values : none;
}

HRESULT Feature::Write(Key key, Value value, int index) {
    Attribute* attribute = Find(key);
    if (Refused("SetAttribute") || IsNull() || !attribute || !attribute->Takes(value)) return E_FAIL;
    const int size = attribute->values.Size();
    // A write leaves no gaps: with three values, 0 to 3 are accepted and 4 fails. On an empty
    // attribute only 0 works.
    if (index < 0 || index > size) return E_FAIL;

    // Index 0 appends to a list and replaces the value of a single attribute. With three values in
    // a list it becomes 4, so nothing is erased, while index 2 erases the second value and puts
    // the new one in its place.
    if (index == 0) index = attribute->count == Count::Many ? size + 1 : 1;
    if (index <= size) Erase(*attribute, index);
    Insert(*attribute, index, std::move(value));
    return S_OK;
}

HRESULT Feature::RemoveAt(Key key, int position) {
    if (Refused() || position < 1 || position > GetListSize(key)) return E_FAIL;
    // Find cannot return null here: an unknown key has size 0, so every position has already
    // failed.
    Erase(*Find(key), position);
    return S_OK;
}

HRESULT Feature::Unset(Key key) {
    Attribute* attribute = Find(key);
    if (Refused() || !attribute) return E_FAIL;
    // Only the values go; the attribute and its key remain.
    Clear(*attribute);
    return S_OK;
}

TevListValTevUnicodeString Feature::GetStringList(Key key) {
    TevListValTevUnicodeString texts;
    for (const Value& value : ValuesOf(key)) {
        if (const auto* text = std::get_if<TevUnicodeString>(&value)) texts.Append(*text);
    }
    return texts;
}

HRESULT Feature::SetStringList(Key key, const TevListValTevUnicodeString& values) {
    Attribute* attribute = Find(key);
    if (Refused() || !attribute || attribute->holds != Holds::String) return E_FAIL;
    Clear(*attribute);
    // Strings have no holders or father to keep in step, so they can bypass Insert. The Touch
    // below also counts a change from empty to empty.
    for (const TevUnicodeString& text : values) attribute->values.Append(text);
    Touch();
    return S_OK;
}

TevISpecObject_var Feature::GetSpecObject(Key key, int index) {
    return Face<TevISpecObject>(Read<Feature*>(key, index));
}

HRESULT Feature::SetSpecObject(Key key, const TevISpecObject_var& feature, int index, bool) {
    const Attribute* attribute = Find(key);
    // A null feature empties a single attribute. For a list it goes on to Write, where Takes turns
    // down a null pointer.
    if (!feature && attribute && attribute->count == Count::One) return Unset(key);
    return Write(key, As<Feature>(feature), index);
}

HRESULT Feature::InsertSpecObjectAt(Key key, const TevISpecObject_var& feature, int position) {
    Attribute* attribute = Find(key);
    const Value value = As<Feature>(feature);
    if (Refused() || IsNull() || !attribute || !attribute->Takes(value)) return E_FAIL;
    // Nothing is replaced, so one place past the end is valid too: with three values, 1 to 4.
    if (position < 1 || position > attribute->values.Size() + 1) return E_FAIL;
    Insert(*attribute, position, value);
    return S_OK;
}

HRESULT Feature::MoveSpecObject(Key key, const TevISpecObject_var& feature, int position) {
    // Zero stands for an unknown key as well as for a feature that is not in the list.
    const int from = LocateSpecObject(key, feature);
    if (Refused() || from == 0 || position < 1 || position > GetListSize(key)) return E_FAIL;
    TevList<Value>& values = Find(key)->values;
    Value moved = values[from];
    // The list is changed directly, since Erase and Insert would move a component to the end of
    // its father's children. The position counts in the finished list: moving A to 3 in A, B, C
    // leaves B, C, then gives B, C, A.
    values.RemovePosition(from);
    values.InsertAt(position, std::move(moved));
    Touch();
    return S_OK;
}

HRESULT Feature::RemoveSpecObject(Key key, const TevISpecObject_var& feature) {
    // A feature that is not found has position 0, which RemoveAt refuses.
    return RemoveAt(key, LocateSpecObject(key, feature));
}

int Feature::LocateSpecObject(Key key, const TevISpecObject_var& feature) {
    const TevList<Value>& values = ValuesOf(key);
    Feature* const wanted = As<Feature>(feature);
    // The count covers all attributes of this feature, so above one the list may hold duplicates,
    // and a search from the back could then find a later place than the first.
    if (!wanted || std::ranges::count(wanted->holders_, this) > 1) return values.Locate(wanted);

    // It has one place at most, and long lists are emptied from their end.
    int position = values.Size();
    while (position > 0 && values[position] != Value(wanted)) --position;
    return position;
}

TevListValTevBaseUnknown_var Feature::ListSpecObjects(Key key, int) {
    TevListValTevBaseUnknown_var features;
    features.Reserve(GetListSize(key));
    for (const Value& value : ValuesOf(key)) {
        if (const auto* feature = std::get_if<Feature*>(&value)) features.Append(*feature);
    }
    return features;
}

TevListValTevBaseUnknown_var Feature::ListSpecObjectsOfType(Key key, const IID& iid) {
    TevListValTevBaseUnknown_var features;
    for (const Value& value : ValuesOf(key)) {
        const auto* feature = std::get_if<Feature*>(&value);
        // The interface only selects: the feature itself is appended, not the face that Resolve
        // found.
        if (feature && (*feature)->Resolve(iid)) features.Append(*feature);
    }
    return features;
}

HRESULT Feature::GetExternalObject(Key key, int, TevBaseUnknown_var& object, int index) {
    object = nullptr;
    if (Refused() || !Find(key)) return E_FAIL;
    TevBaseUnknown_var linked = Read<TevBaseUnknown_var>(key, index);
    // S_OK with a null object means that the attribute exists but leads to no living object;
    // E_FAIL covers an unknown key.
    if (linked && !linked->IsNull()) object = std::move(linked);
    return S_OK;
}

HRESULT Feature::SetExternalObject(Key key, const TevILinkableObject_var& object, int index, bool) {
    // The conversion picks the alternative of Value that Takes accepts for a link.
    return Write(key, TevBaseUnknown_var(object), index);
}

}  // namespace host
