// Gives reports and balloons representations the host's generation version.
#pragma once

#include "TevExtension.h"
#include "drafting/TevGenVersion.h"

class TevEDftReportVersion final : public TevExtension<TevEDftReportVersion, TevDftGenVersionAdpt> {
public:
    static constexpr TevClassInfo kClass{
        "TevEDftReportVersion", ENUMTypeOfClass::CacheExtension, {"Report", "BalloonsRep"}};
};
