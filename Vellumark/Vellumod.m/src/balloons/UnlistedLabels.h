// The labels of the balloons whose product a bill of material does not list. They follow its last item, and no
// two products share one.
#pragma once

#include <unordered_map>

#include "balloons/Queries.h"
#include "base/Items.h"

/// Lives for one call.
class UnlistedLabels {
public:
    /// Starts from what the report's balloons show, in all views.
    UnlistedLabels(const TevIReport_var& bom, int itemCount);

    /// Gives the instance's product the first number from `wanted` on that no item and no other product has.
    int Claim(int wanted, const TevIDftLinkableObject_var& instance);

    /// The first number that the instance's product was given; 0 when it has none.
    int NumberOf(const TevIDftLinkableObject_var& instance) const;

private:
    /// False when the number is not to be had.
    bool Give(int number, const TevBaseUnknown_var& product);

    int itemCount_;
    std::unordered_map<int, TevBaseUnknown_var> owners_;
    std::unordered_map<TevBaseUnknown_var, int> numbers_;
};
