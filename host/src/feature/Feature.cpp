// A feature's place among the others, its named properties and its end.
#include "feature/Feature.h"

#include "feature/Document.h"
#include "feature/Events.h"

namespace host {
namespace {

/// From the back: features mostly leave in the reverse order of their coming.
void EraseOne(std::vector<Feature*>& features, Feature* feature) {
    // Only the last match goes, as there is one entry for each value held. The base of a reverse
    // iterator lies one element further on, hence the step before the conversion.
    const auto found = std::find(features.rbegin(), features.rend(), feature);
    if (found != features.rend()) features.erase(std::next(found).base());
}

}  // namespace

Feature::Feature(TevMetaClass* lateType, TevUnicodeString alias) : Implements(lateType), alias_(std::move(alias)) {}

void Feature::MoveUnder(Feature* father) {
    // Staying under the same father returns early, so the child keeps its place among its
    // siblings.
    if (father == father_ || IsNull() || (father && father->IsNull())) return;
    // The stored place means something only while there is a father. It survives changes among the
    // siblings because list iterators do.
    if (father_) father_->children_.erase(placeInFather_);
    father_ = father;
    if (father_) placeInFather_ = father_->children_.insert(father_->children_.end(), this);
}

HRESULT Feature::SetAggregatingObject(const TevBaseUnknown_var& holder) {
    Feature* father = As<Feature>(holder);
    if (Refused() || !father) return E_FAIL;
    MoveUnder(father);
    return S_OK;
}

TevListValTevISpecObject_var Feature::ListComponents() {
    TevListValTevISpecObject_var components;
    for (Feature* child : children_) components.Append(Face<TevISpecObject>(child));
    return components;
}

std::vector<Feature*> Feature::PointingFeatures() const {
    std::vector<Feature*> pointing = holders_;
    // The father is left out even if it holds this feature several times. Another holder appears
    // once for each value, so the result can contain duplicates.
    std::erase(pointing, father_);
    return pointing;
}

HRESULT Feature::ListPointing(TevListPtrTevSpecPointing& pointing) {
    if (Refused()) return E_FAIL;
    for (Feature* feature : PointingFeatures()) pointing.Append(TevSpecPointing(Face<TevISpecAttrAccess>(feature)));
    return S_OK;
}

TevListValTevBaseUnknown_var Feature::ListPointingObjects(const IID& iid, int, int) {
    TevListValTevBaseUnknown_var found;
    for (Feature* feature : PointingFeatures()) {
        if (TevBaseUnknown* face = feature->Resolve(iid)) found.Append(face);
    }
    return found;
}

TevIContainer_var Feature::GetFeatContainer() { return Face<TevIContainer>(container_); }
TevBaseUnknown_var Feature::GetOwnerDocument() { return container_ ? container_->GetDocument() : nullptr; }
const char* Feature::GetNotificationName() { return DeletionEvent(); }

HRESULT Feature::Update(const TevBaseUnknown_var&) {
    if (Refused()) return E_FAIL;
    // A feature that is up to date, or that has no TevIBuild, succeeds without any work.
    const TevIBuild_var build = upToDate_ ? nullptr : Face<TevIBuild>(this);
    const HRESULT result = build ? build->Build() : S_OK;
    // A failed build leaves the feature out of date, so the next Update tries again.
    upToDate_ = SUCCEEDED(result);
    return result;
}

HRESULT Feature::GetProperty(const char* name, CORBAAny& value) {
    const auto found = properties_.find(name);
    // S_FALSE passes the SUCCEEDED test, so callers must compare with S_OK to know that the value
    // was set.
    if (found == properties_.end()) return S_FALSE;
    value = found->second;
    return S_OK;
}

HRESULT Feature::SetProperty(const char* name, CORBAAny value) {
    if (Refused()) return E_FAIL;
    properties_[name] = std::move(value);
    Touch();
    return S_OK;
}

HRESULT Feature::RemoveProperty(const char* name) {
    if (Refused()) return E_FAIL;
    // Removing a missing property succeeds too, but does not count as a modification.
    if (properties_.erase(name) > 0) Touch();
    return S_OK;
}

void Feature::Delete() {
    // The references keep every doomed feature alive after its container lets go of it. If A has
    // children B and C, and B has child D, the list becomes A, B, C, D: announced in that order,
    // removed from D back to A.
    std::vector<Ref<Feature>> doomed = {this};
    // An index is used because the insertions may move the vector's elements.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        const std::list<Feature*>& children = doomed[i]->children_;
        doomed.insert(doomed.end(), children.begin(), children.end());
    }
    for (const auto& feature : doomed) AnnounceDeletion(*feature);
    for (; !doomed.empty(); doomed.pop_back()) doomed.back()->Remove();
}

