// Annotation sets and what they hold. Each finds its parts among its children.
#pragma once

#include "annotation/TevAnnotation.h"
#include "drafting/Drawing.h"
#include "scene/Annotations.h"

namespace host {

class SupportPlane final : public Implements<Feature, TevIDibSupportPlane> {
public:
    explicit SupportPlane(const TevMathPlane& plane) : Implements(LateType("DibSupportPlane")), plane_(plane) {}

    const TevMathPlane& Geometry() const { return plane_; }
    HRESULT GetPlane(TevMathPlane& plane) override;

private:
    TevMathPlane plane_;
};

/// An annotation view: the father of its own plane.
class PlaneView final : public Implements<Feature, TevITPSView, TevIVeskView> {
public:
    explicit PlaneView(TevBaseUnknown_var support)
        : Implements(LateType("TevTPSView")), support_(std::move(support)) {}

    const TevMathPlane& Geometry() const { return FirstChild<SupportPlane>()->Geometry(); }

    HRESULT GetAnnotationPlane(TevIDibSupportPlane_var& plane, int option) override;
    TevBaseUnknown_var GetSupport() override { return support_; }
    TevIDibSupportPlane_var GetPlaneObject() override {
        return Face<TevIDibSupportPlane>(FirstChild<SupportPlane>());
    }

private:
    void OnRemoved() override { support_ = nullptr; }

    TevBaseUnknown_var support_;
};

class Annotation : public Implements<Feature, TevITPS, TevIVeskDrawable, TevITPSVisuUpdate> {
public:
    explicit Annotation(const char* lateType = "TevTPSAnnotation")
        : Implements(LateType(lateType)), drawable_(Define({"Drawable", Holds::Pointer})) {}

    TevBaseUnknown_var GetDrawable() override { return GetSpecObject(drawable_, 0); }
    HRESULT SetDrawable(const TevIDftAnnotation_var& drawable) override;
    HRESULT UpdateVisu() override;
    HRESULT Redraw(int option) override;

private:
    TevISpecAttrKey_var drawable_;
};

/// A child of its 3D-annotation view.
class AnnotationSet final : public Implements<Feature, TevIVeskContainer, TevIVeskViewFactory, TevITPSFactory> {
public:
    AnnotationSet() : Implements(LateType("TevTPSSet")) {}

    /// Made on first demand.
    static AnnotationSet& Of(AnnotationView& view);
    PlaneView& AddView(const TevMathPlane& plane, const TevBaseUnknown_var& support);

    HRESULT ListViews(TevListValTevITPSView_var& views, int option) override;
    HRESULT CreateView(TevITPSView_var& view, const TevMathPlane& plane,
                       const TevBaseUnknown_var& support) override;
    HRESULT CreateAnnotation(TevBaseUnknown_var& annotation) override;
};

/// A 3D-annotation balloon that shows `drawable`.
Annotation& AddBalloonAnnotation(AnnotationSet& set, Balloon& drawable, const std::optional<scene::Pick>& pick);

/// The viewer that the user has open; null in batch.
inline const scene::Viewer* g_viewer = nullptr;

}  // namespace host
