// Finding and applying styles.
#include "drafting/Standard.h"

#include "drafting/TevGenBOM.h"
#include "object/TevDictionary.h"

namespace host {

// Turns loaded style descriptions into values found by key and index, files the styles in a
// standard by type and name, and applies them to drawing elements. A request to apply a style
// climbs from the element to the nearest ancestor with a standard, takes the named or current
// style there, and hands it to the element if the element lists that type. Current styles are
// remembered by name, so replacing a style under the same name leaves it current.
Style::Style(const scene::BomStyle& style) : name_(style.name), version_(style.version) {
    for (const auto& [key, value] : style.options) values_[{key, 1}] = CORBAAny(TevUnicodeString(value));

    // Entries count from 1, since index 0 of "Properties" holds the array's size. A column without
    // an index of its own takes its place in the list, so the second one gets 2.
    int entry = 0;
    for (const scene::StyleColumn& column : style.columns) {
        ++entry;
        values_[{"Properties.Index", entry}] = CORBAAny(column.index.value_or(entry));
        values_[{"Properties.Name", entry}] = CORBAAny(TevUnicodeString(column.id));
        values_[{"Properties.Title", entry}] = CORBAAny(TevUnicodeString(column.title));
        if (column.width) values_[{"Properties.Width", entry}] = CORBAAny(*column.width);
    }
    // GetArraySize reads this slot. It is written even without columns, so an empty list answers 0
    // rather than failing.
    values_[{"Properties", kSizeIndex}] = CORBAAny(entry);
}

Style::Style(const scene::TableStyle& style) : name_(style.name), tableLook_(style) {}

void Standard::Add(const Ref<Style>& style) {
    // A namesake is overwritten in its own slot, which keeps the order that ListStyles reports.
    if (Style* namesake = Find(style->Type(), style->GetName())) {
        *std::ranges::find(styles_, namesake, &Ref<Style>::get) = style;
    } else {
        styles_.push_back(style);
    }
    // Does nothing when the type already has a current name, so later additions never displace the
    // first or a chosen one.
    currentNames_.try_emplace(style->Type(), style->GetName());
}

Style* Standard::Find(const TevUnicodeString& type, const TevUnicodeString& name) const {
    for (const auto& style : styles_) {
        if (type == style->Type() && name == style->GetName()) return style.get();
    }
    return nullptr;
}

Style* Standard::FindOrCurrent(const TevUnicodeString& type, const TevUnicodeString& name) const {
    const auto current = currentNames_.find(type.Bytes());
    // With an empty name and no current style for the type, the search runs on the empty name
    // itself.
    return Find(type, name.IsEmpty() && current != currentNames_.end() ? current->second : name);
}

// Appends to the caller's list without emptying it first. A type without styles is still a
// success.
HRESULT Standard::ListStyles(const TevUnicodeString& type, TevListValTevIDftStyle_var& styles, int) {
    if (Refused()) return E_FAIL;
    for (const auto& style : styles_) {
        if (type == style->Type()) styles.Append(Face<TevIDftStyle>(style.get()));
    }
    return S_OK;
}

HRESULT Standard::SetCurrentStyle(const TevUnicodeString& type, const TevUnicodeString& name, int) {
    // An unknown name leaves the current style as it was.
    if (Refused() || !Find(type, name)) return E_FAIL;
    currentNames_[type.Bytes()] = name;
    return S_OK;
}

HRESULT Standard::GetStyle(const TevUnicodeString& name, const TevUnicodeString& type, TevIDftStyle_var& style) {
    // The interface takes the name first, while Find takes the type first.
    style = Face<TevIDftStyle>(Refused() ? nullptr : Find(type, name));
    return style ? S_OK : E_FAIL;
}

HRESULT StandardOwner::GetStandard(TevIDftStandard_var& standard) {
    standard = Face<TevIDftStandard>(Refused() ? nullptr : standard_.get());
    return standard ? S_OK : E_FAIL;
}

namespace {

// The feature itself is tried before its fathers, so the innermost standard wins. Null in gives
// null out.
Standard* StandardOf(Feature* feature) {
    for (; feature; feature = feature->Father()) {
        if (const auto* owner = dynamic_cast<StandardOwner*>(feature)) return &owner->OwnStandard();
    }
    return nullptr;
}

}  // namespace
}  // namespace host

HRESULT TevDftStyleToolbox::ApplyStyle(const TevBaseUnknown_var& element, const TevUnicodeString& type,
                                       const TevUnicodeString& name, int mode, int context,
                                       const TevUnicodeString&) {
    using namespace host;
    if (Refused()) return E_FAIL;
    auto* feature = As<Feature>(element);
    const Standard* standard = StandardOf(feature);
    Style* style = standard ? standard->FindOrCurrent(type, name) : nullptr;
    const auto styled = Face<TevIDftElementWithStyle>(feature);

    TevListValTevUnicodeString types;
    // The element has the last word on the type: a table lists only "Table", so a "BillOfMaterial"
    // style is turned away here.
    if (!style || !styled || FAILED(styled->GetStyleTypes(types)) || !types.Contains(type)) return E_FAIL;
    return styled->ApplyStyle(Face<TevIDftStyle>(style), mode, context);
}

HRESULT TevDftGenBOMServices::SetBOMStyle(const TevIDftGenBOM_var& bom, const TevUnicodeString& style) {
    using namespace host;
    if (Refused()) return E_FAIL;
    const TevBaseUnknown_var component = TevInstantiateComponent(TevIDftGenBOMToolBox::kClassName);
    const auto toolbox = Face<TevIDftGenBOMToolBox>(As<TevComponent>(component));
    return toolbox ? toolbox->SetBOMStyle(bom, style) : E_FAIL;
}
