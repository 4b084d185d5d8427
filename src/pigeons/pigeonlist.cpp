#include "pigeons/pigeonlist.h"

#include "database/slots.h"
#include "pigeons/ringnumber.h"
#include "pigeons/ringreading.h"

#include <algorithm>
#include <cctype>

namespace korvala {

std::string pigeonLine(std::size_t slot, const PigeonRecord& record) {
    return slotLinePrefix(slot) + (record.entered() ? ringText(record) : emptySlotText());
}

bool isFreeSlot(const PigeonRecord& record) {
    return record == PigeonRecord{};
}

int countListedPigeons(const DatabaseImage& image) {
    return static_cast<int>(std::ranges::count_if(image.pigeons, &PigeonRecord::entered));
}

int countAssignedRings(const DatabaseImage& image) {
    return static_cast<int>(std::ranges::count_if(image.pigeons, &PigeonRecord::hasChipRing));
}

std::string ringSearchForm(std::string_view text) {
    std::string out;
    for (const char c : text)
        if (c != '-' && c != ' ') out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::optional<std::size_t> findRing(const PigeonTable& pigeons, std::string_view query, std::size_t from) {
    // A whole ring as a fancier writes it ("NL 2024-1234567") is looked for as the list shows it.
    std::string shown(query);
    if (const auto reading = readRingText(query); reading.ok()) {
        const auto& r = reading.value();
        if (const auto record =
                editsToRing(PigeonRecord{}, r.templateIndex, r.edits[0], r.edits[1], r.edits[2]);
            record.ok())
            shown = ringText(record.value());
    }
    const std::string wanted = ringSearchForm(shown);
    if (wanted.empty()) return std::nullopt;
    for (std::size_t k = 0; k < pigeons.size(); ++k) {
        const std::size_t slot = (from + k) % pigeons.size();
        if (pigeons[slot].entered() &&
            ringSearchForm(ringText(pigeons[slot])).find(wanted) != std::string::npos)
            return slot;
    }
    return std::nullopt;
}

std::optional<std::size_t> sameRingElsewhere(const PigeonTable& pigeons, std::size_t slot) {
    const std::string ring = ringSearchForm(ringText(pigeons[slot]));
    for (std::size_t other = 0; other < pigeons.size(); ++other)
        if (other != slot && pigeons[other].entered() && ringSearchForm(ringText(pigeons[other])) == ring)
            return other;
    return std::nullopt;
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
