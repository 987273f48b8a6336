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
