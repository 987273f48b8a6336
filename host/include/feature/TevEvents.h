// Feature events. A feature announces one: that it is about to be deleted.
#pragma once

#include "object/TevInterface.h"

TEV_DECLARE_INTERFACE(TevISpecEvents);
class TevISpecEvents : public TevInterface<TevISpecEvents> {
public:
    /// The name of the feature's event: the same pointer each time.
    virtual const char* GetNotificationName() = 0;
};

/// The details of an event. A deletion has none.
class TevNotification {};

/// The base of a class that receives events. Its callbacks end with it.
class TEV_HOST_API TevEventSubscriber : public TevBaseUnknown {
public:
    ~TevEventSubscriber() override;
};

using TevSubscriberMethod = void (TevEventSubscriber::*)(const char* event, TevBaseUnknown* publisher,
                                                         TevNotification* notification, void* data, int callback);

/// Has `method` of `subscriber` called when `publisher` announces `event`. Answers the id of the callback.
/// Neither object is kept alive by it.
TEV_HOST_API int AddCallback(TevEventSubscriber* subscriber, TevBaseUnknown* publisher, const char* event,
                             TevSubscriberMethod method, void* data);

/// Ends the callback of this id, provided that it is one of this subscriber on this publisher.
TEV_HOST_API void RemoveCallback(TevEventSubscriber* subscriber, TevBaseUnknown* publisher, int callback);

/// A feature that listens to the drawing objects that show it.
TEV_DECLARE_INTERFACE(TevIDrwSubscriber);
class TevIDrwSubscriber : public TevInterface<TevIDrwSubscriber> {
public:
    virtual HRESULT Subscribe() = 0;
    virtual HRESULT Unsubscribe() = 0;
    virtual bool IsSubscribed() = 0;
    virtual void OnEvent(const char* event, TevBaseUnknown* publisher, TevNotification* notification, void* data,
                         int callback) = 0;
};
