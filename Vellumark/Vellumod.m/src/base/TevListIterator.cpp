// The iterator through which the library hands out its lists.
#include "TevListIterator.h"

#include <climits>

#include "base/Checks.h"

namespace {
// Walks a list by a position that counts from 1 and may also rest just outside it, at 0 or Size()
// + 1, where IsDone is true. Moves from a finished position are reported through the message
// below, except that First, Last and MoveForwardTo can start the walk anew.
constexpr const char* kOver = "Iteration already over!";
}

TevListIterator::TevListIterator(TevListValTevBaseUnknown_var items) : items_(std::move(items)) {}
TevListIterator::TevListIterator(const TevListIterator& other) = default;
TevListIterator::~TevListIterator() = default;

const TevListIterator& TevListIterator::operator=(const TevListIterator& other) {
    items_ = other.items_;
    position_ = other.position_;
    return *this;
}

void TevListIterator::First() { position_ = 1; }
// On an empty list this gives 0 and First gives 1; both count as done.
void TevListIterator::Last() { position_ = Size(); }
unsigned char TevListIterator::IsDone() const { return position_ < 1 || position_ > Size(); }
int TevListIterator::Size() const { return items_.Size(); }
int TevListIterator::CurrPos() const { return position_; }

TevBaseUnknown_var TevListIterator::CurrentItem() const {
    TEV_REQUIRE(CheckWithMessage(!IsDone(), kOver), nullptr);
    // A null element fails this check, so a null result does not by itself mean the end.
    TEV_REQUIRE_HANDLE(items_[position_], nullptr);
    return items_[position_];
}

void TevListIterator::operator--() {
    // Stepping back from 1 to 0 is allowed and ends the walk; a further step is reported and
    // ignored.
    if (CheckWithMessage(position_ >= 1, kOver)) --position_;
}

void TevListIterator::operator++() {
    if (CheckWithMessage(position_ <= Size(), kOver)) ++position_;
}

void TevListIterator::operator+=(int step) {
    // Short of overflow, which no list is long enough to need.
    if (CheckWithMessage(!IsDone(), kOver)) position_ += std::min(step, INT_MAX - position_);
    // The landing place is checked too: with 5 items, a step of 3 from 4 leaves the position at 7
    // and reports it.
    CheckWithMessage(!IsDone(), kOver);
}

void TevListIterator::MoveForwardTo(TevBaseUnknown* item) {
    TEV_REQUIRE_POINTER(item);
    // The search includes the current item, so looking for it again does not move. A finished walk
    // searches from the start.
    const int found = items_.Locate(item, IsDone() ? 1 : position_);
    position_ = found != 0 ? found : Size() + 1;
}
