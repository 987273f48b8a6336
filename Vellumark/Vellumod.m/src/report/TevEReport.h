#pragma once

#include "TevExtension.h"
#include "TevIReport.h"
#include "product/TevComponents.h"

class TevEReport final : public TevExtension<TevEReport, TevIReport> {
public:
    static constexpr TevClassInfo kClass{"TevEReport", ENUMTypeOfClass::DataExtension, {"Report"}};

    HRESULT SetNoValueSymbol(const TevUnicodeString& symbol) override;
    HRESULT GetNoValueSymbol(TevUnicodeString& symbol) override;
    HRESULT SetNoMaterialLabel(const TevUnicodeString& label) override;
    HRESULT GetNoMaterialLabel(TevUnicodeString& label) override;
    HRESULT GetWidths(TevRawColldouble& widths) override;
    HRESULT SetReportedProperties(const TevListValTevUnicodeString& ids, const TevListValTevUnicodeString& titles,
                                  const TevRawColldouble& widths) override;
    HRESULT GetReportedProperties(TevListValTevUnicodeString& ids, TevListValTevUnicodeString& titles) override;
    TevListIterator GetListInstanceTracker() override;
    TevListIterator GetListReportLines() override;
    int GetNumberOfItems() override;
    HRESULT GetReportLines(TevListValTevBaseUnknown_var& lines) override;
    HRESULT GetPropertyTitle(const TevUnicodeString& id, TevIKveParm_var& titleParm,
                             const TevUnicodeString& title) override;
    HRESULT GetPropertyParm(int item, const TevUnicodeString& id, TevIKveParm_var& parm,
                            TevIKveParm_var& second) override;
    HRESULT AddBlankLine(int item) override;
    HRESULT MoveAtPosition(int from, int to) override;
    HRESULT RemoveLine(int item, int propagate) override;
    HRESULT GetPropertiesParms(const TevBaseUnknown_var& instance, TevListValTevUnicodeString& ids,
                               TevListValTevIKveParm_var& parms, bool lineOfInstanceFirst) override;
    HRESULT GetReportableObject(TevIReportableObject_var& object, TevIDftLinkableObject_var link,
                                const TevIPrdObject_var& instance) override;
    HRESULT FindReportLine(const TevBaseUnknown_var& product, TevIReportLine_var& line) override;
    HRESULT FindReportLineOfInstance(const TevBaseUnknown_var& instance, TevIReportLine_var& line) override;
    HRESULT GetNumbering(TevINumbering_var& numbering) override;
    HRESULT GetReportRep(TevIReportRep_var& rep) override;
    TevListIterator GetReportTables() override;
    HRESULT SetLifeCycleRootsBag(const TevOmbLifeCycleRootsBag& bag) override;
    HRESULT GetLifeCycleRootsBag(TevOmbLifeCycleRootsBag& bag) override;
    HRESULT SetItemLists(const TevReportIntLists& lists) override;
    HRESULT GetItemLists(TevReportIntLists& lists) override;
    HRESULT AddBalloonsRep(const TevBaseUnknown_var& balloonsRep) override;
    HRESULT RemoveBalloonsRep(const TevBaseUnknown_var& balloonsRep) override;
    TevListIterator GetListBalloonsRep() override;
    HRESULT ResetProvisionalItemNumber() override;
    HRESULT UpdateItemNumbers(int item, int mode, int last) override;
    HRESULT SetWidths(const TevRawColldouble& widths) override;

private:
    HRESULT CheckItemsCanShift();
    HRESULT AppendProvisionalItemNumber(TevListValTevIKveParm_var& parms);
    HRESULT AppendValues(const TevIReportLine_var& line, TevListValTevUnicodeString& ids,
                         TevListValTevIKveParm_var& parms);

    TevOmbLifeCycleRootsBag loadedRoots_;
    TevReportIntLists itemLists_;
    int provisionalItem_ = 0;  ///< The last one handed out; 0 for none since the reset.
};

/// Takes a line out of the report's list. Out of it, the line is no item's: its number is soon another's, and
/// whatever still links its values, as a balloon that no build reaches, shows "?" (ShowLeftReport). E_UNEXPECTED
/// when the line stays.
HRESULT TakeOutLine(TevIReport& report, const TevIReportLine_var& line);

/// The highest number of any line, which while items keep their numbers need not be the number of items.
int HighestItemNumber(TevIReport& report);
