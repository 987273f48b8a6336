// The library as the host meets it: its table, its interfaces and the extensions that it makes on demand.
#include "TevDftReportServices.h"
#include "TevIReport.h"
#include "TevIReportableObject.h"
#include "drafting/TevGenVersion.h"
#include "feature/TevProperty.h"
#include "scene/Documents.h"
#include "support/LibraryTest.h"

using namespace testing;

namespace {

using Module = LibraryTest;

TEST_F(Module, EveryEntryBetweenTheTwoNullsAnswersTheModuleRecord) {
    const auto [first, last] = module.GetInfo();
    EXPECT_EQ(*first, nullptr);
    EXPECT_EQ(*last, nullptr);
    for (const auto* entry = first + 1; entry != last; ++entry) EXPECT_EQ((*entry)(), &module);
    EXPECT_THAT(scene::Registrations(), SizeIs(last - first - 1));
    EXPECT_EQ(Ormevant_Quib2_INTERNAL_Vellumod(), 1);
}

TEST_F(Module, AnInterfaceHasItsIdentifierInTheStandardLayout) {
    EXPECT_THAT((std::bit_cast<std::array<unsigned char, 16>>(IID_TevIReport)),
                ElementsAre(0x46, 0x78, 0x2D, 0x58, 0xF7, 0xAF, 0xDF, 0x47, 0x81, 0x34, 0xF6, 0x0A, 0x69, 0x55,
                            0x7D, 0x58));
    EXPECT_EQ(&TevIReport::ClassId(), &IID_TevIReport);
    EXPECT_STREQ(TevIReport::ClassName(), "TevIReport");
    EXPECT_STREQ(TevIReport::MetaObject()->GetFramework(), "Vellumark");
}

TEST_F(Module, ProductsAreReportableAndNothingElseIs) {
    for (const char* lateType : {"ASMPRODUCT", "WosOccurrence", "PCCMemWosInstance", "PRODUCT"}) {
        const TevBaseUnknown_var product = scene::BareObject(lateType);
        const TevIReportableObject_var reportable = product;
        ASSERT_TRUE(reportable) << lateType;
        EXPECT_EQ(reportable, product);
        EXPECT_STREQ(reportable->IsA(), "TevEReportableObject");
        EXPECT_TRUE(reportable->IsAKindOf("TevIReportableObject"));
        EXPECT_EQ(TevBaseUnknown_var::Adopt(product->QueryInterface("TevIReportableObject")).get(),
                  reportable.get());
    }
    EXPECT_FALSE(TevIReportableObject_var(scene::BareObject("DrwDrawing")));
}

class Versions : public LibraryTest {
protected:
    scene::Document document;
    TevISpecObject_var bom = document.Instantiate("BOM");
};

TEST_F(Versions, TheGenerationVersionComesThroughAForwarderAndSurvivesReopening) {
    const TevIDftGenVersion_var before = bom;
    int version = -1;
    EXPECT_EQ(before->GetGenVersion(version), S_OK);
    EXPECT_EQ(version, 0);
    EXPECT_EQ(TevISpecObject_var(before).get(), bom.get());
    EXPECT_EQ(TevIDftGenVersion_var(bom).get(), before.get());

    EXPECT_EQ(TevDftReportServices::AddDftReportVersion(bom), S_OK);
    document.Reopen();

    const TevIDftGenVersion_var after = bom;
    EXPECT_NE(after.get(), before.get());
    for (const auto& face : {before, after}) {
        EXPECT_EQ(face->GetGenVersion(version), S_OK);
        EXPECT_GE(version, 6425003);
    }
    EXPECT_TRUE(
        Refused(TevDftReportServices::AddDftReportVersion(document.Instantiate("ReportRep")), E_UNEXPECTED));
}

TEST_F(Versions, TheDataVersionIsZeroOrOne) {
    int version = -1;
    EXPECT_EQ(TevDftReportServices::GetCurrentVersion(bom.get(), version), S_OK);
    EXPECT_EQ(version, 0);
    TevDftReportServices::MarkWithCurrentVersion(bom.get());
    TevDftReportServices::GetCurrentVersion(bom.get(), version);
    EXPECT_EQ(version, 1);

    for (const short invalid : {2, -1}) {
        TevIProperty_var(bom)->SetProperty("Version", CORBAAny(invalid));
        EXPECT_EQ(TevDftReportServices::GetCurrentVersion(bom.get(), version), S_OK);
        EXPECT_EQ(version, 0);
        EXPECT_THAT(TakeFailedChecks(),
                    ElementsAre(HasSubstr("BOM has an invalid version number! [File: Vellumark/")));
    }

    const TevISpecObject_var rep = document.Instantiate("ReportRep");
    EXPECT_TRUE(Refused(TevDftReportServices::GetCurrentVersion(rep.get(), version), E_INVALIDARG));
    EXPECT_TRUE(Refused(TevDftReportServices::MarkWithCurrentVersion(rep.get()), E_INVALIDARG));
}

}  // namespace
