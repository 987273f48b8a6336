#pragma once

#include "Vellumod.h"

TEV_DECLARE_HANDLE(TevIType);

/// One reportable property, as a chooser lists it.
struct VELLUMOD_API TevReportAttrInfos {
    TevUnicodeString id;
    TevUnicodeString title;        ///< In the user's language.
    TevUnicodeString displayText;  ///< "Title (id)"
    TevUnicodeString reserved1;
    TevUnicodeString groupTitle;
    TevUnicodeString reserved2;
    TevIType_var type;
    unsigned char flag = 0;  ///< 1 in the records that the library makes.

    /// 1 when two records have the same display text. A null pointer ends the process.
    static int CompareTevReportAttrInfos(void* first, void* second);
};

/// A list of records. It never deletes them: whoever fills it does.
class VELLUMOD_API TevListPtrTevReportAttrInfos : public TevList<TevReportAttrInfos*> {
public:
    explicit TevListPtrTevReportAttrInfos(int capacity = 0);
    TevListPtrTevReportAttrInfos(const TevListPtrTevReportAttrInfos&) = default;
    TevListPtrTevReportAttrInfos& operator=(const TevListPtrTevReportAttrInfos&) = default;
    virtual ~TevListPtrTevReportAttrInfos();

    /// Removes the first occurrence and answers where it was; 0 when there is none.
    int RemoveValue(TevReportAttrInfos* record);

    /// Removes `count` records from `position` on.
    void RemovePosition(int position, int count = 1);
};
