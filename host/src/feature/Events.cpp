// The callbacks that subscribers have on features.
#include "feature/Events.h"

#include <map>

#include "feature/TevEvents.h"

namespace {

// The subscriber is a plain pointer, kept valid by its destructor, which removes its entries.
struct Callback {
    int id;
    TevEventSubscriber* subscriber;
    const char* event;
    TevSubscriberMethod method;
    void* data;
};

/// By publishing component. Never destroyed, since subscribers may die at exit.
using Callbacks = std::multimap<const TevBaseUnknown*, Callback>;
Callbacks& TheCallbacks() {
    static auto* const callbacks = new Callbacks;
    return *callbacks;
}

/// The first callback on `publisher` whose id is at least `id`.
Callbacks::iterator FindFrom(const TevBaseUnknown* publisher, int id) {
    // Entries with equal keys keep their order of insertion and ids only rise, so the first match
    // is also the oldest. Keying by GetImpl makes every face of a component lead to the same
    // callbacks.
    const auto [first, last] = TheCallbacks().equal_range(publisher->GetImpl());
    const auto found = std::find_if(first, last, [id](const auto& entry) { return entry.second.id >= id; });
    return found == last ? TheCallbacks().end() : found;
}

}  // namespace

TevEventSubscriber::~TevEventSubscriber() {
    std::erase_if(TheCallbacks(), [this](const auto& entry) { return entry.second.subscriber == this; });
}

int AddCallback(TevEventSubscriber* subscriber, TevBaseUnknown* publisher, const char* event,
                TevSubscriberMethod method, void* data) {
    static int lastId = 0;
    // Ids start at 1, so a search from 0 finds the oldest callback.
    TheCallbacks().emplace(publisher->GetImpl(), Callback{++lastId, subscriber, event, method, data});
    return lastId;
}

void RemoveCallback(TevEventSubscriber* subscriber, TevBaseUnknown* publisher, int callback) {
    const auto found = FindFrom(publisher, callback);
    // FindFrom may land on a later callback when the wanted one is gone, so the id is compared
    // exactly.
    if (found != TheCallbacks().end() && found->second.id == callback && found->second.subscriber == subscriber) {
        TheCallbacks().erase(found);
    }
}

namespace host {

const char* DeletionEvent() {
    static constexpr char kName[] = "FeatureDeleted";
    return kName;
}

void AnnounceDeletion(TevComponent& publisher) {
    // Looked up afresh each time: a callback may add or remove others.
    for (auto next = FindFrom(&publisher, 0); next != TheCallbacks().end();) {
        // A copy, because the callback may remove its own entry while it runs.
        const Callback callback = next->second;
        // Events are compared by address, so a subscriber has to pass the pointer that
        // GetNotificationName returns.
        if (callback.event == DeletionEvent()) {
            // The subscriber may lose its last other reference during its own callback.
            const TevBaseUnknown_var keepAlive = callback.subscriber;
            TevNotification notification;
            (callback.subscriber->*callback.method)(callback.event, &publisher, &notification, callback.data,
                                                    callback.id);
        }
        // With ids 3, 5 and 7, the search after 3 starts at 4 and finds 5, or 7 if 5 was removed
        // meanwhile. Callbacks added during the run have higher ids and get their turn too.
        next = FindFrom(&publisher, callback.id + 1);
    }
}

void DropCallbacks(TevComponent& publisher) { TheCallbacks().erase(&publisher); }

int CountCallbacks(const TevBaseUnknown& publisher) {
    return static_cast<int>(TheCallbacks().count(publisher.GetImpl()));
}

}  // namespace host
