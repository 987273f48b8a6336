// The record of a reportable property, and the list of such records.
#include "TevReportAttrInfos.h"

#include "system/TevError.h"

int TevReportAttrInfos::CompareTevReportAttrInfos(void* first, void* second) {
    if (!first) TevFatalErrorSimple("NULL != ReportAttrInfos1", __FILE__, __LINE__);
    if (!second) TevFatalErrorSimple("NULL != ReportAttrInfos2", __FILE__, __LINE__);
    return static_cast<TevReportAttrInfos*>(first)->displayText ==
           static_cast<TevReportAttrInfos*>(second)->displayText;
}

TevListPtrTevReportAttrInfos::TevListPtrTevReportAttrInfos(int capacity) { Reserve(std::max(capacity, 0)); }
TevListPtrTevReportAttrInfos::~TevListPtrTevReportAttrInfos() = default;

int TevListPtrTevReportAttrInfos::RemoveValue(TevReportAttrInfos* record) {
    const int position = Locate(record);
    if (position != 0) RemovePosition(position);
    return position;
}

void TevListPtrTevReportAttrInfos::RemovePosition(int position, int count) {
    for (int removed = 0; removed < count; ++removed) TevList::RemovePosition(position);
}
