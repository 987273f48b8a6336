// Generated views: what the hidden-line removal has drawn of each product instance. All is in view coordinates.
#pragma once

#include <optional>

#include "drafting/TevLinks.h"

TEV_DECLARE_INTERFACE(IDMCurve2D);
TEV_DECLARE_INTERFACE(IDMPoint2D);
TEV_DECLARE_INTERFACE(TevIAnn2DPresentationContext);
TEV_DECLARE_INTERFACE(TevIAnnEltInContext);
TEV_DECLARE_INTERFACE(TevIDftGenView);
TEV_DECLARE_INTERFACE(TevIDftPublicGenBalloonsFactory);
TEV_DECLARE_INTERFACE(TevIDrawItem);
TEV_DECLARE_INTERFACE(TevIDrwResult);
TEV_DECLARE_INTERFACE(TevIHlrView);

/// The generated part of a view (see TevIDftView::QueryGeneratedView). It answers TevIDrwResult.
class TevIDftGenView : public TevInterface<TevIDftGenView> {};

class TevIDrwResult : public TevInterface<TevIDrwResult> {
public:
    /// The hidden-line result, which answers TevIHlrView and TevIAnnEltInContext; null on failure.
    virtual TevBaseUnknown_var GetHlrView() = 0;
};

struct TevDraftingBox2D {
    double xmin = 0;
    double ymin = 0;
    double xmax = 0;
    double ymax = 0;
};

class TevIHlrView : public TevInterface<TevIHlrView> {
public:
    /// The box around all that is drawn; nothing when that is nothing.
    virtual std::optional<TevDraftingBox2D> GetGeometryBox() = 0;

    /// Replaces the list by a link to each instance that the view shows, also those that others cover.
    virtual HRESULT GetInstances(TevListValTevIDftLinkableObject_var& instances) = 0;

    /// The only mode is 0.
    virtual void SetDrawItemMode(int mode) = 0;
    /// What is drawn of an instance.
    virtual TevListValTevIDrawItem_var GetDrawItems(int option, const TevIDftLinkableObject_var& instance) = 0;
};

class TevIAnnEltInContext : public TevInterface<TevIAnnEltInContext> {
public:
    virtual HRESULT GetPresentationContext(TevIAnn2DPresentationContext_var& context) = 0;
};

class TevIAnn2DPresentationContext : public TevInterface<TevIAnn2DPresentationContext> {
public:
    /// Millimetres of paper for one unit of the view, along x and along y.
    virtual void GetScale(double scale[2]) = 0;
};

/// One thing drawn of an instance: a curve or a point.
class TevIDrawItem : public TevInterface<TevIDrawItem> {
public:
    static constexpr char kVisible = 'v';
    static constexpr char kHidden = 'h';
    static constexpr char kSectionHatching = 's';

    virtual char GetDrawKind() = 0;
};

/// A stretch of a line or of a circle. Projection and evaluation take one point, and work on the whole line or
/// circle, beyond the limits too.
class IDMCurve2D : public TevInterface<IDMCurve2D> {
public:
    virtual void GetEndPoints(double start[2], double end[2]) = 0;
    virtual HRESULT GetParamRange(double& first, double& last) = 0;

    /// The outputs may be null. `indicator` is 0 when the nearest point is unique, which it is not for a centre.
    virtual HRESULT ProjectPoint(int count, const double point[2], double projection[2], double* distance,
                                 double* parameter, int* indicator) = 0;
    virtual HRESULT EvalPoint(int count, const double& parameter, double point[2]) = 0;

    /// The period, 0 for a line, and the parameter at which the first period starts.
    virtual HRESULT GetPeriod(double periodAndOffset[2]) = 0;
};

class IDMPoint2D : public TevInterface<IDMPoint2D> {
public:
    virtual void GetCoords(double point[2]) = 0;
};

class TEV_HOST_API TevDibTolerances {
public:
    /// The distance under which a point counts as lying on a curve.
    static constexpr int kOnCurve = 1;

    explicit TevDibTolerances(const TevBaseUnknown_var& view);

    /// In view coordinates.
    double GetTolerance(int type) const;

private:
    double scale_;
};

/// What the host's command asks of a plug-in to balloon a generated view.
class TevIDftPublicGenBalloonsFactory : public TevInterface<TevIDftPublicGenBalloonsFactory> {
public:
    /// Balloons each product, or with `perProduct` 0 each instance, with the value of the column `propertyIndex`
    /// (the first when there is no such column). `mode` 0 starts a new set of balloons; 1 updates and completes
    /// the set that the view has. Once the generation runs, `balloons` is replaced by those that it makes.
    /// E_INVALIDARG without `bom`, E_FAIL on a view that is not generated, E_UNEXPECTED when it cannot finish.
    virtual HRESULT GenerateBalloons(const TevBaseUnknown_var& bom, const unsigned char& perProduct,
                                     const int& propertyIndex, const unsigned char& phantomBalloons,
                                     const unsigned char& removeFirst, const unsigned char& mode,
                                     TevListValTevBaseUnknown_var& balloons) = 0;
};
