// Turns a bill-of-material style, or the built-in defaults, into the options and columns of a bill of material.
#include "drawing/TevEBOMElementWithStyle.h"

#include <optional>
#include <vector>

#include "TevIReport.h"
#include "base/Checks.h"
#include "base/Configuration.h"
#include "base/Drafting.h"
#include "base/Names.h"
#include "base/Reports.h"
#include "base/Styles.h"
#include "product/TevComponents.h"
#include "system/TevServices.h"

namespace {

// Fills an Options record and a row of columns, either from a drafting style or from built-in
// values, and writes both to the bill of material. ApplyStyle reads the settings, hands them to
// StyledBom and then reads the columns; ApplyDefaultValues takes the same path with an untouched
// Options and DefaultColumns. StyledBom has to be opened before use, because Open gathers the
// interfaces among which Set spreads the options.
constexpr int kOldestStyleVersion = 100;
// Also what a column of a style gets when its entry gives no usable width.
constexpr double kDefaultWidth = 30;

/// Starts as the built-in defaults.
struct Options {
    BomType type = BomType::AllLevels;
    TevUnicodeString noValueSymbol = kDefaultNoValueSymbol;
    TevUnicodeString noMaterialLabel = kDefaultNoMaterialLabel;
    LabelType labels = LabelType::Digits;
    bool phantomProducts = false;
    bool inverted = false;
    DeletedProducts deletedProducts = DeletedProducts::Blank;
    bool fakeParts = true;
    std::optional<bool> deformedComponents;  ///< Left as it is without a value.
};

struct Column {
    // Empty until an entry of the style claims the position; ReadStyleProperties drops the columns
    // that stay so.
    TevUnicodeString id;
    TevUnicodeString title = {};
    double width = kDefaultWidth;
};

/// The features among which the options are spread.
class StyledBom {
public:
    // A missing interface or numbering ends in E_UNEXPECTED, so after S_OK Set can use the four
    // members without testing them.
    HRESULT Open(const TevBaseUnknown_var& feature) {
        bom_ = feature;
        report_ = feature;
        TEV_REQUIRE_HANDLE(bom_, E_UNEXPECTED);
        TEV_REQUIRE_HANDLE(report_, E_UNEXPECTED);
        rep_ = RepOf(feature);
        if (!rep_) return E_UNEXPECTED;
        TEV_REQUIRE_OK(report_->GetNumbering(numbering_), E_UNEXPECTED);
        return S_OK;
    }

    const TevIReport_var& Report() const { return report_; }

