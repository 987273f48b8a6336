#pragma once

#include "TevIReport.h"

/// The search for the line under which a report lists one instance.
class InstanceLookup {
public:
    InstanceLookup(TevIReport& report, TevBaseUnknown_var instance)
        : report_(report), instance_(std::move(instance)) {}

    /// `line` stays null, with a success, for an instance that no line lists.
    HRESULT FindLine(bool trackedLineFirst, TevIReportLine_var& line) const;

    /// The reference on the link's path that a first-level bill of material lists; else E_FAIL.
    HRESULT GetFirstLevelProduct(const TevIDftLinkableObject_var& link, TevIReportableObject_var& product) const;

private:
    HRESULT BuildLink(TevIDftLinkableObject_var& link) const;
    HRESULT GetOwnReference(TevIReportableObject_var& reference) const;
    HRESULT FindLineThroughProduct(TevIReportLine_var& line) const;
    HRESULT FindLineOfAncestor(TevIReportLine_var& line) const;

    TevIReport& report_;
    TevBaseUnknown_var instance_;
};
