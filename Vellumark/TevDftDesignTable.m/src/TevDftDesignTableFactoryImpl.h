// The design tables of a view.
#pragma once

#include "TevExtension.h"
#include "TevIDftDesignTableFactory.h"

// Gives a view the means to create, list and unlist design tables. CreateDesignTable adds its
// result to the view's list itself, so its callers need no AddDesignTable. The list lives in the
// view's features, not in this class.
class TevDftDesignTableFactoryImpl final
    : public TevExtension<TevDftDesignTableFactoryImpl, TevIDftDesignTableFactory> {
public:
    static constexpr TevClassInfo kClass{"TevDftDesignTableFactoryImpl", ENUMTypeOfClass::CodeExtension, {"View"}};

    HRESULT CreateDesignTable(TevIDesignTable_var knowledgeTable, const double position[2],
                              TevIDftDesignTable_var& designTable) override;
    HRESULT AddDesignTable(TevIDftDesignTable_var designTable) override;
    HRESULT GetDesignTables(TevListValTevBaseUnknown_var& designTables) override;
    HRESULT RemoveDesignTable(TevIDftDesignTable_var designTable) override;
};
