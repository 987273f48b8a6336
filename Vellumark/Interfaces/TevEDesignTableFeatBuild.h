#pragma once

#include "TevExtension.h"
#include "drafting/TevDftDesignTable.h"

TEV_DECLARE_HANDLE(TevIDrwTable);
class DesignTableContent;

/// The build of a design table.
class VELLUMOD_API TevEDesignTableFeatBuild final : public TevExtension<TevEDesignTableFeatBuild, TevIBuild> {
public:
    static constexpr TevClassInfo kClass{
        "TevEDesignTableFeatBuild", ENUMTypeOfClass::CodeExtension, {"DesignTableFeat"}};

    TevEDesignTableFeatBuild();
    TevEDesignTableFeatBuild(const TevEDesignTableFeatBuild& other);
    TevEDesignTableFeatBuild& operator=(const TevEDesignTableFeatBuild& other);
    ~TevEDesignTableFeatBuild() override;

    /// As for every class; declared again so that they are exported.
    static TevMetaClass* MetaObject();
    static const IID& ClassId();
    static const char* ClassName();
    static TevBaseUnknown* CreateItself();
    TevMetaClass* GetMetaObject() const override;

    /// Brings the drawing table that was added last in step with the knowledge table: a row for each line, and
    /// column j for the j-th parameter. A column whose parameter stays keeps its formatting.
    ///
    /// S_OK with the table untouched when the knowledge table is gone or has no columns. E_UNEXPECTED with the
    /// table untouched when the sheet is missing or a column has no linkable parameter. After any failure the
    /// design table reads as out of date.
    HRESULT Build() override;

    /// Stores the knowledge table's current stamp and touches no drawing table. S_OK for a null design table.
    static HRESULT BuildDesignTableFeat(TevIDftDesignTable_var designTable, int unusedMode);

private:
    static HRESULT UpdateTable(const TevIDftDesignTable_var& designTable);
    static HRESULT UpdateRows(const TevIDrwTable_var& table, const DesignTableContent& content);
    static HRESULT UpdateColumns(const TevIDrwTable_var& table, const DesignTableContent& content,
                                 TevListValTevBaseUnknown_var& links);
};