/// Cuts each tie to the features that stay.
void Feature::Remove() {
    // A callback may have deleted this feature already during the announcements.
    if (IsNull()) return;
    while (!holders_.empty()) holders_.back()->Forget(this);
    // This must come before the clearing: Erase would otherwise follow pointers to features that
    // are already deleted.
    DropLeavers();
    for (Attribute& attribute : attributes_) Clear(attribute);
    while (!children_.empty()) children_.back()->MoveUnder(nullptr);
    MoveUnder(nullptr);
    // Disown needs the container and the serial, so it precedes Abandon, which clears the
    // container. It may drop the container's last reference; the one in Delete keeps this object
    // alive.
    container_->Disown(*this);
    Abandon();
}

/// Leaves the document without telling the other features, which have forgotten this one or go too.
void Feature::Abandon() {
    container_ = nullptr;
    father_ = nullptr;
    children_.clear();
    holders_.clear();
    // The values are dropped without Erase, which would reach into the holders of features that
    // may have been abandoned before this one.
    for (Attribute& attribute : attributes_) attribute.values.RemoveAll();
    leavers_.clear();
    DropCallbacks(*this);
    DropExtensions();
    // This runs last, so an override already sees the feature as null and without children or
    // values.
    OnRemoved();
}

void Feature::Insert(Attribute& attribute, int position, Value value) {
    if (Feature** held = std::get_if<Feature*>(&value)) {
        (*held)->holders_.push_back(this);
        // Moving under this feature also takes the component out from under its previous father.
        if (attribute.holds == Holds::Component) (*held)->MoveUnder(this);
    }
    attribute.values.InsertAt(position, std::move(value));
    Touch();
}

void Feature::Erase(Attribute& attribute, int position) {
    if (Feature** held = std::get_if<Feature*>(&attribute.values[position])) {
        Feature& feature = **held;
        EraseOne(feature.holders_, this);
        // A component held by two values of this feature keeps its father when the first is erased
        // and loses it with the second. Values in every attribute count, pointers included.
        const bool stillHeld = std::ranges::count(feature.holders_, this) > 0;
        if (attribute.holds == Holds::Component && feature.father_ == this && !stillHeld)
            feature.MoveUnder(nullptr);
    }
    // The value goes last, since the pointer to it was read from the list above.
    attribute.values.RemovePosition(position);
    Touch();
}

void Feature::Clear(Attribute& attribute) {
    while (!attribute.values.IsEmpty()) Erase(attribute, attribute.values.Size());
}

/// Takes one value that holds the feature out of the attributes, when they are next used: a build that deletes
/// many features of one long list would otherwise search and shift that list once for each. The feature's own
/// Remove takes it from under its father.
void Feature::Forget(Feature* held) {
    // Each call shortens the holders by one, which ends the loop in Remove. A feature held twice
    // here is forgotten twice but enters the set once, and DropLeavers then takes out both values.
    EraseOne(held->holders_, this);
    leavers_.insert(held);
    Touch();
}

void Feature::DropLeavers() {
    // Find comes through here on each use of an attribute, so the usual case must cost next to
    // nothing.
    if (leavers_.empty()) return;
    const auto leaving = [this](const Value& value) {
        const auto* held = std::get_if<Feature*>(&value);
        return held && leavers_.contains(*held);
    };
    for (Attribute& attribute : attributes_) {
        // Lists without a leaver are not rebuilt.
        if (std::ranges::none_of(attribute.values, leaving)) continue;
        TevList<Value> staying;
        for (Value& value : attribute.values) {
            if (!leaving(value)) staying.Append(std::move(value));
        }
        attribute.values = std::move(staying);
    }
    // The set is read until the last attribute is done, and must then be emptied so that a new
    // feature at an old address is not taken for a leaver.
    leavers_.clear();
}

}  // namespace host

TevUnicodeString __TevDbiAliasName(const TevBaseUnknown_var& object) {
    if (!object) return "(null)";
    const TevIAlias_var named = host::Face<TevIAlias>(host::As<TevComponent>(object));
    const TevUnicodeString alias = named ? named->GetAlias() : "";
    // Without an alias, or with an empty one, the name of the object's class stands in.
    return alias.IsEmpty() ? object->GetImpl()->IsA() : alias;
}

void TevDibProtectedServices::DeleteSpecAndConnection(const TevBaseUnknown_var& feature) {
    // Objects that are not features are ignored.
    if (auto* doomed = host::As<host::Feature>(feature)) doomed->Delete();
}
