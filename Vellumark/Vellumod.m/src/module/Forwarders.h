// Forwarders: objects that carry an interface on behalf of a class that does not derive from it.
#pragma once

#include "TevExtension.h"
#include "drafting/TevGenVersion.h"
#include "feature/TevEvents.h"

/// Passes each operation of `Interface` on to the object of the class `Target` that it is attached to.
template <class Interface, class Target>
class Forwarder;

template <class Interface, class Target>
class ForwarderBase : public TevAttachable<Interface> {
protected:
    Target& To() const { return static_cast<Target&>(*this->Owner()); }
};

template <class Target>
class Forwarder<TevIDftGenVersion, Target> : public ForwarderBase<TevIDftGenVersion, Target> {
public:
    HRESULT GetGenVersion(int& version) override { return this->To().GetGenVersion(version); }
    HRESULT Upgrade() override { return this->To().Upgrade(); }
    HRESULT GetVersionStatus(int& status) override { return this->To().GetVersionStatus(status); }
};

template <class Target>
class Forwarder<TevIDrwSubscriber, Target> : public ForwarderBase<TevIDrwSubscriber, Target> {
public:
    HRESULT Subscribe() override { return this->To().Subscribe(); }
    HRESULT Unsubscribe() override { return this->To().Unsubscribe(); }
    bool IsSubscribed() override { return this->To().IsSubscribed(); }
    void OnEvent(const char* event, TevBaseUnknown* publisher, TevNotification* notification, void* data,
                 int callback) override {
        this->To().OnEvent(event, publisher, notification, data, callback);
    }
};
