// Finding the styles of a drafting standard.
#pragma once

#include "drafting/TevStyle.h"

namespace StyleType {
inline constexpr const char* kBom = "BillOfMaterial";
inline constexpr const char* kTable = "Table";
}  // namespace StyleType

inline constexpr const char* kDefaultStyleName = "Default";

/// The styles of the standard of a drawing, a layout or a 3D-annotation view; null when they cannot be reached.
TevIDftStyleManager_var StylesOf(const TevIDftElementWithStandard_var& holder);

/// Makes a style the current one of its type and answers it; null when the standard lacks it.
TevIDftStyle_var SelectStyle(const TevIDftStyleManager_var& styles, const char* type, const TevUnicodeString& name);

/// The table style that a bill-of-material style names; empty when it names none.
TevUnicodeString TableStyleNameOf(const TevIDftStyle_var& bomStyle);
