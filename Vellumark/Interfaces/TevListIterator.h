#pragma once

#include "Vellumod.h"

/// How the library hands out a list of components. It walks a copy of its own, so the list may be edited
/// during the walk. Misuse is a failed check and otherwise harmless.
class VELLUMOD_API TevListIterator {
public:
    TevListIterator(const TevListIterator& other);
    const TevListIterator& operator=(const TevListIterator& other);
    virtual ~TevListIterator();

    virtual void First();
    virtual void Last();

    /// 1 when the position lies outside the list.
    virtual unsigned char IsDone() const;

    /// The component at the position; null when done.
    virtual TevBaseUnknown_var CurrentItem() const;

    /// A step may leave the list by one place, and come back from there.
    virtual void operator--();
    virtual void operator++();

    /// Jumps from a position inside the list; the target is not clamped.
    virtual void operator+=(int step);

    virtual int Size() const;
    virtual int CurrPos() const;

    /// Moves to the first occurrence of `item` from here on (from the start when done), else past the end.
    virtual void MoveForwardTo(TevBaseUnknown* item);

private:
    friend class ListAccess;
    explicit TevListIterator(TevListValTevBaseUnknown_var items);

    TevListValTevBaseUnknown_var items_;
    int position_ = 1;
};
