#pragma once

#include "base/TrackerIndex.h"
#include "drafting/TevText.h"

/// One pass over the balloons that the user has placed by hand and linked to a value of a report's line.
class FreeBalloons {
public:
    explicit FreeBalloons(TevIReport_var report) : report_(std::move(report)), trackers_(report_) {}

    /// Links each to the line that now holds the instance at the end of its leader.
    HRESULT Relink();

private:
    HRESULT Relink(const TevIDftBalloon_var& balloon);

    TevIReport_var report_;
    TrackerIndex trackers_;
    bool isSoleReport_ = true;  ///< Of its drawing.
};
