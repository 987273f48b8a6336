// The stored columns of a report, and the fewest edits that turn them into others.
#include "report/ReportColumns.h"

#include "TevDftReportServices.h"
#include "base/Attribute.h"
#include "base/Features.h"
#include "base/Properties.h"
#include "base/Traces.h"
#include "knowledge/TevParameters.h"

namespace {

// Keeps a report's columns as three sequences matched by position: ids, title parameters and
// widths. Change reads the former state, has ColumnEditor turn the stored ids and parameters into
// the wanted ones, then writes titles and widths. If a step fails, Restore rebuilds the former
// state from what was read. New parameters are noted in `made` as they are created, so that the
// rollback can delete them.
constexpr const char* kIds = "FormatIDs";
constexpr const char* kTitleParms = "PropertiesTitles";
constexpr const char* kWidths = "WidthIDs";

/// Edits the title parameters and their ids alike, so that the two agree wherever an edit fails.
class ColumnEditor {
public:
    // All four arguments are held by reference and must outlive the editor. A null factory is
    // reported on the first insertion, so changes that only move or remove columns do without one.
    ColumnEditor(const TevBaseUnknown_var& report, const Attribute& parms, TevListValTevUnicodeString& ids,
                 TevListValTevIKveParm_var& made)
        : report_(report), parms_(parms), ids_(ids), made_(made), factory_(ContainerOf(report)) {}

    // From [A, B, C] to [C, A, D]: B is removed, C moves from 2 to 1, A is then in place at 2, and
    // D is inserted at 3. A and C keep their parameters.
    HRESULT ChangeTo(const TevListValTevUnicodeString& wanted) {
        // Runs backwards, because a removal shifts the columns behind it, and those have been
        // visited already.
        for (int column = ids_.Size(); column >= 1; --column) {
            if (!wanted.Contains(ids_[column])) TEV_RETURN_IF_FAILED(RemoveTitleParmAt(column));
        }
        for (int column = 1; column <= wanted.Size(); ++column) {
            // Searches from the current column on, so that a settled column is not taken twice.
            // For [A] turned into [A, A], the second search finds nothing and a second A is
            // inserted.
            const int found = ids_.Locate(wanted[column], column);
            if (found == 0) TEV_RETURN_IF_FAILED(InsertTitleParmAt(column, wanted[column]));
            if (found > column) TEV_RETURN_IF_FAILED(MoveTitleParm(found, column));
        }
        // What is left repeats an id more often than wanted.
        while (ids_.Size() > wanted.Size()) TEV_RETURN_IF_FAILED(RemoveTitleParmAt(ids_.Size()));
        return S_OK;
    }

private:
    HRESULT InsertTitleParmAt(int position, const TevUnicodeString& id) {
        TEV_REQUIRE_HANDLE(factory_, E_UNEXPECTED);
        const TevIKveParm_var parm = factory_->CreateStringParm(id, id);
        TEV_REQUIRE_HANDLE(parm, E_UNEXPECTED);
        // Noted before the checks that follow, so that a parameter refused by them is still
        // deleted by the rollback.
        made_.Append(parm);
        parm->SetParmName(id);
        // The host's names leave out some characters, and a title that cannot be found by its id heads no column.
        TEV_REQUIRE(TevDftReportServices::IsPropertyParm(report_.get(), parm.get(), id), E_INVALIDARG);
        // The parameters are edited first and the ids after success, here and in the other edits.
        // A failed edit thus leaves the ids matching the parameters.
        TEV_REQUIRE_SUCCEEDED(parms_.InsertAt(position, parm), E_UNEXPECTED);
        ids_.InsertAt(position, id);
        return S_OK;
    }

    HRESULT MoveTitleParm(int from, int to) {
        TEV_REQUIRE_SUCCEEDED(parms_.MoveTo(to, parms_.Feature(from)), E_UNEXPECTED);
        // Copied out before the removal, which would take the element away. ChangeTo moves towards
        // the front only, so removing at `from` does not shift `to`.
        TevUnicodeString id = ids_[from];
        ids_.RemovePosition(from);
        ids_.InsertAt(to, std::move(id));
        return S_OK;
    }

    HRESULT RemoveTitleParmAt(int position) {
        TEV_REQUIRE_SUCCEEDED(parms_.RemoveAt(position), E_UNEXPECTED);
        ids_.RemovePosition(position);
        return S_OK;
    }

    const TevBaseUnknown_var& report_;
    const Attribute& parms_;
    TevListValTevUnicodeString& ids_;
    TevListValTevIKveParm_var& made_;
    TevIKveParmFactory_var factory_;
};

}  // namespace

struct ReportColumns::Stored {
    TevListValTevUnicodeString ids;
    TevListValTevIKveParm_var parms;
    // Stored as text beside the parameters, because those are the live objects whose values a
    // change overwrites.
    TevListValTevUnicodeString titles;
    TevRawColldouble widths;
};

HRESULT ReportColumns::GetFormatIDs(TevListValTevUnicodeString& ids) const {
    const TevIProperty_var properties = report_;
    TEV_REQUIRE_HANDLE(properties, E_UNEXPECTED);
    ids.Append(ReadSequence<TevUnicodeString>(properties, kIds));
    return S_OK;
}

HRESULT ReportColumns::GetTitleParms(TevListValTevIKveParm_var& parms) const {
    const Attribute stored(report_, kTitleParms);
    // An attribute that cannot be reached is an error, while one without a list means that there
    // are no titles yet.
    TEV_REQUIRE_HANDLE(stored.Access(), E_UNEXPECTED);
    if (!stored) return S_OK;
    for (const auto& parm : Each<TevIKveParm>(stored.Features())) parms.Append(parm);
    return S_OK;
}

