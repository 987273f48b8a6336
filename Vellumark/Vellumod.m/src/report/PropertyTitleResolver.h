#pragma once

#include <optional>

#include "knowledge/TevTypes.h"

/// Finds the automatic titles of the columns of one call. Listing the host's types is slow, so it is done once.
class PropertyTitleResolver {
public:
    /// Replaces the title "<Automatic Naming>" by the property's own; any other stays.
    HRESULT ResolvePropertyTitle(const TevUnicodeString& id, TevUnicodeString& title);

private:
    std::optional<TevListValTevIType_var> types_;
};
