// What drawings, sheets and views hold, and what depends on what.
#include "drafting/Drawing.h"

#include "drafting/Projection.h"

namespace host {
namespace {

Position PositionOf(const double coordinates[2]) { return {coordinates[0], coordinates[1]}; }

/// The table factory of both kinds of view.
HRESULT CreateTableIn(const Feature& view, const double position[2], int rows, int columns,
                      const TevListValTevUnicodeString& texts, TevIDrwTable_var& table) {
    // Cleared first, so that every failure below leaves the caller with a null handle and not an
    // old table.
    table = nullptr;
    auto* elements = view.FirstChild<Elements>();
    // The Elements child comes from Sheet::AddView or AnnotationView::AddTo; a view without one
    // cannot hold tables.
    if (Refused("CreateTable") || !elements) return E_FAIL;
    // A table has at least one row and one column. The null test has to come before PositionOf,
    // which reads both numbers unasked.
    if (!position || rows < 1 || columns < 1) return E_INVALIDARG;
    table = Face<TevIDrwTable>(&elements->AddTable(PositionOf(position), rows, columns, texts));
    return S_OK;
}

/// Appends the features to a list of handles of any kind.
template <class T, class List>
HRESULT AppendTo(List& list, const std::vector<T*>& features) {
    // The list is not emptied first: what the caller already had in it stays in front.
    for (T* feature : features) list.Append(Face<TevISpecObject>(feature));
    return S_OK;
}

// Filters a copy, so the father's own children are untouched and the result keeps their order.
std::vector<Feature*> ChildrenAnswering(const Feature& father, const IID& iid) {
    std::vector<Feature*> children(father.Children().begin(), father.Children().end());
    std::erase_if(children, [&iid](Feature* child) { return !child->Resolve(iid); });
    return children;
}

// Stands for the document under one view. DrawingDocument::PlaceUnder makes it, and the feature it
// was placed under is what it reports as its reference.
class RepInstance final : public Implements<Feature, TevIPLMNavRepInstance> {
public:
    RepInstance() : Implements(LateType("RepInstance")) {}

