// The build of a bill of material: from its product to its lines, and on to the tables and balloons.
#include "TevEReportBuild.h"

#include "TevDftReportServices.h"
#include "TevIBalloonsRep.h"
#include "TevIDftBOM.h"
#include "TevIReportRep.h"
#include "base/Attribute.h"
#include "base/Configuration.h"
#include "base/Drafting.h"
#include "base/Features.h"
#include "base/Items.h"
#include "base/ScopeGuard.h"
#include "base/Stored.h"
#include "base/Traces.h"
#include "base/Tracking.h"
#include "drafting/TevLinks.h"
#include "feature/TevEvents.h"
#include "report/FindNumbers.h"
#include "report/FreeBalloons.h"
#include "report/LineBuild.h"
#include "report/RowStrikes.h"
#include "report/TevEBOMUpdateObservable.h"
#include "report/TevEReportLine.h"
#include "report/TrackerSynchronisation.h"

namespace {

/// S_FALSE when the build went through but passed over something that it could not read or write.
HRESULT BuildLines(const TevIReport_var& report, const TevIDftBOM_var& bom, const TevBaseUnknown_var& root,
                   BuildMode mode) {
    const CheckWatch checks;
    TEV_REQUIRE_OK(TevDftReportServices::SmartLoadMaterial(root), E_UNEXPECTED);

    const TevIDrwSubscriber_var subscriber = report;
    TEV_REQUIRE_HANDLE(subscriber, E_UNEXPECTED);
    const ScopeGuard resubscribe([&subscriber] { subscriber->Subscribe(); });
    subscriber->Unsubscribe();

    const auto labelType = LabelTypeOf(report);
    const auto options = ScanOptions::Of(bom);
    if (!labelType || !options) return E_UNEXPECTED;
    TevProductScan scan(*options);
    TEV_REQUIRE_OK(scan.Scan(root.get()), E_UNEXPECTED);
    // The stamp of this very scan: should it have misread the product, the report reads as out of date.
    TEV_RETURN_IF_FAILED(TevEBOMUpdateObservable::StoreSignature(report, scan));
    report->SetLifeCycleRootsBag(scan.LoadedRoots());
    bom->SetSinglePartBOM(scan.IsSinglePartRoot());

    LineBuild lines(report, scan, *labelType);
    TEV_RETURN_IF_FAILED(lines.Run(mode));
    return scan.IsComplete() && lines.IsComplete() && checks.AllHeld() ? S_OK : S_FALSE;
}

/// Balloons link their texts to the lines, but only the sets of generated ones know which line has gone, or now
/// stands for another instance; those placed by hand are found from the instance at the end of their leader.
/// S_FALSE when it passed over a balloon that it could not read or write, which the next build must bring in
/// line: a set's update answers success whatever it skipped.
HRESULT BringBalloonsInLine(const TevIReport_var& report, FreeBalloons::Lines heldBefore) {
    const CheckWatch checks;
    // A report that never had balloons has no list of their sets either; one that the host keeps from reading
    // has not said so.
    if (const Attribute sets(report, Stored::kBalloonSets); CheckHandle(sets.Access()) && sets) {
        for (const auto& balloons : Each<TevIBalloonsRep>(sets.Features())) balloons->Update();
    }
    TEV_RETURN_IF_FAILED(FreeBalloons(report, std::move(heldBefore)).Relink());
    return checks.AllHeld() ? S_OK : S_FALSE;
}

/// S_FALSE for a report without tables.
HRESULT RefreshTables(const TevIReport_var& report) {
    TevIReportRep_var rep;
    TEV_RETURN_IF_FAILED(report->GetReportRep(rep));
    const CheckWatch listing;
    const auto tables = All<TevIReportTable>(rep->GetReportTables());
    if (tables.empty()) return listing.AllHeld() ? S_FALSE : E_UNEXPECTED;

    for (const auto& table : tables) {
        const TevIDrwTableModel_var model = DrawingTableOf(table);
        TEV_REQUIRE_HANDLE(model, E_UNEXPECTED);
        if (table == tables.front()) TEV_REQUIRE_SUCCEEDED(rep->Update(model.get(), 0), E_UNEXPECTED);

        const TevIDrwAnnotationUpdate_var annotation = model;
        TEV_REQUIRE_HANDLE(annotation, E_UNEXPECTED);
        annotation->UpdateAnnotation();
        Redraw(model);
        Redraw(table);
    }
    return S_OK;
}

template <class Interface>
TevHandle<Interface> AppendNew(const TevIReport_var& report, const char* list, const char* lateType,
                               const char* catalog) {
    const Attribute features(report, list);
    TEV_REQUIRE_HANDLE(features, nullptr);
    const TevISpecObject_var feature = Instantiate(ContainerOf(report), lateType, catalog);
    if (!feature) return nullptr;

    TevHandle<Interface> made = feature;
    TEV_REQUIRE_HANDLE(made, nullptr);
    TEV_REQUIRE_SUCCEEDED(features.Put(feature), nullptr);
    return made;
}

/// `holds` answers S_OK for the tracker that is looked for, and a failure for one that cannot be read.
template <class Holds>
HRESULT FindTracker(const TevIReport_var& report, TevIAnnInstTracker_var& found, Holds holds) {
    for (const auto& tracker : All<TevIAnnInstTracker>(report->GetListInstanceTracker())) {
        TEV_REQUIRE_HANDLE(tracker, E_UNEXPECTED);
        const HRESULT result = holds(tracker);
        if (result == S_OK) found = tracker;
        if (result != S_FALSE) return result;
    }
    return E_FAIL;
}

void AddToItemList(const TevIReport_var& report, TevRawCollint TevReportIntLists::*list, int item) {
    TevReportIntLists lists;
    report->GetItemLists(lists);
    (lists.*list).Append(item);
    report->SetItemLists(lists);
}

}  // namespace

