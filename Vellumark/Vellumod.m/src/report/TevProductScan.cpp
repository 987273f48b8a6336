// The walk of a product structure, and of the engineering structure beside it for fake parts.
#include "report/TevProductScan.h"

#include "TevDftReportServices.h"
#include "TevIDftBOM.h"
#include "base/Configuration.h"
#include "base/Lists.h"
#include "base/Names.h"
#include "base/Products.h"
#include "base/Traces.h"
#include "drafting/TevGenVersion.h"
#include "drafting/TevLinks.h"
#include "product/TevEngineering.h"

namespace {

/// From this generation version on, a product that is not manufacturable counts as a phantom.
constexpr int kManufacturabilityVersion = 6425003;

bool IsManufacturable(const TevBaseUnknown_var& reference) {
    const TevIAttrValue_var value = AttributeOf(reference, "V_IsManufacturable");
    // A product without the attribute counts as manufacturable. When it is there, "True" and
    // "TRUE" pass, and any other text, an empty one included, means no.
    if (!value) return true;
    TevUnicodeString text = value->AsString();
    text.ToLower();
    return text == "true";
}

bool IsInstanceExcluded(const TevIPLMNavInstance_var& instance) {
    const TevIPrdSynchroEBOMProperties_var flags = instance;
    // An instance that is null or lacks these properties is not excluded.
    return flags && flags->IsExcluded();
}

bool IsExcluded(const TevIPLMNavOccurrence_var& occurrence) {
    TevIPLMNavInstance_var instance;
    if (occurrence) occurrence->GetRelatedInstance(instance);
    return IsInstanceExcluded(instance);
}

bool IsFakePart(const TevBaseUnknown_var& part) {
    // A part without the attribute stays visible and so is not fake.
    bool visible = true;
    const auto value = AttributeOf(part, TevDataLevel::AlternateModelActive() ? "isWosVisible" : "V_isWosVisible");
    if (value) value->GetBool(visible);
    return !visible;
}

/// Null for a product that the engineering structure does not have.
TevIPLMNavReference_var PartOf(const TevBaseUnknown_var& product) {
    TevBaseUnknown_var part;
    PartAuthoringServices::GetCorrespondingPart(product, part);
    return part;
}

/// The reference of which this one is a deformed copy; null when there is none or it cannot be opened.
TevIPrdObject_var OpenDeformabilityTarget(const TevIPrdDeformabilityTarget_var& reference) {
    const auto target = reference ? reference->GetDeformabilityTarget() : std::nullopt;
    if (!target) return nullptr;

    TevAdpProtectedOpener opener(TevAdpProtectedCompletionParametersFactory::Authoring());
    opener.AddElement(target->GetId());
    TevOmbLoadingModeRuleSet rules;
    rules.ApplyPredefinedRules(0);
    TevPLMComponentData data;
    TevOmbLifeCycleRootsBag bag;
    TevIPrdObject_var opened;
    // A failure to open gives null, and the scan then treats the deformed product as an ordinary
    // one.
    if (SUCCEEDED(opener.CompleteAndOpen(rules, data, bag))) data.GetComponent(opened);
    return opened;
}

}  // namespace

std::optional<ScanOptions> ScanOptions::Of(const TevIDftBOM_var& bom) {
    int version = 0, type = 0, phantoms = 0, fakeParts = 0, deformed = 0;
    // A report without a version stamp keeps 0, which turns the manufacturability test off in
    // TraitsOf.
    if (const TevIDftGenVersion_var stamped = bom) stamped->GetGenVersion(version);
    TEV_REQUIRE_OK(bom->GetBOMType(type), std::nullopt);
    TEV_REQUIRE_OK(bom->GetPhantomProductsVisibility(phantoms), std::nullopt);
    TEV_REQUIRE_OK(bom->GetFakePartsVisibility(fakeParts), std::nullopt);
    TEV_REQUIRE_OK(bom->GetDeformedComponentsVisibility(deformed), std::nullopt);
    // Every type but AllLevels is scanned as first level. The values are given by position, so
    // their order must follow the members of ScanOptions.
    return ScanOptions{version, BomType{type} != BomType::AllLevels, phantoms != 0, fakeParts != 0, deformed != 0};
}

