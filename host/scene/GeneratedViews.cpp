// Filling a generated view, and reading it back.
#include "scene/GeneratedViews.h"

#include "drafting/Drawing.h"
#include "drafting/Projection.h"
#include "system/TevError.h"

namespace scene {
namespace {

// Reading goes through this lookup, which creates nothing: null means that the object is no
// host::View or has no projection yet.
host::Projection* FindProjection(const View& view) {
    const auto* model = host::As<host::View>(view.Object());
    return model ? model->FirstChild<host::Projection>() : nullptr;
}

// Finds the projection or makes it, so repeated calls share one. The type and deletion checks
// guard only the making.
host::Projection& ProjectionOf(const View& view) {
    if (auto* projection = FindProjection(view)) return *projection;
    auto* model = host::As<host::View>(view.Object());
    if (!model || model->IsNull()) throw TevError("Only a view of a sheet can be generated");
    return host::AddChild<host::Projection>(*model, model->Scale());
}

}  // namespace

Strokes Polygon(const std::vector<ViewPoint>& corners) {
    Strokes sides;
    sides.reserve(corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The modulo closes the outline: with four corners, the side at i = 3 runs from corner 3
        // back to corner 0.
        sides.push_back({Segment{corners[i], corners[(i + 1) % corners.size()]}});
    }
    return sides;
}

GeneratedView::GeneratedView(const View& view) : View(view) { ProjectionOf(*this); }

void GeneratedView::Show(const TevIDftLinkableObject_var& instance, Strokes strokes) const {
    if (!instance) throw TevError("A view shows instances");
    ProjectionOf(*this).Show(instance, std::move(strokes));
}

void GeneratedView::Clear() const { ProjectionOf(*this).Clear(); }

std::vector<ShownInstance> ShownIn(const View& view) {
    std::vector<ShownInstance> shown;
    if (const auto* projection = FindProjection(view)) shown = projection->Shown();
    // The projection may still list deleted instances; they are dropped from this copy alone.
    std::erase_if(shown, [](const ShownInstance& instance) { return instance.link->IsNull(); });
    return shown;
}

TevIDftLinkableObject_var AnchorOf(const Balloon& balloon) {
    const auto* model = host::As<host::Balloon>(balloon.Object());
    const host::Leader* leader = model ? model->FirstLeader() : nullptr;
    // Without a model there is no leader either, so the && stops before model is dereferenced. If
    // anchor and followed instance are both null they compare equal, and the result is still null.
    return leader && leader->Anchor() == model->Followed() ? model->Followed() : nullptr;
}

}  // namespace scene
