// Documents.
#include "scene/Documents.h"

#include "feature/Document.h"
#include "feature/Events.h"
#include "knowledge/Parameter.h"
#include "system/TevError.h"

namespace scene {

Document::Document() {
    const auto document = host::Make<host::Document>();
    document_ = document.get();
    container_ = host::Face<TevIContainer>(&document->AddContainer<host::KnowledgeContainer>());
}

// The members are initialized in the order of their declaration, document_ first, so the container
// is still there to be asked for its document before it is moved away.
Document::Document(TevIContainer_var container)
    : document_(host::As<host::Container>(container)->GetDocument()), container_(std::move(container)) {}

TevISpecObject_var Document::Instantiate(const char* lateType, const char* catalog) const {
    host::As<host::Container>(container_)->OpenCatalog(catalog, TevIContainer::ClassName());
    TevISpecObject_var feature;
    // The new feature goes into the main container, whose catalog was opened just before. A failed
    // result becomes a TevError that names the type and the catalog, so callers need not test for
    // a failure themselves.
    if (FAILED(TevOsmSUHandler(lateType, "", catalog).Instanciate(feature, container_, ""))) {
        throw TevError(std::string("No feature type ") + lateType + " in " + catalog);
    }
    return feature;
}

int Document::FeatureCount() const { return host::As<host::Document>(document_)->CountFeatures(); }
void Document::Reopen() const { host::As<host::Document>(document_)->Reopen(); }

int CallbackCount(const TevBaseUnknown_var& feature) { return host::CountCallbacks(*feature.get()); }

}  // namespace scene