// The product structure

HRESULT TevProductScan::Scan(TevBaseUnknown* root) {
    TEV_REQUIRE_POINTER(root, E_INVALIDARG);
    // Fake parts are collected first from the engineering structure, then the product structure is
    // walked, and both fill entries_, one entry for each distinct reference with a link for each
    // place it is met. Nothing is emptied at the start, so each scan needs a fresh object.
    root_ = TevIProduct_var(root);
    TEV_REQUIRE_HANDLE(root_, E_UNEXPECTED);
    if (ScanRoot() == S_OK) return S_OK;
    // Both go together, since the map holds positions in entries_.
    entries_.clear();
    entryOfReference_.clear();
    return E_FAIL;
}

HRESULT TevProductScan::ScanRoot() {
    if (options_.fakePartsShown || !g_switches.skipFakeParts) {
        TevDftReportServices::LoadPartStructure(root_, loadedRoots_);
    }
    // Must run before the walk, which consults engineeringFirstLevel_, and before the test for a
    // single part, which needs to know whether fake parts were found. A failure is noted and the
    // product walk still takes place.
    if (options_.fakePartsShown) Note(BuildFakePartList());

    TevIPLMNavOccurrence_var occurrence = root_;
    if (!occurrence) TEV_REQUIRE_SUCCEEDED(GetRootOccurrence(root_, occurrence), E_UNEXPECTED);
    TevListValTevIPLMNavOccurrence_var children;
    const HRESULT listed = occurrence->ListChildOccurrences(children);
    Note(listed);

    // A root without children is listed itself, unless fake parts already fill the report. A
    // failed listing does not count as having no children.
    singlePartRoot_ = SUCCEEDED(listed) && children.IsEmpty() && entries_.empty();
    if (singlePartRoot_) return AddOccurrence(root_, occurrence);
    ScanChildren(std::move(children));
    return S_OK;
}

/// Depth first, on a stack of its own: a product many levels deep would overflow the thread's.
void TevProductScan::ScanChildren(TevListValTevIPLMNavOccurrence_var children) {
    struct Level {
        TevListValTevIPLMNavOccurrence_var children;
        int next = 1;
    };
    std::vector<Level> levels;
    levels.push_back({std::move(children)});
    while (!levels.empty()) {
        Level& level = levels.back();
        if (level.next > level.children.Size()) {
            levels.pop_back();
            continue;
        }
        // Taken by value: the push at the end of the loop may move the levels, and the reference
        // to this one is not used after that.
        const TevIPLMNavOccurrence_var child = level.children[level.next++];
        // The depth of the stack is the level: a child of the root is at 1, its own children at 2.
        // ScanProduct and ScanTerminal rely on it.
        level_ = static_cast<int>(levels.size());

        TevIPLMNavInstance_var instance;
        if (CheckHandle(child)) child->GetRelatedInstance(instance);
        TevListValTevIPLMNavOccurrence_var below;
        // A child that cannot be scanned is noted and its siblings are still visited.
        Note(CheckHandle(TevIPrdObject_var(instance)) ? ScanProduct(child, instance, below) : E_UNEXPECTED);
        // Pushed on top, so everything below a product is visited before its next sibling.
        if (!below.IsEmpty()) levels.push_back({std::move(below)});
    }
}

