// What a report line stores: its number, its product, its trackers and a parameter for each property.
#include "report/TevEReportLine.h"

#include <unordered_map>

#include "TevDftReportServices.h"
#include "base/Attribute.h"
#include "base/Drafting.h"
#include "base/Features.h"
#include "base/Items.h"
#include "base/Products.h"
#include "base/ScopeGuard.h"
#include "base/Stored.h"
#include "base/Traces.h"
#include "base/Tracking.h"
#include "knowledge/TevParameters.h"
#include "report/LineValues.h"

namespace {

// Keeps everything in attributes of the line object it extends, so each call opens the attributes
// it needs by name and this class holds no state of its own. Update reads the product link back
// and lets LineValues refresh the properties, whose typed parameters are found or made here by id.
// The item number is held as an integer and as a label text in its own parameter, and
// SetItemNumber puts the integer back when the label cannot be written. Setting a product or
// trackers runs no update, whereas ValuateItemNumberParm runs one.
constexpr const char* kItemNumber = "ItemNumber";
constexpr const char* kItemNumberParm = "KveItemNumber";
constexpr const char* kProperties = "ListProperties";
constexpr const char* kFakePart = "IsAFakePart";

/// The only index that a parameter of the item number has.
constexpr int kItemNumberIndex = 0;

HRESULT WriteFlag(const TevBaseUnknown_var& line, const char* name, AttributeKind kind, bool value) {
    const Attribute flag = Attribute::Ensure(line, name, kind);
    TEV_REQUIRE_HANDLE(flag, E_UNEXPECTED);
    return flag.SetInteger(value);
}

HRESULT ReadFlag(const TevBaseUnknown_var& line, const char* name, bool whenAbsent, bool& value) {
    const Attribute flag(line, name);
    // An absent flag is no error: the caller gets whenAbsent and S_OK. An attribute that cannot be
    // reached gives E_UNEXPECTED, but value has been written by then, so the result must be tested
    // first.
    value = flag ? flag.Integer() != 0 : whenAbsent;
    TEV_REQUIRE_HANDLE(flag.Access(), E_UNEXPECTED);
    return S_OK;
}

}  // namespace

HRESULT DetachLine(const TevIReportLine_var& line) {
    // The product goes first, so a failure there leaves the trackers untouched.
    for (const char* name : {Stored::kProduct, Stored::kLineTrackers}) {
        const Attribute attribute(line, name);
        TEV_REQUIRE_HANDLE(attribute, E_UNEXPECTED);
        TEV_REQUIRE_SUCCEEDED(attribute.Unset(), E_UNEXPECTED);
    }
    return S_OK;
}

void ShowLeftReport(const TevIReportLine_var& line) {
    TevIKveParm_var label;
    // GetItemNumberParm also returns S_OK for a line that was never numbered, with a null
    // parameter, hence the second test.
    if (Check(line->GetItemNumberParm(label) == S_OK) && label) Check(SUCCEEDED(label->SetValueText(kLostText)));
    for (const auto& parm : Each<TevIKveParm>(IterateAttribute(line, kProperties))) {
        const TevIKveType_var type = parm->Type();
        if (CheckHandle(type) && type->GetTypeName() != kMassType) Check(SUCCEEDED(parm->SetValueText(kLostText)));
    }
}

// Product and trackers

HRESULT TevEReportLine::SetAssociatedComponent(TevBaseUnknown* product) {
    TEV_REQUIRE_POINTER(product, E_INVALIDARG);
    const TevILinkableObject_var linkable = product;
    // Two kinds are taken: a product that is a reference and lies in another document, or a
    // navigation reference, the kind a scan entry holds for a fake part. All checks precede the
    // write below, so a refused product leaves the former link in place.
    if (const TevIPrdObject_var reference = product) {
        TEV_REQUIRE(reference->IsReference(), E_INVALIDARG);
        TEV_RETURN_IF_FAILED(CheckInAnotherDocument(linkable, this));
    } else {
        TEV_REQUIRE_HANDLE(TevIPLMNavReference_var(product), E_UNEXPECTED);
        TEV_REQUIRE_HANDLE(linkable, E_UNEXPECTED);
    }

    const Attribute stored(this, Stored::kProduct);
    TEV_REQUIRE_HANDLE(stored, E_UNEXPECTED);
    return stored.PutLink(linkable);
}

HRESULT TevEReportLine::GetAssociatedComponent(TevBaseUnknown_var& product) {
    const Attribute stored(this, Stored::kProduct);
    TEV_REQUIRE_HANDLE(stored, E_UNEXPECTED);
    return stored.GetLink(product);
}

