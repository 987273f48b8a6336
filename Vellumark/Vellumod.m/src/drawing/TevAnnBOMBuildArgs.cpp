// The record of a build's arguments.
#include "TevAnnBOMBuildArgs.h"

#include "base/Checks.h"
#include "base/Configuration.h"

// Holds the settings of one build as plain fields: each setter stores its value, and the getters
// hand out copies. Both labels start with the configured defaults, so a caller that sets neither
// still gets a text for missing values. Only the property list is checked on its way in.
TevAnnBOMBuildArgs::TevAnnBOMBuildArgs()
    : noValueLabel_(kDefaultNoValueSymbol), noMaterialLabel_(kDefaultNoMaterialLabel) {}
TevAnnBOMBuildArgs::~TevAnnBOMBuildArgs() = default;

HRESULT TevAnnBOMBuildArgs::SetListOfProperties(const TevListValTevUnicodeString& ids) {
    // An empty list is refused before the assignment, so the ids of an earlier call stay in place.
    TEV_REQUIRE(!ids.IsEmpty(), E_UNEXPECTED);
    ids_ = ids;
    return S_OK;
}

// Replaces whatever the caller's list held, and answers S_OK whether or not a list was ever set.
HRESULT TevAnnBOMBuildArgs::GetListOfProperties(TevListValTevUnicodeString& ids) const {
    ids = ids_;
    return S_OK;
}

HRESULT TevAnnBOMBuildArgs::SetNoValueLabel(TevUnicodeString label) {
    noValueLabel_ = std::move(label);
    return S_OK;
}

HRESULT TevAnnBOMBuildArgs::SetNoMaterialLabel(TevUnicodeString label) {
    noMaterialLabel_ = std::move(label);
    return S_OK;
}

HRESULT TevAnnBOMBuildArgs::SetType(unsigned char type) {
    type_ = type;
    return S_OK;
}

HRESULT TevAnnBOMBuildArgs::SetSinglePartBOM(unsigned char singlePart) {
    singlePart_ = singlePart;
    return S_OK;
}

TevUnicodeString TevAnnBOMBuildArgs::GetNoValueLabel() const { return noValueLabel_; }
TevUnicodeString TevAnnBOMBuildArgs::GetNoMaterialLabel() const { return noMaterialLabel_; }
unsigned char TevAnnBOMBuildArgs::GetType() const { return type_; }
unsigned char TevAnnBOMBuildArgs::IsSinglePartBOM() const { return singlePart_; }
