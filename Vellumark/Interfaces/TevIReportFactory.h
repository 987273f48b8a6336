#pragma once

#include "Vellumod.h"

TEV_DECLARE_HANDLE(TevISpecObject);

/// Makes report features in the document of a view, which owns them. After a failure the outputs are not to
/// be used. Positions are x and y in the view.
class VELLUMOD_API TevIReportFactory : public TevBaseUnknown {
public:
    VELLUMOD_INTERFACE_STATICS;

    /// A bare report, without representation or numbering.
    virtual HRESULT CreateReport(TevISpecObject_var& report) = 0;
    virtual HRESULT CreateReportRep(TevISpecObject_var& rep) = 0;

    /// A complete bill of material of `product`: listed in the view's drawing, styled, built and shown in one
    /// table. `bomType` replaces the style's only when `setBomType` is 1. When the first build fails, the
    /// bill of material is still made, and reads as out of date; after any other failure nothing of it is left.
    virtual HRESULT CreateBOM(const double position[2], TevBaseUnknown* product, TevIReportTable_var& table,
                              TevIDftBOM_var& bom, const TevUnicodeString& style, int bomType,
                              unsigned char setBomType) = 0;

    /// Builds a report that has columns, and shows it in a new table. `table` is set when only the build fails;
    /// otherwise a failure leaves no table. A position that is not finite is refused with E_INVALIDARG.
    virtual HRESULT CreateReportTable(const double position[2], TevIReport_var report,
                                      TevIReportTable_var& table) = 0;

    /// A numbering comes with its own numbering representation.
    virtual HRESULT CreateNumbering(TevISpecObject_var& numbering) = 0;
    virtual HRESULT CreateNumberingRep(TevISpecObject_var& numberingRep) = 0;

    /// A balloons representation is stamped with the current generation version.
    virtual HRESULT CreateBalloonsRep(TevISpecObject_var& balloonsRep) = 0;
    virtual HRESULT CreateBalloonLine(TevISpecObject_var& balloonLine) = 0;

    /// A 3D annotation that can carry a report, in the annotation set of `source`, with a view on `support`.
    /// The caller releases it. Null and E_FAIL when the host cannot make one.
    virtual HRESULT CreateTPSReportSupport(TevBaseUnknown_var source, const TevBaseUnknown_var& support,
                                           TevBaseUnknown*& annotation) = 0;
};
