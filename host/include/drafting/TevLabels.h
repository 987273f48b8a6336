// Letter labels: A to Z, then AA, AB and so on.
#pragma once

#include "system/TevString.h"

class TEV_HOST_API TevAnnLabelIndexToolbox {
public:
    /// The label of an index from 1; empty below that.
    static TevUnicodeString IndexToLabel(int index, int referenceType);
    /// The index of a label; 0 for a text that is none.
    static int LabelToIndex(const TevUnicodeString& label, int referenceType);
};
