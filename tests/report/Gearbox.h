// The product that the tests of reports start from, and the edits that they share.
#pragma once

#include "TevEReportBuild.h"
#include "feature/TevProperty.h"
#include "knowledge/TevParameters.h"
#include "support/BomTest.h"

class GearboxTest : public BomTest {
protected:
    using Strings = TevListValTevUnicodeString;

    Bom InsertGearbox(const StyleOptions& options) {
        return InsertBom(gearbox, {"ItemNumber", "V_Name", "Quantity"}, options);
    }

    static HRESULT SetColumns(const Bom& bom, const Strings& ids, const Strings& titles) {
        return bom.Report()->SetReportedProperties(ids, titles, TevRawColldouble(ids.Size(), 30));
    }

    /// Stores a named property behind the library's back, as a damaged document would have it.
    static void Store(const TevIProperty_var& feature, const char* name, short value) {
        feature->SetProperty(name, CORBAAny(value));
    }

    /// Gives the bill of material the attribute by which older documents keep their item numbers.
    static void KeepNumbersTheOldWay(const Bom& bom) {
        constexpr int kInteger = 28;
        const auto key =
            TevISpecObject_var(bom.Rep())->AddAttribute("DRW_BOM_NO_DISPLAY_REMOVED_PRODUCT", kInteger, 0);
        TevISpecAttrAccess_var(bom.Rep())->SetInteger(key, 1, 0);
    }

    TevIDftLinkableObject_var FirstBolt() const { return gearbox.Occurrence({gearbox.Instances("Bolt M6")[0]}); }

    scene::Product housing = Part("Housing");
    scene::Product bolt = Part("Bolt M6");
    scene::Product cover = Part("Cover");
    scene::Product gearbox = Assembly("Gearbox", {{housing, 1}, {bolt, 4}, {cover, 1}});
    const Texts gearboxRows = {"1|Housing|1", "2|Bolt M6|4", "3|Cover|1"};
};

/// This suite runs with both kinds of tracker.
class BillOfMaterial : public GearboxTest {};
