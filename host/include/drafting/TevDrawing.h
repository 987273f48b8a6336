// Drawings and layouts, their sheets and views, and 3D-annotation views.
//
// A drawing ("DrwDrawing") or a layout ("Layout2DL") is the father of its sheets, a sheet of its views ("View",
// in a layout "View2DL"), a view of its elements feature, and that of the view's tables and balloons.
// Positions are view coordinates: x and y from the view's origin, with y upwards, in millimetres of paper divided
// by the view's scale. Sizes, such as the width of a column, are millimetres of paper at every scale.
#pragma once

#include "feature/TevFeature.h"

TEV_DECLARE_HANDLE(TevIDrwTable);

TEV_DECLARE_INTERFACE(TevIAnnTableFactory);
TEV_DECLARE_INTERFACE(TevIDftAnnotationFactory);
TEV_DECLARE_INTERFACE(TevIDftDrawing);
TEV_DECLARE_INTERFACE(TevIDftSheetViews);
TEV_DECLARE_INTERFACE(TevIDftView);
TEV_DECLARE_INTERFACE(TevIDibSupportPlaneManager);
TEV_DECLARE_INTERFACE(TevIDifApplicativeContAccess);
TEV_DECLARE_INTERFACE(TevIDifAuthViewsContainer);
TEV_DECLARE_INTERFACE(TevIDrawing);
TEV_DECLARE_INTERFACE(TevIDrwAnnotationComponent);
TEV_DECLARE_INTERFACE(TevIDrwEltInView);
TEV_DECLARE_INTERFACE(TevIMBDView);
TEV_DECLARE_INTERFACE(TevISheet);
TEV_DECLARE_INTERFACE(TevIView);
TEV_DECLARE_INTERFACE(TevIViewElements);

/// A drawing or a layout.
class TevIDrawing : public TevInterface<TevIDrawing> {
public:
    /// Appends the sheets, in order.
    virtual HRESULT GetSheets(TevListValTevISpecObject_var& sheets) = 0;
    /// Null without a sheet.
    virtual TevISheet_var GetCurrentSheet() = 0;
};

/// A drawing or a layout, as the programming interface names it.
class TevIDftDrawing : public TevInterface<TevIDftDrawing> {};

class TevISheet : public TevInterface<TevISheet> {
public:
    /// The drawing or layout; null once the sheet is deleted.
    virtual TevIDrawing_var GetDrawing() = 0;
    /// Appends the views, in order.
    virtual HRESULT GetViews(TevListValTevISpecObject_var& views) = 0;
    /// The first view, whose origin is the sheet's; null without a view.
    virtual TevIView_var GetMainView() = 0;
    /// Whether this is a sheet of reusable details, which is no part of what the drawing shows.
    virtual HRESULT IsSpecialSheet(bool& special) = 0;
};

/// A sheet, as the programming interface names it.
class TevIDftSheetViews : public TevInterface<TevIDftSheetViews> {
public:
    /// Appends the views, in order.
    virtual HRESULT GetViews(TevListValTevBaseUnknown_var& views) = 0;
};

/// A view of a drawing or a layout.
class TevIView : public TevInterface<TevIView> {
public:
    static constexpr int kOrdinary = 0;
    static constexpr int kDetail = 1;

    /// kDetail on a sheet of details.
    virtual int GetViewKind() = 0;
    /// Null once the view is deleted.
    virtual TevISheet_var GetSheet() = 0;
    /// The feature that aggregates what the view holds. It answers TevIViewElements.
    virtual TevISpecObject_var GetElementsFeature() = 0;
    /// Deletes an element; E_FAIL for what is no element of this view.
    virtual HRESULT RemoveElement(const TevISpecObject_var& element) = 0;
};

class TevIViewElements : public TevInterface<TevIViewElements> {
public:
    /// Appends the elements that answer `iid`, oldest first.
    virtual HRESULT ListElements(const IID& iid, TevListValTevISpecObject_var& elements) = 0;
};

/// A view of a drawing or a layout, as the programming interface names it.
class TevIDftView : public TevInterface<TevIDftView> {
public:
    /// Appends the elements that answer `iid`, oldest first.
    virtual HRESULT GetComponents(const IID& iid, TevListValTevBaseUnknown_var& components) = 0;
    /// The face `iid` of what was generated from a product; null and E_FAIL for a view drawn by hand.
    virtual HRESULT QueryGeneratedView(const IID& iid, TevBaseUnknown_var& generated) = 0;
};

/// Makes the annotations of a view of a drawing or a layout. The view owns them.
class TevIDftAnnotationFactory : public TevInterface<TevIDftAnnotationFactory> {
public:
    /// A table with its top left corner at `position`. `texts` fill it row by row, as far as they go.
    virtual HRESULT CreateTable(const double position[2], int rows, int columns,
                                const TevListValTevUnicodeString& texts, TevIDrwTable_var& table) = 0;

    /// A balloon centred on `position`, with a leader to `attachPoint`.
    virtual HRESULT CreateBalloon(const double attachPoint[2], const double position[2],
                                  const TevUnicodeString& text, TevBaseUnknown_var& balloon) = 0;
};

/// The place of a table or a balloon in its view.
class TevIDrwAnnotationComponent : public TevInterface<TevIDrwAnnotationComponent> {
public:
    virtual void SetPosition(double x, double y) = 0;
    virtual void GetPosition(double& x, double& y) = 0;
};

/// A balloon, as an element of its view.
class TevIDrwEltInView : public TevInterface<TevIDrwEltInView> {
public:
    /// Null once the element is deleted.
    virtual TevBaseUnknown_var GetView() = 0;
};

/// A 3D-annotation view ("PCCMemMBDView"). It belongs to no sheet and answers the three interfaces below.
class TevIMBDView : public TevInterface<TevIMBDView> {};

class TevIAnnTableFactory : public TevInterface<TevIAnnTableFactory> {
public:
    /// As TevIDftAnnotationFactory::CreateTable.
    virtual HRESULT CreateTable(const double position[2], int rows, int columns,
                                const TevListValTevUnicodeString& texts, TevIDrwTable_var& table) = 0;
};

class TevIDifApplicativeContAccess : public TevInterface<TevIDifApplicativeContAccess> {
public:
    /// The container in which applications keep their features for this view.
    virtual TevIContainer_var GetApplicativeContainer() = 0;
};

class TevIDifAuthViewsContainer : public TevInterface<TevIDifAuthViewsContainer> {
public:
    /// The feature whose component attribute "BOMList" lists the view's reports.
    virtual TevISpecObject_var GetAuthViewsFeature() = 0;
};

/// The authoring-views feature of a 3D-annotation view.
class TevIDibSupportPlaneManager : public TevInterface<TevIDibSupportPlaneManager> {};

/// Tells the display that an object has come under another.
struct TevDbiModifyAddChild {
    TevBaseUnknown_var parent;
    TevBaseUnknown_var child;
};

class TEV_HOST_API TevDibVisuEventsToolbox {
public:
    /// Has the object redrawn.
    static void DispatchModify(const TevBaseUnknown_var& object, const IID& aspect);
    /// Has the new child drawn. The publisher is its parent.
    static void DispatchNotification(TevBaseUnknown* publisher, const TevDbiModifyAddChild& notification);
};