HRESULT ReportColumns::GetPropertiesTitles(TevListValTevUnicodeString& titles) const {
    TevListValTevIKveParm_var parms;
    TEV_RETURN_IF_FAILED(GetTitleParms(parms));
    for (const auto& parm : parms) titles.Append(parm->GetValueText());
    return S_OK;
}

TevRawColldouble ReportColumns::GetWidths() const {
    const TevIProperty_var properties = report_;
    return properties ? ReadSequence<double>(properties, kWidths) : TevRawColldouble();
}

HRESULT ReportColumns::SetWidths(const TevRawColldouble& widths) const {
    const TevIProperty_var properties = report_;
    TEV_REQUIRE_HANDLE(properties, E_UNEXPECTED);
    TEV_REQUIRE_SUCCEEDED(WriteSequence(properties, kWidths, widths), E_UNEXPECTED);
    return S_OK;
}

HRESULT ReportColumns::Change(const TevListValTevUnicodeString& ids, const TevListValTevUnicodeString& titles,
                              const TevRawColldouble& widths) const {
    Stored former;
    // Nothing has been changed so far, so a failure here needs no rollback.
    TEV_RETURN_IF_FAILED(Read(former));
    TevListValTevIKveParm_var made;
    const HRESULT changed = Apply(former, ids, titles, widths, made);
    // Half a change leaves ids without their titles, and tables that no build can fill.
    if (FAILED(changed)) Restore(former, made);
    return changed;
}

HRESULT ReportColumns::Read(Stored& stored) const {
    TEV_RETURN_IF_FAILED(GetFormatIDs(stored.ids));
    TEV_RETURN_IF_FAILED(GetTitleParms(stored.parms));
    for (const auto& parm : stored.parms) stored.titles.Append(parm->GetValueText());
    stored.widths = GetWidths();
    return S_OK;
}

HRESULT ReportColumns::Apply(const Stored& former, const TevListValTevUnicodeString& ids,
                             const TevListValTevUnicodeString& titles, const TevRawColldouble& widths,
                             TevListValTevIKveParm_var& made) const {
    const TevISpecObject_var feature = report_;
    TEV_REQUIRE_HANDLE(feature, E_UNEXPECTED);
    const TevIProperty_var properties = report_;
    TEV_REQUIRE_HANDLE(properties, E_UNEXPECTED);

    // With the same ids the parameter list is left alone, and neither is the report marked as out
    // of date here.
    if (ids != former.ids) {
        const Attribute parms = Attribute::EnsureList(report_, kTitleParms, AttributeKind::Component);
        TEV_REQUIRE_HANDLE(parms, E_UNEXPECTED);
        TevListValTevUnicodeString edited = former.ids;
        // The outcome is kept until the ids are written. `edited` holds what the edits achieved,
        // even when they stopped halfway, so the stored ids match the parameters before the
        // failure is returned.
        const HRESULT reconciled = ColumnEditor(report_, parms, edited, made).ChangeTo(ids);
        feature->SetUpToDate(false);
        TEV_REQUIRE_SUCCEEDED(WriteSequence(properties, kIds, edited), E_UNEXPECTED);
        TEV_RETURN_IF_FAILED(reconciled);
    }
    // A parameter that was added or moved does not have its column's title yet, even if the titles are the same.
    if (ids != former.ids || titles != former.titles) TEV_REQUIRE_OK(SetPropertiesTitles(titles), E_UNEXPECTED);
    TEV_REQUIRE_OK(SetWidths(widths), E_UNEXPECTED);
    return S_OK;
}

void ReportColumns::Restore(const Stored& former, const TevListValTevIKveParm_var& made) const {
    const TevIProperty_var properties = report_;
    if (const Attribute parms(report_, kTitleParms); parms) {
        // The list is emptied and refilled in the former order, which undoes removals, insertions
        // and moves alike. `former` still holds the handles of parameters that were taken out.
        for (int position = parms.Size(); position >= 1; --position) parms.RemoveAt(position);
        for (const auto& parm : former.parms) parms.Put(parm);
    }
    for (int column = 1; column <= former.parms.Size(); ++column) {
        // Parameters and titles were read together, so the positions correspond.
        former.parms[column]->SetValueText(former.titles[column]);
    }
    if (properties) {
        WriteSequence(properties, kIds, former.ids);
        WriteSequence(properties, kWidths, former.widths);
    }
    // Comes last, when the new parameters are no longer in the report's list.
    for (const auto& parm : made) TevDibProtectedServices::DeleteSpecAndConnection(parm);
}

HRESULT ReportColumns::SetPropertiesTitles(const TevListValTevUnicodeString& titles) const {
    TEV_TRACE_SCOPE(g_reportTrace, "TevEReport::SetPropertiesTitles", "Number of titles to set : %d\n",
                    {titles.Size()});
    TevListValTevIKveParm_var parms;
    TEV_RETURN_IF_FAILED(GetTitleParms(parms));
    // Checked before the first write, so a wrong count changes no title. Three titles for two
    // columns end here, and Change then rolls the columns back.
    TEV_REQUIRE(titles.Size() == parms.Size(), E_INVALIDARG);

    for (int column = 1; column <= titles.Size(); ++column) {
        TEV_TRACE(g_reportTrace, "%sModifying title kve #%d old value=<%s> new value=<%s>\n", column,
                  parms[column]->GetValueText(), titles[column]);
        parms[column]->SetValueText(titles[column]);
    }
    return S_OK;
}
