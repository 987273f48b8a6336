// The ground rules of the stand-in's product structure, on which the library's tests rely.
#include <functional>

#include "product/TevEngineering.h"
#include "product/TevMaterials.h"
#include "scene/Products.h"
#include "support/HostTest.h"

namespace {

using namespace scene;
using testing::ElementsAre;

// Checks how occurrences, stored links, engineering children, attributes and modification marks
// respond to edits of a product structure. An occurrence stands for one path of instances below a
// root, so one shared reference can appear several times. Most tests take handles first, edit
// through the scene objects, and then ask which handles have ended. The helpers turn the answers
// into plain text and names, with "(none)" for an attribute that is absent, so that whole results
// can be compared at once.
std::string Attribute(const TevIInstance_var& object, const char* name) {
    const TevIAttrValue_var value = object->FindAttrValue(name);
    return value ? value->GetText().Bytes() : "(none)";
}

/// "C_modified" and the stamp.
std::pair<std::string, TevUuid> Marks(const TevBaseUnknown_var& component) {
    TevOmxAny stamp;
    TevIOmbLinkSynchroStamp_var(component)->GetSynchroStamp(TevOmxAny::CreateByte(2), stamp);
    return {Attribute(component, "C_modified"), stamp.uuid.value()};
}

// Goes from the product's reference to its corresponding part and lists that part's children.
// These are instances, not parts, so PartNames has to take one more step to reach a name.
TevListPtrTevIPLMNavEntity EngineeringChildren(const Product& product) {
    TevBaseUnknown_var part;
    PartAuthoringServices::GetCorrespondingPart(product.Reference(), part);
    TevListPtrTevIPLMNavEntity children;
    TevIPLMNavReference_var(part)->ListChildEntities(children, 0);
    return children;
}

// Names keep the order of the instances and repeat when a part is used twice, so the cart gives
// "Axle" two times.
std::vector<std::string> PartNames(const TevListPtrTevIPLMNavEntity& instances) {
    std::vector<std::string> names;
    for (const auto& instance : instances) {
        TevIPLMNavReference_var part;
        TevIPLMNavInstance_var(instance)->GetInstantiatedReference(part);
        names.push_back(__TevDbiAliasName(part).Bytes());
    }
    return names;
}

/// A cart on two instances of one axle, which has one wheel.
class Products : public HostTest {
protected:
    Product wheel = Part("Wheel");
    Product axle = Part("Axle");
    Product cart = Part("Cart");
    // This one instance lies under both front and rear, which gives the cart two wheel
    // occurrences. The order of the instances also sets the order of Leaves: the front wheel comes
    // first.
    Instance onAxle = axle.Add(wheel);
    Instance front = cart.Add(axle);
    Instance rear = cart.Add(axle);
};

TEST_F(Products, OnePathGivesOneOccurrenceWhichIsItsOwnLink) {
    const auto leaves = cart.Leaves();
    ASSERT_EQ(leaves.size(), 2u);
    // Both leaves show the same wheel, yet they differ as links because their paths differ.
    EXPECT_FALSE(leaves[0]->IsSameLink(leaves[1]));

    TevListValTevIPrdObject_var path;
    leaves[1]->GetProductPath(path);
    EXPECT_THAT(path, ElementsAre(rear.Handle(), onAxle.Handle()));

    TevIDftLinkableObject_var link;
    // The path from the leaf holds instances only. Ending it with the wheel's reference is
    // accepted too and leads to the same occurrence.
    path.Append(wheel.Reference());
    ASSERT_EQ(TevDfsLinksToolbox::BuildDftLink(link, cart.Reference(), path), S_OK);
    EXPECT_EQ(link, leaves[1]);
    EXPECT_EQ(link->GetLinkedProduct(0), link);

    TevPathElement element;
    TevIPathAccess_var(link)->GetPathElement(element);
    // Cart, rear axle and wheel make three levels, so the rear axle is found at 2. The front axle
    // is not on this path and gives 0.
    EXPECT_EQ(element.FindElement(cart.Occurrence({rear})), 2);
    EXPECT_EQ(element.FindElement(cart.Occurrence({front})), 0);

    // The path starts with an instance in the cart, so it cannot be followed from the axle.
    EXPECT_EQ(TevDfsLinksToolbox::BuildDftLink(link, axle.Reference(), path), E_FAIL);
    // A path of one null handle leads to the occurrence of the root itself.
    TevDfsLinksToolbox::BuildDftLink(link, cart.Reference(), {TevIPrdObject_var()});
    EXPECT_EQ(link, cart.Occurrence());
}

TEST_F(Products, ReplacingKeepsTheOccurrenceAndEndsThoseBelowIt) {
    const auto frontAxle = cart.Occurrence({front});
    const auto wheels = cart.Leaves();

    front.Replace(Part("Skid"));
    // The occurrence belongs to the instance and not to what it instantiates, so it outlives the
    // swap. Only the wheel below it ends; the one under rear is untouched.
    EXPECT_EQ(cart.Leaves().front(), frontAxle);
    EXPECT_TRUE(wheels[0]->IsNull());
    EXPECT_FALSE(wheels[1]->IsNull());

    front.Replace(axle);
    // The same path is live again, but through a new occurrence: the old wheel handle does not
    // come back to life.
    EXPECT_FALSE(cart.Occurrence({front, onAxle})->IsNull());
    EXPECT_TRUE(wheels[0]->IsNull());
}

TEST_F(Products, AnOccurrenceThatHasAnsweredEndsWithAnyEditOfItsPath) {
    // A fresh chain is built for each edit, because the edits destroy it.
    struct Chain {
        Product leaf = Part("Leaf");
        Product middle = Part("Middle");
        Product top = Part("Top");
        Instance lower = middle.Add(leaf);
        Instance upper = top.Add(middle);
    };
    const std::pair<const char*, std::function<void(Chain&)>> edits[] = {
        {"upper removed", [](Chain& chain) { chain.upper.Remove(); }},
        {"lower removed", [](Chain& chain) { chain.lower.Remove(); }},
        {"upper replaced and back", [](Chain& chain) { chain.upper.Replace(Part("Other")).Replace(chain.middle); }},
        {"top freed", [](Chain& chain) { chain.top = Part("Other"); }},
    };
    for (const auto& [name, edit] : edits) {
        Chain chain;
        const auto leaf = chain.top.Leaves().at(0);
        const auto middle = chain.top.Occurrence({chain.upper});
        // Asking before the edit matters: an answer remembered from here must not be given again
        // afterwards.
        EXPECT_FALSE(leaf->IsNull());
        EXPECT_FALSE(middle->IsNull());

        edit(chain);
        EXPECT_TRUE(leaf->IsNull()) << name;
        for (const auto& now : chain.top.Leaves()) EXPECT_FALSE(now->IsNull()) << name;
    }
}

TEST_F(Products, StoredLinksReadAsAbsentOnceTheirObjectIsGone) {
    const Document document;
    const TevISpecAttrAccess_var tracker = document.Instantiate("AnnInstTracker", "TevAnnCatalog.feat");
    const auto key = tracker->GetAttrKey("TrackedInstanceList");
    const Instance grease = cart.Add(FakePart("Grease"));
    const TevISpecObject_var feature = document.Instantiate("Numbering");

    TevIDftLinkableObject_var link;
    // Three kinds of object are stored in turn: an occurrence, an instance and a feature.
    for (const auto& object : TevListValTevBaseUnknown_var{cart.Leaves()[0], grease.Handle(), feature}) {
        TevDfsLinksToolbox::BuildDftLink(link, object);
        ASSERT_EQ(TevDfsLinksToolbox::SetExternalObject(link, tracker, key, 0), S_OK);
        // Index 0 appended the link, so the list size is the position of the newest entry.
        TevDfsLinksToolbox::GetExternalObject(link, tracker, key, tracker->GetListSize(key), 3, false);
        EXPECT_EQ(link->GetLinkedObject(0), object);
    }
    const auto statuses = [&] {
        std::vector<int> all(4);
        // Reads four positions although three links are stored. Status 1 means found, 2 means that
        // the object is gone, and 3 a position past the end.
        for (int i = 0; i < 4; ++i)
            TevDfsLinksToolbox::GetExternalObject(link, tracker, key, i + 1, 3, false, &all[i]);
        return all;
    };
    EXPECT_THAT(statuses(), ElementsAre(1, 1, 1, 3));

    front.Remove();
    grease.Remove();
    TevDibProtectedServices::DeleteSpecAndConnection(feature);
    // The entries stay in place when their objects go: the fourth position would not be the first
    // one past the end if the list had shrunk.
    EXPECT_THAT(statuses(), ElementsAre(2, 2, 2, 3));
}

TEST_F(Products, ARootIsAReferenceThatNoInstanceUses) {
    EXPECT_FALSE(TevIPrdObject_var(axle.Reference())->IsRoot());
    // The wheel is already below the cart, so this would make the structure contain itself.
    EXPECT_THROW(wheel.Add(cart), TevError);
    // Removal by name has to take both front and rear, since one remaining instance would keep the
    // axle from being a root.
    cart.Remove("Axle");
    EXPECT_TRUE(TevIPrdObject_var(axle.Reference())->IsRoot());
}

TEST_F(Products, EngineeringStructureHoistsPhantomsAndEndsWithFakeParts) {
    cart.Add(FakePart("Grease"));
    cart.Add(Part("Bent hose").SetDeformabilityTarget(Part("Hose")));
    cart.Add(Part("Jig")).Exclude();
    // Grease was added first but comes last, as fake parts do. The bent hose appears as its
    // target, and the excluded jig is missing.
    EXPECT_THAT(PartNames(EngineeringChildren(cart)), ElementsAre("Axle", "Axle", "Hose", "Grease"));

    axle.SetPhantom();
    onAxle.SetFindNumber("10");
    const auto children = EngineeringChildren(cart);
    // A phantom gives way to its children in its own place, so the two axles become two wheels.
    EXPECT_THAT(PartNames(children), ElementsAre("Wheel", "Wheel", "Hose", "Grease"));
    EXPECT_EQ(Attribute(children[1], "Find Number"), "10");
}

TEST_F(Products, AttributesGoByTheNamesOfTheActiveDataLevel) {
    const Instance grease = cart.Add(FakePart("Grease")).SetQuantity(0.25);
    EXPECT_EQ(Attribute(grease.Handle(), "V_Quantity"), "0.25");
    EXPECT_EQ(Attribute(grease.Handle(), "Quantity"), "(none)");

    // From here on the same instance answers under the other name, with its quantity unchanged.
    const AlternateDataLevel alternate;
    EXPECT_EQ(Attribute(grease.Handle(), "V_Quantity"), "(none)");
    EXPECT_EQ(Attribute(grease.Handle(), "Quantity"), "0.25");
}

TEST_F(Products, OnlyAnEditOfTheReferenceItselfMovesItsMarks) {
    const auto before = Marks(axle.Reference());
    const Material steel("Steel");
    // None of these edits counts for the axle: neither its material, nor a fake part added to it,
    // nor attributes of its instance or its wheel.
    axle.SetMaterial(steel).Add(FakePart("Grease")).SetQuantity(2);
    steel.Rename("Mild steel");
    onAxle.Set("V_YorlBallooningInfo", "A").SetFindNumber("10");
    wheel.Set("V_Name", "Castor");
    EXPECT_EQ(Marks(axle.Reference()), before);

    // Taking a real instance out changes the axle's own structure, and both marks have to move.
    onAxle.Remove();
    EXPECT_NE(Marks(axle.Reference()).first, before.first);
    EXPECT_NE(Marks(axle.Reference()).second, before.second);
}

TEST_F(Products, AVeryDeepAssemblyIsWalkedAndFreedWithoutRecursion) {
    constexpr int kDepth = 3000;
    Product top = Part("Leaf");
    // Each round wraps the former top in a new assembly. The leaf stays ordinary at level 0 and
    // all wrapped levels above it become phantoms, so the leaf is hoisted through 2999 of them.
    for (int level = 0; level < kDepth; ++level) top = Assembly("Level", {{top.SetPhantom(level > 0), 1}});
    EXPECT_THAT(PartNames(EngineeringChildren(top)), ElementsAre("Leaf"));

    const auto leaf = top.Leaves().at(0);
    TevListValTevIPrdObject_var path;
    leaf->GetProductPath(path);
    EXPECT_EQ(path.Size(), kDepth);

    // Frees the whole chain at once. One nested call per level could exhaust the stack here.
    top = Part("Other");
    EXPECT_TRUE(leaf->IsNull());
}

}  // namespace
