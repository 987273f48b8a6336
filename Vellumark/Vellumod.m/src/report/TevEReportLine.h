#pragma once

#include "TevExtension.h"
#include "TevIReportLine.h"

class TevEReportLine final : public TevExtension<TevEReportLine, TevIReportLine> {
public:
    static constexpr TevClassInfo kClass{"TevEReportLine", ENUMTypeOfClass::CodeExtension, {"ReportLine"}};

    HRESULT GetPropertyParm(const TevUnicodeString& id, TevIKveParm_var& parm) override;
    HRESULT AddAssocInstTracker(TevISpecObject* tracker) override;
    TevListIterator GetAssocInstTrackers() override;
    HRESULT Update() override;
    HRESULT ResetAssociatedComponent() override;
    HRESULT SetItemNumber(int item, int labelType) override;
    int GetItemNumber() override;
    HRESULT GetItemNumberParm(TevIKveParm_var& parm) override;
    HRESULT SetAssociatedComponent(TevBaseUnknown* product) override;
    HRESULT GetAssociatedComponent(TevBaseUnknown_var& product) override;
    HRESULT SetAssocInstTrackers(TevListValTevBaseUnknown_var& trackers) override;
    HRESULT ShowInRepTable() override;
    HRESULT HideInRepTable() override;
    HRESULT GetVisibleInRepTable(bool& visible) override;
    HRESULT SetIsAFakePart(bool fake) override;
    HRESULT IsAFakePart(bool& fake) override;
    HRESULT SetFindNumbers(TevListValTevUnicodeString findNumbers) override;
    HRESULT GetFindNumbers(TevListValTevUnicodeString& findNumbers) override;
    HRESULT ComputeFindNumberProperty(const TevUnicodeString& id) override;
    HRESULT ComputeInstanceAttributeProperty(const TevUnicodeString& id) override;
    HRESULT GetListAttribute(const TevUnicodeString& id, TevListValTevUnicodeString& values) override;
    HRESULT GetItemNumberParmIndex(TevBaseUnknown_var parm, int& index) override;
    HRESULT ValuateItemNumberParm(const int& index, const TevUnicodeString& text) override;

    /// Give the first parameter of this id and type the value; it is made when there is none.
    HRESULT SetStringProperty(const TevUnicodeString& id, const TevUnicodeString& value);
    HRESULT SetMassProperty(const TevUnicodeString& id, double mass);

private:
    TevListIterator GetListOfProperties();
    TevIKveParm_var FindOrCreatePropertyParm(const char* typeName, const TevUnicodeString& id);
    TevIKveParm_var CreatePropertyParm(const char* typeName, const TevUnicodeString& id);
    HRESULT SetPropertyValue(const TevUnicodeString& id, const TevUnicodeString& value);
    HRESULT WriteLabel(const TevIKveParm_var& itemParm, const TevUnicodeString& label);
};

/// Takes a line's product and trackers away, and leaves its values as they are.
HRESULT DetachLine(const TevIReportLine_var& line);

/// For a line that has left its report's list: its label and each of its texts read "?", so that whatever still
/// links them shows that the line is lost. A weight keeps its mass, which its parameter cannot trade for a text.
/// A parameter that refuses is a failed check, and the others are marked all the same.
void ShowLeftReport(const TevIReportLine_var& line);
