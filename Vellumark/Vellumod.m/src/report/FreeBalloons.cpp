// Lets the balloons placed by hand follow their instance from one line to another.
#include "report/FreeBalloons.h"

#include <algorithm>
#include <vector>

#include "TevEReportBuild.h"
#include "TevIReports.h"
#include "base/Annotations.h"
#include "base/Drafting.h"
#include "base/Features.h"
#include "base/Items.h"
#include "base/Products.h"
#include "base/Tracking.h"
#include "drafting/TevLinks.h"

namespace {

TevISpecObject_var GetPositioningElement(const TevIDrwAssociativePosition_var& position) {
    TevISpecObject_var element = position->GetElement();
    CheckHandle(element);
    return element;
}

/// Whether the object is of the late type, and then answers `Interface`: else a cast that the host refuses would
/// read as a balloon attached to nothing.
template <class Interface>
TevHandle<Interface> AsKindOf(const TevISpecObject_var& object, const char* type) {
    if (!object || !object->GetImpl()->IsAKindOf(type)) return nullptr;
    TevHandle<Interface> cast = object;
    CheckHandle(cast);
    return cast;
}

/// The link to the product that a component of a balloon is attached to; else null.
TevIDftLinkableObject_var AttachedLinkOf(const TevISpecObject_var& component) {
    const auto position = AsKindOf<TevIDrwAssociativePosition>(component, "DrwAssociativePosition");
    const auto connector =
        position ? AsKindOf<TevIDrwConnector>(GetPositioningElement(position), "DrwConnector") : nullptr;
    return connector ? connector->GetLink() : nullptr;
}

/// The instances that the balloon's leaders are attached to, in the order of its components. The drawable of a
/// 3D-annotation balloon has no position of its own: its annotation's leader, among what points at the balloon,
/// tells its instance. `instances` is the caller's, so that a pass over many balloons allocates it once.
void ListAttachedInstances(const TevISpecObject_var& balloon, const TevListPtrTevSpecPointing& pointing,
                           const TevIReport_var& report, std::vector<FreeBalloons::Attached>& instances) {
    instances.clear();
    if (const TevIDrwEltWithLeader_var annotation = AnnotationOfDrawable(balloon, pointing)) {
        if (TevBaseUnknown_var product = PointedProduct(annotation, report))
            instances.push_back({std::move(product), nullptr, nullptr});
        return;
    }
    for (const auto& component : balloon->ListComponents()) {
        TevIDftLinkableObject_var link = AttachedLinkOf(component);
        TevIPrdObject_var product = link ? link->GetLinkedProduct(0) : nullptr;
        if (link && CheckHandle(product)) instances.push_back({product, std::move(link), std::move(product)});
    }
}

/// A line taken out of its report has no father, but its trackers still belong to the report. Null when
/// nothing tells.
TevISpecObject_var ReportOf(const TevIReportLine_var& line) {
    if (TevISpecObject_var report = FatherOf(line)) return report;
    for (const auto& tracker : Each<TevIAnnInstTracker>(line->GetAssocInstTrackers())) {
        if (TevISpecObject_var report = FatherOf(tracker)) return report;
    }
    return nullptr;
}

/// Those of the views of a drawing or a layout, or those that show the 3D annotations of an annotation view.
TevListValTevBaseUnknown_var BalloonsOf(const TevISpecObject_var& holder) {
    TevListValTevBaseUnknown_var balloons;
    if (TevIDrawing_var drawing = holder) {
        TevEReportBuild::GetComponentsFromDocument(drawing, balloons);
    } else if (CheckHandle(TevIMBDView_var(holder))) {
        for (const auto& elements : All<TevIViewElements>(holder->ListComponents())) {
            TevListValTevISpecObject_var shown;
            if (elements) Check(SUCCEEDED(elements->ListElements(IID_TevIDftBalloon, shown)));
            for (const auto& balloon : shown) balloons.Append(balloon);
        }
    }
    return balloons;
}

}  // namespace

FreeBalloons::Lines FreeBalloons::LinesOf(const TevIReport_var& report) {
    const auto lines = Each<TevIReportLine>(report->GetListReportLines());
    return {lines.begin(), lines.end()};
}

HRESULT FreeBalloons::Relink() {
    const TevISpecObject_var feature = report_;
    TEV_REQUIRE_HANDLE(feature, S_FALSE);
    for (const auto& balloon : Each<TevIDftBalloon>(Survey(feature))) TEV_RETURN_IF_FAILED(Relink(balloon));
    return S_OK;
}