    HRESULT GetAggregatingReference(TevBaseUnknown_var& reference) override {
        reference = Face<TevISpecObject>(Refused() ? nullptr : Father());
        return reference ? S_OK : E_FAIL;
    }
};

}  // namespace

void FeatureSet::Add(Feature& feature) {
    // Deleted features are dropped here, and only then is the new one looked for. With A and B in
    // the set, adding A again keeps the order A, B; if A has been deleted, adding C leaves B, C.
    features_ = Living();
    if (std::ranges::count(features_, &feature, &Ref<Feature>::get) == 0) features_.emplace_back(&feature);
}

// Returns a filtered copy and leaves the set alone, so deleted features stay in features_ until
// the next Add.
std::vector<Ref<Feature>> FeatureSet::Living() const {
    std::vector<Ref<Feature>> living = features_;
    std::erase_if(living, [](const Ref<Feature>& feature) { return feature->IsNull(); });
    return living;
}

HRESULT DrawingDocument::NotifyAtom(const TevBaseUnknown_var& feature) {
    auto* atom = As<Feature>(feature);
    if (Refused() || !atom) return E_FAIL;
    // Being told of the same atom twice is harmless, since the set keeps it once and at its first
    // place.
    atoms_.Add(*atom);
    return S_OK;
}

// The instance is both a child of the view and a member of instances_, so ListRepInstances finds
// it without searching the views, and skips it once it is deleted.
void DrawingDocument::PlaceUnder(Feature& view) { instances_.Add(AddChild<RepInstance>(view)); }

HRESULT DrawingDocument::ListRepInstances(TevListValTevBaseUnknown_var& instances) {
    if (Refused()) return E_FAIL;
    for (const auto& instance : instances_.Living()) instances.Append(Face<TevIPLMNavRepInstance>(instance.get()));
    return S_OK;
}

Table& Elements::AddTable(Position corner, int rows, int columns, const TevListValTevUnicodeString& texts) {
    auto& table = AddChild<Table>(*this, rows, columns, texts);
    table.SetPosition(corner.x, corner.y);
    return table;
}

Balloon& Elements::AddBalloon(Position centre, Position leaderEnd, const TevUnicodeString& text) {
    auto& balloon = AddChild<Balloon>(*this, text);
    balloon.SetPosition(centre.x, centre.y);
    // The leader is a child of the balloon and not of the Elements, so ListElements does not
    // return it on its own.
    AddChild<Leader>(balloon, leaderEnd);
    return balloon;
}

HRESULT Elements::ListElements(const IID& iid, TevListValTevISpecObject_var& elements) {
    return Refused() ? E_FAIL : AppendTo(elements, ChildrenAnswering(*this, iid));
}

// The kind is not stored in the view but follows from its sheet. A view whose father is no sheet
// counts as ordinary.
int View::GetViewKind() {
    const auto* sheet = As<Sheet>(Father());
    return sheet && sheet->HoldsDetails() ? kDetail : kOrdinary;
}

// The generated view is the Projection child. The call fails both when there is none and when the
// projection does not answer to the interface asked for.
HRESULT View::QueryGeneratedView(const IID& iid, TevBaseUnknown_var& generated) {
    auto* projection = FirstChild<Projection>();
    generated = Refused() || !projection ? nullptr : projection->Resolve(iid);
    return generated ? S_OK : E_FAIL;
}

HRESULT View::RemoveElement(const TevISpecObject_var& element) {
    auto* feature = As<Feature>(element);
    const auto* elements = FirstChild<Elements>();
    // Only direct children of this view's own Elements may go. A table of another view, or the
    // leader inside a balloon, is turned down.
    if (Refused() || !feature || !elements || feature->Father() != elements) return E_FAIL;
    feature->Delete();
    return S_OK;
}

// Gives the same features as ListElements on the Elements child, but fails when the view has no
// such child.
HRESULT View::GetComponents(const IID& iid, TevListValTevBaseUnknown_var& components) {
    const auto* elements = FirstChild<Elements>();
    return Refused() || !elements ? E_FAIL : AppendTo(components, ChildrenAnswering(*elements, iid));
}

HRESULT View::CreateTable(const double position[2], int rows, int columns, const TevListValTevUnicodeString& texts,
                          TevIDrwTable_var& table) {
    return CreateTableIn(*this, position, rows, columns, texts, table);
}

HRESULT View::CreateBalloon(const double attachPoint[2], const double position[2], const TevUnicodeString& text,
                            TevBaseUnknown_var& balloon) {
    balloon = nullptr;
    auto* elements = FirstChild<Elements>();
    if (Refused() || !elements) return E_FAIL;
    // The order is swapped on purpose: this method takes the attach point first, while AddBalloon
    // takes the centre first and the leader's end second.
    balloon = Face<TevIDftBalloon>(&elements->AddBalloon(PositionOf(position), PositionOf(attachPoint), text));
    return S_OK;
}

View& Sheet::AddView(const TevUnicodeString& name, Position origin, double scale) {
    auto& view = AddChild<View>(*this, viewType_, name, origin, scale);
    // Added at once, because CreateTable, CreateBalloon, GetComponents and RemoveElement all fail
    // on a view without it.
    AddChild<Elements>(view);
    return view;
}

HRESULT Sheet::GetViews(TevListValTevISpecObject_var& views) {
    return Refused() ? E_FAIL : AppendTo(views, ChildrenOf<View>());
}

HRESULT Sheet::GetViews(TevListValTevBaseUnknown_var& views) {
    return Refused() ? E_FAIL : AppendTo(views, ChildrenOf<View>());
}

HRESULT Sheet::IsSpecialSheet(bool& special) {
    if (Refused()) return E_FAIL;
    special = details_;
    return S_OK;
}

Sheet& Drawing::AddSheet(const TevUnicodeString& name, scene::PaperSize size, bool details) {
    auto& sheet = AddChild<Sheet>(*this, name, size, details, viewType_);
    // Has to be the first view added, since Sheet::GetMainView simply returns the first View
    // child.
    sheet.AddView("Main view", {}, 1);
    // A sheet of details never takes over: after an ordinary sheet and then one of details, the
    // ordinary one is still current.
    if (!details) current_ = &sheet;
    return sheet;
}

HRESULT Drawing::GetSheets(TevListValTevISpecObject_var& sheets) {
    return Refused() ? E_FAIL : AppendTo(sheets, ChildrenOf<Sheet>());
}

AnnotationView& AnnotationView::AddTo(Container& container) {
    auto& view = container.Add<AnnotationView>();
    // The cast is to a reference, so a container of any other kind of document throws
    // std::bad_cast.
    auto& document = dynamic_cast<DrawingDocument&>(*container.GetDocument());
    document.PlaceUnder(view);
    auto& applicative = document.AddContainer<KnowledgeContainer>();
    // Both features are made in the new container and only then moved under the view. That makes
    // them children which FirstChild can find, while they still live in the applicative container.
    applicative.Add<Elements>().MoveUnder(&view);
    applicative.Add<AuthoringViews>().MoveUnder(&view);
    return view;
}

HRESULT AnnotationView::CreateTable(const double position[2], int rows, int columns,
                                    const TevListValTevUnicodeString& texts, TevIDrwTable_var& table) {
    return CreateTableIn(*this, position, rows, columns, texts, table);
}

// The view keeps no field for this container and asks its Elements where they live, so the answer
// depends on AddTo having made them there.
TevIContainer_var AnnotationView::GetApplicativeContainer() {
    auto* elements = FirstChild<Elements>();
    return elements ? elements->GetFeatContainer() : nullptr;
}

}  // namespace host

