// One update of a set of balloons against its bill of material.
#pragma once

#include <vector>

#include "TevIBalloonsRep.h"
#include "balloons/BalloonLinker.h"
#include "balloons/UnlistedLabels.h"
#include "base/Checks.h"

/// The balloon stays in its view as "?". True when it shows it: its line may then leave the set, and not before.
bool MarkLost(const BalloonRecord& record);

/// A balloon is listed (it shows a value of its product's line), a phantom's (it shows a label after the last
/// item), or lost.
class BalloonUpdate {
public:
    struct Options {
        TevUnicodeString property;
        /// False once the property's column is gone: see LinesKeep.
        bool linesKeepProperty = true;
        OwnValues ownValues = OwnValues::No;
        bool phantomBalloons = false;
        /// The last build of the bill of material passed over something, so some instances may lack their line.
        bool linesMayBeMissing = false;
    };

    BalloonUpdate(TevIBalloonsRep_var rep, TevIReport_var bom, const ReportSettings& settings,
                  const SettingsHistory& history, Options options);

    /// The record's balloon and instance exist.
    void Refresh(const BalloonRecord& record);

    /// The lines of the balloons that it marked lost, which leave the set.
    const std::vector<TevIBalloonLine_var>& Lost() const { return lost_; }

private:
    void Lose(const BalloonRecord& record);
    void FollowLine(const BalloonRecord& record, const BalloonItem& item);
    void LoseUnlessLineHolds(const BalloonRecord& record);
    void LeaveRemovedLine(const BalloonRecord& record);
    void LoseUnlessTypeChanged(const BalloonRecord& record, bool outOfEbom);
    void RefreshWithoutLine(const BalloonRecord& record);

    void BecomePhantom(const BalloonRecord& record);
    void RenumberPhantom(const BalloonRecord& record);
    void KeepLabelApart(const BalloonRecord& record);
    void ShowFreeLabel(const BalloonRecord& record, int wanted);
    bool IsOutOfEbom(const BalloonRecord& record) const;

    TevIBalloonsRep_var rep_;
    TevIReport_var bom_;
    ReportSettings settings_;
    SettingsHistory history_;
    Options options_;
    int lastNumber_;
    /// Made before the finder, so that it also sees the lines that the finder could not read.
    CheckWatch watch_;
    ItemFinder items_;
    BalloonLinker linker_;
    std::optional<UnlistedLabels> labels_;
    std::vector<TevIBalloonLine_var> lost_;
};
