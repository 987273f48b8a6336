// What the subscribers of reports and of design tables share.
#pragma once

#include <vector>

#include "base/Checks.h"
#include "feature/TevEvents.h"

/// Listens to the features that drawing tables carry, and hears when one goes with its table.
class DeletionSubscriber : public TevEventSubscriber {
public:
    bool IsSubscribed() const { return subscribed_; }

    /// Calls OnDeleted when `event` is the publisher's own.
    void OnEvent(const char* event, TevBaseUnknown* publisher, TevNotification* notification, void* data,
                 int callback);

protected:
    /// Subscribes, with one callback on each feature. One that has no events is reported and skipped.
    void Listen(const TevListValTevBaseUnknown_var& features);

    /// Removes every callback, also from the features that their owner no longer lists.
    void StopListening();

    /// One of the features is about to be deleted.
    virtual void OnDeleted() = 0;

private:
    struct Callback {
        TevISpecEvents_var publisher;
        int id;
    };

    std::vector<Callback> callbacks_;
    bool subscribed_ = false;
};
