// Makes the 3D annotation that carries a report's table in a 3D-annotation view.
#include "report/AnnotationSupport.h"

#include "annotation/TevAnnotation.h"
#include "base/Lists.h"

namespace {

// Null when the services cannot be had or the call fails. Whether the set existed before is
// received but not used.
TevIVeskContainer_var AnnotationSetOf(const TevBaseUnknown_var& source) {
    const TevIVeskServices_var services = TevVeskInstantiateComponent(TevIVeskServices::kComponent);
    TevIVeskContainer_var set;
    unsigned char existed = 0;
    return services && SUCCEEDED(services->GetAnnotationContainer(source, 0, set, existed)) ? set : nullptr;
}

/// S_FALSE when no view of the set stands on the support.
HRESULT FindViewOn(const TevIVeskContainer_var& set, const TevBaseUnknown_var& support) {
    // Views that cannot be listed count as no view, so the caller goes on to create one. A listed
    // view that lacks the interface or a support ends the search with an error instead, even if a
    // later one would match.
    TevListValTevITPSView_var views;
    if (FAILED(set->ListViews(views, 0))) return S_FALSE;
    for (const auto& view : All<TevIVeskView>(views)) {
        TEV_REQUIRE_HANDLE(view, E_UNEXPECTED);
        const TevBaseUnknown_var standsOn = view->GetSupport();
        TEV_REQUIRE_HANDLE(standsOn, E_UNEXPECTED);
        if (standsOn == support) return S_OK;
    }
    return S_FALSE;
}

HRESULT EnsureViewOn(const TevIVeskContainer_var& set, const TevBaseUnknown_var& support) {
    // S_FALSE is itself a success code, so it is compared by value: it alone leads to a new view,
    // while S_OK and errors go straight back.
    if (const HRESULT found = FindViewOn(set, support); found != S_FALSE) return found;

    const TevIVeskViewFactory_var factory = set;
    TEV_REQUIRE_HANDLE(factory, E_UNEXPECTED);
    const TevIDibSupportPlane_var supportPlane = support;
    TEV_REQUIRE_HANDLE(supportPlane, E_UNEXPECTED);
    TevMathPlane plane;
    TEV_REQUIRE_SUCCEEDED(supportPlane->GetPlane(plane), E_UNEXPECTED);

    TevITPSView_var view;
    // Success is judged by the view handed back, not by the call's result.
    factory->CreateView(view, plane, support);
    TEV_REQUIRE_POINTER(view, E_UNEXPECTED);
    return S_OK;
}

TevITPS_var NewAnnotation(const TevITPSFactory_var& factory) {
    TevBaseUnknown_var made;
    if (factory) factory->CreateAnnotation(made);
    return made;
}

}  // namespace

// The view is ensured before the annotation is made, so a failure there leaves no annotation
// behind.
HRESULT CreateAnnotationSupport(const TevBaseUnknown_var& source, const TevBaseUnknown_var& support,
                                TevBaseUnknown*& annotation) {
    annotation = nullptr;
    const TevIVeskContainer_var set = AnnotationSetOf(source);
    if (!set) return E_FAIL;
    TEV_RETURN_IF_FAILED(EnsureViewOn(set, support));

    const TevITPS_var made = NewAnnotation(set);
    if (!made) return E_FAIL;
    const TevITPSVisuUpdate_var display = made;
    if (display) {
        display->UpdateVisu();
        display->Redraw(0);
    }
    // Detach makes the temporary handle give up its reference, so the raw pointer outlives it.
    annotation = TevBaseUnknown_var(made.Identity()).Detach();
    // Without the display interface the annotation is still handed out along with the error, so a
    // null pointer, not the code, tells that none was made.
    return display ? S_OK : E_NOINTERFACE;
}