bool FreeBalloons::ShowTheirLines() {
    const TevISpecObject_var feature = report_;
    if (!CheckHandle(feature)) return false;
    for (const auto& balloon : Each<TevIDftBalloon>(Survey(feature))) {
        if (!ShowsItsLine(balloon)) return false;
    }
    return true;
}

/// A report that no document holds any longer, as once its last table is gone, shows no balloon.
TevListValTevBaseUnknown_var FreeBalloons::Survey(const TevISpecObject_var& report) {
    const TevISpecObject_var holder = FatherOf(report);
    if (!holder) return {};
    TevListValTevBaseUnknown_var reports;
    if (const TevIReports_var list = holder) list->ListReports(reports);
    isSoleReport_ = reports.Size() <= 1;
    allLevels_ = ListsAllLevels(report_);
    return BalloonsOf(holder);
}

HRESULT FreeBalloons::Relink(const TevIDftBalloon_var& balloon) {
    const Outcome outcome = OutcomeFor(balloon);
    switch (outcome.kind) {
        case Outcome::Kind::Untouched: return S_FALSE;
        case Outcome::Kind::Lost: TEV_RETURN_IF_FAILED(ShowLost(balloon)); return S_FALSE;
        case Outcome::Kind::Shows:
            TEV_RETURN_IF_FAILED(ShowInBalloon(balloon, outcome.parameter, outcome.former));
            Redraw(balloon);
            return S_OK;
    }
    return S_FALSE;
}

/// A text that the user typed over a link is left to the build, which writes the value again.
bool FreeBalloons::ShowsItsLine(const TevIDftBalloon_var& balloon) {
    const Outcome outcome = OutcomeFor(balloon);
    if (outcome.kind == Outcome::Kind::Untouched) return true;
    TevUnicodeString shown;
    if (!Check(SUCCEEDED(balloon->GetText(shown)))) return false;
    const bool showsLost = shown == kLostText;
    if (outcome.kind == Outcome::Kind::Lost) return showsLost;
    return outcome.parameter == outcome.former && !showsLost;
}

FreeBalloons::Outcome FreeBalloons::OutcomeFor(const TevIDftBalloon_var& balloon) {
    const TevISpecObject_var feature = balloon;
    const TevIDrwParmLinks_var text = balloon;
    if (!CheckHandle(feature) || !CheckHandle(text)) return {};
    // Generated balloons first: they may show a provisional number, which no line owns.
    TevListPtrTevSpecPointing pointing;
    if (FAILED(feature->ListPointing(pointing))) pointing = {};
    if (HoldsABalloonLine(pointing)) return {};
    const TevIKveParm_var shown = SoleLinkedParameter(text);
    if (!shown) return {};

    Shown* const former = LineShownBy(shown);
    if (!former || !former->line) return {};

    // The value that a line kept from a column that went is nobody's to bring up to date, and may be that of the
    // product that the line listed before. The link stays, so that the balloon shows the value once it is back.
    if (!former->kept) former->kept = Keep(former->property);
    if (!former->kept) return {};
    if (!*former->kept) return {Outcome::Kind::Lost, nullptr, nullptr};

    // The number of a line that was taken out is another item's by now, or soon.
    bool isLost = former->isTakenOut;
    ListAttachedInstances(feature, pointing, report_, attached_);
    for (const auto& attached : attached_) {
        // Until the next build brings the trackers in line, a line may still track an instance whose part gave
        // way to another: the build will not.
        TevIReportLine_var line = trackers_.Find(attached.instance).line;
        if (line && !StandsFor(attached, FactsOf(line, *former).product)) line = nullptr;
        if (!line) line = LineTrackingNext(attached.instance);
        if (!line && isLost) continue;
        // Untracked, as a part inside an assembly that a first-level list tracks, the balloon stays within its line
        // only while that line lists what it stands for: one whose part gave way to a product that no line lists
        // would show the values of the parts that stayed.
        if (!line && !StandsFor(attached, FactsOf(former->line, *former).product)) {
            isLost = true;
            continue;
        }

        if (!line) line = former->line;
        const TevIKveParm_var parameter = ValueOf(line, FactsOf(line, *former), former->property);
        if (!parameter) continue;
        return {Outcome::Kind::Shows, parameter, shown};
    }
    return {isLost ? Outcome::Kind::Lost : Outcome::Kind::Untouched, nullptr, nullptr};
}

