// 3D annotations.
//
// A 3D-annotation view of the drafting application (TevIMBDView) has one annotation set. The set holds annotation
// views, each a plane that stands on a support, and annotations, each of which shows a table or a balloon.
#pragma once

#include "feature/TevFeature.h"
#include "math/TevMath.h"

class TevIAnnBaseFactory;

TEV_DECLARE_INTERFACE(TevIAnn3DPosition);
TEV_DECLARE_INTERFACE(TevIDftAnnotation);
TEV_DECLARE_INTERFACE(TevIDibSupportPlane);
TEV_DECLARE_INTERFACE(TevITPS);
TEV_DECLARE_INTERFACE(TevITPSFactory);
TEV_DECLARE_INTERFACE(TevITPSPlaneOperator);
TEV_DECLARE_INTERFACE(TevITPSView);
TEV_DECLARE_INTERFACE(TevITPSViewerServices);
TEV_DECLARE_INTERFACE(TevITPSVisuUpdate);
TEV_DECLARE_INTERFACE(TevIVeskContainer);
TEV_DECLARE_INTERFACE(TevIVeskDrawable);
TEV_DECLARE_INTERFACE(TevIVeskServices);
TEV_DECLARE_INTERFACE(TevIVeskView);
TEV_DECLARE_INTERFACE(TevIVeskViewFactory);

/// A plane of the 3D model.
class TevIDibSupportPlane : public TevInterface<TevIDibSupportPlane> {
public:
    /// On failure the output stays as it was.
    virtual HRESULT GetPlane(TevMathPlane& plane) = 0;
};

/// A table or a balloon.
class TevIDftAnnotation : public TevInterface<TevIDftAnnotation> {};

/// A table that can lie on a plane of the 3D model.
class TevIAnn3DPosition : public TevInterface<TevIAnn3DPosition> {
public:
    virtual HRESULT SetSupportPlane(const TevIDibSupportPlane_var& plane) = 0;
};

/// A 3D annotation. It answers the two interfaces below, and is listed among what points at its drawable.
class TevITPS : public TevInterface<TevITPS> {};

class TevIVeskDrawable : public TevInterface<TevIVeskDrawable> {
public:
    /// What the annotation shows; null until set, and once that is deleted.
    virtual TevBaseUnknown_var GetDrawable() = 0;
    virtual HRESULT SetDrawable(const TevIDftAnnotation_var& drawable) = 0;
};

class TevITPSVisuUpdate : public TevInterface<TevITPSVisuUpdate> {
public:
    /// Brings the annotation's display up to date with its drawable.
    virtual HRESULT UpdateVisu() = 0;
    virtual HRESULT Redraw(int option) = 0;
};

/// An annotation view. It answers TevIVeskView too.
class TevITPSView : public TevInterface<TevITPSView> {
public:
    virtual HRESULT GetAnnotationPlane(TevIDibSupportPlane_var& plane, int option) = 0;
};

class TevIVeskView : public TevInterface<TevIVeskView> {
public:
    /// The object that the view stands on.
    virtual TevBaseUnknown_var GetSupport() = 0;
    /// The view's own plane.
    virtual TevIDibSupportPlane_var GetPlaneObject() = 0;
};

/// An annotation set. It answers the two factories below and owns what they make.
class TevIVeskContainer : public TevInterface<TevIVeskContainer> {
public:
    /// Appends the annotation views, oldest first.
    virtual HRESULT ListViews(TevListValTevITPSView_var& views, int option) = 0;
};

class TevIVeskViewFactory : public TevInterface<TevIVeskViewFactory> {
public:
    virtual HRESULT CreateView(TevITPSView_var& view, const TevMathPlane& plane,
                               const TevBaseUnknown_var& support) = 0;
};

class TevITPSFactory : public TevInterface<TevITPSFactory> {
public:
    /// An annotation that shows nothing yet.
    virtual HRESULT CreateAnnotation(TevBaseUnknown_var& annotation) = 0;
};

/// The way from the drafting application to the 3D annotations. `existed` tells whether the set was there before.
class TevIVeskServices : public TevInterface<TevIVeskServices> {
public:
    static constexpr int kComponent = 23;

    /// The set of a 3D-annotation view, or of the one that holds `source`; E_FAIL for any other object.
    virtual HRESULT GetAnnotationContainer(const TevBaseUnknown_var& source, int option,
                                           TevIVeskContainer_var& container, unsigned char& existed) = 0;

    /// The first annotation view of that set; E_FAIL without one.
    virtual HRESULT GetAnnotationView(const TevBaseUnknown_var& source, int option, TevITPSView_var& view,
                                      unsigned char& existed) = 0;
};

/// Chooses the annotation view for an annotation.
class TevITPSPlaneOperator : public TevInterface<TevITPSPlaneOperator> {
public:
    static constexpr int kComponent = 25;

    virtual HRESULT SetViewpoint(const TevMathVector& direction, const TevMathVector& up) = 0;

    /// `view` becomes the view of the annotation's set that best faces the viewpoint, with a reference for the
    /// caller, and `upInView` the up vector as seen in it. E_FAIL when the set has no view, and, with both outputs
    /// written, when even the best is seen edge-on or from behind. The stand-in leaves the other arguments alone.
    virtual HRESULT Run(const TevITPS* annotation, const TevMathPoint& point, int* pointCount,
                        const TevMathVector& normal, unsigned char option, TevIAnnBaseFactory** factory,
                        double& angle, TevMathVector2D& upInView, TevMathPoint2D& pointInView,
                        TevMathPoint** points, int& count, TevITPSView*& view) = 0;
};

/// The 3D viewer.
class TevITPSViewerServices : public TevInterface<TevITPSViewerServices> {
public:
    static constexpr int kComponent = 26;

    /// Where the object that is being edited lies in the scene. E_INVALIDARG for a null pointer.
    virtual HRESULT GetUIActiveTransformation(TevMathTransformation* transformation) = 0;
    /// Where the user looks, and what is up.
    virtual HRESULT GetViewpoint(TevMathVector& direction, TevMathVector& up) = 0;
};

/// A new service, by the kComponent of its interface; null when the host has none. There is no viewer in batch.
TEV_HOST_API TevBaseUnknown_var TevVeskInstantiateComponent(int component);
TEV_HOST_API TevBaseUnknown_var TevTPSInstantiateComponent(int component);
