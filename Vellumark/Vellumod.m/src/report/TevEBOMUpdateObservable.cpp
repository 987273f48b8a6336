// Tells whether a bill of material is up to date, by a signature of its product that is taken afresh each time, and
// by the lines that its generated balloons show.
#include "report/TevEBOMUpdateObservable.h"

#include "TevIBalloonLine.h"
#include "TevIBalloonsRep.h"
#include "TevIDftBOM.h"
#include "base/Attribute.h"
#include "base/Drafting.h"
#include "base/Features.h"
#include "base/ItemFinder.h"
#include "base/Items.h"
#include "base/Products.h"
#include "base/Stored.h"
#include "base/Tracking.h"
#include "drafting/TevLinks.h"
#include "feature/TevEvents.h"
#include "report/FindNumbers.h"
#include "report/FreeBalloons.h"
#include "report/LineValues.h"
#include "system/TevServices.h"

namespace {

constexpr int kHashAlgorithm = 2;
constexpr const char* kModificationMark = "C_modified";

/// The text that changes with every edit of a component; empty when it has none.
TevUnicodeString SynchroStampOf(const TevIOmbLinkSynchroStamp_var& component) {
    constexpr unsigned char kUuidSelector = 2;
    constexpr int kHexadecimal = 16;
    TevOmxAny stamp;
    TevUuid uuid{};
    if (!component || FAILED(component->GetSynchroStamp(TevOmxAny::CreateByte(kUuidSelector), stamp))) return {};
    stamp.GetUuid(uuid);
    return TevOMYBinaryHelpers::Convert(
        uuid, kHexadecimal,
        "***ERROR*** TevEDrwUpdateObservable - Unable to convert an Uuid into a string using format == 16");
}

TevUnicodeString GetMaterialSignature(const TevBaseUnknown_var& reference) {
    TevBaseUnknown_var material;
    GetAppliedMaterial(reference, material);
    TevUnicodeString mark;
    if (const TevIKveObject_var object = material) {
        TevKveObjectAttrReadServices::GetValueAsString(object, kModificationMark, mark);
    }
    return mark + SynchroStampOf(material);
}

/// One signature under way.
class Signature {
public:
    Signature() { VRQSysHash_Init(kHashAlgorithm, digest_); }

    /// What the scanned product shows in the report's columns.
    void AddReport(const TevIReport_var& report, TevProductScan& scan) {
        if (FAILED(report->GetReportedProperties(ids_, titles_))) ids_ = titles_ = {};
        findNumberTitled_ =
            std::ranges::any_of(titles_, [](const auto& title) { return title == PropertyId::kFindNumber; });
        if (std::ranges::any_of(ids_, [](const auto& id) { return SourceOf(id, "") == ValueSource::Material; })) {
            for (const auto& entry : scan.Entries()) AddItem(GetMaterialSignature(entry.reference));
        }
        for (int column = 1; column <= ids_.Size(); ++column) {
            if (SourceOf(ids_[column], titles_[column]) == ValueSource::Instances)
                instanceIds_.Append(ids_[column]);
        }

        const bool findNumbersShown = ShowsFindNumbers(ids_, titles_);
        for (const auto& entry : scan.Entries()) {
            for (const auto& link : entry.links) AddOccurrence(entry, InstanceOfLink(link));
            if (findNumbersShown) AddFindNumbers(entry);
        }
    }

    TevUnicodeString Finish() {
        std::vector<unsigned char> bytes;
        VRQSysHash_Final(digest_, bytes);
        TevUnicodeString text, digits;
        for (const unsigned char byte : bytes) {
            digits.BuildFromNum(byte, "%02x");
            text += digits;
        }
        return text;
    }

private:
    /// What a reference gives to each of its occurrences.
    struct ReferenceTexts {
        TevBaseUnknown_var reference;       ///< Keeps the key of its map alive.
        TevListValTevUnicodeString values;  ///< One for each column.
        TevUnicodeString marks;
        std::string digested;  ///< All of them one after the other: what an occurrence without find numbers adds.
    };

