#pragma once

#include "Vellumod.h"

/// Remembers the instances behind a report line, so that the line outlives the replacement of its product.
/// It holds all instances of one reference; with the switch DFT_OLD_BOM, a single instance.
class VELLUMOD_API TevIAnnInstTracker : public TevBaseUnknown {
public:
    VELLUMOD_INTERFACE_STATICS;

    /// The single instance; `instance` is left as it was when that is gone.
    virtual HRESULT GetTrackedInstance(TevBaseUnknown_var& instance) = 0;

    /// Takes a drawing link to a product, or an engineering instance.
    virtual HRESULT SetTrackedInstance(TevBaseUnknown* instance) = 0;

    /// Appends the listed instances that still exist.
    virtual HRESULT GetTrackedInstanceList(TevListValTevBaseUnknown_var& instances) = 0;

    /// Appends an instance to the list; with `clearFirst`, empties the list and does not add it.
    virtual HRESULT AddTrackedInstance(TevBaseUnknown* instance, bool clearFirst) = 0;

    /// The getter appends; the setter replaces.
    virtual HRESULT GetFindNumberList(TevListValTevUnicodeString& findNumbers) = 0;
    virtual HRESULT SetFindNumberList(TevListValTevUnicodeString findNumbers) = 0;
};
