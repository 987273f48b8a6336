// A report: its lines and their numbers, its columns, and the look-ups that balloons make in it.
#include "report/TevEReport.h"

#include <functional>

#include "TevDftReportServices.h"
#include "TevIDftBOM.h"
#include "TevINumbering.h"
#include "TevIReportRep.h"
#include "TevIReportTable.h"
#include "base/Attribute.h"
#include "base/Configuration.h"
#include "base/Drafting.h"
#include "base/Features.h"
#include "base/Items.h"
#include "base/Properties.h"
#include "base/Reports.h"
#include "base/ScopeGuard.h"
#include "base/Stored.h"
#include "base/Traces.h"
#include "base/Tracking.h"
#include "knowledge/TevParameters.h"
#include "product/TevProduct.h"
#include "report/InstanceLookup.h"
#include "report/PropertyTitleResolver.h"
#include "report/ReportColumns.h"
#include "report/TevEReportLine.h"

namespace {

constexpr TextOption kNoValueSymbol{"NoValueSymbol", kDefaultNoValueSymbol};
constexpr TextOption kNoMaterialLabel{"NoMaterialLabel", kDefaultNoMaterialLabel};

/// Null where the list holds something else.
using Lines = std::vector<TevIReportLine_var>;

/// Has the tables repeat an edit of the lines. Where they cannot, the edit stands and the next build catches up.
template <class Edit>
HRESULT TellTables(TevIReport& report, Edit edit) {
    // The result tells only whether there was a representation to ask. An edit that failed returns
    // S_OK all the same, and the spoilt stamp is its only trace.
    const TevIReportRep_var rep = RepOf(&report);
    if (!rep || FAILED(edit(*rep.get()))) SpoilStamp(&report);
    return rep ? S_OK : E_UNEXPECTED;
}

/// A text that the lines show in their cells, which show another one only after a build.
HRESULT WriteShownText(TevIReport& report, const TextOption& option, const TevUnicodeString& text) {
    TevUnicodeString former;
    TEV_RETURN_IF_FAILED(option.Read(&report, former));
    // Leaving early on an equal text keeps the stamp, so that setting the same text again does not
    // call for a build.
    if (text == former) return S_OK;
    TEV_RETURN_IF_FAILED(option.Write(&report, text));
    if (TevIDftBOM_var(&report)) SpoilStamp(&report);
    return S_OK;
}

// Compares the stored columns with an earlier reading of them. The result of the read is not
// tested, because a failed one normally leaves lists that differ, which counts as a change.
bool HasColumns(TevIReport& report, const TevListValTevUnicodeString& ids, const TevListValTevUnicodeString& titles,
                const TevRawColldouble& widths) {
    TevListValTevUnicodeString storedIds, storedTitles;
    report.GetReportedProperties(storedIds, storedTitles);
    return storedIds == ids && storedTitles == titles && ReportColumns(&report).GetWidths() == widths;
}

/// Whether each width is one that a table can show, or the one that its column holds already, found at `heldAt`
/// (0 for a new column): an older document may hold a width that no table can show, and a change that only sends
/// it back along with the others must not be refused for it.
template <class HeldAt>
bool AreColumnWidths(const TevRawColldouble& widths, const TevRawColldouble& held, HeldAt heldAt) {
    for (int column = 1; column <= widths.Size(); ++column) {
        const double width = widths[column];
        if (IsColumnWidth(width)) continue;
        const int at = heldAt(column);
        if (at < 1 || at > held.Size()) return false;
        // NaN never equals itself, so a held NaN that is sent back needs a test of its own, or the
        // whole change would be refused.
        if (width != held[at] && !(std::isnan(width) && std::isnan(held[at]))) return false;
    }
    return true;
}

// Positions count from 1 and the vector from 0: first 2 and last 4 give lines[1] to lines[3] the
// numbers 2, 3 and 4. A line that is null is passed over but still uses up its position.
HRESULT NumberByPosition(const Lines& lines, int first, int last, LabelType type) {
    TEV_REQUIRE(first >= 1 && last <= std::ssize(lines), E_INVALIDARG);
    for (int position = first; position <= last; ++position) {
        const auto& line = lines[position - 1];
        if (CheckHandle(line)) line->SetItemNumber(position, ToInt(type));
    }
    return S_OK;
}

// Expects the new line to be at position `item` already with that number, and leaves it and those
// before it alone. After an insertion at 2 the numbers 1, 2, 2, 3 become 1, 2, 3, 4. Going from
// the end, a line moves up only after the number above it has been vacated.
HRESULT NumberAfterInsertion(const Lines& lines, int item, LabelType type) {
    TEV_REQUIRE(item >= 1 && item <= std::ssize(lines), E_INVALIDARG);
    for (auto position = std::ssize(lines); position > item; --position) {
        const auto& line = lines[position - 1];
        TEV_REQUIRE_HANDLE(line, E_UNEXPECTED);
        if (const int number = line->GetItemNumber(); number >= item) line->SetItemNumber(number + 1, ToInt(type));
    }
    return S_OK;
}

// Expects the line to be gone already and closes the gap it left: with item 2, the numbers 1, 3, 4
// become 1, 2, 3.
HRESULT NumberAfterRemoval(const Lines& lines, int item, LabelType type) {
    for (const auto& line : lines) {
        TEV_REQUIRE_HANDLE(line, E_UNEXPECTED);
        const int number = line->GetItemNumber();
        if (number < item) continue;
        // Item numbers start at 1. A line that still holds 1 after item 1 was taken out would drop
        // to 0.
        TEV_REQUIRE(number > 1, E_UNEXPECTED);
        line->SetItemNumber(number - 1, ToInt(type));
    }
    return S_OK;
}

/// The first line of this number; null when there is none, or when a line before it cannot be read.
TevIReportLine_var LineNumbered(TevIReport& report, int item) {
    for (TevListIterator each = report.GetListReportLines(); !each.IsDone(); ++each) {
        const TevIReportLine_var line = each.CurrentItem();
        if (!line || line->GetItemNumber() == item) return line;
    }
    return nullptr;
}

// Goes by the order of the lines alone, so gaps and duplicates in the former numbers disappear.
HRESULT NumberAll(const Lines& lines, LabelType type) {
    int item = 0;
    for (const auto& line : lines) {
        TEV_REQUIRE_HANDLE(line, E_UNEXPECTED);
        line->SetItemNumber(++item, ToInt(type));
    }
    return S_OK;
}

}  // namespace

