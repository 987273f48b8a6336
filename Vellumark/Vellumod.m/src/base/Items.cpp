// Item labels and the numbering regime.
#include "base/Items.h"

#include "TevDftReportServices.h"
#include "TevINumbering.h"
#include "TevIReportLine.h"
#include "TevIReportRep.h"
#include "base/Attribute.h"
#include "drafting/TevLabels.h"
#include "knowledge/TevParameters.h"

namespace {
// An attribute that older documents may carry. A value other than 0 keeps the numbers, whatever
// the option says.
constexpr const char* kLegacyNumberKeeping = "DRW_BOM_NO_DISPLAY_REMOVED_PRODUCT";
}

TevUnicodeString ItemLabel(int item, LabelType type) {
    // Any type other than Digits is labelled by index. ItemOfLabel makes the same choice, so a
    // label can be read back with the type it was made with.
    if (type != LabelType::Digits) return TevAnnLabelIndexToolbox::IndexToLabel(item, 0);
    TevUnicodeString label;
    label.BuildFromNum(item, "%d");
    return label;
}

int ItemOfLabel(const TevUnicodeString& label, LabelType type) {
    if (type != LabelType::Digits) return TevAnnLabelIndexToolbox::LabelToIndex(label, 0);
    // Preset so that a text which does not convert reads as item 0, which stands for no item.
    int item = 0;
    label.ConvertToNum(item);
    return item;
}

BalloonLabel::BalloonLabel(const TevUnicodeString& text) {
    unsigned char numeric = 0;
    const int read = TevDftReportServices::GetNumericText(text, numeric);
    // 999,999,999 is kept, while 1,000,000,000 becomes 0 and so no label. The type is still set
    // from the text in that case.
    number = read <= kHighest ? read : 0;
    type = numeric ? LabelType::Digits : LabelType::Letters;
}

TevIKveParm_var FindParameterOf(const TevIReportLine_var& line, const TevUnicodeString& property) {
    TevIKveParm_var parameter;
    if (property == PropertyId::kItemNumber) {
        line->GetItemNumberParm(parameter);
    } else {
        line->GetPropertyParm(property, parameter);
    }
    return parameter;
}

TevIKveParm_var ParameterOf(const TevIReportLine_var& line, const TevUnicodeString& property) {
    TevIKveParm_var parameter = FindParameterOf(line, property);
    CheckHandle(parameter);
    // The check only reports. The caller still gets the null handle and has to deal with it.
    return parameter;
}

std::optional<bool> LinesKeep(const TevIReport_var& report, const TevUnicodeString& property) {
    // Answered before the columns are read, so for the item number this question cannot fail.
    if (property == PropertyId::kItemNumber) return true;
    TevListValTevUnicodeString ids, titles;
    TEV_REQUIRE_OK(report->GetReportedProperties(ids, titles), std::nullopt);
    return ids.Contains(property);
}

std::optional<LabelType> LabelTypeOf(const TevIReport_var& report) {
    TevINumbering_var numbering;
    TEV_REQUIRE_OK(report->GetNumbering(numbering), std::nullopt);
    int type = 0;
    TEV_REQUIRE_OK(numbering->GetItemNumberLabelType(type), std::nullopt);
    return LabelType{type};
}

std::optional<DeletedProducts> DeletedProductsOf(const TevIReportRep_var& rep) {
    TEV_REQUIRE_HANDLE(rep, std::nullopt);
    int option = 0;
    TEV_REQUIRE_OK(rep->GetDeletedProductsOption(option), std::nullopt);
    return DeletedProducts{option};
}

std::optional<bool> ItemsKeepTheirNumbers(const TevIReportRep_var& rep) {
    const auto option = DeletedProductsOf(rep);
    if (!option) return std::nullopt;
    const Attribute legacy(rep, kLegacyNumberKeeping);
    // Two cases are kept apart here: without access the setting cannot be read and the answer is
    // nothing, while a merely absent attribute leaves the decision to the option.
    TEV_REQUIRE_HANDLE(legacy.Access(), std::nullopt);
    // Either one is enough: another option with the attribute at 1 gives true, and with the
    // attribute at 0 or absent gives false.
    return option == DeletedProducts::RemoveKeepingNumbers || (legacy && legacy.Integer() != 0);
}

bool HasLegacyNumberKeeping(const TevIReportRep_var& rep) {
    return static_cast<bool>(Attribute(rep, kLegacyNumberKeeping));
}

HRESULT ResetLegacyNumberKeeping(const TevIReportRep_var& rep) {
    const Attribute legacy(rep, kLegacyNumberKeeping);
    TEV_REQUIRE_HANDLE(legacy.Access(), E_UNEXPECTED);
    // An absent attribute is not created, as HasLegacyNumberKeeping would then find it. That case
    // counts as success too.
    if (legacy) legacy.SetInteger(0);
    return S_OK;
}