HRESULT TevProductScan::ScanProduct(const TevIPLMNavOccurrence_var& occurrence,
                                    const TevIPLMNavInstance_var& instance,
                                    TevListValTevIPLMNavOccurrence_var& below) {
    const TevIPrdObject_var product = occurrence;
    TEV_REQUIRE_HANDLE(product, E_UNEXPECTED);
    const TevIPrdObject_var reference = ReferenceOf(product);
    TEV_REQUIRE_HANDLE(reference, E_UNEXPECTED);
    TEV_TRACE_SCOPE(g_scanTrace, "TevProductScan::ScanProduct", "Scaning the sub product of %s @=%X\n",
                    {__TevDbiAliasName(product), product.Identity()});
    // Leaving with an empty below drops all that lies under the excluded instance too.
    if (IsInstanceExcluded(instance)) return S_OK;
    TEV_TRACE(g_scanTrace, "%sCurrent Child reference is %s @=%X\n", __TevDbiAliasName(reference),
              reference.Identity());

    const TevIPLMProducts_var products = occurrence;
    TEV_REQUIRE_HANDLE(products, E_UNEXPECTED);
    int childCount = 0;
    TEV_REQUIRE_SUCCEEDED(products->GetChildrenCount(childCount), E_UNEXPECTED);

    // The children listed to see whether they are all excluded are those that the walk goes on with.
    HRESULT listed = S_OK;
    // Decides whether to walk into the product instead of listing it. With three children all
    // excluded it is treated as a part without children; with one of them not excluded the walk
    // takes all three and ScanProduct drops the others. A failed listing also answers true, so
    // that the product is not listed and the failure in listed is returned.
    const auto isSubAssembly = [&] {
        if (childCount == 0) return false;
        listed = Descend(occurrence, below);
        if (below.IsEmpty() || !std::ranges::all_of(below, IsExcluded)) return true;
        below.RemoveAll();
        return false;
    };
    // With all levels, an assembly that can be walked gets no entry of its own.
    if (!options_.firstLevelOnly && isSubAssembly()) return listed;

    Traits& traits = TraitsOf(reference);
    // The engineering walk goes below this product's part and lists the fake parts there, so the
    // product itself is left out.
    if (childCount == 0 && traits.madeOfFakeParts) return S_OK;

    // Below the first level, a first-level scan is inside a hidden phantom.
    const bool held = level_ == 1 || !traits.phantom || (level_ == 2 && pendingChildren_ > 0);
    return !held && isSubAssembly() ? listed : ScanTerminal(occurrence, reference, traits, childCount, below);
}

/// Lists a product, what stands in for it, or, for a hidden phantom of the first level, its children.
HRESULT TevProductScan::ScanTerminal(const TevIPLMNavOccurrence_var& occurrence, const TevIPrdObject_var& reference,
                                     Traits& traits, int childCount, TevListValTevIPLMNavOccurrence_var& below) {
    const bool hidden = traits.phantom && !options_.phantomsShown;
    // With all levels, a phantom that arrives here has no children to walk, so nothing is listed
    // for it.
    if (hidden && !options_.firstLevelOnly) return S_OK;
    // A hidden phantom with 3 children sets the count to 3, and the first ordinary child listed at
    // level 2 brings it to 2. While it is above zero, phantoms at level 2 come here instead of
    // being walked by ScanProduct.
    if (hidden && pendingChildren_ == 0) pendingChildren_ = childCount;

    if (traits.undeformed) {
        // The engineering structure may hold either of the two.
        const bool listed = IsInEngineeringFirstLevel(traits.undeformed) || IsInEngineeringFirstLevel(reference);
        // The entry belongs to the undeformed reference, so several deformed copies share one,
        // while the link still leads to the deformed occurrence. The position cached in traits is
        // that of the other reference and is not passed.
        return listed ? AddOccurrence(traits.undeformed, occurrence) : S_OK;
    }
    if (hidden) return Descend(occurrence, below);
    // Counted before the engineering test, so a child that is then left out is counted too.
    if (level_ == 2 && pendingChildren_ > 0) --pendingChildren_;
    return IsInEngineeringFirstLevel(reference) ? AddOccurrence(reference, occurrence, &traits.entry) : S_OK;
}

TevProductScan::Traits& TevProductScan::TraitsOf(const TevIPrdObject_var& reference) {
    // Worked out once for each reference, however many occurrences it has, since the steps below
    // may open a product or list a part's children.
    const auto [found, isNew] = traits_.try_emplace(reference.Identity());
    Traits& traits = found->second;
    if (!isNew) return traits;
    traits.reference = reference;

    const TevIPrdSynchroEBOMProperties_var flags = reference;
    // A product whose flag does not say phantom can still be one by its attribute: version 6425002
    // ignores the attribute, 6425003 reads it.
    traits.phantom = (flags && flags->IsPhantom()) ||
                     (options_.version >= kManufacturabilityVersion && !IsManufacturable(reference));
    if (!options_.deformedShown) traits.undeformed = OpenDeformabilityTarget(reference);

    // Left false in a first-level scan, where the engineering walk does not go below the first
    // parts.
    const bool listsFakeLeaves = options_.fakePartsShown && !options_.firstLevelOnly;
    if (const TevIPLMNavReference_var part = listsFakeLeaves ? PartOf(reference) : nullptr) {
        TevListPtrTevIPLMNavEntity children;
        Note(part->ListChildEntities(children, 0));
        traits.madeOfFakeParts = !children.IsEmpty();
    }
    return traits;
}

