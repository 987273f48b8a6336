// The stored columns of a report, and the fewest edits that turn them into others.
#include "report/ReportColumns.h"

#include "base/Attribute.h"
#include "base/Features.h"
#include "base/Properties.h"
#include "base/Traces.h"
#include "knowledge/TevParameters.h"

namespace {

constexpr const char* kIds = "FormatIDs";
constexpr const char* kTitleParms = "PropertiesTitles";

/// Edits the title parameters and their ids alike, so that the two agree wherever an edit fails.
class ColumnEditor {
public:
    ColumnEditor(const Attribute& parms, TevListValTevUnicodeString& ids, TevIKveParmFactory_var factory)
        : parms_(parms), ids_(ids), factory_(std::move(factory)) {}

    HRESULT ChangeTo(const TevListValTevUnicodeString& wanted) {
        for (int column = ids_.Size(); column >= 1; --column) {
            if (!wanted.Contains(ids_[column])) TEV_RETURN_IF_FAILED(RemoveTitleParmAt(column));
        }
        for (int column = 1; column <= wanted.Size(); ++column) {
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
        parm->SetParmName(id);
        TEV_REQUIRE_SUCCEEDED(parms_.InsertAt(position, parm), E_UNEXPECTED);
        ids_.InsertAt(position, id);
        return S_OK;
    }

    HRESULT MoveTitleParm(int from, int to) {
        TEV_REQUIRE_SUCCEEDED(parms_.MoveTo(to, parms_.Feature(from)), E_UNEXPECTED);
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

    const Attribute& parms_;
    TevListValTevUnicodeString& ids_;
    TevIKveParmFactory_var factory_;
};

}  // namespace

HRESULT ReportColumns::GetFormatIDs(TevListValTevUnicodeString& ids) const {
    const TevIProperty_var properties = report_;
    TEV_REQUIRE_HANDLE(properties, E_UNEXPECTED);
    ids.Append(ReadSequence<TevUnicodeString>(properties, kIds));
    return S_OK;
}

HRESULT ReportColumns::GetTitleParms(TevListValTevIKveParm_var& parms) const {
    const Attribute stored(report_, kTitleParms);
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

HRESULT ReportColumns::Reconcile(TevListValTevUnicodeString current,
                                 const TevListValTevUnicodeString& wanted) const {
    const TevISpecObject_var feature = report_;
    TEV_REQUIRE_HANDLE(feature, E_UNEXPECTED);
    const TevIProperty_var properties = report_;
    TEV_REQUIRE_HANDLE(properties, E_UNEXPECTED);
    const Attribute parms = Attribute::EnsureList(report_, kTitleParms, AttributeKind::Component);
    TEV_REQUIRE_HANDLE(parms, E_UNEXPECTED);

    const HRESULT edited = ColumnEditor(parms, current, ContainerOf(feature)).ChangeTo(wanted);
    feature->SetUpToDate(false);
    TEV_REQUIRE_SUCCEEDED(WriteSequence(properties, kIds, current), E_UNEXPECTED);
    return edited;
}

HRESULT ReportColumns::SetPropertiesTitles(const TevListValTevUnicodeString& titles) const {
    TEV_TRACE_SCOPE(g_reportTrace, "TevEReport::SetPropertiesTitles", "Number of titles to set : %d\n",
                    {titles.Size()});
    TevListValTevIKveParm_var parms;
    TEV_RETURN_IF_FAILED(GetTitleParms(parms));
    TEV_REQUIRE(titles.Size() == parms.Size(), E_INVALIDARG);

    for (int column = 1; column <= titles.Size(); ++column) {
        TEV_TRACE(g_reportTrace, "%sModifying title kve #%d old value=<%s> new value=<%s>\n", column,
                  parms[column]->GetValueText(), titles[column]);
        parms[column]->SetValueText(titles[column]);
    }
    return S_OK;
}
