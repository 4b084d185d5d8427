// What the pigeon page shows and stores, as functions of the image.
#pragma once

#include "core/text.h"
#include "core/translation.h"
#include "database/image.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace korvala {

// The pigeon's fields as the lists, their files and the comparison name them.
inline constexpr const char* kPigeonContext = "Pigeon";
namespace pigeonCaption {
inline constexpr const char* kTemplateNumber = KORVALA_NOOP("Pigeon", "Nr szablonu");
inline constexpr const char* kTemplate = KORVALA_NOOP("Pigeon", "Szablon");
inline constexpr const char* kRing = KORVALA_NOOP("Pigeon", "Obrączka");
inline constexpr const char* kSex = KORVALA_NOOP("Pigeon", "Płeć");
inline constexpr const char* kColour = KORVALA_NOOP("Pigeon", "Barwa");
inline constexpr const char* kNominated = KORVALA_NOOP("Pigeon", "Typowany");
inline constexpr const char* kChipRing = KORVALA_NOOP("Pigeon", "Obrączka elektroniczna");
} // namespace pigeonCaption

// "003: PL-12-07-123456", or "000: <Puste>" for a slot that holds no pigeon.
std::string pigeonLine(std::size_t slot, const PigeonRecord& record);

// A slot an import may fill: wholly empty. A slot without a pigeon that still holds a chip
// ring or the clock's own bytes is not free: a pigeon put there would take them over.
bool isFreeSlot(const PigeonRecord& record);

// Slots holding a pigeon, and slots whose chip ring is assigned (entered or not).
int countListedPigeons(const DatabaseImage& image);
int countAssignedRings(const DatabaseImage& image);

// A ring text as a search and a comparison of rings take it: no dashes or blanks,
// upper-case letters.
std::string ringSearchForm(std::string_view text);

// The first entered slot from `from` on (wrapping round) whose ring text contains `query`,
// letters of either case and dashes and blanks ignored, or holds the ring that `query`
// writes as fanciers do ("F 2024/1234567"); nothing when none does.
std::optional<std::size_t> findRing(const PigeonTable& pigeons, std::string_view query, std::size_t from = 0);

// Another entered slot that holds the same ring number as `slot`.
std::optional<std::size_t> sameRingElsewhere(const PigeonTable& pigeons, std::size_t slot);

// The date label: the stored text, or `today` when none is stored.
std::string lastModificationText(const DatabaseImage& image, std::string_view today);

// The stored form of a date text (at most 255 characters are kept). When the code page
// cannot hold the text, the same date in ASCII digits (dd-MM-yyyy) is stored instead.
LastModificationDate makeLastModificationDate(std::string_view date, std::string_view asciiDate);

// The editing fields of the pigeon page. A negative index means no item is chosen.
struct PigeonEntry {
    int templateIndex;
    std::array<std::string, 3> ringTexts;
    int sex;
    int colour;
    int nominated;
};

// The record the fields describe, built on the slot's old record (its chip ring and the
// clock's bytes stay), or the message naming the first field that cannot be stored.
Outcome<PigeonRecord> enterPigeon(const PigeonRecord& old, const PigeonEntry& entry);

} // namespace korvala
