#pragma once

#include "Vellumod.h"

/// The reports of a drawing, a layout or a 3D-annotation view, in the order of their insertion.
class VELLUMOD_API TevIReports : public TevBaseUnknown {
public:
    VELLUMOD_INTERFACE_STATICS;

    /// Lists a report as it is. `unused` is not read.
    virtual HRESULT AddReport(TevBaseUnknown* unused, const TevIReport_var& report) = 0;

    /// Lists a new bill of material, links it to its product and styles it. One that cannot be linked is deleted;
    /// nothing is listed for an object that is no product. On a drawing or a layout, a style that cannot be
    /// applied, or that leaves the bill of material without columns, gives way to the built-in defaults.
    virtual HRESULT AddBillOfMaterial(TevBaseUnknown* product, const TevBaseUnknown_var& bom,
                                      const TevUnicodeString& style) = 0;

    /// The same with the current style, and always into the list that a drawing keeps.
    virtual HRESULT AddBillOfMaterial(TevBaseUnknown* product, const TevBaseUnknown_var& bom) = 0;

    /// The first bill of material of a root product; null and S_FALSE when there is none.
    virtual HRESULT FindBillOfMaterial(TevBaseUnknown* product, TevIReport_var& bom) = 0;

    /// Replaces the list; S_FALSE when it ends up empty.
    virtual HRESULT ListReports(TevListValTevBaseUnknown_var& reports) = 0;

    /// Takes a report off the list without deleting it.
    virtual HRESULT RemoveReport(TevBaseUnknown* report) = 0;

    /// Rebuilds each report and refreshes its tables; E_FAIL when any of them failed.
    virtual HRESULT UpdateReports(const TevListValTevBaseUnknown_var& reports) = 0;
};