/// An instance whose part changed is tracked by the line of its new part only once the next build has seen it.
TevIReportLine_var FreeBalloons::LineTrackingNext(const TevBaseUnknown_var& instance) {
    if (!scanNext_) return nullptr;
    if (!nextLines_) {
        std::unordered_map<TevBaseUnknown_var, TevIReportLine_var> lineByProduct;
        for (const auto& line : Each<TevIReportLine>(report_->GetListReportLines())) {
            if (const TevBaseUnknown_var& product = FactsOf(line).product) lineByProduct.emplace(product, line);
        }
        nextLines_.emplace();
        scanNext_([&](TevProductScan& scan) {
            for (const auto& entry : scan.Entries()) {
                const auto listing = lineByProduct.find(entry.reference);
                if (listing == lineByProduct.end()) continue;
                for (const auto& link : entry.links) nextLines_->emplace(InstanceOfLink(link), listing->second);
            }
        });
    }
    const auto found = nextLines_->find(instance);
    return found == nextLines_->end() ? nullptr : found->second;
}

/// Null after a failed check.
FreeBalloons::Shown* FreeBalloons::LineShownBy(const TevIKveParm_var& value) {
    if (const auto found = shownByValue_.find(value); found != shownByValue_.end()) return &found->second;
    Shown shown;
    // A value that no report line holds, such as a design table's, is none of a bill of material's to follow.
    // The late type tells, where a cast that the host refuses would read as another owner.
    const TevISpecObject_var owner = TevKve_GetFather(value);
    if (owner && owner->GetImpl()->IsAKindOf("ReportLine")) {
        const TevIReportLine_var line = owner;
        TEV_REQUIRE_HANDLE(line, nullptr);
        // Another report's balloon stays its own, also once its line was taken out of that report. A line that no
        // longer tells its report is this one's when this build took it out, and can be only when there is no
        // other.
        const TevISpecObject_var itsReport = ReportOf(line);
        const bool isOwn = itsReport ? itsReport == report_ : isSoleReport_ || heldBefore_.contains(line);
        if (isOwn) {
            shown.line = line;
            shown.isTakenOut = !FatherOf(owner);
            shown.property = value->GetParmName();
        }
    }
    return &shownByValue_.emplace(value, std::move(shown)).first->second;
}

std::optional<bool> FreeBalloons::Keep(const TevUnicodeString& property) {
    const auto found = std::ranges::find(kept_, property, &decltype(kept_)::value_type::first);
    if (found != kept_.end()) return found->second;
    const auto kept = LinesKeep(report_, property);
    if (kept) kept_.emplace_back(property, kept);
    return kept;
}

/// A blank line keeps its balloons, as it keeps those that the balloons' pass made.
bool FreeBalloons::StandsFor(const Attached& attached, const TevBaseUnknown_var& listed) {
    if (!listed) return true;
    // A leader's instance stands for the products above it too where the report lists only the first level.
    if (attached.link) {
        return allLevels_ ? IsListedFor(listed, attached.product)
                          : IsListedFor(listed, ProductsBehindBalloon(attached.link, false));
    }
    // A 3D annotation's is already the one at the level that the report lists. It is cast for each line that it is
    // held against, so that a cast that the host refuses fails that comparison alone: the balloon then still stays
    // in the line that it shows, where one refusal for all would make it lost.
    return IsListedFor(listed, TevIPrdObject_var(attached.instance));
}

FreeBalloons::LineFacts& FreeBalloons::FactsOf(const TevIReportLine_var& line) {
    const auto [found, isNew] = lineFacts_.try_emplace(line);
    if (isNew) found->second.product = ProductOf(line);
    return found->second;
}

FreeBalloons::LineFacts& FreeBalloons::FactsOf(const TevIReportLine_var& line, Shown& shown) {
    if (!(line == shown.line)) return FactsOf(line);
    if (!shown.facts) shown.facts = &FactsOf(line);
    return *shown.facts;
}

TevIKveParm_var FreeBalloons::ValueOf(const TevIReportLine_var& line, LineFacts& facts,
                                      const TevUnicodeString& property) {
    auto& values = facts.values;
    const auto found = std::ranges::find(values, property, &std::pair<TevUnicodeString, TevIKveParm_var>::first);
    if (found != values.end()) return found->second;
    TevIKveParm_var value = FindParameterOf(line, property);
    if (value) values.emplace_back(property, value);
    return value;
}
