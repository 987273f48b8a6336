// The ownership of features.
#include "feature/Document.h"

#include "feature/Events.h"
#include "object/Dictionary.h"

namespace host {

void Container::Own(Feature& feature) {
    feature.container_ = this;
    // Serials start at 1 and are not reused, so a new one is always the highest. That makes the
    // end the right hint and lets the map run from oldest to newest.
    feature.serial_ = ++lastSerial_;
    features_.emplace_hint(features_.end(), feature.serial_, &feature);
}

void Container::AbandonFeatures() {
    // Abandon does not call Disown, so the map stays unchanged under the loop.
    for (const auto& [serial, feature] : features_) feature->Abandon();
}

int Container::ListMembers(const char* interfaceName, TevListValTevBaseUnknown_var& members) {
    const IID iid = IidOfInterface(interfaceName);
    // Members already in the list are kept, and only those added here are counted.
    const int before = members.Size();
    for (const auto& [serial, feature] : features_) {
        if (TevBaseUnknown* face = feature->Resolve(iid)) members.Append(face);
    }
    return members.Size() - before;
}

HRESULT Container::OpenCatalog(const TevUnicodeString& catalog, const char*) {
    if (Refused()) return E_FAIL;
    catalogs_.insert(catalog.Bytes());
    return S_OK;
}

Document::~Document() {
    // No feature dies before all have let go, since they point at each other across containers.
    for (const auto& container : containers_) container->AbandonFeatures();
    for (const auto& container : containers_) {
        // A feature that someone else still references outlives this, but reads as null because
        // Abandon has cleared its container.
        container->features_.clear();
        container->document_ = nullptr;
    }
}

void Document::Reopen() {
    for (const auto& container : containers_) {
        // Instanciate fails until the catalogs are opened again.
        container->catalogs_.clear();
        for (const auto& [serial, feature] : container->features_) {
            DropCallbacks(*feature);
            feature->DropExtensions();
        }
    }
}

int Document::CountFeatures() const {
    std::size_t count = 0;
    for (const auto& container : containers_) count += container->features_.size();
    return static_cast<int>(count);
}

}  // namespace host
