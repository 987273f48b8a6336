#pragma once

#include "Vellumod.h"
#include "annotation/TevAnnotation.h"
#include "drafting/TevTable.h"

class TevAttributeInfos;
class TevListPtrTevReportAttrInfos;
class TevOmbLifeCycleRootsBag;
using TevListValTevAttributeInfos = TevList<TevAttributeInfos>;
TEV_DECLARE_HANDLE(TevIKveParm);
TEV_DECLARE_HANDLE(TevIPrdObject);
TEV_DECLARE_HANDLE(TevISpecObject);
TEV_DECLARE_HANDLE(TevIType);

/// Services around reports that belong to no one feature.
class VELLUMOD_API TevDftReportServices {
public:
    // What can be reported

    /// Appends a record for each property that the library computes itself. The caller deletes the records.
    static HRESULT GetBOMPropertiesNLSName(TevListPtrTevReportAttrInfos& records);

    /// Appends the attributes of the product types, and then, unless that fails, the library's own records.
    static HRESULT GetAllAttrInfos(TevListValTevAttributeInfos& attributes, TevListPtrTevReportAttrInfos& records);

    /// Appends the types whose attributes can be reported.
    static HRESULT ListAllTypes(TevListValTevIType_var& types);

    /// 1 when a parameter of a report or of a line stands for the property `id`.
    static unsigned char IsPropertyParm(TevBaseUnknown* owner, TevIKveParm* parameter, const TevUnicodeString& id);

    // Products and materials

    /// The host's rendering style; 0 when it cannot be read. Writing saves the settings at once.
    static int DrwReadRenderingStyleFromSettings();
    static void DrwWriteRenderingStyleToSettings(int style);

    /// Loads the materials under a root product. The rendering style is as before, however it ends.
    static HRESULT SmartLoadMaterial(TevIPrdObject_var root);

    /// The product's material as the property `id` shows it; `label` is untouched when there is none.
    static HRESULT GetAssocMaterialLabel(TevBaseUnknown* product, TevUnicodeString& label,
                                         const TevUnicodeString& id);

    /// The engineering part of a product.
    static HRESULT GetCorrespondingPart(TevBaseUnknown_var& product, TevBaseUnknown_var& part);

    /// Loads the engineering structure, which stays loaded as long as the bag holds it.
    static HRESULT LoadPartStructure(TevBaseUnknown_var part, TevOmbLifeCycleRootsBag& bag);

    // Items, tables and holders

    /// The item number that a label stands for. `numeric`, which the caller presets, becomes 1 for a text
    /// that starts with 1 to 9; while it is 0 the text is read as letters.
    static int GetNumericText(TevUnicodeString text, unsigned char& numeric);

    /// The table that shows an item; else, with S_FALSE, the first that can take it as its next; else E_FAIL
    /// with `table` untouched.
    static HRESULT GetReportItem(TevBaseUnknown* report, int item, TevIReportTable_var& table);

    /// What lists a view's reports: its drawing or layout, or a 3D-annotation view itself. Untouched for any
    /// other object.
    static HRESULT GetReportsFromView(TevBaseUnknown* view, TevIReports_var& holder);

    /// Applies a bill-of-material style of the drawing's standard.
    static HRESULT ApplyBOMStyle(TevBaseUnknown* bom, TevUnicodeString& style);

    // Version marks

    /// The data version of a report, bill of material or line: 0 or 1. E_INVALIDARG for another feature.
    static HRESULT GetCurrentVersion(TevBaseUnknown* feature, int& version);
    static HRESULT MarkWithCurrentVersion(TevBaseUnknown* feature);

    /// Stamps a report or a balloons representation with the host's current generation version.
    static HRESULT AddDftReportVersion(TevISpecObject_var feature);

    // Planes and 3D annotations

    /// The plane of the annotation view of `view`; the XY plane when it has none. Always S_OK.
    static HRESULT GetActiveViewMathPlane(TevBaseUnknown_var view, TevMathPlane& plane);

    /// From the scene into the object that is being edited; untouched without a viewer. Always S_OK.
    static HRESULT GetUIActiveTransformation(TevMathTransformation* transformation);

    static HRESULT Translate2DTo3DPoint(const TevMathPoint2D& pointInPlane, const TevMathPlane& plane,
                                        TevMathPoint& point);

    /// Runs TevITPSPlaneOperator from the viewer's viewpoint, or from a default one, and answers its result; E_FAIL
    /// without an operator. Whenever it leaves a `view`, which the caller releases, `pointInView` becomes the
    /// projection of `point` on that view.
    static HRESULT RunAnnotPlaneOperator(const TevITPS* annotation, const TevMathPoint& point,
                                         const TevMathVector& normal, unsigned char option,
                                         TevIAnnBaseFactory** factory, double& angle, TevMathVector2D& upInView,
                                         TevMathPoint2D& pointInView, TevMathPoint** points, int& count,
                                         TevITPSView*& view);

    /// Makes a 3D annotation show a table, which is laid on `plane`. E_FAIL when either is of another kind.
    static HRESULT SetAnnotationToTPS(TevBaseUnknown_var annotation, TevIDrwTable_var table,
                                      const TevIDibSupportPlane_var& plane);
};
