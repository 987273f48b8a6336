// What all public headers of the library share: the export mark, and the names of its interfaces.
//
// Operations answer S_OK when done, S_FALSE when there was nothing to do or to find, E_INVALIDARG for a bad
// argument, E_FAIL when what was looked for does not exist, and E_UNEXPECTED after a failed internal check,
// which is also written to the host's log. A failure undoes nothing unless the operation says so.
// Item numbers, rows, columns and list positions count from 1. Everything runs on the host's thread.
#pragma once

#include "object/TevHandle.h"
#include "object/TevMetaClass.h"
#include "system/TevString.h"

#ifdef VELLUMOD_BUILDING
#define VELLUMOD_API TEV_EXPORT
#else
#define VELLUMOD_API TEV_IMPORT
#endif

/// The static members of each of the library's interfaces.
#define VELLUMOD_INTERFACE_STATICS  \
    static const IID& ClassId();    \
    static const char* ClassName(); \
    static TevMetaClass* MetaObject()

#define VELLUMOD_DECLARE_INTERFACE(Interface) \
    TEV_DECLARE_HANDLE(Interface);            \
    extern "C" VELLUMOD_API const IID IID_##Interface

VELLUMOD_DECLARE_INTERFACE(TevIAnnInstTracker);
VELLUMOD_DECLARE_INTERFACE(TevIBalloonLine);
VELLUMOD_DECLARE_INTERFACE(TevIBalloonsRep);
VELLUMOD_DECLARE_INTERFACE(TevIDesignTableAppExtn);
VELLUMOD_DECLARE_INTERFACE(TevIDesignTableAppExtnNavig);
VELLUMOD_DECLARE_INTERFACE(TevIDftBOM);
VELLUMOD_DECLARE_INTERFACE(TevIDftDesignTableFactory);
VELLUMOD_DECLARE_INTERFACE(TevIDftGenBalloonsFactory);
VELLUMOD_DECLARE_INTERFACE(TevINumbering);
VELLUMOD_DECLARE_INTERFACE(TevIReport);
VELLUMOD_DECLARE_INTERFACE(TevIReportFactory);
VELLUMOD_DECLARE_INTERFACE(TevIReportLine);
VELLUMOD_DECLARE_INTERFACE(TevIReportRep);
VELLUMOD_DECLARE_INTERFACE(TevIReportTable);
VELLUMOD_DECLARE_INTERFACE(TevIReportableObject);
VELLUMOD_DECLARE_INTERFACE(TevIReports);
VELLUMOD_DECLARE_INTERFACE(TevITPSBalloonLinkMgt);

/// Marks the library as this module. Answers 1.
extern "C" VELLUMOD_API int Ormevant_Quib2_INTERNAL_Vellumod();
