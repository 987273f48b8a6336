// Drawings, sheets and views. Each finds what it holds among its children.
#pragma once

#include "drafting/Standard.h"
#include "drafting/Table.h"
#include "drafting/TevUpdate.h"
#include "product/TevProduct.h"

namespace host {

/// Features, each once and oldest first, for as long as they are not deleted.
class FeatureSet {
public:
    void Add(Feature& feature);
    void Remove(Feature& feature) { std::erase(features_, Ref<Feature>(&feature)); }
    std::vector<Ref<Feature>> Living() const;

private:
    std::vector<Ref<Feature>> features_;
};

/// The document of a drawing, a layout or a 3D-annotation view, and so the PLM component of its features.
/// It is a representation, with an instance under each of its 3D-annotation views.
class DrawingDocument final : public Implements<Document, TevIDibUpdateStatusGatherer, TevIPLMNavRepReference> {
public:
    const FeatureSet& Atoms() const { return atoms_; }
    HRESULT NotifyAtom(const TevBaseUnknown_var& feature) override;

    void PlaceUnder(Feature& view);
    HRESULT ListRepInstances(TevListValTevBaseUnknown_var& instances) override;

private:
    FeatureSet atoms_;
    FeatureSet instances_;
};

/// The father of the tables and balloons of a view of either kind.
class Elements final : public Implements<Feature, TevIViewElements> {
public:
    Elements() : Implements(LateType("DrwElements")) {}

    Table& AddTable(Position corner, int rows, int columns, const TevListValTevUnicodeString& texts);
    Balloon& AddBalloon(Position centre, Position leaderEnd, const TevUnicodeString& text);

    HRESULT ListElements(const IID& iid, TevListValTevISpecObject_var& elements) override;
};

/// A view of a sheet.
class View final
    : public Implements<Feature, TevIView, TevIDftView, TevIDftAnnotationFactory, TevIDrwUpdateListener> {
public:
    View(const char* lateType, TevUnicodeString name, Position origin, double scale)
        : Implements(LateType(lateType), std::move(name)), origin_(origin), scale_(scale) {}

    Position Origin() const { return origin_; }
    double Scale() const { return scale_; }
    FeatureSet& Dependencies() { return dependencies_; }

    int GetViewKind() override;
    TevISheet_var GetSheet() override { return Face<TevISheet>(Father()); }
    TevISpecObject_var GetElementsFeature() override { return Face<TevISpecObject>(FirstChild<Elements>()); }
    HRESULT RemoveElement(const TevISpecObject_var& element) override;
    HRESULT GetComponents(const IID& iid, TevListValTevBaseUnknown_var& components) override;
    HRESULT QueryGeneratedView(const IID& iid, TevBaseUnknown_var& generated) override;
    HRESULT CreateTable(const double position[2], int rows, int columns, const TevListValTevUnicodeString& texts,
                        TevIDrwTable_var& table) override;
    HRESULT CreateBalloon(const double attachPoint[2], const double position[2], const TevUnicodeString& text,
                          TevBaseUnknown_var& balloon) override;

private:
    void OnRemoved() override { dependencies_ = {}; }

    Position origin_;
    double scale_;
    FeatureSet dependencies_;
};

class Sheet final : public Implements<Feature, TevISheet, TevIDftSheetViews> {
public:
    Sheet(TevUnicodeString name, scene::PaperSize size, bool details, const char* viewType)
        : Implements(LateType("DrwSheet"), std::move(name)), size_(size), details_(details), viewType_(viewType) {}

    scene::PaperSize Size() const { return size_; }
    bool HoldsDetails() const { return details_; }
    View& AddView(const TevUnicodeString& name, Position origin, double scale);

    TevIDrawing_var GetDrawing() override { return Face<TevIDrawing>(Father()); }
    HRESULT GetViews(TevListValTevISpecObject_var& views) override;
    HRESULT GetViews(TevListValTevBaseUnknown_var& views) override;
    TevIView_var GetMainView() override { return Face<TevIView>(FirstChild<View>()); }
    HRESULT IsSpecialSheet(bool& special) override;

private:
    scene::PaperSize size_;
    bool details_;
    const char* viewType_;
};

/// A drawing or a layout.
class Drawing final : public Implements<StandardOwner, TevIDrawing, TevIDftDrawing> {
public:
    Drawing(const char* lateType, const char* viewType)
        : Implements(LateType(lateType), "Drawing"), viewType_(viewType) {}

    /// With its main view. It becomes the current sheet unless it is one of details.
    Sheet& AddSheet(const TevUnicodeString& name, scene::PaperSize size, bool details);
    /// Null without one.
    Sheet* CurrentSheet() const { return current_ && !current_->IsNull() ? current_.get() : nullptr; }

    HRESULT GetSheets(TevListValTevISpecObject_var& sheets) override;
    TevISheet_var GetCurrentSheet() override { return Face<TevISheet>(CurrentSheet()); }

private:
    void OnRemoved() override { current_ = nullptr; }

    const char* viewType_;
    Ref<Sheet> current_;
};

class AuthoringViews final : public Implements<Feature, TevIDibSupportPlaneManager> {
public:
    AuthoringViews() : Implements(LateType("DifAuthViews")) { Define(kReportList); }

    TevListValTevBaseUnknown_var Reports() { return ListSpecObjects(GetAttrKey(kReportList.name), 0); }

private:
    static constexpr AttributeDefinition kReportList = {"BOMList", Holds::Component, Count::Many};
};

/// A 3D-annotation view. All that it holds lives in its applicative container.
class AnnotationView final : public Implements<StandardOwner, TevIMBDView, TevIAnnTableFactory,
                                               TevIDifApplicativeContAccess, TevIDifAuthViewsContainer> {
public:
    AnnotationView() : Implements(LateType("PCCMemMBDView"), "3D annotations") {}

    /// A new view in `container`, which is a DrawingDocument's, with an applicative container of its own there.
    static AnnotationView& AddTo(Container& container);

    HRESULT CreateTable(const double position[2], int rows, int columns, const TevListValTevUnicodeString& texts,
                        TevIDrwTable_var& table) override;
    TevIContainer_var GetApplicativeContainer() override;
    TevISpecObject_var GetAuthViewsFeature() override { return Face<TevISpecObject>(FirstChild<AuthoringViews>()); }
};

/// The list that scene::Redraws fills; null while nobody looks.
inline std::vector<TevBaseUnknown_var>* g_redraws = nullptr;

}  // namespace host
