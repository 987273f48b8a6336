// Product structures.
#include "scene/Products.h"

#include "product/Structure.h"
#include "system/TevError.h"

namespace scene {
namespace {

using Value = host::AttributeValue;

/// The object behind a scene value, which must be a T for the request to make sense.
template <class T>
T& The(const TevBaseUnknown_var& object) {
    // The cast decides whether a request fits, so one scene class can front several host types and
    // raise an error that names the object.
    T* found = host::As<T>(object);
    if (!found) throw TevError(__TevDbiAliasName(object).Bytes() + " is not of the kind that this request needs");
    return *found;
}

/// The same for an instance, which must still be in its assembly.
template <class T>
T& ThePlaced(const TevBaseUnknown_var& instance) {
    // Checked before the cast, so that a removed instance is reported as removed and not as one of
    // the wrong kind.
    if (instance->IsNull()) throw TevError("The instance was removed");
    return The<T>(instance);
}

// Tries each alternative in turn. The last line needs no test, since only the text is left by
// then.
host::Ref<Value> ValueOf(const AttributeValue& value) {
    if (const auto* real = std::get_if<double>(&value)) return Value::OfReal(*real);
    if (const auto* date = std::get_if<Date>(&value)) return Value::OfDate(date->seconds);
    if (const auto* texts = std::get_if<TextList>(&value)) return Value::OfList(*texts);
    return Value::OfText(std::get<std::string>(value));
}

/// The object, with its marks moved for the edit that follows.
template <class T>
T& Edited(const TevBaseUnknown_var& object) {
    // The cast comes first: an object of the wrong kind raises before any mark has moved.
    T& edited = The<T>(object);
    edited.Touch();
    return edited;
}

/// The child, unless placing it would make the assembly contain itself.
host::Reference& Placeable(const Product& child, host::Reference& assembly) {
    auto& placed = The<host::Reference>(child.Reference());
    // Two cases are refused: a product placed in itself, and one that already holds the assembly
    // somewhere below. If A contains B, adding A to B finds B among A's descendants and raises.
    // The search through the descendants is made only when the assembly is in use itself.
    if (&placed == &assembly || (assembly.IsUsed() && std::ranges::count(placed.Descendants(), &assembly) > 0)) {
        throw TevError(assembly.alias.Bytes() + " cannot contain itself");
    }
    return placed;
}

}  // namespace

Material::Material(const std::string& name) : material_(host::Make<host::Material>(name).get()) {
    // Both calls work on the object that material_ holds, so the copies that Set returns can be
    // dropped.
    Set("V_Name", name).Set("PLM_ExternalID", "mat-" + name);
}

Material Material::Set(const std::string& attribute, const AttributeValue& value) const {
    Edited<host::Material>(material_).Set(attribute, ValueOf(value));
    return *this;
}

Material Material::Rename(const std::string& name) const {
    Edited<host::Material>(material_).alias = name;
    return *this;
}

Instance Instance::Set(const std::string& attribute, const AttributeValue& value) const {
    // Cast to Attributed, and not to host::Instance, so that the instance of a fake part is
    // accepted too. Nothing is touched here.
    ThePlaced<host::Attributed>(instance_).Set(attribute, ValueOf(value));
    return *this;
}

Instance Instance::Unset(const std::string& attribute) const {
    ThePlaced<host::Attributed>(instance_).Set(attribute, nullptr);
    return *this;
}

Instance Instance::SetFindNumber(const std::string& findNumber) const {
    auto* placed = host::As<host::Instance>(instance_);
    // A product's instance keeps the number on its Twin(), while that of a fake part fails the
    // cast and takes the number itself. The check for removal is made by the inner Set, on
    // whichever object was chosen.
    Instance(placed ? &placed->Twin() : instance_).Set("Find Number", findNumber);
    return *this;
}

Instance Instance::Exclude(bool excluded) const {
    ThePlaced<host::Instance>(instance_).excluded = excluded;
    return *this;
}

Instance Instance::Replace(const Product& replacement) const {
    auto& instance = ThePlaced<host::Instance>(instance_);
    // The replacement is checked against the assembly that holds this instance, before anything
    // changes, so a refused cycle leaves the old placement intact.
    instance.Replace(Placeable(replacement, *instance.Assembly()));
    return *this;
}

void Instance::Remove() const {
    // The two kinds share no Remove here, so the fake one is sorted out first. Either way
    // ThePlaced raises for an instance that is already removed.
    if (host::As<host::FakeInstance>(instance_)) return ThePlaced<host::FakeInstance>(instance_).Remove();
    ThePlaced<host::Instance>(instance_).Remove();
}

Product Product::Set(const std::string& attribute, const AttributeValue& value) const {
    // Definition is the type to ask for here, because fake parts come through this setter as well
    // as references.
    Edited<host::Definition>(reference_).Set(attribute, ValueOf(value));
    return *this;
}

Product Product::Unset(const std::string& attribute) const {
    Edited<host::Definition>(reference_).Set(attribute, nullptr);
    return *this;
}

Product Product::SetDeclaredWeight(double kilograms) const {
    Edited<host::Definition>(reference_).declaredWeight = TevWeight{kilograms};
    return *this;
}

Product Product::SetComputedWeight(double kilograms) const {
    Edited<host::Definition>(reference_).computedWeight = TevWeight{kilograms};
    return *this;
}

Product Product::SetOnPart(const std::string& attribute, const AttributeValue& value) const {
    // Moves two sets of marks: Edited touches the product, then the nested Set touches the
    // engineering part.
    Product(Edited<host::Reference>(reference_).CorrespondingPart()).Set(attribute, value);
    return *this;
}

Product Product::SetMaterial(const Material& material) const {
    // Uses The and not Edited, which is what keeps the product's marks still. Each call makes a
    // new shape, so products of one material do not share a shape.
    The<host::Reference>(reference_).shape = host::Make<host::Shape>(The<host::Material>(material.material_));
    return *this;
}

Product Product::RemoveMaterial() const {
    The<host::Reference>(reference_).shape = nullptr;
    return *this;
}

Product Product::SetPhantom(bool phantom) const {
    Edited<host::Reference>(reference_).phantom = phantom;
    return *this;
}

Product Product::SetManufacturable(bool manufacturable) const {
    // Goes straight to the host's value, because AttributeValue has no boolean alternative.
    Edited<host::Reference>(reference_).Set("V_IsManufacturable", Value::OfBoolean(manufacturable));
    return *this;
}

Product Product::SetDeformabilityTarget(const Product& target) const {
    auto& deformed = Edited<host::Reference>(reference_);
    auto& original = The<host::Reference>(target.reference_);
    // Follows the chain of targets from the new one, to keep it free of cycles. If B is a deformed
    // copy of A, making A a copy of B visits B, then A, and raises. A product given as its own
    // target is caught at the first step. The loop ends because a link is set only after this
    // check.
    for (const host::Reference* step = &original; step; step = step->deformabilityTarget.get()) {
        if (step == &deformed) throw TevError(deformed.alias.Bytes() + " cannot be a deformed copy of itself");
    }
    deformed.deformabilityTarget = &original;
    return *this;
}

Product Product::Unload(bool unloaded) const {
    The<host::Reference>(reference_).unloaded = unloaded;
    return *this;
}

Product Product::StoreIn(const Document& document) const {
    The<host::Reference>(reference_).storage = &The<host::Container>(document.Container());
    return *this;
}

Instance Product::Add(const Product& child) const {
    auto& assembly = The<host::Reference>(reference_);
    auto* fake = host::As<host::EngineeringPart>(child.reference_);
    // Only a real product can close a cycle, so a fake part skips Placeable and goes to a list of
    // its own.
    if (!fake) return Instance(&assembly.Add(Placeable(child, assembly)));

    assembly.fakeInstances.push_back(host::Make<host::FakeInstance>(assembly, *fake));
    // The quantity is written as an attribute of the new instance, so that it reads 1 until the
    // caller sets another.
    return Instance(assembly.fakeInstances.back().get()).SetQuantity(1);
}

void Product::Add(const Product& child, int count) const {
    // Makes separate instances, not one with a quantity: a count of 4 gives four. Zero or a
    // negative count adds nothing.
    for (int added = 0; added < count; ++added) Add(child);
}

std::vector<Instance> Product::Instances(const std::string& name) const {
    const auto& assembly = The<host::Reference>(reference_);
    std::vector<Instance> instances;
    for (const auto& instance : assembly.Slots()) {
        // A slot can be empty, hence the test before the alias is read. Product instances come
        // first in the result, fake ones after them.
        if (instance && instance->Placed()->alias.Bytes() == name) instances.emplace_back(instance.get());
    }
    for (const auto& fake : assembly.fakeInstances) {
        if (fake->GetPart()->alias.Bytes() == name) instances.emplace_back(fake.get());
    }
    if (instances.empty()) throw TevError(assembly.alias.Bytes() + " holds no " + name);
    return instances;
}

void Product::Replace(const std::string& name, const Product& replacement) const {
    // Instances returns a list of its own, so replacing does not disturb the loop; the same holds
    // for Remove below.
    for (const Instance& instance : Instances(name)) instance.Replace(replacement);
}

void Product::Remove(const std::string& name) const {
    for (const Instance& instance : Instances(name)) instance.Remove();
}

TevIDftLinkableObject_var Product::Occurrence(const std::vector<Instance>& path) const {
    host::Occurrence* occurrence = &The<host::Reference>(reference_).RootOccurrence();
    for (const Instance& step : path) {
        // Each step must be a child of the occurrence reached so far, and the null test has to
        // come before the next step uses it. An empty path yields the root.
        occurrence = occurrence->Child(ThePlaced<host::Instance>(step.Handle()));
        if (!occurrence)
            throw TevError("The path does not lead down from " + __TevDbiAliasName(reference_).Bytes());
    }
    return host::Face<TevIDftLinkableObject>(occurrence);
}

std::vector<TevIDftLinkableObject_var> Product::Leaves() const {
    std::vector<TevIDftLinkableObject_var> leaves;
    // A stack in place of recursion. A product without children is its own single leaf.
    std::vector<host::Occurrence*> waiting = {&The<host::Reference>(reference_).RootOccurrence()};
    while (!waiting.empty()) {
        host::Occurrence* occurrence = waiting.back();
        waiting.pop_back();
        const auto children = occurrence->Children();
        if (children.empty()) leaves.push_back(host::Face<TevIDftLinkableObject>(occurrence));
        // Pushed in reverse, so that the first child is popped first. With children A and B under
        // the root, and C and D under A, the leaves come out as C, D, B.
        waiting.insert(waiting.end(), children.rbegin(), children.rend());
    }
    return leaves;
}

Product Part(const std::string& name) {
    return Product(host::Make<host::Reference>(name).get())
        .Set("V_Name", name)
        .Set("PLM_ExternalID", "prd-" + name);
}

Product Assembly(const std::string& name, const std::vector<Usage>& children) {
    Product assembly = Part(name);
    for (const Usage& child : children) assembly.Add(child.product, child.count);
    return assembly;
}

Product FakePart(const std::string& name) {
    const auto part = host::Make<host::EngineeringPart>(name, nullptr);
    // Written on the host's object directly, since a scene value cannot carry a boolean.
    part->Set("V_isWosVisible", Value::OfBoolean(false));
    return Product(part.get()).Set("V_Name", name).Set("V_PartName", "prt-" + name);
}

// Keeps the former level for the destructor to put back. Nested scopes must therefore end in the
// reverse order of their making.
AlternateDataLevel::AlternateDataLevel(bool active)
    : previous_(std::exchange(host::g_alternateDataLevel, active)) {}
AlternateDataLevel::~AlternateDataLevel() { host::g_alternateDataLevel = previous_; }

}  // namespace scene
