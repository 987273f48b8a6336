#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "Vellumod.h"
#include "product/TevComponents.h"
#include "product/TevProduct.h"

/// Which products a scan reports.
struct ScanOptions {
    int version = 0;  ///< The generation version of the report.
    bool firstLevelOnly = true;
    bool phantomsShown = false;
    bool fakePartsShown = false;
    bool deformedShown = false;

    /// Those of a bill of material; nothing after a failed check. The build and the signature both take them
    /// from here, or a fresh build would read as out of date.
    static std::optional<ScanOptions> Of(const TevIDftBOM_var& bom);
};

/// One walk of the structure under a root product, which groups the occurrences by reference.
class TevProductScan {
public:
    /// One reference with its occurrences.
    struct InstOnRefStructMngt {
        TevBaseUnknown_var reference;
        TevListValTevBaseUnknown_var links;     ///< A drawing link for each occurrence, in the order met.
        TevListValTevBaseUnknown_var trackers;  ///< Filled by the build.
        bool isFakePart = false;
        bool hasLine = false;  ///< Set by the build, once a line has taken the reference.
    };
    using Entry = InstOnRefStructMngt;

    explicit TevProductScan(const ScanOptions& options) : options_(options) {}

    /// Call it once. A product that cannot be read is left out, and the walk goes on: see IsComplete.
    HRESULT Scan(TevBaseUnknown* root);

    bool IsComplete() const { return complete_; }

    /// Whether the root has no children and is listed itself.
    bool IsSinglePartRoot() const { return singlePartRoot_; }

    const TevOmbLifeCycleRootsBag& LoadedRoots() const { return loadedRoots_; }

    /// In the order in which the references were first met.
    std::vector<Entry>& Entries() { return entries_; }

    /// Null for a reference that was not met.
    Entry* FindReference(const TevBaseUnknown_var& reference);

    /// The entry whose occurrences are exactly these, in any order; else null.
    Entry* FindReferenceByOccurrences(const TevListValTevBaseUnknown_var& occurrences);

private:
    /// What the walk needs to know of a reference, read once however often it is placed.
    struct Traits {
        TevBaseUnknown_var reference;  ///< Keeps the key of its map alive.
        bool phantom = false;
        bool madeOfFakeParts = false;
        TevIPrdObject_var undeformed;      ///< What is listed in its place, if anything.
        std::optional<std::size_t> entry;  ///< Its own, once an occurrence is recorded under it.
    };

    HRESULT ScanRoot();
    void ScanChildren(TevListValTevIPLMNavOccurrence_var children);
    /// Fills `below` with the children that are to be scanned next, if any. `instance` is the occurrence's own.
    HRESULT ScanProduct(const TevIPLMNavOccurrence_var& occurrence, const TevIPLMNavInstance_var& instance,
                        TevListValTevIPLMNavOccurrence_var& below);
    HRESULT ScanTerminal(const TevIPLMNavOccurrence_var& occurrence, const TevIPrdObject_var& reference,
                         Traits& traits, int childCount, TevListValTevIPLMNavOccurrence_var& below);
    /// Hands the walk the occurrence's children; none when they cannot be listed.
    HRESULT Descend(const TevIPLMNavOccurrence_var& occurrence, TevListValTevIPLMNavOccurrence_var& below);
    Traits& TraitsOf(const TevIPrdObject_var& reference);

    /// Records the occurrence under `reference`, which is another one's for a deformed component. `known`, when
    /// given, holds the position of the reference's entry, or receives it.
    HRESULT AddOccurrence(const TevIPrdObject_var& reference, const TevILinkableObject_var& occurrence,
                          std::optional<std::size_t>* known = nullptr);
    bool IsInEngineeringFirstLevel(const TevBaseUnknown_var& reference) const;
    Entry& EntryOf(const TevBaseUnknown_var& reference);

    /// What the fake-part walk needs to know of an engineering part, read once however often it is placed.
    struct PartContents {
        TevBaseUnknown_var part;                       ///< Keeps the key of its map alive.
        std::vector<TevIPLMNavInstance_var> children;  ///< None in a first-level scan.
        bool fake = false;
    };

    HRESULT BuildFakePartList();
    HRESULT CollectFakeParts(const TevListPtrTevIPLMNavEntity& instances);
    /// Records the instance's part when it is fake, or else gives the instances below it; null for none.
    HRESULT CollectFakePart(const TevIPLMNavInstance_var& instance,
                            const std::vector<TevIPLMNavInstance_var>*& children);
    /// Null when the part's children cannot be listed.
    const PartContents* ContentsOf(const TevIPLMNavReference_var& part);

    void Note(HRESULT result) { complete_ = complete_ && SUCCEEDED(result); }

    ScanOptions options_;
    TevIPrdObject_var root_;
    int level_ = 0;            ///< Of the product in hand: 1 directly under the root.
    int pendingChildren_ = 0;  ///< Of the first hidden phantom, those that are still to be listed.
    bool complete_ = true;
    bool singlePartRoot_ = false;
    TevOmbLifeCycleRootsBag loadedRoots_;

    std::vector<Entry> entries_;
    // Keyed by implementation, so that a look-up compares addresses instead of asking each component met.
    std::unordered_map<TevBaseUnknown*, std::size_t> entryOfReference_;
    std::unordered_map<TevBaseUnknown*, Entry*> entryOfOccurrence_;  ///< Made when first needed.
    std::unordered_map<TevBaseUnknown*, Traits> traits_;
    std::unordered_map<TevBaseUnknown*, PartContents> partContents_;

    /// The parts directly under the root's own, once a first-level scan has found a fake part among them.
    std::optional<std::unordered_set<TevBaseUnknown_var>> engineeringFirstLevel_;
};
