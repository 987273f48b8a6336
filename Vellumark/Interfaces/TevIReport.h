#pragma once

#include "TevListIterator.h"

class TevOmbLifeCycleRootsBag;
TEV_DECLARE_HANDLE(TevIDftLinkableObject);
TEV_DECLARE_HANDLE(TevIKveParm);
TEV_DECLARE_HANDLE(TevIPrdObject);

/// The items whose product is gone, as the last build found them.
struct TevReportIntLists {
    TevRawCollint unused;
    TevRawCollint struckItems;
    TevRawCollint blankItems;
};

/// A report or bill of material: its columns, its lines, and the features that show them.
///
/// Editing the lines and renumbering them are two steps: follow AddBlankLine, MoveAtPosition and RemoveLine
/// with the matching mode of UpdateItemNumbers.
class VELLUMOD_API TevIReport : public TevBaseUnknown {
public:
    VELLUMOD_INTERFACE_STATICS;

    /// The text shown for a property without value; "-" until set. Lines take it at their next update, and a
    /// bill of material reads as out of date until then.
    virtual HRESULT SetNoValueSymbol(const TevUnicodeString& symbol) = 0;
    virtual HRESULT GetNoValueSymbol(TevUnicodeString& symbol) = 0;

    /// The text shown for a product without material; "-" until set. As for the symbol, a bill of material
    /// reads as out of date until its next update.
    virtual HRESULT SetNoMaterialLabel(const TevUnicodeString& label) = 0;
    virtual HRESULT GetNoMaterialLabel(TevUnicodeString& label) = 0;

    /// One width for each column. Without columns: an empty list and E_UNEXPECTED.
    virtual HRESULT GetWidths(TevRawColldouble& widths) = 0;

    /// Sets all columns at once; the title "<Automatic Naming>" stands for the property's own name. Empty or
    /// unequal lists, an empty id, an id that no parameter can be named after, or a width that is not finite
    /// and positive, unless the column of that id holds it already, are E_INVALIDARG with nothing changed;
    /// after any failure the columns are as they were. A
    /// bill of material whose columns change reads as out of date until a build shows them. A plain report
    /// gets its columns and still answers E_UNEXPECTED.
    virtual HRESULT SetReportedProperties(const TevListValTevUnicodeString& ids,
                                          const TevListValTevUnicodeString& titles,
                                          const TevRawColldouble& widths) = 0;

    /// Replaces both lists with the columns' ids and titles.
    virtual HRESULT GetReportedProperties(TevListValTevUnicodeString& ids, TevListValTevUnicodeString& titles) = 0;

    virtual TevListIterator GetListInstanceTracker() = 0;

    /// The lines, in item order.
    virtual TevListIterator GetListReportLines() = 0;

    /// The highest item number; while items keep their numbers, also of those that the tables' ranges reserve.
    /// Negative when it cannot be read.
    virtual int GetNumberOfItems() = 0;

    /// Replaces the list with the lines, in item order.
    virtual HRESULT GetReportLines(TevListValTevBaseUnknown_var& lines) = 0;

    /// The parameter that holds a column's title. Of several columns of one id: the first for an empty
    /// `title`, else the one so titled, else the last. Pass a null handle.
    virtual HRESULT GetPropertyTitle(const TevUnicodeString& id, TevIKveParm_var& titleParm,
                                     const TevUnicodeString& title) = 0;

    /// The parameter that holds an item's value of a property: null, with S_OK, when the line has none.
    /// `second` is only emptied.
    virtual HRESULT GetPropertyParm(int item, const TevUnicodeString& id, TevIKveParm_var& parm,
                                    TevIKveParm_var& second) = 0;

    /// Inserts an empty line, and its row, as item `item`. E_INVALIDARG with nothing changed beyond the end,
    /// and where the following items cannot make room: they keep their numbers, or these have gaps.
    virtual HRESULT AddBlankLine(int item) = 0;

    /// Moves a line and its row to another position. Refused like AddBlankLine.
    virtual HRESULT MoveAtPosition(int from, int to) = 0;

    /// Takes the line of an item out of the report; its row too unless `propagate` is 0. The line's label and
    /// texts then read "?", in whatever still links them. A bill of material reads as out of date until its next
    /// build, which brings the balloons that it reaches to the line of their part.
    virtual HRESULT RemoveLine(int item, int propagate) = 0;

    /// Appends, for each id, the parameter that a balloon on `instance` shows; no ids means the first column,
    /// whose id is then appended. An instance without a line gets one provisional item number instead.
    virtual HRESULT GetPropertiesParms(const TevBaseUnknown_var& instance, TevListValTevUnicodeString& ids,
                                       TevListValTevIKveParm_var& parms, bool lineOfInstanceFirst) = 0;

    /// The product on the link's path under which a first-level bill of material lists the instance; E_FAIL
    /// when there is none. Pass a null handle.
    virtual HRESULT GetReportableObject(TevIReportableObject_var& object, TevIDftLinkableObject_var link,
                                        const TevIPrdObject_var& instance) = 0;

    /// The line of a product reference, and the line that tracks an instance. S_FALSE, with `line` left as
    /// it was, when there is none.
    virtual HRESULT FindReportLine(const TevBaseUnknown_var& product, TevIReportLine_var& line) = 0;
    virtual HRESULT FindReportLineOfInstance(const TevBaseUnknown_var& instance, TevIReportLine_var& line) = 0;

    /// Null and E_UNEXPECTED on a report that has none.
    virtual HRESULT GetNumbering(TevINumbering_var& numbering) = 0;
    virtual HRESULT GetReportRep(TevIReportRep_var& rep) = 0;

    /// The tables, in item order. Raises the null-handle error on a report without representation.
    virtual TevListIterator GetReportTables() = 0;

    /// Keeps loaded what the last build loaded. Not stored with the document.
    virtual HRESULT SetLifeCycleRootsBag(const TevOmbLifeCycleRootsBag& bag) = 0;
    virtual HRESULT GetLifeCycleRootsBag(TevOmbLifeCycleRootsBag& bag) = 0;

    /// Not stored with the document.
    virtual HRESULT SetItemLists(const TevReportIntLists& lists) = 0;
    virtual HRESULT GetItemLists(TevReportIntLists& lists) = 0;

    /// The sets of generated balloons; the report becomes the father of those added.
    virtual HRESULT AddBalloonsRep(const TevBaseUnknown_var& balloonsRep) = 0;
    virtual HRESULT RemoveBalloonsRep(const TevBaseUnknown_var& balloonsRep) = 0;
    virtual TevListIterator GetListBalloonsRep() = 0;

    /// The next provisional item number is again the one after the last item.
    virtual HRESULT ResetProvisionalItemNumber() = 0;

    /// Renumbers the lines, unless items keep their numbers: all of them for `item` 0; else after an insertion
    /// at `item` (mode 1), after its removal (2), or the positions `item` to `last` after a move (3 or 4).
    /// E_FAIL for another mode; E_INVALIDARG with nothing changed for a position beyond the lines.
    virtual HRESULT UpdateItemNumbers(int item, int mode, int last) = 0;

    /// Stores the widths as given, as when the drafter has resized a column. An empty list is E_UNEXPECTED, a
    /// width that is not finite and positive, unless its column holds it already, E_INVALIDARG, both with
    /// nothing changed.
    virtual HRESULT SetWidths(const TevRawColldouble& widths) = 0;
};
