// Keeps one callback for each publisher, since the host removes a callback by its own id alone.
#include "base/DeletionSubscriber.h"

#include "base/Lists.h"

void DeletionSubscriber::Listen(const TevListValTevBaseUnknown_var& features) {
    const auto method = static_cast<TevSubscriberMethod>(&DeletionSubscriber::OnEvent);
    for (const auto& publisher : Each<TevISpecEvents>(features)) {
        const int id = AddCallback(this, publisher.get(), publisher->GetNotificationName(), method, nullptr);
        callbacks_.push_back({publisher, id});
    }
    subscribed_ = true;
}

void DeletionSubscriber::StopListening() {
    for (const auto& [publisher, id] : callbacks_) RemoveCallback(this, publisher.get(), id);
    callbacks_.clear();
    subscribed_ = false;
}

void DeletionSubscriber::OnEvent(const char* event, TevBaseUnknown* publisher, TevNotification*, void*, int) {
    if (!publisher || IsNull()) return;
    const TevISpecEvents_var events = publisher;
    TEV_REQUIRE_HANDLE(events);
    // An event is known by the address of its name, not by its spelling.
    if (event == events->GetNotificationName()) OnDeleted();
}
