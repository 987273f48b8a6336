// Item numbers: how they are labelled, and whether they survive a removal.
#pragma once

#include <optional>

#include "TevIReport.h"
#include "base/Names.h"

TevUnicodeString ItemLabel(int item, LabelType type);

/// The item that a label stands for; 0 for a text that is no label of this type.
int ItemOfLabel(const TevUnicodeString& label, LabelType type);

/// A balloon's text, read as a label.
struct BalloonLabel {
    /// A higher number was typed by a user and means something else. Counting on from it could overflow.
    static constexpr int kHighest = 999'999'999;

    explicit BalloonLabel(const TevUnicodeString& text);

    /// Whether it reads as one of the items, so that a balloon of no line shows it only by mistake.
    bool ReadsAsAnItem(LabelType itemsType, int itemCount) const {
        return number > 0 && type == itemsType && number <= itemCount;
    }

    int number = 0;  ///< 0 for a text that is no label.
    LabelType type = LabelType::Digits;
};

/// The parameter that holds a line's value of a property: of its item number, the line's own, which every line
/// has with or without the column. Null when it has none.
TevIKveParm_var FindParameterOf(const TevIReportLine_var& line, const TevUnicodeString& property);

/// As FindParameterOf, for a line that must have one: null after a failed check.
TevIKveParm_var ParameterOf(const TevIReportLine_var& line, const TevUnicodeString& property);

/// Whether the builds keep each line's value of the property: its item number always, any other value while it
/// is a column. A line keeps the value that a column had when it went, for nobody to bring up to date. Nothing,
/// after a failed check, when the columns cannot be read.
std::optional<bool> LinesKeep(const TevIReport_var& report, const TevUnicodeString& property);

// These give nothing, after a failed check, when the setting cannot be read.

std::optional<LabelType> LabelTypeOf(const TevIReport_var& report);
std::optional<DeletedProducts> DeletedProductsOf(const TevIReportRep_var& rep);

/// Whether a removal leaves a gap in the numbers: by the option, or by the attribute of older documents.
std::optional<bool> ItemsKeepTheirNumbers(const TevIReportRep_var& rep);

/// Whether that attribute exists, whatever its value.
bool HasLegacyNumberKeeping(const TevIReportRep_var& rep);

/// Sets the attribute of older documents to 0 where it exists, so that the option alone decides.
HRESULT ResetLegacyNumberKeeping(const TevIReportRep_var& rep);
