// What a generated view has drawn.
#pragma once

#include <unordered_map>

#include "feature/Feature.h"
#include "scene/GeneratedViews.h"

namespace host {

/// Made each time it is asked for, so that a view of many instances holds plain values only.
class DrawItem : public Implements<Object, TevIDrawItem> {
public:
    DrawItem(TevIDftLinkableObject_var instance, char kind) : instance_(std::move(instance)), kind_(kind) {}

    const TevIDftLinkableObject_var& Instance() const { return instance_; }
    char GetDrawKind() override { return kind_; }

private:
    TevIDftLinkableObject_var instance_;
    char kind_;
};

/// The child that makes a view a generated one. It is its own hidden-line result and presentation context.
class Projection final : public Implements<Feature, TevIDftGenView, TevIDrwResult, TevIHlrView, TevIAnnEltInContext,
                                           TevIAnn2DPresentationContext> {
public:
    explicit Projection(double scale) : Implements(LateType("DrwGenView")), scale_(scale) {}

    void Show(const TevIDftLinkableObject_var& instance, scene::Strokes strokes);
    void Clear();
    /// With the instances that are gone.
    const std::vector<scene::ShownInstance>& Shown() const { return shown_; }

    TevBaseUnknown_var GetHlrView() override { return Face<TevIHlrView>(Refused() ? nullptr : this); }
    std::optional<TevDraftingBox2D> GetGeometryBox() override;
    HRESULT GetInstances(TevListValTevIDftLinkableObject_var& instances) override;
    void SetDrawItemMode(int) override {}
    TevListValTevIDrawItem_var GetDrawItems(int, const TevIDftLinkableObject_var& instance) override;
    HRESULT GetPresentationContext(TevIAnn2DPresentationContext_var& context) override;
    void GetScale(double scale[2]) override { scale[0] = scale[1] = scale_; }

private:
    void OnRemoved() override { Clear(); }

    double scale_;
    std::vector<scene::ShownInstance> shown_;
    std::unordered_map<const TevBaseUnknown*, std::size_t> positions_;
};

}  // namespace host
