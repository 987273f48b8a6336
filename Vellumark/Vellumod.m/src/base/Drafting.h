// The steps on drawing tables, texts and balloons that several areas take.
#pragma once

#include <cmath>

#include "TevIReportTable.h"
#include "base/Checks.h"
#include "drafting/TevDrawing.h"
#include "drafting/TevLinks.h"
#include "drafting/TevTable.h"
#include "drafting/TevText.h"
#include "knowledge/TevParameters.h"

inline void Redraw(const TevBaseUnknown_var& object) {
    TevDibVisuEventsToolbox::DispatchModify(object, CLSID_TevBaseUnknown);
}

/// Whether something can be placed at x and y in a view. False for null.
inline bool IsPlace(const double position[2]) {
    return position && std::isfinite(position[0]) && std::isfinite(position[1]);
}

/// Whether a column can be this wide.
inline bool IsColumnWidth(double width) { return std::isfinite(width) && width > 0; }

/// The drawing table of a report table, which is also its model; null after a failed check.
TevIDrwTable_var DrawingTableOf(const TevIReportTable_var& table, SourceLine where = SourceLine::Here());

/// The text of a cell as `Interface`; null when there is none.
template <class Interface>
TevHandle<Interface> CellOf(const TevIDrwTable_var& table, int row, int column) {
    TevHandle<Interface> cell;
    table->GetCellObject(row, column, Interface::ClassId(), cell);
    return cell;
}

/// E_FAIL when the cell has no text; E_UNEXPECTED when the host refuses.
HRESULT SetStrikeThrough(const TevIDrwTable_var& table, int row, int column, bool struck);

/// The parameters that a text links and that still exist, in order, each once.
TevListValTevIKveParm_var LinkedParameters(const TevIDrwParmLinks_var& text);

/// The parameter that a text links when it links one alone that still exists; else null.
TevIKveParm_var SoleLinkedParameter(const TevIDrwParmLinks_var& text);

/// Makes a balloon show `parameter` in place of what it showed, and takes away its broken links and its link to
/// `former`, if given.
HRESULT ShowInBalloon(const TevIDftBalloon_var& balloon, const TevIKveParm_var& parameter,
                      const TevIKveParm_var& former = nullptr);

/// What a text shows where it can no longer tell its value.
inline constexpr const char* kLostText = "?";

/// Shows "?" where the balloon can no longer tell its value. Its links stay listed, so that a later relink still
/// finds what it showed. E_UNEXPECTED when the host refuses the text.
HRESULT ShowLost(const TevIDftBalloon_var& balloon);

/// Appends the balloons of each view. A view whose balloons cannot be listed is reported and skipped.
void ListBalloons(const TevListValTevBaseUnknown_var& views, TevListValTevBaseUnknown_var& balloons);

/// The products that a balloon on the instance may show the line of: the instance, and on a first-level list (not
/// `allLevels`) also the assemblies above it. Empty when the host tells none.
TevListValTevIPrdObject_var ProductsBehindBalloon(const TevIDftLinkableObject_var& instance, bool allLevels);

/// Whether the bill of material lists all levels, as ProductsBehindBalloon asks; also when its type cannot be read.
bool ListsAllLevels(const TevBaseUnknown_var& bom);

/// The balloon lines that record a generated balloon; none for a balloon placed by hand.
TevListValTevIBalloonLine_var BalloonLinesOf(const TevISpecObject_var& balloon);
/// Whether a balloon line is among what `pointing`, a balloon's ListPointing, holds: the balloon is generated.
bool HoldsABalloonLine(const TevListPtrTevSpecPointing& pointing);
