#pragma once

#include "knowledge/TevTypes.h"
#include "report/TevEReportLine.h"

inline constexpr const char* kMassType = "MASS";

/// Where the values of a column come from.
enum class ValueSource {
    ItemNumber,
    Quantity,
    Material,
    DeclaredWeight,
    ComputedWeight,
    FindNumbers,
    Instances,  ///< An attribute of each of the line's instances.
    Product,    ///< An attribute of the line's product.
};

ValueSource SourceOf(const TevUnicodeString& id, const TevUnicodeString& title);

/// What one instance contributes to a column of ValueSource::Instances.
TevUnicodeString InstanceValueOf(const TevIInstance_var& instance, const TevUnicodeString& id);

/// One computation of a line's values, from its product (null for a blank line), its trackers and its report.
class LineValues {
public:
    LineValues(TevEReportLine& line, TevBaseUnknown_var product) : line_(line), product_(std::move(product)) {}

    /// Every column. One whose value cannot be computed keeps the old one, and the report reads as out of date.
    HRESULT UpdateProperties();

    /// One property, which here is never taken from the instances.
    HRESULT ComputeProperty(const TevUnicodeString& id);

    HRESULT ComputeFindNumbers(const TevUnicodeString& id);
    HRESULT ComputeInstanceValues(const TevUnicodeString& id);

private:
    HRESULT ReadSettings();
    HRESULT Compute(ValueSource source, const TevUnicodeString& id);
    HRESULT ComputeItemNumberProperty();
    HRESULT ComputeQuantity();
    HRESULT ComputeMaterialProperty(const TevUnicodeString& id);
    HRESULT ComputeWeight(ValueSource source, const TevUnicodeString& id);
    HRESULT ComputeGenericProperty(const TevUnicodeString& id);
    TevUnicodeString ExternalId() const;
    void TranslateValue(const TevUnicodeString& id, TevUnicodeString& value) const;
    bool IsFakePart() const;

    TevEReportLine& line_;
    TevBaseUnknown_var product_;
    TevIReport_var report_;
    TevUnicodeString noValueSymbol_;
    TevUnicodeString noMaterialLabel_;
    bool singlePart_ = false;
};
