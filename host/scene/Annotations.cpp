// The commands of the 3D-annotation application.
#include "annotation/Annotation.h"
#include "product/Components.h"
#include "scene/Living.h"

namespace scene {
namespace {

// A component that knows no more than the products it was made with, and lists their references in
// that order.
class Representation final : public host::Implements<host::PlmComponent, TevIPsiRepresentationReference> {
public:
    explicit Representation(std::vector<Product> products)
        : Implements(host::LateType("RepresentationReference")), products_(std::move(products)) {}

    HRESULT ListProducts(TevListValTevBaseUnknown_var& products) override {
        // Emptied ahead of the refusal check, so that a refused call leaves an empty list and not
        // the caller's old entries.
        products.RemoveAll();
        if (host::Refused()) return E_FAIL;
        for (const Product& product : products_) products.Append(product.Reference());
        return S_OK;
    }

private:
    std::vector<Product> products_;
};

host::AnnotationSet& ModelOf(const AnnotationSet& set) { return Living<host::AnnotationSet>(set.Object()); }

}  // namespace

Pick Pick::Along(const Product& root, const std::vector<Instance>& path) {
    Pick pick;
    std::vector<Instance> walked;
    for (const Instance& step : path) {
        // The walked path grows by one instance each time, so a path of A and B gives the
        // occurrence of A, then that of A and B. An empty path gives a pick without occurrences.
        walked.push_back(step);
        pick.occurrences.Append(root.Occurrence(walked));
    }
    return pick;
}

Pick Pick::RepresentationOf(const std::vector<Product>& products) {
    // The occurrences stay empty, which is what makes the object count.
    return {.object = Handle(*host::Make<Representation>(products))};
}

// The holder's object is taken as a host::AnnotationView, so the drawing has to be of that kind.
AnnotationSet::AnnotationSet(const Drawing& holder)
    : DraftingObject(Handle(host::AnnotationSet::Of(Living<host::AnnotationView>(holder.Object())))) {}

TevBaseUnknown_var AnnotationSet::AddSupportPlane(const TevMathPlane& plane) const {
    return Handle(host::AddChild<host::SupportPlane>(ModelOf(*this), plane));
}

TevBaseUnknown_var AnnotationSet::AddView(const TevMathPlane& plane) const {
    return Handle(ModelOf(*this).AddView(plane, AddSupportPlane(plane)));
}

TevBaseUnknown_var AnnotationSet::AddAnnotation(const TevBaseUnknown_var& drawable) const {
    auto& annotation = host::AddChild<host::Annotation>(ModelOf(*this));
    annotation.SetDrawable(drawable);
    return Handle(annotation);
}

BalloonAnnotation AnnotationSet::AddBalloon(const std::optional<Pick>& pick, const std::string& text) const {
    host::AnnotationSet& set = ModelOf(*this);
    // The drawing balloon comes first, unlinked and in the view that is the set's father, because
    // the annotation is made around its model.
    const Balloon drawable = View(Handle(*set.Father())).AddBalloon(nullptr, text);
    return {Handle(host::AddBalloonAnnotation(set, Living<host::Balloon>(drawable.Object()), pick)), drawable};
}

std::vector<TevMathPlane> AnnotationSet::ViewPlanes() const {
    std::vector<TevMathPlane> planes;
    for (const auto* view : ModelOf(*this).ChildrenOf<host::PlaneView>()) planes.push_back(view->Geometry());
    return planes;
}

std::vector<TevBaseUnknown_var> AnnotationSet::Annotations() const {
    std::vector<TevBaseUnknown_var> annotations;
    for (auto* annotation : ModelOf(*this).ChildrenOf<host::Annotation>())
        annotations.push_back(Handle(*annotation));
    return annotations;
}

TevBaseUnknown_var SupportPlaneOf(const Table& table) { return Living<host::Table>(table.Object()).Support(); }

// Viewers nest: when A is open and B is made, the end of B puts A back. They must therefore end in
// the reverse order of their making.
Viewer::Viewer() : previous_(std::exchange(host::g_viewer, this)) {}
Viewer::~Viewer() { host::g_viewer = previous_; }

}  // namespace scene