    /// Fails when the tables cannot follow the inversion, which then stays; the other options are set.
    HRESULT Set(const Options& options) const {
        bom_->SetBOMType(ToInt(options.type));
        report_->SetNoValueSymbol(options.noValueSymbol);
        report_->SetNoMaterialLabel(options.noMaterialLabel);
        numbering_->SetItemNumberLabelType(ToInt(options.labels));
        bom_->SetPhantomProductsVisibility(options.phantomProducts);
        // Kept for the end instead of returned here, so that the setters below still run when the
        // tables cannot be turned.
        const HRESULT turned = ChangeInversion(rep_, options.inverted);
        rep_->SetDeletedProductsOption(ToInt(options.deletedProducts));
        bom_->SetFakePartsVisibility(options.fakeParts);
        if (options.deformedComponents) bom_->SetDeformedComponentsVisibility(*options.deformedComponents);
        return turned;
    }

private:
    TevIDftBOM_var bom_;
    TevIReport_var report_;
    TevIReportRep_var rep_;
    TevINumbering_var numbering_;
};

DeletedProducts DeletedProductsNamed(const TevUnicodeString& name) {
    if (name == "Remove") return DeletedProducts::Remove;
    if (name == "Strike") return DeletedProducts::Strike;
    if (name == "DoNotDisplay") return DeletedProducts::RemoveKeepingNumbers;
    // Reached by "Blank" and by any unknown name, so a misspelt setting is not an error.
    return DeletedProducts::Blank;
}

// The four settings read first must answer S_OK. The other five go through valueOr and cannot make
// the reading fail.
HRESULT ReadOptions(const TevIDftStyle_var& style, Options& options) {
    TevUnicodeString type, labels;
    TEV_REQUIRE_OK(style->GetStringValue("Type", 1, type), E_UNEXPECTED);
    TEV_REQUIRE_OK(style->GetStringValue("NoValueSymbol", 1, options.noValueSymbol), E_UNEXPECTED);
    TEV_REQUIRE_OK(style->GetStringValue("NoMaterialLabel", 1, options.noMaterialLabel), E_UNEXPECTED);
    TEV_REQUIRE_OK(style->GetStringValue("ItemNumberLabelType", 1, labels), E_UNEXPECTED);
    // Any text but "TopLevel" means all levels, and any but "Letter" means digits.
    options.type = type == "TopLevel" ? BomType::FirstLevel : BomType::AllLevels;
    options.labels = labels == "Letter" ? LabelType::Letters : LabelType::Digits;

    const auto valueOr = [&style](const char* key, const char* fallback) {
        TevUnicodeString value;
        return style->GetStringValue(key, 1, value) == S_OK ? value : fallback;
    };
    // An absent setting does not take the value that Options starts with: without
    // "PhantomProducts" the phantom products are shown, though Options starts with false, and
    // without "FakeParts" the fake parts are hidden, though Options starts with true.
    options.phantomProducts = valueOr("PhantomProducts", "Yes") != "No";
    // Each yes-or-no setting is compared with the word opposite to its fallback, so an unknown
    // word acts like the fallback: "Maybe" gives no inversion here, but visible phantom products
    // above.
    options.inverted = valueOr("BOMInversion", "No") == "Yes";
    options.deletedProducts = DeletedProductsNamed(valueOr("DeletedProducts", "Blank"));
    options.fakeParts = valueOr("FakeParts", "No") == "Yes";
    options.deformedComponents = valueOr("DeformedComponentsVisibility", "Yes") != "No";
    return S_OK;
}

/// Puts one entry of the style at the position that it names, as far as it can be read.
void ReadColumn(const TevIDftStyle_var& style, int entry, std::vector<Column>& columns) {
    int position = 0;
    TEV_REQUIRE_SUCCEEDED(style->GetIntegerValue("Properties.Index", entry, position));
    // Positions count from 1, and there is one slot for each entry: with 3 entries, 1 to 3 are
    // accepted, while 0 or 4 leaves the entry out. Of two readable entries with the same position,
    // the later one wins.
    TEV_REQUIRE(position >= 1 && position <= std::ssize(columns));

    TevUnicodeString id;
    TEV_REQUIRE(SUCCEEDED(style->GetStringValue("Properties.Name", entry, id)) && !id.IsEmpty());
    // Afresh, so that no column gets the title of another entry with the same position.
    Column& column = columns[position - 1] = {id == PropertyId::kFindNumber ? g_switches.findNumberId : id};

    // Without a title the entry ends here: the column keeps its id, an empty title and the default
    // width, and the width in the style is not read.
    TEV_REQUIRE(SUCCEEDED(style->GetStringValue("Properties.Title", entry, column.title)) &&
                !column.title.IsEmpty());
    double width = 0;
    Check(SUCCEEDED(style->GetDoubleValue("Properties.Width", entry, width)));
    // A width that no table can take counts as none: a view may have no built-in columns to fall back to.
    if (IsColumnWidth(width)) column.width = width;
}

std::vector<Column> DefaultColumns() {
    const auto title = [](const char* key) { return TevMsgCatalog::BuildMessage(kPropertyMessages, key); };
    // Titles come from the message catalog, so they are looked up anew on each call rather than
    // kept as constants.
    const bool alternate = TevDataLevel::AlternateModelActive();
    return {{PropertyId::kItemNumber, title("ItemNumber"), 30},
            {PropertyId::kQuantity, title("Quantity"), 30},
            {"V_Name", title("Title"), 110},
            {alternate ? "description" : "V_description", title("Description"), 60},
            {PropertyId::kMaterial, title("Material"), 60},
            {alternate ? "Weight" : "V_Weight", title("Weight"), 30}};
}

// Splits the columns into three lists of equal length, in which the same index belongs to the same
// column. Their order is the order of the report.
HRESULT SetColumns(const TevIReport_var& report, const std::vector<Column>& columns) {
    TevListValTevUnicodeString ids, titles;
    TevRawColldouble widths;
    for (const Column& column : columns) {
        ids.Append(column.id);
        titles.Append(column.title);
        widths.Append(column.width);
    }
    return report->SetReportedProperties(ids, titles, widths);
}

}  // namespace

HRESULT TevEBOMElementWithStyle::ApplyStyle(const TevIDftStyle_var& style, int, int) {
    TEV_REQUIRE_POINTER(style, E_UNEXPECTED);
    TEV_REQUIRE(style->GetVersion() >= kOldestStyleVersion, E_UNEXPECTED);
    StyledBom bom;
    TEV_RETURN_IF_FAILED(bom.Open(this));

    Options options;
    TEV_RETURN_IF_FAILED(ReadOptions(style, options));
    // Held back until the columns are set, because Set has written the other options even when the
    // inversion failed. If the columns fail too, their E_UNEXPECTED is returned instead.
    const HRESULT set = bom.Set(options);
    TEV_REQUIRE_OK(ReadStyleProperties(style, bom.Report()), E_UNEXPECTED);
    return set;
}

HRESULT TevEBOMElementWithStyle::ReadStyleProperties(const TevIDftStyle_var& style, const TevIReport_var& report) {
    int count = 0;
    // S_OK here does not promise that the report has columns, which is why AddToDrawing tests for
    // them after applying a style.
    if (FAILED(style->GetArraySize("Properties", count)) || count < 1) return S_OK;

    std::vector<Column> columns(count);
    for (int entry = 1; entry <= count; ++entry) ReadColumn(style, entry, columns);
    // A slot that no entry filled would become a column without a property. With four entries at
    // the positions 1, 2, 2 and 4, slot 3 stays empty and is removed, which leaves three columns
    // in order. If no entry can be read, SetColumns gets empty lists.
    std::erase_if(columns, [](const Column& column) { return column.id.IsEmpty(); });
    return SetColumns(report, columns);
}

HRESULT TevEBOMElementWithStyle::GetStyleTypes(TevListValTevUnicodeString& types) {
    types = {StyleType::kBom};
    return S_OK;
}

// S_OK means that the bill of material could be opened; the results of the single settings are not
// passed on.
HRESULT TevEBOMElementWithStyle::ApplyDefaultValues(TevIDftBOM_var bom) {
    if (!bom) return E_INVALIDARG;
    StyledBom styled;
    TEV_RETURN_IF_FAILED(styled.Open(bom));
    styled.Set(Options());
    SetColumns(styled.Report(), DefaultColumns());
    return S_OK;
}
