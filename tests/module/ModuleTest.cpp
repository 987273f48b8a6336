// The library as the host meets it: its table, its interfaces and the extensions that it makes on demand.
#include "TevDftReportServices.h"
#include "TevIReport.h"
#include "TevIReportableObject.h"
#include "drafting/TevGenVersion.h"
#include "feature/TevEvents.h"
#include "feature/TevProperty.h"
#include "scene/Documents.h"
#include "support/LibraryTest.h"

using namespace testing;

// Looks at the library from the host's side: the table it exports, the identity of its interfaces,
// the late types its extensions serve, and the version marks it puts on features. These two
// creation functions are declared by hand so that a test can call them directly, without the
// host's lookup in between. One has to find an existing subscriber first, the other makes a new
// version object each time, and the test below tells them apart by comparing pointers.
extern "C" VELLUMOD_API IUnknown* CreateTIETevIDrwSubscriberTevEReportRepSubscriber(TevBaseUnknown*,
                                                                                    TevBaseUnknown*);
extern "C" VELLUMOD_API IUnknown* CreateTIETevIDftGenVersionTevEDftReportVersion(TevBaseUnknown*, TevBaseUnknown*);

namespace {

using Module = LibraryTest;

TEST_F(Module, EveryEntryBetweenTheTwoNullsAnswersTheModuleRecord) {
    // Both bounds point at null entries, and last is the closing null itself, not the place behind
    // it. The walk therefore starts at first + 1, and the count subtracts one more.
    const auto [first, last] = module.GetInfo();
    EXPECT_EQ(*first, nullptr);
    EXPECT_EQ(*last, nullptr);
    // The entries are functions, and calling one has to give the address of this very module's
    // record.
    for (const auto* entry = first + 1; entry != last; ++entry) EXPECT_EQ((*entry)(), &module);
    // Equal to the number of registrations listed in the next test, so adding or dropping one
    // changes both places.
    EXPECT_EQ(last - first - 1, 56);
    EXPECT_EQ(Ormevant_Quib2_INTERNAL_Vellumod(), 1);
}

TEST_F(Module, TheHostReceivesTheWholeTableInOrder) {
    // The order is part of the check, because the lists are compared position by position.
    // Implementations come with interface, kind and late types, one line marks the creation of an
    // object, and the bare interface names close the list. The two literals in parentheses are
    // joined into a single entry.
    const char* const expected[] = {
        "TevDftDesignTableFactoryImpl: TevIDftDesignTableFactory, kind 4, on View",
        "TevEAnnDesignTableAppExtn: TevIAnnTableAppExtension, kind 4, on DesignTableAppExtn",
        "TevEDesignTableAppExtn: TevIDesignTableAppExtn, kind 4, on DesignTableAppExtn",
        "TevEDesignTableAppExtnNavig: TevIDesignTableAppExtnNavig, kind 4, on DesignTableAppExtnNavig",
        "TevEDesignTableFeat: TevIDftDesignTable, kind 4, on DesignTableFeat",
        "TevEDesignTableFeatBuild: TevIBuild, kind 4, on DesignTableFeat",
        "TevEDesignTableFeatSubscriber: TevIDrwSubscriber, kind 2, on DesignTableFeat",
        "TevEDesignTableFeatUpdateObservable: TevIDrwUpdateObservable, kind 4, on DesignTableFeat",
        "new TevDftGenerativeBOMToolBoxImpl",
        "TevDftGenerativeBOMToolBoxImpl: TevIDftGenBOMToolBox, kind 1, on TevNull",
        "TevEDftBOMCreationFactory: TevIDftBOMCreationFactory, kind 4, on DrwDrawing Layout2DL",
        "TevEDftGenBOM: TevIDftGenBOM, kind 4, on BOM",
        "TevEAnnApplicativeUpdateForBOM: TevIAnnApplicativeUpdate, kind 4, on BOM",
        "TevEAnnApplicativeUpdateForBOM: TevIDibUpdateStatusAtom, kind 4, on BOM",
        "TevEAnnTableAppExtension: TevIAnnTableAppExtension, kind 2, on ReportTable",
        "TevEAnnVisuPriorityBOM: TevIAnnVisuPriority, kind 4, on BOM",
        "TevEBOMDibUpgrade: TevIDibUpgrade, kind 4, on BOM",
        "TevEBOMElementWithStyle: TevIDftElementWithStyle, kind 4, on BOM",
        "TevEBOMLinkForOpen: TevIDftExternalLinkForOpen, kind 4, on BOM",
        "TevEBOMUpdateObservable: TevIDrwUpdateObservable, kind 2, on BOM",
        "TevEBalloonLine: TevIBalloonLine, kind 4, on BalloonLine",
        "TevEBalloonsRep: TevIBalloonsRep, kind 2, on BalloonsRep",
        "TevEDftBOM: TevIDftBOM, kind 2, on BOM",
        "TevEDftBOMAccess: TevIDftBOMAccess, kind 4, on DrwDrawing Layout2DL",
        "TevEDftReportVersion: TevIDftGenVersion, kind 3, on Report BalloonsRep",
        "TevEDrwReports: TevIReports, kind 4, on DrwDrawing Layout2DL PCCMemMBDView",
        "TevEAnnInstTracker: TevIAnnInstTracker, kind 4, on AnnInstTracker",
        "TevENumbering: TevINumbering, kind 4, on Numbering",
        "TevEReport: TevIReport, kind 2, on Report",
        "TevEReportBuild: TevIBuild, kind 4, on Report",
        "TevEReportLine: TevIReportLine, kind 4, on ReportLine",
        "TevEReportRep: TevIReportRep, kind 2, on ReportRep",
        "TevEReportRepSubscriber: TevIDrwSubscriber, kind 2, on Report",
        "TevEReportTable: TevIReportTable, kind 2, on ReportTable",
        ("TevEReportableObject: TevIReportableObject, kind 4, on ASMPRODUCT WosOccurrence WosRootOccurrence "
         "PCCMemWosReference PCCMemWosInstance WosProduct PRODUCT"),
        "TevETPSBalloonLinkMgt: TevITPSBalloonLinkMgt, kind 4, on TevTPSBalloon",
        "TevGenBalloonsFactoryImpl: TevIDftGenBalloonsFactory, kind 4, on View",
        "TevGenBalloonsFactoryImpl: TevIDftPublicGenBalloonsFactory, kind 4, on View",
        "TevReportFactoryImpl: TevIReportFactory, kind 4, on View View2DL PCCMemMBDView",
        "TevIAnnInstTracker",
        "TevIBalloonLine",
        "TevIBalloonsRep",
        "TevIDesignTableAppExtn",
        "TevIDesignTableAppExtnNavig",
        "TevIDftBOM",
        "TevIDftDesignTableFactory",
        "TevIDftGenBalloonsFactory",
        "TevINumbering",
        "TevIReport",
        "TevIReportFactory",
        "TevIReportLine",
        "TevIReportRep",
        "TevIReportTable",
        "TevIReportableObject",
        "TevIReports",
        "TevITPSBalloonLinkMgt",
    };
    EXPECT_THAT(scene::Registrations(), ElementsAreArray(expected));
}

TEST_F(Module, AnInterfaceHasItsIdentifierInTheStandardLayout) {
    // Compares the identifier as it lies in memory, so the expected bytes follow the machine's
    // byte order and the cast needs a type of exactly 16 bytes.
    EXPECT_THAT((std::bit_cast<std::array<unsigned char, 16>>(IID_TevIReport)),
                ElementsAre(0x46, 0x78, 0x2D, 0x58, 0xF7, 0xAF, 0xDF, 0x47, 0x81, 0x34, 0xF6, 0x0A, 0x69, 0x55,
                            0x7D, 0x58));
    // Addresses are compared here: ClassId has to return the exported identifier itself and not an
    // equal copy.
    EXPECT_EQ(&TevIReport::ClassId(), &IID_TevIReport);
    EXPECT_STREQ(TevIReport::ClassName(), "TevIReport");
    EXPECT_STREQ(TevIReport::MetaObject()->GetFramework(), "Vellumark");
}

TEST_F(Module, ProductsAreReportableAndNothingElseIs) {
    // Four of the late types under which the table registers the extension; the drawing type at
    // the end is not among them.
    for (const char* lateType : {"ASMPRODUCT", "WosOccurrence", "PCCMemWosInstance", "PRODUCT"}) {
        const TevBaseUnknown_var product = scene::BareObject(lateType);
        const TevIReportableObject_var reportable = product;
        ASSERT_TRUE(reportable) << lateType;
        // The extension is a separate object with its own class name, yet it compares equal to the
        // product because handles compare by component.
        EXPECT_EQ(reportable, product);
        EXPECT_STREQ(reportable->IsA(), "TevEReportableObject");
        EXPECT_TRUE(reportable->IsAKindOf("TevIReportableObject"));
        EXPECT_EQ(reportable->Reserved1(), S_OK);
        EXPECT_EQ(reportable->Reserved2(), S_OK);
        // Asking by name returns a raw pointer, which Adopt takes into a handle. It is the same
        // pointer as before, so the extension is made once and then reused.
        EXPECT_EQ(TevBaseUnknown_var::Adopt(product->QueryInterface("TevIReportableObject")).get(),
                  reportable.get());
    }
    EXPECT_FALSE(TevIReportableObject_var(scene::BareObject("DrwDrawing")));
}

TEST_F(Module, ASubscriberIsLookedForBeforeOneIsMadeAndAVersionIsMadeAnew) {
    scene::Document document;
    const TevISpecObject_var bom = document.Instantiate("BOM");
    // Calls a creation function as the host would, with the BOM as the object to extend and no
    // second object.
    const auto made = [&bom](TevCreationFunction create) {
        return TevBaseUnknown_var::Adopt(static_cast<TevBaseUnknown*>(create(bom.get(), nullptr)));
    };

    // The subscriber must be asked for before the creation function runs, so that there is one to
    // be found. The function then has to return that same pointer.
    const TevIDrwSubscriber_var subscriber = bom;
    EXPECT_EQ(made(CreateTIETevIDrwSubscriberTevEReportRepSubscriber).get(), subscriber.get());

    const TevIDftGenVersion_var version = bom;
    const TevBaseUnknown_var another = made(CreateTIETevIDftGenVersionTevEDftReportVersion);
    ASSERT_TRUE(another);
    // A different pointer shows that a second object was made; the equality below shows that it
    // still belongs to the same BOM.
    EXPECT_NE(another.get(), version.get());
    EXPECT_EQ(another, bom);
}

class Versions : public LibraryTest {
protected:
    scene::Document document;
    // The BOM lives in the document, so the document has to be declared first.
    TevISpecObject_var bom = document.Instantiate("BOM");
};

TEST_F(Versions, TheGenerationVersionComesThroughAForwarderAndSurvivesReopening) {
    const TevIDftGenVersion_var before = bom;
    int version = -1;
    EXPECT_EQ(before->GetGenVersion(version), S_OK);
    // A feature without a mark reads as version 0 and not as an error; the -1 above makes sure
    // that the call really wrote the value.
    EXPECT_EQ(version, 0);
    EXPECT_EQ(TevISpecObject_var(before).get(), bom.get());
    // Asking again gives the same object, so the extension is kept between requests as long as the
    // document stays open.
    EXPECT_EQ(TevIDftGenVersion_var(bom).get(), before.get());

    EXPECT_EQ(TevDftReportServices::AddDftReportVersion(bom), S_OK);
    // Reopening ends that reuse, so the BOM gets a new version object afterwards.
    document.Reopen();

    const TevIDftGenVersion_var after = bom;
    EXPECT_NE(after.get(), before.get());
    // The older object still answers and reads the version that was added later, so the value is
    // kept with the feature and not in the object.
    for (const auto& face : {before, after}) {
        EXPECT_EQ(face->GetGenVersion(version), S_OK);
        EXPECT_GE(version, 6425003);
    }
    // The table offers the version extension on Report and BalloonsRep only, so a ReportRep has
    // none and is refused.
    EXPECT_TRUE(
        Refused(TevDftReportServices::AddDftReportVersion(document.Instantiate("ReportRep")), E_UNEXPECTED));
}

TEST_F(Versions, TheDataVersionIsZeroOrOne) {
    int version = -1;
    EXPECT_EQ(TevDftReportServices::GetCurrentVersion(bom.get(), version), S_OK);
    EXPECT_EQ(version, 0);
    // Marking moves the data version from 0 to 1, the only other value that counts as valid.
    TevDftReportServices::MarkWithCurrentVersion(bom.get());
    TevDftReportServices::GetCurrentVersion(bom.get(), version);
    EXPECT_EQ(version, 1);

    // One value above the valid range and one below it, written straight into the property, past
    // the service that would only write a valid one.
    for (const short invalid : {2, -1}) {
        TevIProperty_var(bom)->SetProperty("Version", CORBAAny(invalid));
        // An invalid number does not fail the call: it reads as 0, and the complaint goes to the
        // failed checks instead.
        EXPECT_EQ(TevDftReportServices::GetCurrentVersion(bom.get(), version), S_OK);
        EXPECT_EQ(version, 0);
        // Exactly one complaint is expected in both rounds, so taking the checks also has to empty
        // their list.
        EXPECT_THAT(TakeFailedChecks(),
                    ElementsAre(HasSubstr("BOM has an invalid version number! [File: Vellumark/")));
    }

    // A ReportRep carries no data version, so reading and marking are both refused as a bad
    // argument.
    const TevISpecObject_var rep = document.Instantiate("ReportRep");
    EXPECT_TRUE(Refused(TevDftReportServices::GetCurrentVersion(rep.get(), version), E_INVALIDARG));
    EXPECT_TRUE(Refused(TevDftReportServices::MarkWithCurrentVersion(rep.get()), E_INVALIDARG));
}

}  // namespace
