// The services of TevDftReportServices that place a report among the 3D annotations.
#include "TevDftReportServices.h"
#include "annotation/TevAnnotation.h"
#include "base/Checks.h"
#include "drafting/TevDrawing.h"
#include "drafting/TevTable.h"

namespace {

// Supplies the geometry and the links that put a report table into 3D space. RunAnnotPlaneOperator
// gives the current viewpoint to the host's plane operator, then projects the picked point onto
// the plane of the view that comes out of it. SetAnnotationToTPS joins annotation, table and
// support plane, and the remaining services convert between plane, space and viewer. No state is
// kept between calls, since viewer and components are fetched anew. A missing viewer or annotation
// view is bridged by a default, whereas a missing plane operator is an error.
struct Viewpoint {
    TevMathVector direction = {-1, -1, -1};
    TevMathVector up = {0, 0, 1};
};

TevITPSViewerServices_var Viewer() { return TevTPSInstantiateComponent(TevITPSViewerServices::kComponent); }

// Compares with a tolerance, since a vector that is merely close to zero gives no usable direction
// either.
bool IsNullVector(const TevMathVector& vector) { return vector.Norm() < TevGetDefaultTolerance().nullLength; }

/// The viewer's; the default one as a whole when there is no viewer or either of its vectors is null.
Viewpoint CurrentViewpoint() {
    const auto viewer = Viewer();
    Viewpoint seen;
    // Requires S_OK itself, so another success code such as S_FALSE leads to the default viewpoint
    // too.
    const bool known = viewer && viewer->GetViewpoint(seen.direction, seen.up) == S_OK;
    // Mixing the two sources could pair parallel vectors: a viewer that looks along (0, 0, 1) with
    // a null up would get the default up (0, 0, 1).
    return known && !IsNullVector(seen.direction) && !IsNullVector(seen.up) ? seen : Viewpoint();
}

/// Null when the view has no annotation view.
TevIDibSupportPlane_var AnnotationPlaneOf(const TevBaseUnknown_var& view) {
    const TevIVeskServices_var services = TevVeskInstantiateComponent(TevIVeskServices::kComponent);
    TevITPSView_var annotationView;
    unsigned char existed = 0;
    if (!services || FAILED(services->GetAnnotationView(view, 0, annotationView, existed))) return nullptr;
    TevIDibSupportPlane_var plane;
    return SUCCEEDED(annotationView->GetAnnotationPlane(plane, 0)) ? plane : nullptr;
}

/// `projection` stays as it was when there is no view, or no plane to be had of it.
void ProjectOnView(const TevMathPoint& point, const TevIVeskView_var& view, TevMathPoint2D& projection) {
    const TevIDibSupportPlane_var planeObject = view ? view->GetPlaneObject() : nullptr;
    TevMathPlane plane;
    if (!planeObject || FAILED(planeObject->GetPlane(plane))) return;
    double u = 0;
    double v = 0;
    plane.Project(point, u, v);
    projection.SetCoord(u, v);
}

}  // namespace

HRESULT TevDftReportServices::GetActiveViewMathPlane(TevBaseUnknown_var view, TevMathPlane& plane) {
    if (const auto annotationPlane = AnnotationPlaneOf(view)) {
        annotationPlane->GetPlane(plane);
    } else {
        plane = TevMathPlane(TevMathO, TevMathI, TevMathJ);
    }
    return S_OK;
}

HRESULT TevDftReportServices::GetUIActiveTransformation(TevMathTransformation* transformation) {
    const auto viewer = Viewer();
    // The inverse replaces the viewer's transformation only after a successful read. Otherwise no
    // inversion takes place, and the caller still gets S_OK.
    if (viewer && transformation && SUCCEEDED(viewer->GetUIActiveTransformation(transformation))) {
        *transformation = transformation->Inverse();
    }
    return S_OK;
}

HRESULT TevDftReportServices::Translate2DTo3DPoint(const TevMathPoint2D& pointInPlane, const TevMathPlane& plane,
                                                   TevMathPoint& point) {
    TevMathVector first;
    TevMathVector second;
    plane.GetDirections(first, second);
    // The plane's coordinates are steps along its two directions: with origin (10, 0, 0) and
    // directions (0, 1, 0) and (0, 0, 1), the point (2, 3) becomes (10, 2, 3).
    point = plane.GetOrigin() + first * pointInPlane.GetX() + second * pointInPlane.GetY();
    return S_OK;
}

HRESULT TevDftReportServices::RunAnnotPlaneOperator(const TevITPS* annotation, const TevMathPoint& point,
                                                    const TevMathVector& normal, unsigned char option,
                                                    TevIAnnBaseFactory** factory, double& angle,
                                                    TevMathVector2D& upInView, TevMathPoint2D& pointInView,
                                                    TevMathPoint** points, int& count, TevITPSView*& view) {
    const Viewpoint viewpoint = CurrentViewpoint();
    const TevITPSPlaneOperator_var chooser = TevTPSInstantiateComponent(TevITPSPlaneOperator::kComponent);
    if (!chooser) return E_FAIL;
    chooser->SetViewpoint(viewpoint.direction, viewpoint.up);

    int pointCount = 1;
    const HRESULT result = chooser->Run(annotation, point, &pointCount, normal, option, factory, angle, upInView,
                                        pointInView, points, count, view);
    // Runs after the operator because it needs the view set there, and replaces the operator's own
    // pointInView where that view has a plane.
    ProjectOnView(point, view, pointInView);
    return result;
}

HRESULT TevDftReportServices::SetAnnotationToTPS(TevBaseUnknown_var annotation, TevIDrwTable_var table,
                                                 const TevIDibSupportPlane_var& plane) {
    TEV_REQUIRE_HANDLE(annotation, E_UNEXPECTED);
    TEV_REQUIRE_HANDLE(table, E_UNEXPECTED);
    TEV_REQUIRE_HANDLE(plane, E_UNEXPECTED);
    const TevIVeskDrawable_var carrier = TevITPS_var(annotation);
    const TevIDftAnnotation_var drawable = table;
    // Either conversion can yield null although annotation and table were not null, so the
    // interfaces are checked separately.
    if (!carrier || !drawable) return E_FAIL;
    TEV_RETURN_IF_FAILED(carrier->SetDrawable(drawable));

    const TevIAnn3DPosition_var position = drawable;
    TEV_REQUIRE_HANDLE(position, E_UNEXPECTED);
    const HRESULT result = position->SetSupportPlane(plane);
    // The result of SetSupportPlane is held until here, so that the notification goes out whatever
    // it was.
    TevDibVisuEventsToolbox::DispatchNotification(plane->GetImpl(), {.parent = plane, .child = annotation});
    return result;
}
