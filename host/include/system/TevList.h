// The host's growable lists. Positions count from 1.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <unordered_set>
#include <utility>
#include <vector>

#include "system/TevBasics.h"

/// Raises the host error for a position that a list does not have.
[[noreturn]] TEV_HOST_API void TevThrowBadPosition(int position, int size);

/// An ordered list of values. A position outside the list raises a TevError.
template <class T>
class TevList {
public:
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;

    TevList() = default;
    TevList(std::initializer_list<T> items) : items_(items) {}
    TevList(int count, const T& item) : items_(static_cast<std::size_t>(count), item) {}

    int Size() const { return static_cast<int>(items_.size()); }
    bool IsEmpty() const { return items_.empty(); }

    T& operator[](int position) { return items_[Offset(position, Size())]; }
    const T& operator[](int position) const { return items_[Offset(position, Size())]; }

    /// The position of the first equal item at or after `from`; 0 when there is none.
    int Locate(const T& item, int from = 1) const {
        for (int position = std::max(from, 1); position <= Size(); ++position) {
            if ((*this)[position] == item) return position;
        }
        return 0;
    }
    bool Contains(const T& item) const { return Locate(item) != 0; }

    void Reserve(int capacity) { items_.reserve(static_cast<std::size_t>(capacity)); }
    void Append(T item) { items_.push_back(std::move(item)); }
    void Append(const TevList& other) {
        for (int position = 1, size = other.Size(); position <= size; ++position) Append(other[position]);
    }

    /// The item takes `position`, from 1 to Size() + 1.
    void InsertAt(int position, T item) { items_.insert(begin() + Offset(position, Size() + 1), std::move(item)); }
    void RemovePosition(int position) { items_.erase(begin() + Offset(position, Size())); }
    void RemoveAll() { items_.clear(); }

    /// Keeps the first of each set of equal items.
    void RemoveDuplicates() {
        std::unordered_set<T> seen;
        std::erase_if(items_, [&seen](const T& item) { return !seen.insert(item).second; });
    }

    /// Sorts by a comparison that answers below, at or above zero. Equal items keep their order.
    void QuickSort(int (*compare)(const T*, const T*)) {
        std::stable_sort(begin(), end(), [compare](const T& a, const T& b) { return compare(&a, &b) < 0; });
    }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    bool operator==(const TevList&) const = default;

private:
    int Offset(int position, int last) const {
        if (position < 1 || position > last) TevThrowBadPosition(position, Size());
        return position - 1;
    }

    std::vector<T> items_;
};

using TevRawCollint = TevList<int>;
using TevRawColldouble = TevList<double>;
using TevRawCollPV = TevList<void*>;
