// Takes a report out of its drawing when any of its tables is deleted.
#include "tables/TevEReportRepSubscriber.h"

#include "TevIReports.h"
#include "base/Features.h"
#include "base/Lists.h"
#include "base/Reports.h"
#include "drafting/TevDrawing.h"
#include "product/TevComponents.h"
#include "product/TevProduct.h"
#include "tables/TevEReportRep.h"

namespace {

/// The 3D-annotation view that a support-plane manager serves; null after a failed check.
TevIReports_var AnnotationViewOf(const TevIDibSupportPlaneManager_var& planes) {
    TEV_REQUIRE_HANDLE(planes, nullptr);
    TevBaseUnknown_var component;
    TevPLMComponentInterfacesServices::GetPLMComponentOf(planes, component);
    const TevIPLMNavRepReference_var representation = component;
    TEV_REQUIRE_HANDLE(representation, nullptr);

    TevListValTevBaseUnknown_var instances;
    representation->ListRepInstances(instances);
    const TevIPLMNavRepInstance_var instance = instances.Size() == 1 ? instances[1] : nullptr;
    TEV_REQUIRE_HANDLE(instance, nullptr);
    TevBaseUnknown_var reference;
    instance->GetAggregatingReference(reference);
    TEV_REQUIRE_POINTER(reference, nullptr);

    const TevIMBDView_var view = reference;
    TevIReports_var holder = view;
    CheckHandle(holder);
    return holder;
}

/// Null when the container has no list of reports; after a failed check when it has several.
TevIReports_var OnlyHolderIn(const TevIContainer_var& container) {
    TEV_REQUIRE_HANDLE(container, nullptr);
    TevListValTevBaseUnknown_var members;
    const int count = container->ListMembers(TevIReports::ClassName(), members);
    if (count < 1) return nullptr;
    TEV_REQUIRE_MESSAGE(count == 1, "2 Drawing dans le meme container", nullptr);
    TevIReports_var holder = members[1];
    CheckHandle(holder);
    return holder;
}

TevIReports_var HolderOf(const TevISpecObject_var& report) {
    TEV_REQUIRE_HANDLE(report, nullptr);
    const TevISpecObject_var father = report->GetFather();
    if (!father) return OnlyHolderIn(report->GetFeatContainer());
    if (TevIReports_var drawing = father) return drawing;
    return AnnotationViewOf(father);
}

}  // namespace

HRESULT TevEReportRepSubscriber::Subscribe() {
    const auto rep = RepOf(this);
    if (!rep) return S_OK;
    if (!IsSubscribed()) {
        // Nobody listened since the document was opened, or while a build had stopped listening.
        if (HasLostTables(rep)) {
            OnDeleted();
            return S_OK;
        }
        Listen(ListAccess::ItemsOf(rep->GetReportTables()));
    }
    // Also while listening: a program may take the first table out of the list.
    KeepAFirstTable(rep);
    return S_OK;
}

HRESULT TevEReportRepSubscriber::Unsubscribe() {
    StopListening();
    return S_OK;
}

void TevEReportRepSubscriber::OnDeleted() {
    const auto rep = RepOf(this);
    if (!rep) return;

    StopListening();
    for (const auto& table : Each<TevISpecObject>(rep->GetReportTables())) {
        Check(SUCCEEDED(rep->RemoveReportTable(table.get())));
    }
    if (const auto holder = HolderOf(this)) holder->RemoveReport(GetImpl());
}