HRESULT TevEReportBuild::Build() { return BuildAndShow(this, ToInt(BuildMode::KeepLines)); }

HRESULT TevEReportBuild::BuildAndShow(TevIReport_var report, int mode) {
    TEV_REQUIRE_HANDLE(report, E_UNEXPECTED);
    const HRESULT built = BuildReport(report, mode);

    ScopeGuard leaveOutOfDate([&report] { SpoilStamp(report); });
    TEV_RETURN_IF_FAILED(RefreshTables(report));
    leaveOutOfDate.Dismiss();
    return built;
}

HRESULT TevEReportBuild::BuildReport(TevIReport_var report, int mode) {
    if (!report) return E_FAIL;
    const TevIDftBOM_var bom = report;
    TEV_REQUIRE_HANDLE(bom, E_UNEXPECTED);

    ScopeGuard leaveOutOfDate([&report] { SpoilStamp(report); });
    TevBaseUnknown_var root;
    if (FAILED(bom->GetPointedRootProduct(root))) return E_FAIL;
    if (!root) {
        // The stamp of no product: it will differ once the product is loaded again.
        TEV_RETURN_IF_FAILED(TevEBOMUpdateObservable::StoreSignature(report));
        leaveOutOfDate.Dismiss();
        return E_FAIL;
    }

    FreeBalloons::Lines heldBefore = FreeBalloons::LinesOf(report);
    const HRESULT built = BuildLines(report, bom, root, BuildMode{mode});
    // Also after a failure, which may come once lines were taken out and the others renumbered; the balloons
    // then learn that some instances may still be owed their lines.
    if (built != S_OK) SpoilStamp(report);
    const HRESULT inLine = BringBalloonsInLine(report, std::move(heldBefore));
    TEV_RETURN_IF_FAILED(inLine);
    TEV_RETURN_IF_FAILED(built);
    TevIReportRep_var rep;
    TEV_RETURN_IF_FAILED(report->GetReportRep(rep));
    rep->SetType(0);
    if (built == S_OK && inLine == S_OK) leaveOutOfDate.Dismiss();
    return S_OK;
}

TevIReportLine_var TevEReportBuild::AddReportLine(TevIReport_var report) {
    return AppendNew<TevIReportLine>(report, Stored::kLines, "ReportLine", Catalog::kReports);
}

TevIAnnInstTracker_var TevEReportBuild::AddInstTracker(TevIReport_var report) {
    return AppendNew<TevIAnnInstTracker>(report, Stored::kTrackers, "AnnInstTracker", Catalog::kTrackers);
}

HRESULT TevEReportBuild::AddFindNumberOnReportLine(TevProductScan& scan, TevIReportLine_var line) {
    if (!TevDataLevel::AlternateModelActive()) return S_OK;
    TEV_REQUIRE_POINTER(line, E_UNEXPECTED);
    const TevProductScan::Entry* entry = scan.FindReference(ProductOf(line));
    if (!entry) return E_FAIL;

    TevListValTevUnicodeString findNumbers;
    const HRESULT listed = ListFindNumbers(*entry, findNumbers);
    TEV_RETURN_IF_FAILED(line->SetFindNumbers(findNumbers));
    return listed;
}

// Trackers

HRESULT TevEReportBuild::SynchronizeInstTrackers(TevProductScan& scan, TevIReport_var report) {
    TEV_TRACE_SCOPE(g_buildTrace, "TevEReportBuild::SynchronizeInstTrackers\n");
    return TrackerSynchronisation(scan, std::move(report)).Run();
}

HRESULT TevEReportBuild::FindInstTracker(TevBaseUnknown_var occurrence, TevIAnnInstTracker_var& tracker,
                                         TevIReport_var report) {
    tracker = nullptr;
    TEV_REQUIRE_HANDLE(occurrence, E_UNEXPECTED);
    return FindTracker(report, tracker, [&occurrence](const auto& candidate) {
        const TevBaseUnknown_var instance = SingleInstanceOf(candidate);
        TEV_REQUIRE_HANDLE(instance, E_UNEXPECTED);
        return instance == occurrence ? S_OK : S_FALSE;
    });
}

