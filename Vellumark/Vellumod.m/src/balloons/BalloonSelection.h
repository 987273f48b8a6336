// Which of a view's instances get a balloon.
#pragma once

#include <set>
#include <unordered_set>

#include "balloons/BalloonRequest.h"
#include "base/ItemFinder.h"

/// An instance that is due a balloon.
struct BalloonCandidate {
    TevIDftLinkableObject_var instance;
    BalloonItem item;
    bool phantom = false;
};

/// Lives for one generation.
class BalloonSelection {
public:
    /// `items` is null without a bill of material.
    BalloonSelection(const BalloonRequest& request, const ReportSettings& settings, ItemFinder* items)
        : request_(request), settings_(settings), items_(items) {}

    /// Takes all that has a balloon in the set.
    HRESULT SkipBallooned(const TevIBalloonsRep_var& rep);

    /// S_OK when the instance is due a balloon, S_FALSE when it is not. A failure ends the generation.
    HRESULT Examine(const TevIDftLinkableObject_var& instance, BalloonCandidate& candidate);

    /// From now on the item's product, or this instance of it, counts as having its balloon.
    void Take(const BalloonItem& item);

private:
    HRESULT FindItem(const TevIDftLinkableObject_var& instance, BalloonItem& item);
    bool IsTaken(const BalloonItem& item) const;

    const BalloonRequest& request_;
    const ReportSettings& settings_;
    ItemFinder* items_;
    std::unordered_set<TevBaseUnknown_var> takenProducts_;
    std::set<std::vector<const TevBaseUnknown*>> takenInstances_;
};