    void Add(const TevUnicodeString& text) {
        VRQSysHash_Update(digest_, text.ConvertToChar(), text.Bytes().size());
    }

    /// With an end mark, so that neighbours cannot trade characters unnoticed.
    void AddItem(const TevUnicodeString& text) { Add(text + "\n"); }

    void AddOccurrence(const TevProductScan::Entry& entry, const TevBaseUnknown_var& placed) {
        TevIPLMNavInstance_var instance;
        TevIPLMNavReference_var reference;
        if (const TevIPLMNavOccurrence_var occurrence = placed) {
            occurrence->GetRelatedInstance(instance);
            instance ? instance->GetInstantiatedReference(reference) : occurrence->GetRelatedReference(reference);
            if (CheckHandle(reference)) AddValues(reference, instance);
        }
        // A fake part has no occurrence, and a deformed component shows the values of another reference.
        if (reference != entry.reference) AddValues(entry.reference, nullptr);
        if (entry.isFakePart) {
            TevUnicodeString quantity;
            quantity.BuildFromNum(QuantityOf(placed), "%.17g");
            AddItem(quantity);
        }
        for (const auto& id : instanceIds_) AddItem(InstanceValueOf(placed, id));
    }

    void AddValues(const TevBaseUnknown_var& reference, const TevBaseUnknown_var& instance) {
        const ReferenceTexts& texts = TextsOf(reference);
        if (!findNumberTitled_) {
            VRQSysHash_Update(digest_, texts.digested.data(), texts.digested.size());
            return;
        }
        TevUnicodeString findNumber;
        for (int column = 1; column <= texts.values.Size(); ++column) {
            if (titles_[column] == PropertyId::kFindNumber) {
                if (const auto value = AttributeOf(instance, ids_[column])) findNumber = value->AsString();
            }
            Add(texts.values[column]);
            Add(findNumber);
        }
        Add(texts.marks);
    }

    void AddFindNumbers(const TevProductScan::Entry& entry) {
        TevListValTevUnicodeString findNumbers;
        ListFindNumbers(entry, findNumbers);
        for (const auto& findNumber : findNumbers) AddItem(findNumber);
    }

    const ReferenceTexts& TextsOf(const TevBaseUnknown_var& reference) {
        const auto [found, isNew] = texts_.try_emplace(reference.Identity());
        ReferenceTexts& texts = found->second;
        if (!isNew) return texts;
        texts.reference = reference;
        const TevIKveObject_var object = reference;
        TEV_REQUIRE_HANDLE(object, texts);

        // A property that the reference lacks repeats the value before it; stored signatures rely on that.
        TevUnicodeString value;
        for (const auto& id : ids_) {
            TevKveObjectAttrReadServices::GetValueAsString(object, id, value);
            texts.values.Append(value);
        }
        TevKveObjectAttrReadServices::GetValueAsString(object, kModificationMark, value);
        texts.marks = value + SynchroStampOf(reference);
        for (const auto& each : texts.values) texts.digested += each.Bytes();
        texts.digested += texts.marks.Bytes();
        return texts;
    }

    VRQSysHashContext digest_{};
    TevListValTevUnicodeString ids_, titles_;
    TevListValTevUnicodeString instanceIds_;  ///< The columns whose values come from the instances.
    bool findNumberTitled_ = false;           ///< Else no occurrence adds a find number to the values.
    std::unordered_map<TevBaseUnknown*, ReferenceTexts> texts_;  ///< By implementation: no component is asked.
};

/// Hands `read` a scan of the bill of material's product; does not call it without a product or options.
template <class Read>
void ScanProduct(const TevIDftBOM_var& bom, Read read) {
    TevBaseUnknown_var root;
    bom->GetPointedRootProduct(root);
    if (const auto options = root ? ScanOptions::Of(bom) : std::nullopt) {
        TevProductScan scan(*options);
        scan.Scan(root.get());
        read(scan);
    }
}

/// One question whether each generated balloon of a bill of material still shows the line of its instance. An edit
/// that leaves the rows as they were may leave a balloon with another item's value: an instance taken out while
/// another of its part comes in, or replaced by an assembly that holds that part, or by a part that a line lists
/// while its balloon stays with a blank line.
class GeneratedBalloons {
public:
    explicit GeneratedBalloons(TevIDftBOM_var bom) : bom_(std::move(bom)) {}

