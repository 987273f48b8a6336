#pragma once

#include <optional>
#include <unordered_map>

#include "TevIReport.h"
#include "drafting/TevText.h"

/// One pass over the balloons that the user has placed by hand and linked to a value of a report's line.
class FreeBalloons {
public:
    explicit FreeBalloons(TevIReport_var report) : report_(std::move(report)) {}

    /// Links each to the line that now holds the instance at the end of its leader.
    HRESULT Relink();

private:
    HRESULT Relink(const TevIDftBalloon_var& balloon);
    TevIReportLine_var LineOf(const TevIDftLinkableObject_var& link);

    TevIReport_var report_;
    std::optional<std::unordered_map<TevBaseUnknown_var, TevIReportLine_var>> lineOfInstance_;
};
