// The services of the 3D annotations, which are made by number.
#include "annotation/Annotation.h"

namespace host {
namespace {

/// The 3D-annotation view that is, or holds, the object; null when there is none.
AnnotationView* ViewHolding(const TevBaseUnknown_var& object) {
    // The climb starts at the object itself and ends at the first deleted feature or where there
    // is no father. From a PlaneView it passes the AnnotationSet and stops at the AnnotationView.
    for (auto* feature = As<Feature>(object); feature && !feature->IsNull(); feature = feature->Father()) {
        if (auto* view = dynamic_cast<AnnotationView*>(feature)) return view;
    }
    return nullptr;
}

// Only looks, and leaves a view without a set as it is, whereas AnnotationSet::Of makes the
// missing set.
AnnotationSet* ExistingSetOf(const TevBaseUnknown_var& object) {
    const auto* view = ViewHolding(object);
    return view ? view->FirstChild<AnnotationSet>() : nullptr;
}

class SetServices final : public Implements<Object, TevIVeskServices> {
public:
    HRESULT GetAnnotationContainer(const TevBaseUnknown_var& source, int, TevIVeskContainer_var& container,
                                   unsigned char& existed) override {
        // Must be read before AnnotationSet::Of runs, which would make the set and turn every
        // answer into true.
        existed = ExistingSetOf(source) != nullptr;
        auto* view = Refused() ? nullptr : ViewHolding(source);
        container = Face<TevIVeskContainer>(view ? &AnnotationSet::Of(*view) : nullptr);
        return container ? S_OK : E_FAIL;
    }

    // Unlike GetAnnotationContainer, this creates nothing. `existed` tells of the set and not of
    // the view, so it can be true while the call fails because the set has no plane view yet.
    HRESULT GetAnnotationView(const TevBaseUnknown_var& source, int, TevITPSView_var& view,
                              unsigned char& existed) override {
        const auto* set = ExistingSetOf(source);
        existed = set != nullptr;
        view = Face<TevITPSView>(Refused() || !set ? nullptr : set->FirstChild<PlaneView>());
        return view ? S_OK : E_FAIL;
    }
};

// Works in two steps on one object: SetViewpoint stores where the user looks from, then Run picks
// the plane view that faces that viewpoint best. TevTPSInstantiateComponent makes a new operator
// for each request, so a viewpoint set on one is unknown to the next.
class PlaneOperator final : public Implements<Object, TevITPSPlaneOperator> {
public:
    HRESULT SetViewpoint(const TevMathVector& direction, const TevMathVector& up) override {
        if (Refused()) return E_FAIL;
        direction_ = direction;
        up_ = up;
        return S_OK;
    }

    HRESULT Run(const TevITPS* annotation, const TevMathPoint&, int*, const TevMathVector&, unsigned char,
                TevIAnnBaseFactory**, double&, TevMathVector2D& upInView, TevMathPoint2D&, TevMathPoint**, int&,
                TevITPSView*& view) override {
        const auto* set = annotation ? ExistingSetOf(annotation->GetImpl()) : nullptr;
        // The test for a first plane view also protects the search below, since std::ranges::max
        // must not be given an empty range.
        if (Refused() || !set || !set->FirstChild<PlaneView>()) return E_FAIL;

        // The normal is measured against the line of sight. With unit vectors a plane seen head-on
        // scores 1, one seen edge-on 0, and one seen from behind a negative number.
        const auto facing = [this](const PlaneView* each) { return -each->Geometry().GetNormal().Dot(direction_); };
        // Among equal scores the first child wins, so the choice is stable while the order of the
        // children is.
        PlaneView* best = std::ranges::max(set->ChildrenOf<PlaneView>(), {}, facing);
        const TevMathPlane& plane = best->Geometry();
        // Project takes a point, not a vector, so the up vector is first attached to the plane's
        // origin.
        plane.Project(plane.GetOrigin() + up_, upInView.x, upInView.y);
        view = static_cast<TevITPSView*>(Face<TevITPSView>(best).Detach());
        // A best score of 0 or less means that every plane of the set is edge-on or turned away.
        return facing(best) > 0 ? S_OK : E_FAIL;
    }

private:
    TevMathVector direction_;
    TevMathVector up_;
};

class ViewerServices final : public Implements<Object, TevITPSViewerServices> {
public:
    HRESULT GetUIActiveTransformation(TevMathTransformation* transformation) override {
        // The state is tested before the argument, so in batch a null pointer gives E_FAIL and not
        // E_INVALIDARG.
        if (Refused() || !g_viewer) return E_FAIL;
        if (!transformation) return E_INVALIDARG;
        *transformation = g_viewer->activeObject;
        return S_OK;
    }

    HRESULT GetViewpoint(TevMathVector& direction, TevMathVector& up) override {
        // Both vectors keep the caller's values on failure.
        if (Refused() || !g_viewer) return E_FAIL;
        direction = g_viewer->direction;
        up = g_viewer->up;
        return S_OK;
    }
};

}  // namespace
}  // namespace host

TevBaseUnknown_var TevVeskInstantiateComponent(int component) {
    using namespace host;
    if (Refused() || component != TevIVeskServices::kComponent) return nullptr;
    return Make<SetServices>().get();
}

TevBaseUnknown_var TevTPSInstantiateComponent(int component) {
    using namespace host;
    if (Refused()) return nullptr;
    if (component == TevITPSPlaneOperator::kComponent) return Make<PlaneOperator>().get();
    // Not offered in batch. The methods of ViewerServices still test g_viewer on each call,
    // because a caller may keep the object after the viewer is gone.
    if (component == TevITPSViewerServices::kComponent && g_viewer) return Make<ViewerServices>().get();
    return nullptr;
}