HRESULT TevEReportBuild::FindInstTrackerList(TevBaseUnknown_var& occurrence, TevIAnnInstTracker_var& tracker,
                                             TevIReport_var& report) {
    tracker = nullptr;
    TEV_REQUIRE_HANDLE(report, E_UNEXPECTED);
    TEV_REQUIRE_HANDLE(TevIDftLinkableObject_var(occurrence), E_UNEXPECTED);
    const TevBaseUnknown_var wanted = InstanceOfLink(occurrence);
    return FindTracker(report, tracker, [&wanted](const auto& candidate) {
        for (const auto& entry : ListedEntriesOf(candidate)) {
            const TevBaseUnknown_var instance = InstanceOfEntry(entry);
            if (!instance || instance == wanted) return instance ? S_OK : E_UNEXPECTED;
        }
        return S_FALSE;
    });
}

HRESULT TevEReportBuild::RetrieveListOfInstancesFromReportLine(TevIReportLine_var& line,
                                                               TevListValTevBaseUnknown_var& instances) {
    instances.RemoveAll();
    TEV_REQUIRE_HANDLE(line, S_OK);
    for (const auto& tracker : Each<TevIAnnInstTracker>(line->GetAssocInstTrackers())) {
        instances.Append(g_switches.trackerPerInstance ? InstancesOf(tracker) : ListedEntriesOf(tracker));
    }
    return S_OK;
}

bool TevEReportBuild::HasReportLine(TevBaseUnknown* product, TevIReport_var report) {
    TEV_REQUIRE_POINTER(product, false);
    return static_cast<bool>(FindLineOfProduct(*report.operator->(), product));
}

HRESULT TevEReportBuild::GetComponentsFromDocument(TevIDrawing_var& drawing,
                                                   TevListValTevBaseUnknown_var& balloons) {
    balloons.RemoveAll();
    TevListValTevISpecObject_var sheets, views;
    drawing->GetSheets(sheets);
    TEV_REQUIRE(!sheets.IsEmpty(), E_UNEXPECTED);
    for (const auto& sheet : All<TevISheet>(sheets)) sheet->GetViews(views);
    TEV_REQUIRE(!views.IsEmpty(), E_UNEXPECTED);

    TevListValTevBaseUnknown_var plainViews;
    for (const auto& view : views) plainViews.Append(view);
    ListBalloons(plainViews, balloons);
    return S_OK;
}

// Products that are gone

HRESULT TevEReportBuild::ManageDeletedProducts(TevIReport_var report, TevIReportLine_var line) {
    bool remove = false;
    RowStrikes strikes(report);
    TEV_RETURN_IF_FAILED(TreatLineOfGoneProduct(report, line, strikes, remove));
    if (!remove) return S_OK;
    // A line must not go unless the others can be renumbered after it.
    if (!LabelTypeOf(report)) return E_UNEXPECTED;
    const int item = line->GetItemNumber();
    TEV_RETURN_IF_FAILED(report->RemoveLine(item, 1));
    return report->UpdateItemNumbers(item, ToInt(Renumbering::AfterRemoval), 0);
}

HRESULT TreatLineOfGoneProduct(const TevIReport_var& report, const TevIReportLine_var& line, RowStrikes& strikes,
                               bool& remove) {
    remove = false;
    TevIReportRep_var rep;
    TEV_RETURN_IF_FAILED(report->GetReportRep(rep));
    const auto option = DeletedProductsOf(rep);
    if (!option) return E_UNEXPECTED;
    if (option != DeletedProducts::Remove) TEV_RETURN_IF_FAILED(ResetLegacyNumberKeeping(rep));
    const int item = line->GetItemNumber();

    switch (*option) {
        case DeletedProducts::Blank: {
            AddToItemList(report, &TevReportIntLists::blankItems, item);
            TEV_RETURN_IF_FAILED(line->ResetAssociatedComponent());
            unsigned char clearStrike = 0;
            rep->GetType(clearStrike);
            return clearStrike ? strikes.Strike(item, false) : S_OK;
        }
        case DeletedProducts::Strike: {
            AddToItemList(report, &TevReportIntLists::struckItems, item);
            const HRESULT struck = strikes.Strike(item, true);
            TEV_RETURN_IF_FAILED(DetachLine(line));
            return struck;
        }
        default: remove = true; return S_OK;
    }
}

HRESULT TevEReportBuild::StrikeThrough(TevIReport_var report, TevIReportLine_var line, unsigned char strike) {
    return RowStrikes(report).Strike(line->GetItemNumber(), strike != 0);
}
