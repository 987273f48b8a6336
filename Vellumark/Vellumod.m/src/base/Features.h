// Making features, and finding a feature's surroundings.
#pragma once

#include <initializer_list>

#include "base/Checks.h"
#include "feature/TevFeature.h"

namespace Catalog {
inline constexpr const char* kReports = "DraftCatalog.feat";
inline constexpr const char* kTrackers = "TevAnnCatalog.feat";
inline constexpr const char* kBalloons = "DftGenReportBalloonsCatalog.feat";
inline constexpr const char* kDesignTables = "DftDesignTable.feat";
}  // namespace Catalog

/// A new feature of a catalog in `container`, or null. A refusal by the host is not reported.
TevISpecObject_var Instantiate(const TevIContainer_var& container, const char* lateType, const char* catalog,
                               SourceLine where = SourceLine::Here());

/// Deletes each of these that exists and is not deleted yet, in order, with its connections. A drawing table
/// goes with its hooks.
void DiscardAll(std::initializer_list<TevBaseUnknown_var> made);

/// Null when the object is no feature, or has none.
TevIContainer_var ContainerOf(const TevISpecObject_var& feature);
TevISpecObject_var FatherOf(const TevISpecObject_var& feature);

/// The father as `Interface`. Else null, a failed check and E_UNEXPECTED.
template <class Interface>
HRESULT GetFatherAs(const TevISpecObject_var& feature, TevHandle<Interface>& father,
                    SourceLine where = SourceLine::Here()) {
    father = FatherOf(feature);
    return CheckHandle(father, where) ? S_OK : E_UNEXPECTED;
}

/// The stamp of a feature tells from which state of its source it was last built. The feature is out of date
/// while a fresh stamp differs.
inline constexpr const char* kStampAttribute = "TimeStamp";

HRESULT StoreStamp(const TevBaseUnknown_var& feature, const TevUnicodeString& stamp,
                   SourceLine where = SourceLine::Here());

/// Makes a feature read as out of date until its next build, whatever its source does.
void SpoilStamp(const TevBaseUnknown_var& feature);