    /// False also where the host refused a read: a balloon that could not be asked may show another item's value.
    bool ShowTheirLines() {
        const CheckWatch checks;
        return AllShowTheirLines() && checks.AllHeld();
    }

private:
    bool AllShowTheirLines() {
        const Attribute sets(bom_, Stored::kBalloonSets);
        bool loaded = true;
        if (!CheckHandle(sets.Access()) || !Check(SUCCEEDED(bom_->IsPointedRootProductLoaded(loaded))))
            return false;
        // Balloons wait while their instances cannot be read.
        if (!sets || !loaded) return true;
        allLevels_ = ListsAllLevels(bom_);

        for (const auto& balloons : Each<TevIBalloonsRep>(sets.Features())) {
            for (const auto& record : Each<TevIBalloonLine>(balloons->GetListBalloonLines())) {
                if (!ShowsTheLineOfItsInstance(record)) return false;
            }
        }
        return true;
    }

    /// Read once for each line, however many balloons show it.
    struct Listing {
        bool isTheReports = false;
        TevBaseUnknown_var product;  ///< Null for a blank line.
    };

    /// A line that has lost its product stays blank or struck through with its balloons. One that the drafter
    /// deleted is not the build's to mend; most are in line, so it is read last.
    bool ShowsTheLineOfItsInstance(const TevIBalloonLine_var& record) {
        TevIDftLinkableObject_var instance;
        TevIReportLine_var line;
        if (!Check(SUCCEEDED(record->GetInstance(instance))) || FAILED(record->GetReportLine(line))) return false;
        if (instance && KeepsItsLine(instance, line) && (line || ShowsNoItemsLabel(record))) return true;
        TevIDftBalloon_var balloon;
        record->GetBalloon(balloon);
        return !balloon;
    }

    /// The update moves a balloon to the line that lists its product, from any other line or from none; without
    /// such a line, the balloon stays only with a line that lists what it stands for, or with a blank one.
    bool KeepsItsLine(const TevIDftLinkableObject_var& instance, const TevIReportLine_var& line) {
        const auto listing = ListingLineOf(instance);
        if (!listing) return false;
        if (*listing) return *listing == line;
        return !line || StandsFor(instance, ListingOf(line));
    }

    /// The line that the balloons' update binds a balloon on the instance to; null where it binds none, and
    /// nothing after a failed check.
    std::optional<TevIReportLine_var> ListingLineOf(const TevIDftLinkableObject_var& instance) {
        if (!items_) {
            const TevIReport_var report = bom_;
            ReportSettings settings;
            if (!CheckHandle(report) || !Check(SUCCEEDED(settings.Read(report)))) return std::nullopt;
            items_.emplace(report, settings);
            deformedShown_ = settings.deformedShown;
        }
        BalloonItem item;
        if (items_->Find(instance, item) != S_OK) return std::nullopt;
        return item.ListingLine();
    }

    /// A balloon of no line, a phantom's, shows a label after the last item, or "?". The items catch up with its
    /// label when the drafter inserts a line, and the update then moves it on.
    bool ShowsNoItemsLabel(const TevIBalloonLine_var& record) {
        TevIDftBalloon_var balloon;
        record->GetBalloon(balloon);
        if (!balloon) return true;
        TevUnicodeString text;
        if (!Check(SUCCEEDED(balloon->GetText(text))) || !ReadItems()) return false;
        return !BalloonLabel(text).ReadsAsAnItem(numbering_->labelType, numbering_->count);
    }

    /// Read once, at the first balloon of no line.
    bool ReadItems() {
        if (numbering_) return true;
        const TevIReport_var report = bom_;
        if (!CheckHandle(report)) return false;
        const auto type = LabelTypeOf(report);
        const int count = report->GetNumberOfItems();
        if (!type || !Check(count >= 0)) return false;
        numbering_ = Items{*type, count};
        return true;
    }

