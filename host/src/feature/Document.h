// Documents, and the containers in which they own their features.
#pragma once

#include <set>

#include "feature/Feature.h"

namespace host {

class Document;

class Container : public Implements<Object, TevIContainer, TevICatalogManager> {
public:
    /// Null once the document is closed.
    Document* GetDocument() const { return document_; }

    /// A new feature of the class T, which this container owns.
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        const Ref<T> feature = Make<T>(std::forward<Arguments>(arguments)...);
        Own(*feature);
        return *feature;
    }

    bool HasOpened(const TevUnicodeString& catalog) const { return catalogs_.contains(catalog.Bytes()); }

    bool IsNull() const override { return document_ == nullptr; }
    int ListMembers(const char* interfaceName, TevListValTevBaseUnknown_var& members) override;
    HRESULT OpenCatalog(const TevUnicodeString& catalog, const char* containerInterface) override;

private:
    friend class Document;
    friend class Feature;

    void Own(Feature& feature);
    void Disown(Feature& feature) { features_.erase(feature.serial_); }
    void AbandonFeatures();

    Document* document_ = nullptr;
    std::map<int, Ref<Feature>> features_;
    int lastSerial_ = 0;
    std::set<std::string> catalogs_;
};

/// A new feature of the class T under `father`, which is not deleted, and in its container.
template <class T, class... Arguments>
T& AddChild(Feature& father, Arguments&&... arguments) {
    T& child = father.GetContainer()->Add<T>(std::forward<Arguments>(arguments)...);
    child.MoveUnder(&father);
    return child;
}

/// Closes when its last reference goes; handles on its features then read as deleted.
class Document : public Object {
public:
    ~Document() override;

    template <class T = Container>
    T& AddContainer() {
        const Ref<T> container = Make<T>();
        container->document_ = this;
        containers_.emplace_back(container.get());
        return *container;
    }

    /// As after saving and loading: attributes and named properties stay, extensions and subscriptions go.
    void Reopen();

    int CountFeatures() const;

private:
    std::vector<Ref<Container>> containers_;
};

}  // namespace host
