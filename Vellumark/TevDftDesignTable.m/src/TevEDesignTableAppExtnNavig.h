// The feature that lists the application extensions of a design table.
#pragma once

#include "TevExtension.h"
#include "TevIDesignTableAppExtnNavig.h"

class TevEDesignTableAppExtnNavig final
    : public TevExtension<TevEDesignTableAppExtnNavig, TevIDesignTableAppExtnNavig> {
public:
    static constexpr TevClassInfo kClass{
        "TevEDesignTableAppExtnNavig", ENUMTypeOfClass::CodeExtension, {"DesignTableAppExtnNavig"}};

    HRESULT AddAppExtn(TevIDesignTableAppExtn_var extension) override;
    HRESULT RemoveAppExtn(TevBaseUnknown* extension) override;
    TevListIterator GetAppExtnList() override;
};
