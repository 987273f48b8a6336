// Whether a design table still matches its knowledge table.
#pragma once

#include "TevExtension.h"
#include "drafting/TevDftDesignTable.h"
#include "drafting/TevUpdate.h"

class TevEDesignTableFeatUpdateObservable final
    : public TevExtension<TevEDesignTableFeatUpdateObservable, TevCompLeafDrwUpdateAdapter> {
public:
    static constexpr TevClassInfo kClass{
        "TevEDesignTableFeatUpdateObservable", ENUMTypeOfClass::CodeExtension, {"DesignTableFeat"}};

    /// The sum of the modification counts of the knowledge table and its sheet, in decimal, followed by the
    /// headers that its columns would show. `stamp` is untouched on failure, and also, with S_OK, when the
    /// knowledge table is gone.
    static HRESULT ComputeStamp(const TevIDftDesignTable_var& designTable, TevUnicodeString& stamp);

    bool IsUpToDate() override;
    bool IsFeatureUpToDate() override;
    bool ReservedQuery() override { return false; }
};
