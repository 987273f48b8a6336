// Annotation sets, their views and their annotations.
#include "annotation/Annotation.h"

namespace host {

// On refusal the caller's plane is left as it was.
HRESULT SupportPlane::GetPlane(TevMathPlane& plane) {
    if (Refused()) return E_FAIL;
    plane = plane_;
    return S_OK;
}

// Unlike GetPlane, this always writes its result: null on refusal, and a view without a plane
// object fails too.
HRESULT PlaneView::GetAnnotationPlane(TevIDibSupportPlane_var& plane, int) {
    plane = Refused() ? nullptr : GetPlaneObject();
    return plane ? S_OK : E_FAIL;
}

HRESULT Annotation::SetDrawable(const TevIDftAnnotation_var& drawable) {
    return Refused() ? E_FAIL : SetSpecObject(drawable_, Face<TevISpecObject>(As<Feature>(drawable)), 0, false);
}

// Changes nothing in the annotation itself; it only dispatches a modify event for it.
HRESULT Annotation::UpdateVisu() {
    if (Refused()) return E_FAIL;
    TevDibVisuEventsToolbox::DispatchModify(Face<TevITPS>(this), CLSID_TevBaseUnknown);
    return S_OK;
}

HRESULT Annotation::Redraw(int) {
    if (Refused()) return E_FAIL;
    TevDibVisuEventsToolbox::DispatchModify(Face<TevITPS>(this), CLSID_TevBaseUnknown);
    return S_OK;
}

// Finds the view's first set or makes one, so later calls return the same set.
AnnotationSet& AnnotationSet::Of(AnnotationView& view) {
    auto* set = view.FirstChild<AnnotationSet>();
    return set ? *set : AddChild<AnnotationSet>(view);
}

PlaneView& AnnotationSet::AddView(const TevMathPlane& plane, const TevBaseUnknown_var& support) {
    auto& view = AddChild<PlaneView>(*this, support);
    // The plane becomes a child of the view, which must therefore exist first.
    AddChild<SupportPlane>(view, plane);
    return view;
}

HRESULT AnnotationSet::ListViews(TevListValTevITPSView_var& views, int) {
    if (Refused()) return E_FAIL;
    // Appends to the caller's list without emptying it.
    for (auto* view : ChildrenOf<PlaneView>()) views.Append(Face<TevITPSView>(view));
    return S_OK;
}

HRESULT AnnotationSet::CreateView(TevITPSView_var& view, const TevMathPlane& plane,
                                  const TevBaseUnknown_var& support) {
    // Refused() is asked first, even for a deleted set. When either test holds, AddView is not
    // reached, so a failed call leaves no half-made view behind.
    view = Face<TevITPSView>(Refused() || IsNull() ? nullptr : &AddView(plane, support));
    return view ? S_OK : E_FAIL;
}

HRESULT AnnotationSet::CreateAnnotation(TevBaseUnknown_var& annotation) {
    // Same order as in CreateView. The new annotation has been given no drawable here; SetDrawable
    // does that.
    annotation = Face<TevITPS>(Refused() || IsNull() ? nullptr : &AddChild<Annotation>(*this));
    return annotation ? S_OK : E_FAIL;
}

}  // namespace host
