// The design-table feature: the links to a knowledge table, to its parameters and to the drawing tables.
#pragma once

#include "TevExtension.h"
#include "drafting/TevDftDesignTable.h"

// Stores in the feature's attributes what a build starts from: the knowledge table's link, the
// parameters' links in column order, the inserted columns and the navig. Setting parameters
// appends, so replacing them takes ClearParameters first. The getters that fill a list append to
// it as well, so callers pass an empty one.
class TevEDesignTableFeat final : public TevExtension<TevEDesignTableFeat, TevIDftDesignTable> {
public:
    static constexpr TevClassInfo kClass{
        "TevEDesignTableFeat", ENUMTypeOfClass::CodeExtension, {"DesignTableFeat"}};

    HRESULT SetDesignTable(TevIDesignTable_var table) override;
    HRESULT GetDesignTable(TevIDesignTable_var& table) override;
    HRESULT SetParameters(const TevListValTevBaseUnknown_var& parameters) override;
    HRESULT GetParameters(TevListValTevBaseUnknown_var& parameters) override;
    HRESULT ClearParameters() override;
    HRESULT AddInsertedColumn(int column) override;
    HRESULT GetInsertedColumns(TevRawCollint& columns) override;
    HRESULT ClearInsertedColumns() override;
    HRESULT SetNavig(TevIDesignTableAppExtnNavig_var navig) override;
    HRESULT GetNavig(TevIDesignTableAppExtnNavig_var& navig) override;
};
