#include "database/slots.h"

#include "core/translation.h"

#include <algorithm>

namespace korvala {

const char* const kEmptySlotText = KORVALA_NOOP("Slots", "<Puste>");

std::string emptySlotText() {
    return translate("Slots", kEmptySlotText);
}

std::string slotNumber(std::size_t slot) {
    std::string number = std::to_string(slot);
    if (number.size() < 3) number.insert(0, 3 - number.size(), '0');
    return number;
}

std::string slotRanges(std::vector<std::size_t> slots) {
    std::ranges::sort(slots);
    std::string text;
    for (std::size_t i = 0; i < slots.size();) {
        std::size_t j = i;
        while (j + 1 < slots.size() && slots[j + 1] == slots[j] + 1)
            ++j;
        text += (text.empty() ? "" : ", ") + slotNumber(slots[i]);
        if (j > i) text += "–" + slotNumber(slots[j]);
        i = j + 1;
    }
    return text;
}

std::string slotLinePrefix(std::size_t slot) {
    return slotNumber(slot) + ": ";
}

} // namespace korvala
