// The way from a holder of reports to a style of its standard.
#include "base/Styles.h"

TevIDftStyleManager_var StylesOf(const TevIDftElementWithStandard_var& holder) {
    TevIDftStandard_var standard;
    if (holder) holder->GetStandard(standard);
    return standard;
}

TevIDftStyle_var SelectStyle(const TevIDftStyleManager_var& styles, const char* type,
                             const TevUnicodeString& name) {
    styles->SetCurrentStyle(type, name, 0);
    TevIDftStyle_var style;
    styles->GetStyle(name, type, style);
    return style;
}

TevUnicodeString TableStyleNameOf(const TevIDftStyle_var& bomStyle) {
    TevUnicodeString name;
    bomStyle->GetStringValue("TableStyle", 1, name);
    return name;
}