HRESULT TevProductScan::Descend(const TevIPLMNavOccurrence_var& occurrence,
                                TevListValTevIPLMNavOccurrence_var& below) {
    const HRESULT listed = occurrence->ListChildOccurrences(below);
    // A partial list is dropped, so that the walk does not go on with some of the children.
    if (FAILED(listed)) below.RemoveAll();
    return listed;
}

// The link comes from the occurrence in hand: one built from the root would follow the whole path again.
HRESULT TevProductScan::AddOccurrence(const TevIPrdObject_var& reference, const TevILinkableObject_var& occurrence,
                                      std::optional<std::size_t>* known) {
    // Built before the entry is looked up, so a failed link leaves no entry without links.
    TevIDftLinkableObject_var link;
    TEV_REQUIRE_SUCCEEDED(TevDfsLinksToolbox::BuildDftLink(link, occurrence), E_UNEXPECTED);
    Entry& entry = known && *known ? entries_[**known] : EntryOf(reference);
    // Kept as a position and not a pointer, because entries_ may move when it grows.
    if (known) *known = static_cast<std::size_t>(&entry - entries_.data());
    entry.links.Append(std::move(link));
    return S_OK;
}

/// A first level with fake parts is the engineering structure's: a part that lies elsewhere in it is left out.
bool TevProductScan::IsInEngineeringFirstLevel(const TevBaseUnknown_var& reference) const {
    // The set exists just for a first-level scan that found fake parts; otherwise every product
    // passes. A product without an engineering part passes as well.
    if (!engineeringFirstLevel_) return true;
    const TevIPLMNavReference_var part = PartOf(reference);
    return !part || engineeringFirstLevel_->contains(part);
}

TevProductScan::Entry& TevProductScan::EntryOf(const TevBaseUnknown_var& reference) {
    // The size before the append is the position that the new entry is about to take.
    const auto [found, isNew] = entryOfReference_.try_emplace(reference.Identity(), entries_.size());
    if (isNew) entries_.emplace_back().reference = reference;
    return entries_[found->second];
}

// The engineering structure

HRESULT TevProductScan::BuildFakePartList() {
    const TevIPLMNavReference_var rootPart = PartOf(root_);
    if (!rootPart) {
        ReportOddity(CheckKind::Bool, "");  // A phantom root has no engineering structure.
        return S_FALSE;
    }
    TevListPtrTevIPLMNavEntity instances;
    TEV_REQUIRE_SUCCEEDED(rootPart->ListChildEntities(instances, 0), E_UNEXPECTED);
    // A failure returns before the set is made, so the products that follow are not filtered by
    // it.
    TEV_RETURN_IF_FAILED(CollectFakeParts(instances));
    // The product walk has not run yet, so an empty entries_ means that no fake part was found.
    if (!options_.firstLevelOnly || entries_.empty()) return S_OK;

    engineeringFirstLevel_.emplace();
    for (const auto& instance : Each<TevIPLMNavInstance>(instances)) {
        TevIPLMNavReference_var part;
        Note(instance->GetInstantiatedReference(part));
        engineeringFirstLevel_->insert(part);
    }
    return S_OK;
}

