// The module record and its registration table. Entries.inc is read twice: for the exported creation
// functions, then for the table that registers them.
#include <iterator>

#include "TIETevIDrwSubscriberTevEDesignTableFeatSubscriber.h"
#include "TevDftDesignTable.m/src/TevDftDesignTableFactoryImpl.h"
#include "TevDftDesignTable.m/src/TevEAnnDesignTableAppExtn.h"
#include "TevDftDesignTable.m/src/TevEDesignTableAppExtn.h"
#include "TevDftDesignTable.m/src/TevEDesignTableAppExtnNavig.h"
#include "TevDftDesignTable.m/src/TevEDesignTableFeat.h"
#include "TevDftDesignTable.m/src/TevEDesignTableFeatSubscriber.h"
#include "TevDftDesignTable.m/src/TevEDesignTableFeatUpdateObservable.h"
#include "TevDftGenBOMQuib.m/src/TevDftGenerativeBOMToolBoxImpl.h"
#include "TevDftGenBOMQuib.m/src/TevEDftBOMCreationFactory.h"
#include "TevDftGenBOMQuib.m/src/TevEDftGenBOM.h"
#include "TevEBOMLinkForOpen.h"
#include "TevEDesignTableFeatBuild.h"
#include "TevEReportBuild.h"
#include "balloons/TevEBalloonLine.h"
#include "balloons/TevEBalloonsRep.h"
#include "balloons/TevETPSBalloonLinkMgt.h"
#include "balloons/TevGenBalloonsFactoryImpl.h"
#include "drawing/TevEAnnApplicativeUpdateForBOM.h"
#include "drawing/TevEAnnVisuPriorityBOM.h"
#include "drawing/TevEBOMDibUpgrade.h"
#include "drawing/TevEBOMElementWithStyle.h"
#include "drawing/TevEDftBOMAccess.h"
#include "drawing/TevEDrwReports.h"
#include "module/Creation.h"
#include "module/Interfaces.h"
#include "report/TevEAnnInstTracker.h"
#include "report/TevEBOMUpdateObservable.h"
#include "report/TevEDftBOM.h"
#include "report/TevEDftReportVersion.h"
#include "report/TevEReport.h"
#include "report/TevEReportLine.h"
#include "report/TevEReportableObject.h"
#include "report/TevReportFactoryImpl.h"
#include "tables/TevEAnnTableAppExtension.h"
#include "tables/TevENumbering.h"
#include "tables/TevEReportRep.h"
#include "tables/TevEReportRepSubscriber.h"
#include "tables/TevEReportTable.h"

// The creator is taken as variadic arguments because the commas between its template arguments
// would otherwise split it into several macro arguments.
#define CREATION_FUNCTION(name, ...)                                                            \
    extern "C" VELLUMOD_API IUnknown* name(TevBaseUnknown* component, TevBaseUnknown* second) { \
        return __VA_ARGS__(component, second);                                                  \
    }
// The exported name joins the prefix, the interface and the class. With C linkage it must be
// unique across the library, whatever the namespace.
#define BOA(I, C) CREATION_FUNCTION(CreateBOA##I##C, CreateBoa<I, C>)
#define TIE(I, C) CREATION_FUNCTION(CreateTIE##I##C, Tie<I, C, ENUMTypeOfClass::Tie>::Create)
// Shares the CreateTIE prefix with TIE, so one pair of interface and class can be listed as either
// kind, but not as both: the second function would redefine the first.
#define LINKED_TIE(I, C) CREATION_FUNCTION(CreateTIE##I##C, Tie<I, C, ENUMTypeOfClass::LinkedTie>::Create)
// Entries of these two kinds get no exported function, yet the macros must exist for the list to
// expand.
#define BY_NAME(C)
#define INTERFACE(I)
#include "module/Entries.inc"
#undef BOA
#undef TIE
#undef LINKED_TIE
#undef BY_NAME
#undef INTERFACE

namespace {

// Declared ahead because the functions below return the module, which is built from the table that
// holds their addresses.
TevOMModule* Module();

// A table entry is a bare function pointer without arguments, so the interface, the class and the
// creation function are all fixed as template arguments.
template <class Interface, class Class, TevCreationFunction kCreate>
TevOMModule* RegisterImplementation() {
    TevFillDictionary::Register(Class::MetaObject(), Interface::MetaObject(), kCreate, nullptr, 1);
    return Module();
}

template <class Class>
TevOMModule* RegisterCreationByName() {
    // Registered under the class's name alone, with no interface involved.
    TevFillDictionary::RegisterFunctionCreation(Class::kClass.name, Class::CreateItself);
    return Module();
}

template <class Interface>
TevOMModule* RegisterInterface() {
    TevFillDictionary::Register(Interface::ClassId(), Interface::MetaObject());
    return Module();
}

// Each entry ends in a comma and so becomes one element of the table. The creation function named
// here is the one that the first reading of the list defined, so both sets of macros must build
// the same name.
#define BOA(I, C) RegisterImplementation<I, C, CreateBOA##I##C>,
#define TIE(I, C) RegisterImplementation<I, C, CreateTIE##I##C>,
// The arguments that follow are picked up when TIE is expanded in turn. The kind of tie no longer
// matters here, since it is already settled inside the creation function.
#define LINKED_TIE TIE
#define BY_NAME(C) RegisterCreationByName<C>,
#define INTERFACE(I) RegisterInterface<I>,

// Being constexpr, the table needs no run-time initialization and is complete when the module's
// early constructor receives it. The module gets pointers to the leading and to the closing null:
// with three entries, those at index 0 and index 4.
constexpr TevRegistrationFunction kRegistrationTable[] = {
    nullptr,
#include "module/Entries.inc"
    nullptr,
};

/// Built before every other static object of the library.
[[gnu::init_priority(101)]] TevOMModule g_module({std::begin(kRegistrationTable),
                                                  std::end(kRegistrationTable) - 1});

// Takes only the address, which is valid even while the module is still under construction.
TevOMModule* Module() { return &g_module; }

}  // namespace

int Ormevant_Quib2_INTERNAL_Vellumod() { return 1; }

// Has to name the same kind of tie as the list does for this pair: another kind is another
// instantiation of the template.
TevMetaClass* TIETevIDrwSubscriberTevEDesignTableFeatSubscriber::MetaObject() {
    return Tie<TevIDrwSubscriber, TevEDesignTableFeatSubscriber, ENUMTypeOfClass::LinkedTie>::MetaObject();
}
