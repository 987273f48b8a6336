// The ways from a bill of material to its parts.
#include "TevDftGenBOMQuib.m/src/BomParts.h"

#include "base/Drafting.h"
#include "base/Lists.h"

namespace {

template <class Interface>
TevHandle<Interface> Checked(TevHandle<Interface> handle, SourceLine where) {
    CheckHandle(handle, where);
    return handle;
}

}  // namespace

TevIDftBOM_var BomOf(const TevBaseUnknown_var& feature, SourceLine where) {
    return Checked<TevIDftBOM>(feature, where);
}
TevIReport_var ReportOf(const TevBaseUnknown_var& feature, SourceLine where) {
    return Checked<TevIReport>(feature, where);
}

TevIDrwTable_var LastDrawingTableOf(const TevIReportRep_var& rep) {
    TevIDrwTable_var last;
    for (const auto& table : Each<TevIReportTable>(rep->GetReportTables())) {
        last = DrawingTableOf(table);
        if (!last) return nullptr;
    }
    return Checked(last, SourceLine::Here());
}