HRESULT TevEReportLine::ResetAssociatedComponent() {
    TEV_RETURN_IF_FAILED(DetachLine(this));
    // Unlike DetachLine alone, this refreshes the values too, with a null product because the link
    // has just been taken away.
    return LineValues(*this, nullptr).UpdateProperties();
}

TevListIterator TevEReportLine::GetAssocInstTrackers() { return IterateAttribute(this, Stored::kLineTrackers); }

HRESULT TevEReportLine::AddAssocInstTracker(TevISpecObject* tracker) {
    const Attribute trackers(this, Stored::kLineTrackers);
    TEV_REQUIRE_HANDLE(trackers, E_UNEXPECTED);
    return trackers.Put(tracker);
}

HRESULT TevEReportLine::SetAssocInstTrackers(TevListValTevBaseUnknown_var& trackers) {
    if (trackers.IsEmpty()) return E_INVALIDARG;
    const Attribute stored(this, Stored::kLineTrackers);
    TEV_REQUIRE_HANDLE(stored, E_UNEXPECTED);

    // Counted, since a fake part that is met twice through one instance has its tracker twice.
    std::unordered_map<TevBaseUnknown_var, int> missing;
    for (const auto& tracker : trackers) ++missing[tracker];

    const TevListValTevBaseUnknown_var current = stored.Features();
    // Positions start at 1 and are walked from the end, so that a removal does not shift those
    // still to be visited. With one A wanted and three stored, the count goes 1, 0, -1: the last A
    // stays and the two before it are removed.
    for (int position = current.Size(); position >= 1; --position) {
        if (missing[current[position]]-- <= 0) TEV_REQUIRE_SUCCEEDED(stored.RemoveAt(position), E_UNEXPECTED);
    }

    // What is still above zero was not stored yet. With A wanted twice and stored once, one A is
    // appended. The caller's list is rebuilt on the way and comes back holding just the trackers
    // that were added.
    for (const auto& tracker : std::exchange(trackers, {})) {
        if (missing[tracker]-- > 0) trackers.Append(tracker);
    }
    for (const auto& tracker : Each<TevISpecObject>(trackers))
        TEV_REQUIRE_SUCCEEDED(stored.Put(tracker), E_UNEXPECTED);
    return S_OK;
}

HRESULT TevEReportLine::SetFindNumbers(TevListValTevUnicodeString findNumbers) {
    for (const auto& tracker : All<TevIAnnInstTracker>(GetAssocInstTrackers())) {
        TEV_REQUIRE_HANDLE(tracker, E_UNEXPECTED);
        // Each tracker receives the whole list; a failure stops the loop, and the trackers before
        // it keep the new numbers.
        TEV_RETURN_IF_FAILED(tracker->SetFindNumberList(findNumbers));
    }
    return S_OK;
}

HRESULT TevEReportLine::GetFindNumbers(TevListValTevUnicodeString& findNumbers) {
    for (const auto& tracker : All<TevIAnnInstTracker>(GetAssocInstTrackers())) {
        TEV_REQUIRE_HANDLE(tracker, E_UNEXPECTED);
        tracker->GetFindNumberList(findNumbers);
    }
    return S_OK;
}

HRESULT TevEReportLine::ShowInRepTable() { return WriteFlag(this, Stored::kVisible, AttributeKind::Integer, true); }
HRESULT TevEReportLine::HideInRepTable() {
    return WriteFlag(this, Stored::kVisible, AttributeKind::Integer, false);
}
HRESULT TevEReportLine::GetVisibleInRepTable(bool& visible) {
    // A line that was never shown or hidden counts as visible, while one without the fake flag
    // counts as a real part.
    return ReadFlag(this, Stored::kVisible, true, visible);
}
HRESULT TevEReportLine::SetIsAFakePart(bool fake) {
    return WriteFlag(this, kFakePart, AttributeKind::Boolean, fake);
}
HRESULT TevEReportLine::IsAFakePart(bool& fake) { return ReadFlag(this, kFakePart, false, fake); }

// Item number

