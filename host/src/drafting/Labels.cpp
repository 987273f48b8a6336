// Letter labels are numbers in base 26 without a zero.
#include <climits>

#include "drafting/TevLabels.h"

namespace {
constexpr int kLetters = 26;
}

TevUnicodeString TevAnnLabelIndexToolbox::IndexToLabel(int index, int) {
    std::string label;
    // Letters come out last one first, each put in front. Taking 1 off makes A to Z the digits 0
    // to 25: 28 gives B, then 1 gives A, so "AB". An index below 1 gives an empty label.
    for (; index > 0; index = (index - 1) / kLetters) {
        label.insert(label.begin(), static_cast<char>('A' + (index - 1) % kLetters));
    }
    return label;
}

int TevAnnLabelIndexToolbox::LabelToIndex(const TevUnicodeString& label, int) {
    int index = 0;
    for (const char letter : label.Bytes()) {
        // The limit is tested before multiplying, so the next step cannot overflow. A bad letter,
        // too long a label and an empty one all give 0, which is no valid index.
        if (letter < 'A' || letter > 'Z' || index >= INT_MAX / kLetters) return 0;
        index = index * kLetters + (letter - 'A' + 1);
    }
    return index;
}