// Takes the line out of the list and lets its dependents know, but renumbers nothing. After a
// success it is for the caller to spoil the stamp and to have the tables follow, as RemoveLine
// does.
HRESULT TakeOutLine(TevIReport& report, const TevIReportLine_var& line) {
    const Attribute lines(&report, Stored::kLines);
    TEV_REQUIRE_HANDLE(lines, E_UNEXPECTED);
    TEV_REQUIRE_SUCCEEDED(lines.Remove(line), E_UNEXPECTED);
    // The tables and the numbers of the other lines have yet to follow: an error that the host raises from here on
    // must not leave the report reading as up to date.
    ScopeGuard leaveOutOfDate([&report] { SpoilStamp(&report); });
    ShowLeftReport(line);
    // Reached only if nothing was raised above. From here the guard no longer acts, and the stamp
    // is left as it is.
    leaveOutOfDate.Dismiss();
    return S_OK;
}

// The highest number, not the count of lines: 1, 5 and 3 give 5. A report without lines gives 0.
int HighestItemNumber(TevIReport& report) {
    int highest = 0;
    for (const auto& line : Each<TevIReportLine>(report.GetListReportLines())) {
        highest = std::max(highest, line->GetItemNumber());
    }
    return highest;
}

// What the report holds

TevListIterator TevEReport::GetListReportLines() { return IterateAttribute(this, Stored::kLines); }
TevListIterator TevEReport::GetListInstanceTracker() { return IterateAttribute(this, Stored::kTrackers); }
TevListIterator TevEReport::GetListBalloonsRep() { return IterateAttribute(this, Stored::kBalloonSets); }
TevListIterator TevEReport::GetReportTables() { return RepOf(this)->GetReportTables(); }
HRESULT TevEReport::GetReportRep(TevIReportRep_var& rep) { return GetHeldFeature(this, Stored::kRep, rep); }

HRESULT TevEReport::GetNumbering(TevINumbering_var& numbering) {
    return GetHeldFeature(this, Stored::kNumbering, numbering);
}

// Replaces the contents of the caller's list.
HRESULT TevEReport::GetReportLines(TevListValTevBaseUnknown_var& lines) {
    lines.RemoveAll();
    for (const auto& line : Each<TevIReportLine>(GetListReportLines())) lines.Append(line);
    return S_OK;
}

