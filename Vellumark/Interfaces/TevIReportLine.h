#pragma once

#include "TevListIterator.h"

TEV_DECLARE_HANDLE(TevIKveParm);
TEV_DECLARE_HANDLE(TevISpecObject);

/// One item of a report. It holds a parameter for each column; cells and balloons link to these and never
/// copy a value.
class VELLUMOD_API TevIReportLine : public TevBaseUnknown {
public:
    VELLUMOD_INTERFACE_STATICS;

    /// The parameter of a property, computed first when it is empty; null, with S_OK, when there is none.
    virtual HRESULT GetPropertyParm(const TevUnicodeString& id, TevIKveParm_var& parm) = 0;

    /// The trackers of the line's instances. The report owns them.
    virtual HRESULT AddAssocInstTracker(TevISpecObject* tracker) = 0;
    virtual TevListIterator GetAssocInstTrackers() = 0;

    /// Recomputes the value of every column.
    virtual HRESULT Update() = 0;

    /// Makes it a blank line: no product, no trackers, the values recomputed.
    virtual HRESULT ResetAssociatedComponent() = 0;

    /// Stores the number and writes its label, in digits for `labelType` 0 and else in letters.
    virtual HRESULT SetItemNumber(int item, int labelType) = 0;

    /// Negative when it cannot be read.
    virtual int GetItemNumber() = 0;

    /// The parameter that holds the label; null before the first numbering.
    virtual HRESULT GetItemNumberParm(TevIKveParm_var& parm) = 0;

    /// The reported product: a reference of another document, or a fake part. Null on a blank line.
    virtual HRESULT SetAssociatedComponent(TevBaseUnknown* product) = 0;
    virtual HRESULT GetAssociatedComponent(TevBaseUnknown_var& product) = 0;

    /// Makes these the line's trackers, and leaves in the list those that it did not have. An empty list is
    /// E_INVALIDARG.
    virtual HRESULT SetAssocInstTrackers(TevListValTevBaseUnknown_var& trackers) = 0;

    /// A line that was never shown or hidden is visible.
    virtual HRESULT ShowInRepTable() = 0;
    virtual HRESULT HideInRepTable() = 0;
    virtual HRESULT GetVisibleInRepTable(bool& visible) = 0;

    /// A fake part exists only in the engineering structure, and carries its quantity as an attribute.
    virtual HRESULT SetIsAFakePart(bool fake) = 0;
    virtual HRESULT IsAFakePart(bool& fake) = 0;

    /// Gives each tracker the whole list; the getter appends those of each tracker in turn.
    virtual HRESULT SetFindNumbers(TevListValTevUnicodeString findNumbers) = 0;
    virtual HRESULT GetFindNumbers(TevListValTevUnicodeString& findNumbers) = 0;

    /// The property `id` becomes the distinct find numbers, joined with "; ".
    virtual HRESULT ComputeFindNumberProperty(const TevUnicodeString& id) = 0;

    /// The property `id` becomes the distinct values of that attribute on the line's instances.
    virtual HRESULT ComputeInstanceAttributeProperty(const TevUnicodeString& id) = 0;

    /// Appends the values behind such a property, one for each instance.
    virtual HRESULT GetListAttribute(const TevUnicodeString& id, TevListValTevUnicodeString& values) = 0;

    /// 0 for a parameter that holds the item label; else -1 and S_FALSE.
    virtual HRESULT GetItemNumberParmIndex(TevBaseUnknown_var parm, int& index) = 0;

    /// Takes a label typed by the user; the item number stays. S_FALSE for an index other than 0.
    virtual HRESULT ValuateItemNumberParm(const int& index, const TevUnicodeString& text) = 0;
};