/// Depth first, on a stack of its own as the product walk. A failure ends the level in which it is met.
HRESULT TevProductScan::CollectFakeParts(const TevListPtrTevIPLMNavEntity& instances) {
    struct Level {
        // Points to top or to children held in partContents_, whose values must therefore stay in
        // place as other parts are added.
        const std::vector<TevIPLMNavInstance_var>* instances;
        std::size_t next = 0;
    };
    const std::vector<TevIPLMNavInstance_var> top = All<TevIPLMNavInstance>(instances);
    std::vector<Level> levels;
    levels.push_back({&top});
    while (!levels.empty()) {
        Level& level = levels.back();
        if (level.next == level.instances->size()) {
            levels.pop_back();
            continue;
        }
        const std::vector<TevIPLMNavInstance_var>* children = nullptr;
        const HRESULT result = CollectFakePart((*level.instances)[level.next++], children);
        // The instances left in the failing level are skipped and the level above goes on with its
        // next one. At the top level there is nothing to go on with, and the failure is returned.
        if (FAILED(result)) {
            levels.pop_back();
            if (levels.empty()) return result;
            Note(result);
        } else if (children) {
            levels.push_back({children});
        }
    }
    return S_OK;
}

HRESULT TevProductScan::CollectFakePart(const TevIPLMNavInstance_var& instance,
                                        const std::vector<TevIPLMNavInstance_var>*& children) {
    TEV_REQUIRE_HANDLE(instance, E_UNEXPECTED);
    TevIPLMNavReference_var part;
    Note(instance->GetInstantiatedReference(part));
    // An instance whose part cannot be had is passed over, and the rest of its level is still
    // visited.
    if (!part) return S_OK;

    const PartContents* contents = ContentsOf(part);
    if (!contents) return E_UNEXPECTED;
    if (!contents->children.empty()) {
        children = &contents->children;
    } else if (contents->fake) {
        // No path of products leads to a fake part. Its instance tells it apart and holds its quantity.
        Entry& entry = EntryOf(part);
        entry.isFakePart = true;
        // Added each time it is met: a sub-assembly used twice with one fake part inside gives the
        // same instance twice.
        entry.links.Append(instance);
    }
    return S_OK;
}

const TevProductScan::PartContents* TevProductScan::ContentsOf(const TevIPLMNavReference_var& part) {
    // A failed listing is not stored, so the part is asked again the next time it is met.
    if (const auto known = partContents_.find(part.Identity()); known != partContents_.end()) return &known->second;

    PartContents contents;
    contents.part = part;
    // In a first-level scan children stay empty, so each part is tested as a leaf, even one that
    // has parts below it.
    if (!options_.firstLevelOnly) {
        TevListPtrTevIPLMNavEntity children;
        TEV_REQUIRE_SUCCEEDED(part->ListChildEntities(children, 0), nullptr);
        contents.children = All<TevIPLMNavInstance>(children);
    }
    contents.fake = contents.children.empty() && IsFakePart(part);
    return &partContents_.emplace(part.Identity(), std::move(contents)).first->second;
}

// Look-ups

TevProductScan::Entry* TevProductScan::FindReference(const TevBaseUnknown_var& reference) {
    const auto found = entryOfReference_.find(reference.Identity());
    // Null when the reference was not listed. The pointer holds until entries_ grows.
    return found == entryOfReference_.end() ? nullptr : &entries_[found->second];
}

TevProductScan::Entry* TevProductScan::FindReferenceByOccurrences(const TevListValTevBaseUnknown_var& occurrences) {
    if (occurrences.IsEmpty()) return nullptr;
    // Built on the first call from the finished entries and holding pointers to them, so no entry
    // may be added afterwards.
    if (entryOfOccurrence_.empty()) {
        for (Entry& entry : entries_) {
            for (const auto& link : entry.links) entryOfOccurrence_.emplace(link.Identity(), &entry);
        }
    }

    const auto entryOf = [this](const TevBaseUnknown_var& occurrence) {
        const auto found = entryOfOccurrence_.find(occurrence.Identity());
        return found == entryOfOccurrence_.end() ? nullptr : found->second;
    };
    Entry* entry = entryOf(occurrences[1]);
    // The occurrences must make up the whole entry: for an entry with three links, two of them
    // give null, and so do three of which one belongs elsewhere.
    const bool same = entry && entry->links.Size() == occurrences.Size() &&
                      std::ranges::all_of(occurrences, [&](const auto& other) { return entryOf(other) == entry; });
    return same ? entry : nullptr;
}