HRESULT TevEReport::AddBalloonsRep(const TevBaseUnknown_var& balloonsRep) {
    TEV_REQUIRE_HANDLE(balloonsRep, E_INVALIDARG);
    // The list is ensured here, whereas RemoveBalloonsRep fails when there is none.
    const Attribute reps = Attribute::EnsureList(this, Stored::kBalloonSets, AttributeKind::Component);
    TEV_REQUIRE_HANDLE(reps, E_UNEXPECTED);
    TEV_REQUIRE_SUCCEEDED(reps.Put(balloonsRep), E_UNEXPECTED);
    return S_OK;
}

HRESULT TevEReport::RemoveBalloonsRep(const TevBaseUnknown_var& balloonsRep) {
    TEV_REQUIRE_HANDLE(balloonsRep, E_UNEXPECTED);
    const Attribute reps(this, Stored::kBalloonSets);
    TEV_REQUIRE_HANDLE(reps, E_UNEXPECTED);
    // The result is not passed on, so a set that the list does not hold also ends in S_OK.
    reps.Remove(balloonsRep);
    return S_OK;
}

// The bag, like the item lists below, is held in a member of this object and not in an attribute.
HRESULT TevEReport::SetLifeCycleRootsBag(const TevOmbLifeCycleRootsBag& bag) {
    loadedRoots_ = bag;
    return S_OK;
}

HRESULT TevEReport::GetLifeCycleRootsBag(TevOmbLifeCycleRootsBag& bag) {
    bag = loadedRoots_;
    return S_OK;
}

HRESULT TevEReport::SetItemLists(const TevReportIntLists& lists) {
    itemLists_ = lists;
    return S_OK;
}

HRESULT TevEReport::GetItemLists(TevReportIntLists& lists) {
    lists = itemLists_;
    return S_OK;
}

// Lines and item numbers

int TevEReport::GetNumberOfItems() {
    const TevIReportRep_var rep = RepOf(this);
    const auto keepNumbers = ItemsKeepTheirNumbers(rep);
    // A failure code is negative when read as an int, and callers count on that. The test `item <=
    // GetNumberOfItems()` then refuses every item from 1 up, and AppendProvisionalItemNumber looks
    // for a value below 0.
    if (!keepNumbers) return E_UNEXPECTED;
    if (!*keepNumbers) return HighestItemNumber(*this);

    // The last table alone will not do: removals may have emptied it, and a line may still lack its row.
    int count = HighestItemNumber(*this);
    // Takes the highest of all: with lines up to 4 and tables that end at 6 and 0, the answer is
    // 6.
    for (const auto& table : Each<TevIReportTable>(rep->GetReportTables())) {
        int last = 0;
        table->GetLastReportItem(last);
        count = std::max(count, last);
    }
    return count;
}

/// Insertions and moves address a line by its position and its row by its number, and rely on a renumbering
/// afterwards. With a gap in the numbers, or no renumbering, two lines would end up with one number.
HRESULT TevEReport::CheckItemsCanShift() {
    const auto keepNumbers = ItemsKeepTheirNumbers(RepOf(this));
    if (!keepNumbers) return E_UNEXPECTED;
    // More numbers than lines means a gap. Lines numbered 1, 2, 5 are refused because 5 is above
    // 3, while 1, 2, 3 pass.
    TEV_REQUIRE(!*keepNumbers && HighestItemNumber(*this) <= GetListReportLines().Size(), E_INVALIDARG);
    return S_OK;
}

