#include "database/slots.h"

#include "core/translation.h"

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

std::string slotLinePrefix(std::size_t slot) {
    return slotNumber(slot) + ": ";
}

} // namespace korvala