void TevDibVisuEventsToolbox::DispatchModify(const TevBaseUnknown_var& object, const IID&) {
    // Nothing is recorded while g_redraws is null. The same object can be recorded more than once.
    if (host::g_redraws && object) host::g_redraws->push_back(object);
}

void TevDibVisuEventsToolbox::DispatchNotification(TevBaseUnknown* publisher,
                                                   const TevDbiModifyAddChild& notification) {
    // Passed on only when the publisher is the parent itself, compared by identity. What gets
    // recorded is the added child, not the parent.
    if (notification.parent.Identity() == publisher) DispatchModify(notification.child, CLSID_TevBaseUnknown);
}

// The dependency is kept on the listener's side, in the view's set, and not on the feature that
// this adapter extends. Only a View can therefore be a listener.
HRESULT TevCompLeafDrwUpdateAdapter::AddUpdateImpact(TevIDrwUpdateListener* listener) {
    auto* view = host::As<host::View>(listener);
    auto* feature = host::As<host::Feature>(this);
    if (host::Refused() || !view || !feature) return E_FAIL;
    view->Dependencies().Add(*feature);
    return S_OK;
}

HRESULT TevCompLeafDrwUpdateAdapter::RemoveUpdateImpact(TevIDrwUpdateListener* listener) {
    auto* view = host::As<host::View>(listener);
    auto* feature = host::As<host::Feature>(this);
    if (host::Refused() || !view || !feature) return E_FAIL;
    // Removing a feature that was never added changes nothing and still succeeds.
    view->Dependencies().Remove(*feature);
    return S_OK;
}

HRESULT TevCompLeafDrwUpdateAdapter::AddApplicativeUpdateListener(TevIDrwAppUpdateListener*) { return E_NOTIMPL; }
HRESULT TevCompLeafDrwUpdateAdapter::RemoveApplicativeUpdateListener(TevIDrwAppUpdateListener*) {
    return E_NOTIMPL;
}

HRESULT TevDrwUpdateToolbox::AddDependency(const TevIDrwUpdateListener_var& listener,
                                           const TevISpecObject_var& feature) {
    // Goes through the feature's own observable interface, so a feature that does not offer one
    // cannot be depended on and the call fails.
    const auto observable = host::Face<TevIDrwUpdateObservable>(host::As<TevComponent>(feature));
    return host::Refused() || !observable ? E_FAIL : observable->AddUpdateImpact(listener.get());
}
