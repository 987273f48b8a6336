#pragma once

#include "TevExtension.h"
#include "feature/TevFeature.h"

class TevProductScan;
TEV_DECLARE_HANDLE(TevIDrawing);

/// The build of a bill of material, and its steps.
class VELLUMOD_API TevEReportBuild final : public TevExtension<TevEReportBuild, TevIBuild> {
public:
    static constexpr TevClassInfo kClass{"TevEReportBuild", ENUMTypeOfClass::CodeExtension, {"Report"}};

    /// BuildReport, then, even if that failed, the refresh of the tables and of the balloons placed by hand.
    HRESULT Build() override;

    /// The same with the lines built in this mode.
    static HRESULT BuildAndShow(TevIReport_var report, int mode);

    /// Brings the lines in step with the product; mode 1 removes them all first. New lines get no rows here.
    /// E_FAIL without a root product. After any other failure the report reads as out of date.
    static HRESULT BuildReport(TevIReport_var report, int mode);

    /// Append a new, empty feature to the report; null on failure.
    static TevIReportLine_var AddReportLine(TevIReport_var report);
    static TevIAnnInstTracker_var AddInstTracker(TevIReport_var report);

    /// Gives a line the find numbers of its product. Does nothing unless the alternate data level is active.
    static HRESULT AddFindNumberOnReportLine(TevProductScan& scan, TevIReportLine_var line);

    /// Gives each scanned reference its trackers, and deletes those whose instances are all gone.
    static HRESULT SynchronizeInstTrackers(TevProductScan& scan, TevIReport_var report);

    /// The tracker that holds an occurrence as its single instance, and in its list; else null and E_FAIL.
    static HRESULT FindInstTracker(TevBaseUnknown_var occurrence, TevIAnnInstTracker_var& tracker,
                                   TevIReport_var report);
    static HRESULT FindInstTrackerList(TevBaseUnknown_var& occurrence, TevIAnnInstTracker_var& tracker,
                                       TevIReport_var& report);

    /// Replaces the list with the instances that the line tracks.
    static HRESULT RetrieveListOfInstancesFromReportLine(TevIReportLine_var& line,
                                                         TevListValTevBaseUnknown_var& instances);

    static bool HasReportLine(TevBaseUnknown* product, TevIReport_var report);

    /// Replaces the list with the balloons of all views. E_UNEXPECTED for a drawing without views.
    static HRESULT GetComponentsFromDocument(TevIDrawing_var& drawing, TevListValTevBaseUnknown_var& balloons);

    /// Treats a line whose product is gone as the report's deleted-products option says.
    static HRESULT ManageDeletedProducts(TevIReport_var report, TevIReportLine_var line);

    /// Sets or clears the strike-through of every cell of the line's row, if it has one.
    static HRESULT StrikeThrough(TevIReport_var report, TevIReportLine_var line, unsigned char strike);
};
