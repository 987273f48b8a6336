// Passes a program's requests on to the report, its representation, its numbering and its tables.
#include "TevDftGenBOMQuib.m/src/TevEDftGenBOM.h"

#include "TevDftGenBOMQuib.m/src/BomParts.h"
#include "TevEReportBuild.h"
#include "base/Drafting.h"
#include "base/Features.h"

namespace {

/// The position that adds after, or removes, the last column.
constexpr int kLastColumn = 0;

bool IsZeroOrOne(int value) { return value == 0 || value == 1; }

/// Calls an operation of a part of the bill of material. A missing part has been reported already.
template <class Interface, class Operation, class... Arguments>
HRESULT Ask(const TevHandle<Interface>& part, Operation Interface::*operation, Arguments&&... arguments) {
    return part ? (part.get()->*operation)(std::forward<Arguments>(arguments)...) : E_UNEXPECTED;
}

/// The same for an operation that must succeed.
template <class Interface, class Operation, class... Arguments>
HRESULT Demand(const TevHandle<Interface>& part, Operation Interface::*operation, Arguments&&... arguments) {
    return part && Check(SUCCEEDED(Ask(part, operation, std::forward<Arguments>(arguments)...))) ? S_OK
                                                                                                 : E_UNEXPECTED;
}

/// Reads an option, which comes out as the getter's default when it cannot be read.
template <class Interface>
HRESULT ReadOrDefault(const TevHandle<Interface>& part, HRESULT (Interface::*getter)(int&), int& value) {
    Ask(part, getter, value);
    return part ? S_OK : E_UNEXPECTED;
}

/// Programs cannot choose or see the removal that renumbers the other items: only a style sets it.
int WithoutRenumbering(int option) {
    return option == ToInt(DeletedProducts::Remove) ? ToInt(DeletedProducts::Blank) : option;
}

/// The three lists that describe the columns, edited as one.
class Columns {
public:
    HRESULT Read(const TevBaseUnknown_var& feature) {
        report_ = ReportOf(feature);
        if (!report_) return E_UNEXPECTED;
        TEV_REQUIRE_OK(report_->GetReportedProperties(ids_, titles_), E_UNEXPECTED);
        TEV_REQUIRE(Count() >= 1 && ids_.Size() == Count(), E_UNEXPECTED);
        TEV_REQUIRE(report_->GetWidths(widths_) == S_OK && widths_.Size() == Count(), E_UNEXPECTED);
        return S_OK;
    }

    int Count() const { return titles_.Size(); }

    void Insert(int position, const TevUnicodeString& id, const TevUnicodeString& title, double width) {
        ids_.InsertAt(position, id);
        titles_.InsertAt(position, title);
        widths_.InsertAt(position, width);
    }

    void Remove(int position) {
        ids_.RemovePosition(position);
        titles_.RemovePosition(position);
        widths_.RemovePosition(position);
    }

    HRESULT Write() const {
        TEV_REQUIRE_OK(report_->SetReportedProperties(ids_, titles_, widths_), E_UNEXPECTED);
        return S_OK;
    }

private:
    TevIReport_var report_;
    TevListValTevUnicodeString ids_;
    TevListValTevUnicodeString titles_;
    TevRawColldouble widths_;
};

TevIDrwAnnotationComponent_var PlaceOfLastTable(const TevBaseUnknown_var& feature) {
    const TevIReportRep_var rep = RepOf(feature);
    return rep ? LastDrawingTableOf(rep) : nullptr;
}

}  // namespace

HRESULT TevEDftGenBOM::GetRootProduct(TevBaseUnknown_var& product) {
    return Ask(BomOf(this), &TevIDftBOM::GetPointedRootProduct, product);
}

HRESULT TevEDftGenBOM::SetNumberingType(int type) {
    TEV_REQUIRE(IsZeroOrOne(type), E_INVALIDARG);
    TEV_RETURN_IF_FAILED(Demand(NumberingOf(this), &TevINumbering::SetItemNumberLabelType, type));
    return Update();
}

HRESULT TevEDftGenBOM::GetNumberingType(int& type) {
    type = ToInt(LabelType::Digits);
    return Demand(NumberingOf(this), &TevINumbering::GetItemNumberLabelType, type);
}

