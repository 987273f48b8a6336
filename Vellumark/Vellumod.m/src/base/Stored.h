// The names of the attributes that more than one class reads or writes.
#pragma once

namespace Stored {

// On a report
inline constexpr const char* kLines = "ListReportLines";
inline constexpr const char* kTrackers = "ListInstanceTracker";
inline constexpr const char* kNumbering = "Numbering";
inline constexpr const char* kRep = "ReportRep";
inline constexpr const char* kBalloonSets = "ListBalloonsRep";

// On a line
inline constexpr const char* kProduct = "AssociatedComponent";
inline constexpr const char* kLineTrackers = "ListAssocInstTracker";
inline constexpr const char* kVisible = "VisibleInRepTable";

}  // namespace Stored
