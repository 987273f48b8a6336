// From the occurrences of a reference to the find numbers of their engineering instances.
#include "report/FindNumbers.h"

#include "base/Lists.h"
#include "base/Names.h"
#include "base/Products.h"
#include "drafting/TevLinks.h"
#include "product/TevEngineering.h"
#include "system/TevServices.h"

namespace {

// Skips a null instance or identifier, so the list can end up shorter than its source.
void AppendIdentificator(const TevIPLMComponent_var& instance, TevListValTevPLMID& ids) {
    TEV_REQUIRE_HANDLE(instance);
    if (const TevPLMID id = instance->GetIdentificator()) ids.Append(id);
}

// Goes straight from the reference to the instances that point at it, without the product
// structure. A part without any gives S_OK and adds nothing.
HRESULT ListInstancesOfFakePart(const TevIPLMNavReference_var& part, TevListValTevPLMID& ids) {
    if (!part) return E_FAIL;
    TevListPtrTevIPLMNavEntity instances;
    part->ListReferencingInstances(instances);
    for (const auto& instance : instances) AppendIdentificator(instance, ids);
    return S_OK;
}

// Takes two steps: the links lead to product instances, and the services then turn these into
// engineering instances.
HRESULT ListEngineeringInstances(const TevListValTevBaseUnknown_var& links, TevListValTevPLMID& ids) {
    TevListValTevPLMID productInstances;
    for (const auto& link : Each<TevIDftLinkableObject>(links)) {
        TevListValTevIPrdObject_var path;
        // The lists count from 1, so the element at Size() is the last of the path, the linked
        // instance itself.
        link->GetProductPath(path);
        // A root that is listed itself is no instance.
        if (!path.IsEmpty()) AppendIdentificator(path[path.Size()], productInstances);
    }
    return PartAccessServices::GetCorrespondingEBOMFromInstance(productInstances, ids);
}

}  // namespace

// The column may be recognised by its property or by its title from the message catalog. Without
// the alternate model the answer is false, whatever the columns.
bool ShowsFindNumbers(const TevListValTevUnicodeString& ids, const TevListValTevUnicodeString& titles) {
    return TevDataLevel::AlternateModelActive() &&
           (ids.Contains(PropertyId::kFindNumber) ||
            titles.Contains(TevMsgCatalog::BuildMessage(kPropertyMessages, "FindNumber")));
}

HRESULT ListFindNumbers(const TevProductScan::Entry& entry, TevListValTevUnicodeString& findNumbers) {
    TevListValTevPLMID ids;
    // Returns before anything is appended, so a failure here leaves the caller's list as it was.
    TEV_RETURN_IF_FAILED(entry.isFakePart ? ListInstancesOfFakePart(entry.reference, ids)
                                          : ListEngineeringInstances(entry.links, ids));

    TevListValTevIPLMComponent_var components;
    for (const TevPLMID& id : ids) {
        // An identifier that yields no object is dropped and gets no text.
        if (const auto component = TevWosNavPLMServices::CreateSimpleObj(id)) components.Append(component);
    }
    TevListValTevIInstance_var instances;
    TevPLMVolatileInstanceServices::CreateVolatileInstanceFromComponent(components, instances);
    for (const auto& instance : instances) {
        // A null instance adds nothing, whereas one without the attribute adds an empty text:
        // values 10, none and 20 give "10", "" and "20".
        if (!CheckPointer(instance)) continue;
        const TevIAttrValue_var value = instance->FindAttrValue("Find Number");
        findNumbers.Append(value ? value->GetText() : "");
    }
    return S_OK;
}
