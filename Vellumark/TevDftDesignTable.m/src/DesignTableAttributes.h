// The attributes that the catalog gives the three features of a design table.
#pragma once

#include "base/Attribute.h"

namespace DesignTableAttribute {
inline constexpr const char* kKnowledgeTable = "DesignTable";
inline constexpr const char* kParameters = "ParameterIDList";
inline constexpr const char* kInsertedColumns = "InsertColList";
inline constexpr const char* kNavig = "DesignTableAppExtnNavig";
inline constexpr const char* kAppExtensions = "DesignTableAppExtnList";
/// Of the navigation feature: how many application extensions it listed when the library last saw the list.
/// The list forgets a drawing table that is deleted, also while nobody listens.
inline constexpr const char* kAppExtensionCount = "DesignTableAppExtnCount";
}  // namespace DesignTableAttribute

/// Answers what `use` does with an attribute, or `whenAbsent` when the feature lacks it. A feature whose
/// attributes cannot be reached is a failed check and E_UNEXPECTED.
template <class Use>
HRESULT WithAttribute(const TevBaseUnknown_var& feature, const char* name, HRESULT whenAbsent, Use use,
                      SourceLine where = SourceLine::Here()) {
    const Attribute attribute(feature, name);
    if (!CheckHandle(attribute.Access(), where)) return E_UNEXPECTED;
    return attribute ? use(attribute) : whenAbsent;
}

/// Of the design-table feature or of an application extension. A null one unsets the attribute.
inline HRESULT StoreNavig(const TevBaseUnknown_var& feature, const TevBaseUnknown_var& navig) {
    const TevISpecObject_var navigFeature = navig;
    if (navig) TEV_REQUIRE_HANDLE(navigFeature, E_UNEXPECTED);
    return WithAttribute(feature, DesignTableAttribute::kNavig, E_FAIL,
                         [&](const Attribute& held) { return held.Put(navigFeature); });
}

/// Unlike TevIDesignTableAppExtnNavig::GetAppExtnList, it tells a list that cannot be read from an empty one.
inline HRESULT ReadAppExtensions(const TevBaseUnknown_var& navig, TevListValTevBaseUnknown_var& extensions) {
    return WithAttribute(navig, DesignTableAttribute::kAppExtensions, S_OK, [&](const Attribute& list) {
        extensions = list.Features();
        return S_OK;
    });
}

/// Remembers how many application extensions the navigation feature lists. A count too low only misses a
/// deletion that nobody heard; one too high would take the design table out of its view's list for nothing.
inline HRESULT RememberAppExtensionCount(const TevBaseUnknown_var& navig, int count,
                                         SourceLine where = SourceLine::Here()) {
    const auto stored = Attribute::Ensure(navig, DesignTableAttribute::kAppExtensionCount, AttributeKind::Integer);
    return CheckHandle(stored, where) && Check(SUCCEEDED(stored.SetInteger(count)), where) ? S_OK : E_UNEXPECTED;
}

/// Whether the navigation feature lists fewer application extensions than when the library last saw its list:
/// their drawing tables were deleted since. A document that never counted had placed one drawing table.
inline bool HasLostAppExtensions(const TevBaseUnknown_var& navig, int listed) {
    const Attribute stored(navig, DesignTableAttribute::kAppExtensionCount);
    return listed < (stored ? stored.Integer() : 1);
}
