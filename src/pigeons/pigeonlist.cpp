#include "pigeons/pigeonlist.h"

#include "database/slots.h"
#include "pigeons/ringnumber.h"

#include <algorithm>

namespace korvala {

std::string pigeonLine(std::size_t slot, const PigeonRecord& record) {
    return slotLinePrefix(slot) + (record.entered() ? ringText(record) : kEmptySlotText);
}

int licz_spisane(const DatabaseImage& image) {
    return static_cast<int>(std::ranges::count_if(image.pigeons, &PigeonRecord::entered));
}

int licz_przydzielone(const DatabaseImage& image) {
    return static_cast<int>(std::ranges::count_if(image.pigeons, &PigeonRecord::hasChipRing));
}

std::string lastModificationText(const DatabaseImage& image, std::string_view today) {
    const LastModificationDate& date = image.lastModificationDate;
    if (date.length == 0) return std::string(today);
    return cp1250ToUtf8(std::span<const Byte>(date.text.data(), date.length));
}

LastModificationDate makeLastModificationDate(std::string_view date, std::string_view asciiDate) {
    // A short date format with letters or digits the code page lacks never blocks an entry.
    const auto encoded = utf8ToCp1250(date);
    const std::string text =
        encoded.ok() ? std::string(encoded.value().begin(), encoded.value().end()) : std::string(asciiDate);
    LastModificationDate stored{};
    const std::size_t length = std::min(text.size(), stored.text.size());
    stored.length = static_cast<Byte>(length);
    std::copy_n(text.begin(), length, stored.text.begin());
    return stored;
}

Outcome<PigeonRecord> enterPigeon(const PigeonRecord& old, const PigeonEntry& entry) {
    auto ring =
        editsToRing(old, entry.templateIndex, entry.ringTexts[0], entry.ringTexts[1], entry.ringTexts[2]);
    if (!ring.ok()) return ring;
    PigeonRecord record = ring.value();
    record.attributes = packAttributes(record.attributes, entry.colour, entry.sex, entry.nominated);
    return record;
}

} // namespace korvala
