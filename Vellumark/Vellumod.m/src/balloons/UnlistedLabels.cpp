// Keeps the labels of unlisted products apart from the items and from each other.
#include "balloons/UnlistedLabels.h"

#include "TevIBalloonsRep.h"
#include "base/Lists.h"
#include "drafting/TevText.h"

namespace {

// Hands out numbers above a bill's last item to products that the bill does not list. The
// constructor takes in the numbers that existing balloons show, and Claim adds new ones. Both go
// through Give, which keeps the owner of each number and the first number of each product.
// Products are compared by their reference, so instances with the same reference share a number.
TevIPrdObject_var ProductBehind(const TevIDftLinkableObject_var& instance) {
    return ReferenceOf(instance->GetLinkedProduct(0));
}

}  // namespace

UnlistedLabels::UnlistedLabels(const TevIReport_var& bom, int itemCount) : itemCount_(itemCount) {
    for (const auto& rep : Each<TevIBalloonsRep>(bom->GetListBalloonsRep())) {
        for (const auto& line : Each<TevIBalloonLine>(rep->GetListBalloonLines())) {
            const BalloonRecord record(line);
            TevUnicodeString text;
            if (record.reportLine || !record.balloon || !record.instance) continue;
            if (SUCCEEDED(record.balloon->GetText(text)))
                Give(BalloonLabel(text).number, ProductBehind(record.instance));
        }
    }
}

int UnlistedLabels::Claim(int wanted, const TevIDftLinkableObject_var& instance) {
    const TevIPrdObject_var product = ProductBehind(instance);
    // With 12 items and `wanted` 5 the search starts at 13; if another product has 13, it goes on
    // to 14. A number that the product itself already has is accepted again.
    int number = std::max(wanted, itemCount_ + 1);
    while (!Give(number, product)) ++number;
    return number;
}

int UnlistedLabels::NumberOf(const TevIDftLinkableObject_var& instance) const {
    const auto found = numbers_.find(ProductBehind(instance));
    return found == numbers_.end() ? 0 : found->second;
}

bool UnlistedLabels::Give(int number, const TevBaseUnknown_var& product) {
    // `emplace` leaves an existing owner in place and returns that entry, so one comparison
    // accepts both a free number and one that this product already holds.
    if (number <= itemCount_ || owners_.emplace(number, product).first->second != product) return false;
    // Has no effect when the product already has a number: after 14 and then 16, NumberOf still
    // answers 14.
    numbers_.emplace(product, number);
    return true;
}