HRESULT TevEReportLine::SetItemNumber(int item, int labelType) {
    TEV_REQUIRE(item >= 1, E_UNEXPECTED);
    const Attribute number(this, kItemNumber);
    TEV_REQUIRE_HANDLE(number, E_UNEXPECTED);
    const Attribute storedParm(this, kItemNumberParm);
    TEV_REQUIRE_HANDLE(storedParm, E_UNEXPECTED);
    // No build corrects a label, which may be the user's: the number must not change without it.
    ScopeGuard undo([&number, former = number.Integer()] { number.SetInteger(former); });
    // The guard is already armed: going from 4 to 7, a failure in any step up to the label puts 4
    // back.
    TEV_REQUIRE_SUCCEEDED(number.SetInteger(item), E_UNEXPECTED);

    // Made once and only revalued, so that the links to it survive every renumbering.
    if (!storedParm.Feature()) {
        const TevIKveParmFactory_var factory = ContainerOf(this);
        TEV_REQUIRE_HANDLE(factory, E_UNEXPECTED);
        storedParm.Put(factory->CreateStringParm(PropertyId::kItemNumber, ""));
    }
    const TevUnicodeString label = ItemLabel(item, LabelType{labelType});
    // The parameter is read again from the attribute, so one that could not be made or stored
    // arrives as null and is refused by WriteLabel, which lets the guard undo the number.
    TEV_REQUIRE_SUCCEEDED(WriteLabel(storedParm.Feature(), label), E_UNEXPECTED);
    // From here the number stands, whatever happens to the copy: undone, it would differ from a label written.
    undo.Dismiss();
    SetPropertyValue(PropertyId::kItemNumber, label);  // The next update of the line copies it again.
    return S_OK;
}

/// The label is held twice: by the item-number parameter, and by the column's when the report has one. This
/// writes the first, from which every update of the line copies the second.
HRESULT TevEReportLine::WriteLabel(const TevIKveParm_var& itemParm, const TevUnicodeString& label) {
    TEV_REQUIRE_HANDLE(itemParm, E_UNEXPECTED);
    itemParm->SetParmName(PropertyId::kItemNumber);
    TEV_REQUIRE_SUCCEEDED(itemParm->SetValueText(label), E_UNEXPECTED);
    return S_OK;
}

int TevEReportLine::GetItemNumber() {
    const Attribute number(this, kItemNumber);
    // Without the attribute the caller gets E_UNEXPECTED as an int, which is negative;
    // SetItemNumber accepts nothing below 1.
    TEV_REQUIRE_HANDLE(number, E_UNEXPECTED);
    return number.Integer();
}

HRESULT TevEReportLine::GetItemNumberParm(TevIKveParm_var& parm) {
    const Attribute stored(this, kItemNumberParm);
    TEV_REQUIRE_HANDLE(stored, E_UNEXPECTED);
    parm = stored.Feature();
    return S_OK;
}

HRESULT TevEReportLine::GetItemNumberParmIndex(TevBaseUnknown_var parm, int& index) {
    TEV_REQUIRE_POINTER(parm, E_INVALIDARG);
    index = -1;
    TevIKveParm_var itemParm, columnParm;
    TEV_REQUIRE_OK(GetItemNumberParm(itemParm), E_UNEXPECTED);
    TEV_REQUIRE_HANDLE(itemParm, E_UNEXPECTED);
    // This look-up can write: GetPropertyParm computes a column parameter whose text is empty.
    TEV_REQUIRE_OK(GetPropertyParm(PropertyId::kItemNumber, columnParm), E_UNEXPECTED);
    TEV_REQUIRE_HANDLE(columnParm, E_UNEXPECTED);

    if (parm != itemParm && parm != columnParm) return S_FALSE;
    index = kItemNumberIndex;
    return S_OK;
}

HRESULT TevEReportLine::ValuateItemNumberParm(const int& index, const TevUnicodeString& text) {
    // The text is taken as it stands and the stored integer is not touched: item 7 given the label
    // "7A" still returns 7 from GetItemNumber, and the next SetItemNumber replaces "7A". Update
    // then carries the label to the column, and its result is not passed on.
    if (index != kItemNumberIndex) return S_FALSE;
    TevIKveParm_var itemParm;
    TEV_REQUIRE_OK(GetItemNumberParm(itemParm), E_UNEXPECTED);
    TEV_RETURN_IF_FAILED(WriteLabel(itemParm, text));
    Update();
    return S_OK;
}

// Property parameters

HRESULT TevEReportLine::Update() {
    TEV_TRACE_SCOPE(g_lineTrace, "TevEReportLine::Update\n");
    TevBaseUnknown_var product;
    // When the link cannot be read, the values stay as they are and the caller still gets S_OK.
    TEV_REQUIRE_SUCCEEDED(GetAssociatedComponent(product), S_OK);
    return LineValues(*this, product).UpdateProperties();
}

HRESULT TevEReportLine::ComputeFindNumberProperty(const TevUnicodeString& id) {
    return LineValues(*this, nullptr).ComputeFindNumbers(id);
}

HRESULT TevEReportLine::ComputeInstanceAttributeProperty(const TevUnicodeString& id) {
    return LineValues(*this, nullptr).ComputeInstanceValues(id);
}