HRESULT TevEDftGenBOM::SetNoValueSymbol(TevUnicodeString symbol) {
    TEV_RETURN_IF_FAILED(Demand(ReportOf(this), &TevIReport::SetNoValueSymbol, symbol));
    return Update();
}

HRESULT TevEDftGenBOM::GetNoValueSymbol(TevUnicodeString& symbol) {
    return Ask(ReportOf(this), &TevIReport::GetNoValueSymbol, symbol);
}

HRESULT TevEDftGenBOM::SetNoMaterialLabel(TevUnicodeString label) {
    TEV_RETURN_IF_FAILED(Demand(ReportOf(this), &TevIReport::SetNoMaterialLabel, label));
    return Update();
}

HRESULT TevEDftGenBOM::GetNoMaterialLabel(TevUnicodeString& label) {
    return Ask(ReportOf(this), &TevIReport::GetNoMaterialLabel, label);
}

HRESULT TevEDftGenBOM::SetInversion(int inversion) {
    TEV_REQUIRE(IsZeroOrOne(inversion), E_INVALIDARG);
    const TevIReportRep_var rep = RepOf(this);
    int former = 0;
    TEV_RETURN_IF_FAILED(Demand(rep, &TevIReportRep::GetInversion, former));
    if (inversion == former) return S_OK;

    TEV_RETURN_IF_FAILED(ChangeInversion(rep, inversion != 0));
    return Update();
}

HRESULT TevEDftGenBOM::GetInversion(int& inversion) {
    inversion = 0;
    return Demand(RepOf(this), &TevIReportRep::GetInversion, inversion);
}

HRESULT TevEDftGenBOM::SetDeletedProductsMode(int mode) {
    TEV_REQUIRE(mode >= ToInt(DeletedProducts::Blank) && mode <= ToInt(DeletedProducts::RemoveKeepingNumbers),
                E_INVALIDARG);
    TEV_RETURN_IF_FAILED(Demand(RepOf(this), &TevIReportRep::SetDeletedProductsOption, WithoutRenumbering(mode)));
    return RebuildAndUpdate(BuildMode::KeepLines);
}

HRESULT TevEDftGenBOM::GetDeletedProductsMode(int& mode) {
    int option = ToInt(DeletedProducts::Blank);
    TEV_RETURN_IF_FAILED(ReadOrDefault(RepOf(this), &TevIReportRep::GetDeletedProductsOption, option));
    mode = WithoutRenumbering(option);
    return S_OK;
}

HRESULT TevEDftGenBOM::SetType(unsigned char type) {
    TEV_RETURN_IF_FAILED(Demand(RepOf(this), &TevIReportRep::SetType, type));
    return RebuildAndUpdate(BuildMode::KeepLines);
}

HRESULT TevEDftGenBOM::GetType(unsigned char& type) { return Ask(RepOf(this), &TevIReportRep::GetType, type); }

HRESULT TevEDftGenBOM::SetTablePosition(const double position[2]) {
    TEV_REQUIRE_POINTER(position, E_UNEXPECTED);
    TEV_REQUIRE(IsPlace(position), E_INVALIDARG);
    const auto place = PlaceOfLastTable(this);
    TEV_REQUIRE_HANDLE(place, E_UNEXPECTED);
    place->SetPosition(position[0], position[1]);
    // The table has moved whatever becomes of the build, and a failed one leaves the report out of date.
    Update();
    return S_OK;
}

HRESULT TevEDftGenBOM::GetTablePosition(double position[2]) {
    TEV_REQUIRE_POINTER(position, E_UNEXPECTED);
    const auto place = PlaceOfLastTable(this);
    TEV_REQUIRE_HANDLE(place, E_UNEXPECTED);
    place->GetPosition(position[0], position[1]);
    return S_OK;
}

HRESULT TevEDftGenBOM::SetBOMType(int type) {
    TEV_REQUIRE(IsZeroOrOne(type), E_INVALIDARG);
    const TevIDftBOM_var options = BomOf(this);
    // Numbering afresh for nothing would lose the drafter's blank lines and moves.
    if (int former = 0; options && options->GetBOMType(former) == S_OK && former == type) return S_OK;
    TEV_RETURN_IF_FAILED(Demand(options, &TevIDftBOM::SetBOMType, type));
    return RebuildAndUpdate(BuildMode::FromScratch);
}