HRESULT TevEReport::AddBlankLine(int item) {
    TEV_TRACE_SCOPE(g_reportTrace, "TevEReport::AddBlankLine",
                    "Add a blank line in the Report => new itemNumber : %d \n", {item});
    TEV_REQUIRE(item >= 1, E_UNEXPECTED);
    const Attribute lines(this, Stored::kLines);
    TEV_REQUIRE_HANDLE(lines, E_UNEXPECTED);
    // One past the last line is allowed and appends.
    TEV_REQUIRE(item <= lines.Size() + 1, E_INVALIDARG);
    const auto labelType = LabelTypeOf(this);
    if (!labelType) return E_UNEXPECTED;

    // The new line must lie past the lines, their numbers and the rows of the tables before the
    // check can be skipped. With lines numbered 1, 2, 3 and no later row, item 4 simply goes at
    // the end. With 1, 2, 5, item 4 is past the three lines but not past number 5, so the check
    // runs and refuses it.
    const bool shiftsNothing = item > lines.Size() && item > HighestItemNumber(*this) && item > GetNumberOfItems();
    if (!shiftsNothing) TEV_RETURN_IF_FAILED(CheckItemsCanShift());

    // Everything that can refuse the request has been asked by now, so that no line is created for
    // an insertion that is not allowed.
    const TevISpecObject_var feature = Instantiate(ContainerOf(this), "ReportLine", Catalog::kReports);
    if (!feature) return E_UNEXPECTED;
    TEV_TRACE(g_reportTrace, "%sThe new TevIReportLine is now created...\n");
    TEV_REQUIRE_SUCCEEDED(lines.InsertAt(item, feature), E_UNEXPECTED);
    TEV_TRACE(g_reportTrace, "%sThe new TevIReportLine is now added in the Report...\n");

    const TevIReportLine_var line = feature;
    TEV_REQUIRE_HANDLE(line, E_UNEXPECTED);
    // The line that stood here before may hold the same number until the renumbering.
    // NumberAfterInsertion relies on this: it leaves the line at position `item` as it is and
    // shifts those behind it.
    line->SetItemNumber(item, ToInt(*labelType));
    line->Update();
    TEV_TRACE(g_reportTrace, "%sItem numbers are updated...\n");
    return TellTables(*this, [item](TevIReportRep& rep) { return rep.OnAfterItemInserted(item); });
}

// Both arguments are positions in the list. Equal ones succeed without touching anything. The
// lines change places here but keep their numbers, which have to follow when the move is passed on
// to the tables.
HRESULT TevEReport::MoveAtPosition(int from, int to) {
    TEV_TRACE_SCOPE(g_reportTrace, "TevEReport::MoveAtPosition", "Move a line from %d to %d \n", {from, to});
    TEV_REQUIRE(from != to, S_OK);
    const Attribute lines(this, Stored::kLines);
    TEV_REQUIRE_HANDLE(lines, E_UNEXPECTED);
    TEV_REQUIRE(std::min(from, to) >= 1 && std::max(from, to) <= lines.Size(), E_INVALIDARG);
    TEV_RETURN_IF_FAILED(CheckItemsCanShift());

    TEV_TRACE(g_reportTrace, "%sMove the line...\n");
    TEV_REQUIRE_SUCCEEDED(lines.MoveTo(to, lines.Feature(from)), E_UNEXPECTED);
    TEV_TRACE(g_reportTrace, "%sUpdate item numbers...\n");
    return TellTables(*this, [=](TevIReportRep& rep) { return rep.PropagateMoveItemToReportTables(from, to); });
}

HRESULT TevEReport::RemoveLine(int item, int propagate) {
    TEV_TRACE_SCOPE(g_reportTrace, "TevEReport::RemoveLine", "Removes a Line from its itemNumber : %d  \n", {item});
    // Bounded by the number of items, not by the line found: a report whose count cannot be read takes nothing
    // out, and while items keep their numbers the count is the tables' last item, past which no row follows.
    TEV_REQUIRE(item >= 1 && item <= GetNumberOfItems(), E_INVALIDARG);

    TEV_TRACE(g_reportTrace, "%sLet's find the right ReportLine...\n");
    // Looks for the number and not the position, since the two differ once items that keep their
    // numbers have gaps.
    const TevIReportLine_var found = LineNumbered(*this, item);
    TEV_REQUIRE_HANDLE(found, E_UNEXPECTED);

    TEV_TRACE(g_reportTrace, "%sThe line has been found => remove it from the container...\n");
    TEV_RETURN_IF_FAILED(TakeOutLine(*this, found));
    // A balloon that showed the line shows "?" now, but its instance may still have a product that the report
    // lists, or will once a build has made its line again. Only a build brings each balloon to it.
    SpoilStamp(this);

    TEV_TRACE(g_reportTrace, "%sLet's update the itemNumbers...\n");
    // Without propagation the tables are not told and no number changes here: taking 2 out of 1,
    // 2, 3 leaves 1 and 3. The stamp is spoilt already, so this way out also leaves the report out
    // of date.
    if (propagate == 0) return S_OK;
    return TellTables(*this, [item](TevIReportRep& rep) { return rep.OnAfterItemRemoved(item); });
}

