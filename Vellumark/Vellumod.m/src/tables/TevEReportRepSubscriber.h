/*
 * Watches a report's tables for deletion; a loss, even one missed while not listening, empties the
 * list and removes the report.
 */
#pragma once

#include "TevExtension.h"
#include "base/DeletionSubscriber.h"

class TevEReportRepSubscriber final : public TevExtension<TevEReportRepSubscriber, DeletionSubscriber> {
public:
    static constexpr TevClassInfo kClass{"TevEReportRepSubscriber", ENUMTypeOfClass::DataExtension, {"Report"}};

    HRESULT Subscribe();
    HRESULT Unsubscribe();

private:
    void OnDeleted() override;
};
