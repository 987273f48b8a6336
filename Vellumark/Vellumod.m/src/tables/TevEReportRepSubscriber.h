#pragma once

#include <vector>

#include "TevExtension.h"
#include "feature/TevEvents.h"

class TevEReportRepSubscriber final : public TevExtension<TevEReportRepSubscriber, TevEventSubscriber> {
public:
    static constexpr TevClassInfo kClass{"TevEReportRepSubscriber", ENUMTypeOfClass::DataExtension, {"Report"}};

    HRESULT Subscribe();
    HRESULT Unsubscribe();
    bool IsSubscribed() const { return subscribed_; }
    void OnEvent(const char* event, TevBaseUnknown* publisher, TevNotification* notification, void* data,
                 int callback);

private:
    struct Subscription {
        TevISpecEvents_var table;
        int callback;
    };

    std::vector<Subscription> subscriptions_;
    bool subscribed_ = false;
};
