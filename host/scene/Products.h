// Product structures, as a designer makes and edits them.
//
//     auto bolt = Part("Bolt M6").SetMaterial(Material("Steel"));
//     auto gearbox = Assembly("Gearbox", {{Part("Housing"), 1}, {bolt, 4}});
//     gearbox.Add(FakePart("Grease")).SetQuantity(0.25);
//
// Copies of these values stand for the same object. A request that makes no sense raises a TevError. Where the
// two data levels name an attribute differently, either name sets it and that of the active level reads it.
#pragma once

#include <variant>

#include "drafting/TevLinks.h"
#include "scene/Documents.h"

namespace scene {

struct Date {
    std::int64_t seconds;  ///< Since 1970.
};
using TextList = std::vector<std::string>;

/// A text, a real, a date or a list of texts.
using AttributeValue = std::variant<std::string, double, Date, TextList>;

/// Its alias and "V_Name" are its name, its "PLM_ExternalID" is "mat-" and the name. An edit moves the
/// material's own marks, and no product's.
class TEV_HOST_API Material {
public:
    explicit Material(const std::string& name);

    Material Set(const std::string& attribute, const AttributeValue& value) const;
    /// Changes the alias alone.
    Material Rename(const std::string& name) const;

private:
    friend class Product;
    TevBaseUnknown_var material_;
};

class Product;

/// One placement of a product or of a fake part. Only removing or replacing a product's instance counts as an
/// edit of its assembly; nothing else here moves the marks of any reference.
class TEV_HOST_API Instance {
public:
    explicit Instance(TevBaseUnknown_var instance) : instance_(std::move(instance)) {}

    /// The product instance; for a fake part, the engineering instance.
    const TevBaseUnknown_var& Handle() const { return instance_; }

    Instance Set(const std::string& attribute, const AttributeValue& value) const;
    Instance Unset(const std::string& attribute) const;

    /// The "Find Number" of its engineering instance.
    Instance SetFindNumber(const std::string& findNumber) const;
    /// How much of a fake part it stands for; 1 at first.
    Instance SetQuantity(double quantity) const { return Set("V_Quantity", quantity); }

    /// Not for the instance of a fake part.
    Instance Exclude(bool excluded = true) const;
    Instance Replace(const Product& replacement) const;

    void Remove() const;

private:
    TevBaseUnknown_var instance_;
};

/// A product reference or a fake part. Unless it says otherwise, each setter moves its marks.
class TEV_HOST_API Product {
public:
    explicit Product(TevBaseUnknown_var reference) : reference_(std::move(reference)) {}

    const TevBaseUnknown_var& Reference() const { return reference_; }

    Product Set(const std::string& attribute, const AttributeValue& value) const;
    Product Unset(const std::string& attribute) const;
    Product SetDeclaredWeight(double kilograms) const;
    Product SetComputedWeight(double kilograms) const;

    // The rest is not for a fake part.

    /// Sets an attribute of the corresponding engineering part.
    Product SetOnPart(const std::string& attribute, const AttributeValue& value) const;
    /// Applies the material to the product's shape, which moves no mark of the product.
    Product SetMaterial(const Material& material) const;
    Product RemoveMaterial() const;
    Product SetPhantom(bool phantom = true) const;
    Product SetManufacturable(bool manufacturable) const;
    /// Makes this a deformed copy of `target`.
    Product SetDeformabilityTarget(const Product& target) const;

    /// While it is unloaded, links to it and to the occurrences under it as a root read as absent. No mark moves.
    Product Unload(bool unloaded = true) const;
    /// Makes `document` its owner; otherwise each reference is a document of its own. No mark moves.
    Product StoreIn(const Document& document) const;

    /// A new last instance of a product or of a fake part. The latter moves no mark.
    Instance Add(const Product& child) const;
    void Add(const Product& child, int count) const;

    /// This assembly's own instances of what was made under that name; there must be one.
    std::vector<Instance> Instances(const std::string& name) const;
    void Replace(const std::string& name, const Product& replacement) const;
    void Remove(const std::string& name) const;

    /// With this product as the root: the occurrence at the end of a path of instances, from the top down.
    TevIDftLinkableObject_var Occurrence(const std::vector<Instance>& path = {}) const;
    /// With this product as the root: the occurrences without children, depth first, excluded ones too.
    std::vector<TevIDftLinkableObject_var> Leaves() const;

private:
    TevBaseUnknown_var reference_;
};

struct Usage {
    Product product;
    int count = 1;
};

/// Its alias and "V_Name" are its name, its "PLM_ExternalID" is "prd-" and the name.
TEV_HOST_API Product Part(const std::string& name);
TEV_HOST_API Product Assembly(const std::string& name, const std::vector<Usage>& children);

/// A part to order that has no geometry, such as grease. Its alias and "V_Name" are its name, its "V_PartName"
/// is "prt-" and the name.
TEV_HOST_API Product FakePart(const std::string& name);

/// While it exists, the host runs at the alternate data level.
class TEV_HOST_API AlternateDataLevel {
public:
    explicit AlternateDataLevel(bool active = true);
    ~AlternateDataLevel();
    AlternateDataLevel(const AlternateDataLevel&) = delete;
    AlternateDataLevel& operator=(const AlternateDataLevel&) = delete;

private:
    bool previous_;
};

}  // namespace scene