HRESULT TevEReportLine::GetListAttribute(const TevUnicodeString& id, TevListValTevUnicodeString& values) {
    const Attribute stored(this, id.ConvertToChar());
    TEV_REQUIRE_HANDLE(stored.Access(), E_UNEXPECTED);
    // Texts are added to what the list already holds, and an absent attribute adds nothing and
    // still gives S_OK.
    if (stored) values.Append(stored.Texts());
    return S_OK;
}

TevListIterator TevEReportLine::GetListOfProperties() { return IterateAttribute(this, kProperties); }

HRESULT TevEReportLine::GetPropertyParm(const TevUnicodeString& id, TevIKveParm_var& parm) {
    // Cleared first, because S_OK is also returned when no parameter matches: callers must test
    // parm.
    parm = nullptr;
    TEV_REQUIRE(!id.IsEmpty(), E_UNEXPECTED);
    for (const auto& candidate : Each<TevIKveParm>(GetListOfProperties())) {
        if (!TevDftReportServices::IsPropertyParm(this, candidate.get(), id)) continue;
        parm = candidate;
        // An empty text is computed on demand. The loop ends right after, so it does not go on
        // over a list that the computation may have changed.
        if (parm->GetValueText().IsEmpty()) LineValues(*this, ProductOf(this)).ComputeProperty(id);
        break;
    }
    return S_OK;
}

HRESULT TevEReportLine::SetPropertyValue(const TevUnicodeString& id, const TevUnicodeString& value) {
    TEV_TRACE_SCOPE(g_lineTrace, "TevEReportLine::SetPropertyValue", "name=%S @=%X\n",
                    {__TevDbiAliasName(this), GetImpl()});
    TEV_TRACE(g_lineTrace, "%sName of the property to set : %s, value to set = %s\n", id, value);

    // All matches are written, not just the first, since one id can have a parameter for each
    // type. A parameter that refuses the value is a failed check and does not stop the rest; no
    // match at all is S_OK.
    for (const auto& parm : All<TevIKveParm>(GetListOfProperties())) {
        TEV_REQUIRE_HANDLE(parm, E_UNEXPECTED);
        if (!TevDftReportServices::IsPropertyParm(this, parm.get(), id)) continue;
        TEV_TRACE(g_lineTrace, "%sParameter %s will be modified\n", parm->GetParmName());
        Check(SUCCEEDED(parm->SetValueText(value)));
    }
    return S_OK;
}

HRESULT TevEReportLine::SetStringProperty(const TevUnicodeString& id, const TevUnicodeString& value) {
    TEV_REQUIRE(!id.IsEmpty(), E_INVALIDARG);
    const TevIKveParm_var parm = FindOrCreatePropertyParm("String", id);
    TEV_REQUIRE_HANDLE(parm, E_UNEXPECTED);
    TEV_REQUIRE_SUCCEEDED(parm->SetValueText(value), E_UNEXPECTED);
    return S_OK;
}

HRESULT TevEReportLine::SetMassProperty(const TevUnicodeString& id, double mass) {
    const TevIKveParm_var parm = FindOrCreatePropertyParm(kMassType, id);
    TEV_REQUIRE_HANDLE(parm, E_UNEXPECTED);
    TEV_REQUIRE_SUCCEEDED(parm->SetValueReal(mass), E_UNEXPECTED);
    return S_OK;
}

TevIKveParm_var TevEReportLine::FindOrCreatePropertyParm(const char* typeName, const TevUnicodeString& id) {
    for (const auto& parm : Each<TevIKveParm>(GetListOfProperties())) {
        if (!TevDftReportServices::IsPropertyParm(this, parm.get(), id)) continue;
        const TevIKveType_var type = parm->Type();
        // The type counts as well as the id: asking for a mass when the id has just a String
        // parameter makes a second parameter.
        if (CheckHandle(type) && type->GetTypeName() == typeName) return parm;
    }
    return CreatePropertyParm(typeName, id);
}

TevIKveParm_var TevEReportLine::CreatePropertyParm(const char* typeName, const TevUnicodeString& id) {
    const Attribute properties(this, kProperties);
    // The attribute, factory and type are all obtained before anything is created, so their
    // failure leaves no parameter outside the list. Null tells the setters to return E_UNEXPECTED.
    TEV_REQUIRE_HANDLE(properties, nullptr);
    const TevIKveParmFactory_var factory = ContainerOf(this);
    TEV_REQUIRE_HANDLE(factory, nullptr);
    const TevIKveType_var type = TevParmDictionary::FindType(typeName);
    TEV_REQUIRE_HANDLE(type, nullptr);

    TevIKveParm_var parm = factory->CreateTypedParm(type, id);
    TEV_REQUIRE_HANDLE(parm, nullptr);
    parm->SetParmName(id);
    TEV_REQUIRE_SUCCEEDED(properties.Put(parm), nullptr);
    return parm;
}
