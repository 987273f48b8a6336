/*
 * Stores in attributes of the extended object which instance or instances it follows, and their
 * find numbers. Both ways of adding an instance go through one private method, which differs only
 * by attribute name and by whether it clears.
 */
#pragma once

#include "TevExtension.h"
#include "TevIAnnInstTracker.h"

class TevEAnnInstTracker final : public TevExtension<TevEAnnInstTracker, TevIAnnInstTracker> {
public:
    static constexpr TevClassInfo kClass{"TevEAnnInstTracker", ENUMTypeOfClass::CodeExtension, {"AnnInstTracker"}};

    HRESULT GetTrackedInstance(TevBaseUnknown_var& instance) override;
    HRESULT SetTrackedInstance(TevBaseUnknown* instance) override;
    HRESULT GetTrackedInstanceList(TevListValTevBaseUnknown_var& instances) override;
    HRESULT AddTrackedInstance(TevBaseUnknown* instance, bool clearFirst) override;
    HRESULT GetFindNumberList(TevListValTevUnicodeString& findNumbers) override;
    HRESULT SetFindNumberList(TevListValTevUnicodeString findNumbers) override;

private:
    HRESULT Track(TevBaseUnknown* instance, const char* attributeName, bool clearInstead);
};
