// Compares a fresh stamp of the knowledge table with that of the last build.
#include "TevDftDesignTable.m/src/TevEDesignTableFeatUpdateObservable.h"

#include "TevDftDesignTable.m/src/DesignTableAttributes.h"
#include "base/Features.h"
#include "feature/TevEvents.h"

namespace {

/// The sum is unsigned so that it may wrap.
HRESULT AddModifications(const TevISpecObject_var& feature, std::uint32_t& sum) {
    TEV_REQUIRE_HANDLE(feature, E_UNEXPECTED);
    sum += static_cast<std::uint32_t>(feature->GetModificationCount());
    return S_OK;
}

/// What the header row would show, each header after its length so that no two rows of headers give one text.
TevUnicodeString Headers(const TevIDesignTable_var& knowledgeTable) {
    TevUnicodeString headers;
    for (const TevUnicodeString& name : knowledgeTable->GetColumnNames()) {
        const TevIKveParm_var parameter = knowledgeTable->FindParameter(0, name);
        const TevUnicodeString header = parameter ? parameter->GetParmName() : "";
        TevUnicodeString length;
        length.BuildFromNum(static_cast<int>(header.Bytes().size()));
        headers += ";" + length + ":" + header;
    }
    return headers;
}

/// A reopened document has dropped the subscription, and the host asks whether the design table is up to date
/// first, at every update. Unheard, the deletion of its drawing table would leave it in its view's list.
void ListenToItsDrawingTables(const TevBaseUnknown_var& designTable) {
    const Attribute navig(designTable, DesignTableAttribute::kNavig);
    if (!navig || !navig.Feature()) return;
    if (const TevIDrwSubscriber_var subscriber = designTable) subscriber->Subscribe();
}

}  // namespace

HRESULT TevEDesignTableFeatUpdateObservable::ComputeStamp(const TevIDftDesignTable_var& designTable,
                                                          TevUnicodeString& stamp) {
    TEV_REQUIRE_HANDLE(designTable, E_INVALIDARG);
    TevIDesignTable_var knowledgeTable;
    designTable->GetDesignTable(knowledgeTable);
    if (!knowledgeTable) return S_OK;

    std::uint32_t sum = 0;
    TEV_RETURN_IF_FAILED(AddModifications(knowledgeTable, sum));
    if (const auto sheet = knowledgeTable->GetSheet()) TEV_RETURN_IF_FAILED(AddModifications(sheet, sum));
    // A renamed parameter counts no change of the knowledge table, yet its column must show the new name.
    TevUnicodeString counted;
    counted.BuildFromNum(static_cast<int>(sum));
    stamp = counted + Headers(knowledgeTable);
    return S_OK;
}

bool TevEDesignTableFeatUpdateObservable::IsUpToDate() {
    const TevIDftDesignTable_var designTable = this;
    if (!designTable) return false;
    ListenToItsDrawingTables(designTable);
    TevUnicodeString stamp;
    if (FAILED(ComputeStamp(designTable, stamp))) return true;

    const TevISpecObject_var feature = this;
    const Attribute stored(this, kStampAttribute);
    if (!feature || !stored.Access()) return false;

    // Older documents hold no stamp until the first build; their tables are taken as they are.
    const bool upToDate = stored ? stored.Text() == stamp : SUCCEEDED(StoreStamp(feature, stamp));
    if (!upToDate) feature->SetUpToDate(false);
    return upToDate;
}

bool TevEDesignTableFeatUpdateObservable::IsFeatureUpToDate() {
    const TevISpecObject_var feature = this;
    return !feature || feature->IsUpToDate(nullptr);
}
