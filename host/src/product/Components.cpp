// Change marks, identificators, opening and applied materials.
#include "product/Components.h"

#include <cstring>

#include "object/Dictionary.h"

namespace host {
namespace {

constexpr unsigned char kUuidSelector = 2;
constexpr int kHexadecimalFormat = 16;

/// Seconds since 1970. Each edit takes one, so that no two share a mark.
std::int64_t g_clock = 1'700'000'000;

}  // namespace

HRESULT Give(TevComponent* component, const IID& iid, TevBaseUnknown_var& out, const char* operation) {
    out = Refused(operation) || !component ? nullptr : component->Resolve(iid);
    return out ? S_OK : E_FAIL;
}

HRESULT GiveComponent(TevComponent* component, TevBaseUnknown_var& out, const char* operation) {
    out = Refused(operation) || !component ? nullptr : TevBaseUnknown_var(component);
    return out ? S_OK : E_FAIL;
}

Stamped::Stamped(TevMetaClass* lateType, TevUnicodeString name) : Implements(lateType), alias(std::move(name)) {}

void Stamped::Touch() {
    modified_ = ++g_clock;
    Set("C_modified", AttributeValue::OfDate(modified_));
}

HRESULT Stamped::GetSynchroStamp(const TevOmxAny& selector, TevOmxAny& stamp) {
    if (Refused() || selector.byte != kUuidSelector) return E_FAIL;
    TevUuid uuid{};
    std::memcpy(uuid.data(), &modified_, sizeof modified_);
    stamp = {std::nullopt, uuid};
    return S_OK;
}

}  // namespace host

using namespace host;

bool TevDataLevel::AlternateModelActive() { return g_alternateDataLevel; }

TevUnicodeString TevOMYBinaryHelpers::Convert(const TevUuid& uuid, int format, const char* errorText) {
    if (format != kHexadecimalFormat) return errorText;
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string text;
    text.reserve(2 * uuid.size());
    for (const unsigned char byte : uuid) {
        text += kDigits[byte / kDigits.size()];
        text += kDigits[byte % kDigits.size()];
    }
    return text;
}

HRESULT TevPLMComponentInterfacesServices::GetPLMComponentOf(const TevBaseUnknown_var& object,
                                                             TevBaseUnknown_var& component) {
    auto* feature = As<Feature>(object);
    TevComponent* storing = feature ? As<TevComponent>(feature->GetOwnerDocument()) : As<PlmComponent>(object);
    return GiveComponent(Present(storing), component);
}

TevIPLMComponent_var TevWosNavPLMServices::CreateSimpleObj(const TevPLMID& id) {
    return Refused() ? nullptr : Face<TevIPLMComponent>(Present(As<TevComponent>(id.Designated())));
}

HRESULT TevPLMVolatileInstanceServices::CreateVolatileInstanceFromComponent(
    const TevListValTevIPLMComponent_var& components, TevListValTevIInstance_var& instances) {
    if (Refused()) return E_FAIL;
    for (const auto& component : components) instances.Append(Face<TevIInstance>(As<TevComponent>(component)));
    return S_OK;
}

HRESULT TevAdpProtectedOpener::CompleteAndOpen(const TevOmbLoadingModeRuleSet&, TevPLMComponentData& opened,
                                               TevOmbLifeCycleRootsBag& bag) const {
    const HRESULT result = GiveComponent(Present(As<TevComponent>(id_.Designated())), opened.component_);
    if (SUCCEEDED(result)) bag.InsertRoot(opened.component_);
    return result;
}

HRESULT TevPLMComponentData::GetComponent(TevIPrdObject_var& product) const {
    return Give(As<TevComponent>(component_), product);
}

HRESULT TevOmbObjectInContext::CreateObjectInContext(const TevListValTevIPLMComponent_var&,
                                                     const TevIPLMComponent_var& component,
                                                     TevOmbObjectInContext& object) {
    return Give(As<TevComponent>(component), object.component_);
}

HRESULT TevMatAppliedAccess::GetMaterialCore(const TevOmbObjectInContext& object, TevBaseUnknown_var& core,
                                             const char* interfaceName) {
    const auto* shape = As<Shape>(object.component_);
    return Give(shape ? shape->material.get() : nullptr, IidOfInterface(interfaceName), core);
}