HRESULT TevEDftGenBOM::GetBOMType(int& type) { return ReadOrDefault(BomOf(this), &TevIDftBOM::GetBOMType, type); }

HRESULT TevEDftGenBOM::SetPhantomProductsVisibility(int visibility) {
    return SetVisibility(&TevIDftBOM::SetPhantomProductsVisibility, visibility);
}

HRESULT TevEDftGenBOM::GetPhantomProductsVisibility(int& visibility) {
    visibility = 1;
    return ReadOrDefault(BomOf(this), &TevIDftBOM::GetPhantomProductsVisibility, visibility);
}

HRESULT TevEDftGenBOM::SetFakePartsVisibility(int visibility) {
    return SetVisibility(&TevIDftBOM::SetFakePartsVisibility, visibility);
}

HRESULT TevEDftGenBOM::GetFakePartsVisibility(int& visibility) {
    const HRESULT result = Demand(BomOf(this), &TevIDftBOM::GetFakePartsVisibility, visibility);
    if (FAILED(result)) visibility = 1;
    return result;
}

HRESULT TevEDftGenBOM::GetReportedProperties(TevListValTevUnicodeString& ids, TevListValTevUnicodeString& titles) {
    TEV_REQUIRE_OK(Ask(ReportOf(this), &TevIReport::GetReportedProperties, ids, titles), E_UNEXPECTED);
    return S_OK;
}

HRESULT TevEDftGenBOM::AddReportedProperty(const TevUnicodeString& id, const TevUnicodeString& title,
                                           const double& width, const int& position) {
    Columns columns;
    TEV_RETURN_IF_FAILED(columns.Read(this));
    TEV_REQUIRE(std::isfinite(width), E_INVALIDARG);
    TEV_REQUIRE(position >= 0 && position <= columns.Count() && width > 0, E_UNEXPECTED);
    columns.Insert(position == kLastColumn ? columns.Count() + 1 : position, id, title, width);
    TEV_RETURN_IF_FAILED(columns.Write());
    return Update();
}

HRESULT TevEDftGenBOM::RemoveReportedProperty(const int& position) {
    Columns columns;
    TEV_RETURN_IF_FAILED(columns.Read(this));
    TEV_REQUIRE(position >= 0 && position <= columns.Count(), E_UNEXPECTED);
    columns.Remove(position == kLastColumn ? columns.Count() : position);
    TEV_RETURN_IF_FAILED(columns.Write());
    return Update();
}

HRESULT TevEDftGenBOM::Update() {
    const TevIReport_var report = ReportOf(this);
    const TevIBuild_var build = report;
    if (!build) {
        // A setter may have stamped the report for a state that no table shows yet.
        SpoilStamp(this);
        return report ? S_OK : E_UNEXPECTED;
    }
    TEV_REQUIRE_SUCCEEDED(build->Build(), E_UNEXPECTED);
    return S_OK;
}

HRESULT TevEDftGenBOM::SetVisibility(HRESULT (TevIDftBOM::*setter)(int), int visibility) {
    TEV_REQUIRE(IsZeroOrOne(visibility), E_INVALIDARG);
    TEV_RETURN_IF_FAILED(Demand(BomOf(this), setter, visibility));
    return RebuildAndUpdate(BuildMode::KeepLines);
}

HRESULT TevEDftGenBOM::RebuildAndUpdate(BuildMode mode) {
    const TevIReportRep_var rep = RepOf(this);
    if (!rep) return E_UNEXPECTED;
    const bool tablesReached = DrawingTablesOf(rep).has_value();
    if (!Check(SUCCEEDED(TevEReportBuild::BuildAndShow(ReportOf(this), ToInt(mode))))) {
        // A build from scratch that fails may have taken the lines away: one that keeps them can bring them back.
        if (mode == BuildMode::FromScratch) Update();
        return E_UNEXPECTED;
    }
    return tablesReached ? S_OK : E_UNEXPECTED;
}
