// Documents and their features, as a user of the host handles them.
#pragma once

#include "feature/TevFeature.h"

namespace scene {

/// An open document. Copies share it; it closes with the last one, and its features then read as deleted.
class TEV_HOST_API Document {
public:
    /// A new document with one empty container.
    Document();

    /// The container that holds the document's main features.
    const TevIContainer_var& Container() const { return container_; }

    /// A new feature of a catalog, with nothing but the catalog's attributes. Raises a TevError when the
    /// catalog lacks the type.
    TevISpecObject_var Instantiate(const char* lateType, const char* catalog = "DraftCatalog.feat") const;

    int FeatureCount() const;

    /// As saving and loading it would: attributes and named properties stay, extensions and subscriptions
    /// go. Cast your handles anew afterwards, since the old ones keep the old extensions.
    void Reopen() const;

protected:
    /// The document that holds `container`.
    explicit Document(TevIContainer_var container);

private:
    TevBaseUnknown_var document_;
    TevIContainer_var container_;
};

/// How many callbacks subscribers have on a feature.
TEV_HOST_API int CallbackCount(const TevBaseUnknown_var& feature);

}  // namespace scene