// Brings the numbers in step after the list itself has changed, so the edit must come first.
// `item` and `last` bound the lines concerned, and `last` matters only for moves. Item 0 numbers
// everything anew, whatever the mode.
HRESULT TevEReport::UpdateItemNumbers(int item, int mode, int last) {
    const auto keepNumbers = ItemsKeepTheirNumbers(RepOf(this));
    if (!keepNumbers) return E_UNEXPECTED;
    // Items that keep their numbers may have gaps, and any renumbering would close them. Doing
    // nothing is the right outcome here, hence a success.
    if (*keepNumbers) return S_OK;
    const auto type = LabelTypeOf(this);
    if (!type) return E_UNEXPECTED;

    const Lines lines = All<TevIReportLine>(GetListReportLines());
    if (item == 0) return NumberAll(lines, *type);
    switch (Renumbering{mode}) {
        case Renumbering::AfterInsertion: return NumberAfterInsertion(lines, item, *type);
        case Renumbering::AfterRemoval: return NumberAfterRemoval(lines, item, *type);
        case Renumbering::AfterMove:
        case Renumbering::AfterMoveBack: return item > last ? S_OK : NumberByPosition(lines, item, last, *type);
        // The mode arrives as a plain int, so it may match none of the enumerators.
        default: return E_FAIL;
    }
}

// Columns

HRESULT TevEReport::SetNoValueSymbol(const TevUnicodeString& symbol) {
    return WriteShownText(*this, kNoValueSymbol, symbol);
}
HRESULT TevEReport::GetNoValueSymbol(TevUnicodeString& symbol) { return kNoValueSymbol.Read(this, symbol); }
HRESULT TevEReport::SetNoMaterialLabel(const TevUnicodeString& label) {
    return WriteShownText(*this, kNoMaterialLabel, label);
}
HRESULT TevEReport::GetNoMaterialLabel(TevUnicodeString& label) { return kNoMaterialLabel.Read(this, label); }

HRESULT TevEReport::GetWidths(TevRawColldouble& widths) {
    widths.RemoveAll();
    TEV_REQUIRE_HANDLE(TevIProperty_var(this), E_UNEXPECTED);
    widths = ReportColumns(this).GetWidths();
    // No widths at all counts as a failure, and the caller's list is then empty.
    TEV_REQUIRE(!widths.IsEmpty(), E_UNEXPECTED);
    return S_OK;
}

HRESULT TevEReport::SetWidths(const TevRawColldouble& widths) {
    TEV_REQUIRE(!widths.IsEmpty(), E_UNEXPECTED);
    const ReportColumns columns(this);
    // The columns stay where they are, so each width is compared with the one held at the same
    // position.
    TEV_REQUIRE(AreColumnWidths(widths, columns.GetWidths(), std::identity()), E_INVALIDARG);
    return columns.SetWidths(widths);
}

// Both lists are emptied first, so nothing of the caller's survives a failure. The sizes must
// agree because callers use one column index for both.
HRESULT TevEReport::GetReportedProperties(TevListValTevUnicodeString& ids, TevListValTevUnicodeString& titles) {
    ids.RemoveAll();
    titles.RemoveAll();
    const ReportColumns columns(this);
    TEV_RETURN_IF_FAILED(columns.GetFormatIDs(ids));
    TEV_RETURN_IF_FAILED(columns.GetPropertiesTitles(titles));
    TEV_REQUIRE(ids.Size() == titles.Size(), E_UNEXPECTED);
    return S_OK;
}