    const Listing& ListingOf(const TevIReportLine_var& line) {
        const auto [found, isNew] = listings_.try_emplace(line);
        if (isNew && FatherOf(line) == bom_) found->second = {true, ProductOf(line)};
        return found->second;
    }

    /// Whether the line lists what a balloon on the instance stands for. A blank line keeps its balloons.
    bool StandsFor(const TevIDftLinkableObject_var& instance, const Listing& line) const {
        if (!line.isTheReports || !line.product) return line.isTheReports;
        return IsListedFor(line.product, ProductsBehindBalloon(instance, allLevels_), deformedShown_);
    }

    struct Items {
        LabelType labelType;
        int count;
    };

    TevIDftBOM_var bom_;
    bool allLevels_ = true;
    bool deformedShown_ = false;                                ///< Read with the finder's settings.
    std::optional<ItemFinder> items_;                           ///< Made at the first balloon.
    std::unordered_map<TevBaseUnknown_var, Listing> listings_;  ///< By line.
    std::optional<Items> numbering_;                            ///< Read at the first balloon of no line.
};

/// One question whether each balloon placed by hand that shows a line of the bill of material shows the line that
/// the next build relinks it to: a build that changes no row may still move its instance, or leave it unlisted.
bool BalloonsByHandShowTheirLines(const TevIDftBOM_var& bom) {
    const CheckWatch checks;
    const TevIReport_var report = bom;
    bool loaded = true;
    if (!CheckHandle(report) || !Check(SUCCEEDED(bom->IsPointedRootProductLoaded(loaded)))) return false;
    const auto scanNext = [&bom](const FreeBalloons::ReadScan& read) { ScanProduct(bom, read); };
    // They wait, as the generated ones do, while their instances cannot be read.
    return (!loaded || FreeBalloons(report, scanNext).ShowTheirLines()) && checks.AllHeld();
}

}  // namespace

HRESULT TevEBOMUpdateObservable::ComputeSignature(const TevIReport_var& report, TevUnicodeString& signature) {
    TEV_REQUIRE_HANDLE(report, E_INVALIDARG);
    const TevIDftBOM_var bom = report;
    TEV_REQUIRE_HANDLE(bom, E_UNEXPECTED);

    Signature content;
    ScanProduct(bom, [&](TevProductScan& scan) { content.AddReport(report, scan); });
    signature = content.Finish();
    return S_OK;
}

HRESULT TevEBOMUpdateObservable::StoreSignature(const TevIReport_var& report) {
    TevUnicodeString signature;
    TEV_REQUIRE_HANDLE(report, E_UNEXPECTED);
    TEV_RETURN_IF_FAILED(ComputeSignature(report, signature));
    return StoreStamp(report, signature);
}

HRESULT TevEBOMUpdateObservable::StoreSignature(const TevIReport_var& report, TevProductScan& scan) {
    Signature content;
    content.AddReport(report, scan);
    return StoreStamp(report, content.Finish());
}

bool TevEBOMUpdateObservable::IsUpToDate() {
    // A reopened document has dropped the subscription, and the host asks this first, at every update. Unheard,
    // the deletion of one of several tables would leave the rest reading as the whole bill of material.
    if (const TevIDrwSubscriber_var subscriber = this) subscriber->Subscribe();
    const TevISpecObject_var feature = this;
    const Attribute stamp(this, kStampAttribute);
    if (!feature || !stamp) return false;

    TevUnicodeString signature;
    if (SUCCEEDED(ComputeSignature(this, signature)) && signature == stamp.Text() &&
        GeneratedBalloons(this).ShowTheirLines() && BalloonsByHandShowTheirLines(this))
        return true;
    feature->SetUpToDate(false);
    return false;
}

bool TevEBOMUpdateObservable::IsFeatureUpToDate() {
    const TevISpecObject_var feature = this;
    return !feature || feature->IsUpToDate(nullptr);
}
