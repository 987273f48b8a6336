// Takes a design table out of its view's list when its drawing table is deleted.
#include "TevDftDesignTable.m/src/TevEDesignTableFeatSubscriber.h"

#include "TevDftDesignTable.m/src/DesignTableAttributes.h"
#include "TevIDesignTableAppExtnNavig.h"
#include "TevIDftDesignTableFactory.h"
#include "base/Features.h"
#include "drafting/TevDftDesignTable.h"

namespace {

TevIDesignTableAppExtnNavig_var NavigOf(const TevIDftDesignTable_var& designTable) {
    TevIDesignTableAppExtnNavig_var navig;
    if (designTable) designTable->GetNavig(navig);
    return navig;
}

}  // namespace

HRESULT TevEDesignTableFeatSubscriber::Subscribe() {
    if (IsSubscribed()) return S_OK;
    const auto navig = NavigOf(this);
    TEV_REQUIRE_HANDLE(navig, E_UNEXPECTED);

    TevListValTevBaseUnknown_var extensions;
    TEV_RETURN_IF_FAILED(ReadAppExtensions(navig, extensions));
    // Nobody listened before, as in a document just reopened: a drawing table deleted meanwhile has the effect
    // that its deletion would have had. The count follows only once the design table has left its view's list,
    // so that a refusal is tried again.
    if (HasLostAppExtensions(navig, extensions.Size()) && SUCCEEDED(LeaveTheViewsList())) {
        RememberAppExtensionCount(navig, extensions.Size());
    }
    Listen(extensions);
    return S_OK;
}

HRESULT TevEDesignTableFeatSubscriber::Unsubscribe() {
    if (!IsSubscribed()) return S_OK;
    TEV_REQUIRE_HANDLE(NavigOf(this), E_UNEXPECTED);
    StopListening();
    return S_OK;
}

void TevEDesignTableFeatSubscriber::OnDeleted() { LeaveTheViewsList(); }

HRESULT TevEDesignTableFeatSubscriber::LeaveTheViewsList() {
    const TevIDftDesignTable_var designTable = this;
    const TevISpecObject_var feature = designTable;
    TEV_REQUIRE_HANDLE(feature, E_UNEXPECTED);

    const TevISpecObject_var viewElements = FatherOf(feature);
    const TevIDftDesignTableFactory_var view = FatherOf(viewElements);
    return view ? view->RemoveDesignTable(designTable) : S_FALSE;
}