HRESULT TevEReport::SetReportedProperties(const TevListValTevUnicodeString& ids,
                                          const TevListValTevUnicodeString& titles,
                                          const TevRawColldouble& widths) {
    TEV_REQUIRE(!ids.IsEmpty() && titles.Size() == ids.Size() && widths.Size() == ids.Size(), E_INVALIDARG);
    TEV_TRACE_SCOPE(g_reportTrace, "TevEReport::SetReportedProperties", "Number of properties to set : %d\n",
                    {ids.Size()});
    const ReportColumns columns(this);
    TevListValTevUnicodeString currentIds, currentTitles;
    TEV_REQUIRE_OK(GetReportedProperties(currentIds, currentTitles), E_UNEXPECTED);
    const TevRawColldouble currentWidths = columns.GetWidths();
    // Columns may have changed places, so the held width is looked up by id. If the report has A,
    // B and the caller sends B, A, column 1 is compared with the width held at 2.
    const auto heldAt = [&](int column) { return currentIds.Locate(ids[column]); };
    TEV_REQUIRE(AreColumnWidths(widths, currentWidths, heldAt), E_INVALIDARG);

    PropertyTitleResolver resolver;
    // Titles are resolved in a copy, and all of them before the columns are touched: one that
    // cannot be resolved leaves the report as it was.
    TevListValTevUnicodeString resolved = titles;
    for (int column = 1; column <= ids.Size(); ++column) {
        TEV_REQUIRE_OK(resolver.ResolvePropertyTitle(ids[column], resolved[column]), E_INVALIDARG);
        TEV_TRACE(g_reportTrace, "%sProperty name: %s / title %s / NLS title %s\n", ids[column], titles[column],
                  resolved[column]);
    }

    // The result is kept and not returned at once, because a change that failed halfway may still
    // have altered some columns. The comparison below finds that out and spoils the stamp before
    // the failure is returned.
    const HRESULT changed = columns.Change(ids, resolved, widths);
    const TevIDftBOM_var bom = this;
    // The tables show other columns only once a build has been through them, and that stamps it afresh.
    if (bom && !HasColumns(*this, currentIds, currentTitles, currentWidths)) SpoilStamp(bom);
    TEV_RETURN_IF_FAILED(changed);
    TEV_REQUIRE_HANDLE(bom, E_UNEXPECTED);
    return S_OK;
}

// Several columns may share an id, and the title then chooses among them. Suppose an id has the
// titles "Mass" and "Weight": "Weight" gives the second, an empty title the first, and a title
// that none of them shows the last one, since the loop keeps each match as it goes.
HRESULT TevEReport::GetPropertyTitle(const TevUnicodeString& id, TevIKveParm_var& titleParm,
                                     const TevUnicodeString& title) {
    TEV_REQUIRE(!id.IsEmpty(), E_INVALIDARG);
    TEV_TRACE_SCOPE(g_reportTrace, "TevEReport::GetPropertyTitle", "Name of the property to get title : %s\n",
                    {id});
    TevListValTevIKveParm_var parms;
    TEV_RETURN_IF_FAILED(ReportColumns(this).GetTitleParms(parms));
    TEV_TRACE(g_reportTrace, "%sThere are actually %d titles\n", parms.Size());

    for (const auto& parm : parms) {
        if (!TevDftReportServices::IsPropertyParm(this, parm.get(), id)) continue;
        titleParm = parm;
        if (title.IsEmpty()) break;
        if (parm->GetValueText() == title) {
            TEV_TRACE(g_reportTrace, "%sTitle with matching name found: value is %s\n", title);
            break;
        }
    }
    TEV_REQUIRE_HANDLE(titleParm, E_UNEXPECTED);
    return S_OK;
}

// The second parameter is cleared and never filled here.
HRESULT TevEReport::GetPropertyParm(int item, const TevUnicodeString& id, TevIKveParm_var& parm,
                                    TevIKveParm_var& second) {
    parm = second = nullptr;
    TEV_REQUIRE(!id.IsEmpty(), E_INVALIDARG);
    const auto keepNumbers = ItemsKeepTheirNumbers(RepOf(this));
    if (!keepNumbers) return E_UNEXPECTED;
    TEV_REQUIRE(item >= 1 && item <= GetNumberOfItems(), E_INVALIDARG);

    // While there can be gaps, callers may mean the position too.
    int position = 0;
    const Lines lines = Each<TevIReportLine>(GetListReportLines());
    const auto found = std::ranges::find_if(lines, [&](const auto& line) {
        // The first line that fits either way wins. With kept numbers 1, 3, 4, item 3 finds the
        // second line by its number, and item 2 finds the same line by its position. When items do
        // not keep their numbers, only the number counts.
        return line->GetItemNumber() == item || (*keepNumbers && ++position == item);
    });
    TEV_REQUIRE_HANDLE(found == lines.end() ? nullptr : *found, E_UNEXPECTED);
    TEV_REQUIRE_SUCCEEDED((*found)->GetPropertyParm(id, parm), E_UNEXPECTED);
    return S_OK;
}

// What balloons ask

