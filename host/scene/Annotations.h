// 3D annotations, as a user of the host makes and reads them.
#pragma once

#include "math/TevMath.h"
#include "scene/Drawings.h"
#include "scene/Products.h"

namespace scene {

/// What the user picks in the 3D model for the end of a leader.
struct Pick {
    TevListValTevBaseUnknown_var occurrences = {};  ///< From the first level down.
    TevBaseUnknown_var object = {};                 ///< What counts when no occurrence leads to it.
    bool throughLink = false;                       ///< Whether the leader has a link in place of a connector.

    /// The product at the end of a path of instances under `root`.
    TEV_HOST_API static Pick Along(const Product& root, const std::vector<Instance>& path);
    /// A representation that belongs to these products.
    TEV_HOST_API static Pick RepresentationOf(const std::vector<Product>& products);
};

/// A 3D-annotation balloon, and the drawing balloon that shows its text.
struct BalloonAnnotation {
    TevBaseUnknown_var annotation;
    Balloon drawable;
};

/// The annotation set of a drawing of the kind AnnotationView.
class TEV_HOST_API AnnotationSet : public DraftingObject {
public:
    explicit AnnotationSet(const Drawing& holder);

    /// A plane of the 3D model, on which no view stands yet.
    TevBaseUnknown_var AddSupportPlane(const TevMathPlane& plane = {}) const;
    /// An annotation view on a support plane of its own.
    TevBaseUnknown_var AddView(const TevMathPlane& plane) const;
    /// An annotation that shows the table or the balloon, or nothing.
    TevBaseUnknown_var AddAnnotation(const TevBaseUnknown_var& drawable = nullptr) const;
    /// Without a pick it has no leader.
    BalloonAnnotation AddBalloon(const std::optional<Pick>& pick, const std::string& text = "?") const;

    /// Oldest first.
    std::vector<TevMathPlane> ViewPlanes() const;
    std::vector<TevBaseUnknown_var> Annotations() const;
};

/// The plane of the 3D model that a table lies on; null when there is none.
TEV_HOST_API TevBaseUnknown_var SupportPlaneOf(const Table& table);

/// While it exists, the user has a 3D viewer open.
class TEV_HOST_API Viewer {
public:
    Viewer();
    ~Viewer();
    Viewer(const Viewer&) = delete;
    Viewer& operator=(const Viewer&) = delete;

    TevMathVector direction = {0, 0, -1};
    TevMathVector up = TevMathJ;
    TevMathTransformation activeObject;  ///< Where the object that is being edited lies.

private:
    const Viewer* previous_;
};

}  // namespace scene
