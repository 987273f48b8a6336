#pragma once

#include "Vellumod.h"

/// Lets a 3D-annotation balloon show a value of the report line of the product that it points at.
class VELLUMOD_API TevITPSBalloonLinkMgt : public TevBaseUnknown {
public:
    VELLUMOD_INTERFACE_STATICS;

    /// Replaces any link to a bill of material; an empty `id` means the first column. E_FAIL when no link
    /// was made; E_INVALIDARG with nothing changed for a report that is no bill of material.
    virtual HRESULT LinkToReport(const TevBaseUnknown_var& report, const TevUnicodeString& id) = 0;

    /// Removes the parameter links of the text, which then shows "?".
    virtual HRESULT Unlink() = 0;

    /// The last linked parameter that belongs to a bill of material, with that one; E_FAIL when none does.
    virtual HRESULT GetLinkedBOM(TevBaseUnknown_var& parameter, TevIDftBOM_var& bom) = 0;
};
