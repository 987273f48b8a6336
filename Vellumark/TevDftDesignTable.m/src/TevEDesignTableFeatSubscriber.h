// The design table's ear for the deletion of its drawing table.
#pragma once

#include "TevExtension.h"
#include "base/DeletionSubscriber.h"

class TevEDesignTableFeatSubscriber final : public TevExtension<TevEDesignTableFeatSubscriber, DeletionSubscriber> {
public:
    static constexpr TevClassInfo kClass{
        "TevEDesignTableFeatSubscriber", ENUMTypeOfClass::DataExtension, {"DesignTableFeat"}};

    /// Listens to the application extensions listed now, after taking the design table out of its view's list
    /// when drawing tables were deleted while nobody listened. While subscribed it does nothing.
    HRESULT Subscribe();
    HRESULT Unsubscribe();

private:
    void OnDeleted() override;
    /// S_OK once removed, S_FALSE when the design table was not listed or has no view.
    HRESULT LeaveTheViewsList();
};
