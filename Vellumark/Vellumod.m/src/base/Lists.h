// Walking lists of components by interface, and handing them out.
#pragma once

#include <vector>

#include "TevListIterator.h"
#include "base/Checks.h"

/// The library's side of TevListIterator.
class ListAccess {
public:
    static TevListIterator Over(TevListValTevBaseUnknown_var items) { return TevListIterator(std::move(items)); }
    static const TevListValTevBaseUnknown_var& ItemsOf(const TevListIterator& list) { return list.items_; }

    template <class T>
    static const TevList<T>& ItemsOf(const TevList<T>& list) {
        return list;
    }
};

/// The elements of a list or an iterator as `Interface`, null where one does not answer: for a walk that
/// must stop there.
template <class Interface, class List>
std::vector<TevHandle<Interface>> All(const List& list) {
    const auto& items = ListAccess::ItemsOf(list);
    return {items.begin(), items.end()};
}

/// The elements that answer `Interface`. Any other is reported and skipped.
template <class Interface, class List>
std::vector<TevHandle<Interface>> Each(const List& list, SourceLine where = SourceLine::Here()) {
    auto items = All<Interface>(list);
    std::erase_if(items, [where](const auto& item) { return !CheckHandle(item, where); });
    return items;
}