HRESULT TevEReport::FindReportLine(const TevBaseUnknown_var& product, TevIReportLine_var& line) {
    const TevIPrdObject_var reference = product;
    TEV_REQUIRE_HANDLE(reference, E_INVALIDARG);
    TEV_REQUIRE(reference->IsReference(), E_INVALIDARG);

    const TevIReportLine_var found = FindLineOfProduct(*this, product);
    // The caller's line is left alone when nothing is found. S_FALSE passes a SUCCEEDED test, so
    // callers have to compare with S_OK or clear their line beforehand.
    if (found) line = found;
    return found ? S_OK : S_FALSE;
}

HRESULT TevEReport::FindReportLineOfInstance(const TevBaseUnknown_var& instance, TevIReportLine_var& line) {
    TEV_REQUIRE_HANDLE(instance, E_INVALIDARG);
    // Reduced to the instance once, before the search, because the trackers' lists are compared
    // with instances and not with links.
    const TevBaseUnknown_var wanted = InstanceOfLink(instance);
    const TevIReportLine_var found =
        FindLineByTracker(*this, [&wanted](const auto& tracker) { return InstancesOf(tracker).Contains(wanted); });
    if (found) line = found;
    return found ? S_OK : S_FALSE;
}

HRESULT TevEReport::GetReportableObject(TevIReportableObject_var& object, TevIDftLinkableObject_var link,
                                        const TevIPrdObject_var& instance) {
    TEV_REQUIRE_HANDLE(link, E_UNEXPECTED);
    TEV_REQUIRE_HANDLE(instance, E_UNEXPECTED);
    return InstanceLookup(*this, instance).GetFirstLevelProduct(link, object);
}

HRESULT TevEReport::GetPropertiesParms(const TevBaseUnknown_var& instance, TevListValTevUnicodeString& ids,
                                       TevListValTevIKveParm_var& parms, bool lineOfInstanceFirst) {
    TEV_REQUIRE_HANDLE(instance, E_UNEXPECTED);
    TevIReportLine_var line;
    TEV_RETURN_IF_FAILED(InstanceLookup(*this, instance).FindLine(lineOfInstanceFirst, line));
    // Without a line there are no values to give, so whatever ids were asked for, the caller gets
    // a single item number and its ids stay as they were.
    return line ? AppendValues(line, ids, parms) : AppendProvisionalItemNumber(parms);
}

/// The values come from the line itself and not by way of its label, which the user may have typed over.
HRESULT TevEReport::AppendValues(const TevIReportLine_var& line, TevListValTevUnicodeString& ids,
                                 TevListValTevIKveParm_var& parms) {
    // No ids means the first column. Its id is written into the caller's list, which tells the
    // caller what the parameter stands for.
    if (ids.IsEmpty()) {
        const TevIReportRep_var rep = RepOf(this);
        TEV_REQUIRE_HANDLE(rep, E_UNEXPECTED);
        ids.Append("");
        rep->GetColumnID(1, ids[1]);
    }
    for (const auto& id : ids) {
        const TevIKveParm_var parm = ParameterOf(line, id);
        // Parameters appended before a failure stay in the list, so its size may then be smaller
        // than that of the ids.
        if (!parm) return E_UNEXPECTED;
        parms.Append(parm);
    }
    return S_OK;
}

HRESULT TevEReport::AppendProvisionalItemNumber(TevListValTevIKveParm_var& parms) {
    const auto labelType = LabelTypeOf(this);
    if (!labelType) return E_UNEXPECTED;
    // Successive calls count on from the last number handed out, since the report itself does not
    // grow between them. With 7 items the first call gives 8 and the next 9, until
    // ResetProvisionalItemNumber.
    const int previous = provisionalItem_ != 0 ? provisionalItem_ : GetNumberOfItems();
    // GetNumberOfItems returns a negative value when it fails, and that must not be counted on
    // from.
    if (previous < 0) return E_FAIL;
    provisionalItem_ = previous + 1;

    const TevIKveParmFactory_var factory = TevKveGlobalFunctions::GetVolatileFactory();
    TEV_REQUIRE_HANDLE(factory, E_UNEXPECTED);
    const TevIKveParm_var parm =
        factory->CreateStringParm(PropertyId::kItemNumber, ItemLabel(provisionalItem_, *labelType));
    TEV_REQUIRE_HANDLE(parm, E_UNEXPECTED);
    parms.Append(parm);
    return S_OK;
}

HRESULT TevEReport::ResetProvisionalItemNumber() {
    // Zero stands for no number handed out, which makes the next call start again from the
    // report's own count.
    provisionalItem_ = 0;
    return S_OK;
}
