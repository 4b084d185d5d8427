// Two databases side by side: every field that differs, worded as the pages show it, and
// the bytes that no page shows (the clock's own, a text's terminator) as bytes, never
// hidden. The records' fields stand in declared tables; anything they leave out of a
// record is compared byte for byte.
#pragma once

#include "core/csv.h"
#include "database/areas.h"
#include "database/image.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace korvala::comparison {

// Where a difference lies: one of the four pages, or the file's own bytes that the clock
// does not hold (the program's synchronisation choice). The four pages are the clock's
// areas and take their names.
enum class Section {
    Breeder = static_cast<int>(Area::Breeder),
    Pigeons = static_cast<int>(Area::Pigeons),
    Flights = static_cast<int>(Area::Flights),
    Settings = static_cast<int>(Area::Settings),
    File
};
inline constexpr Section kSections[] = {Section::Breeder, Section::Pigeons, Section::Flights,
                                        Section::Settings, Section::File};

// "Dane hodowcy", "Spis gołębi", "Lista lotów", "Ustawienia", "Plik bazy".
std::string sectionName(Section section);

// A field's caption (Difference::field, Place::field) in the user's language.
std::string fieldCaption(const std::string& field);
// " i 3 dalszych": the items of a list left out of it.
std::string moreText(std::size_t more);

// The caption under which bytes no page shows are compared.
extern const char* const kUnshownBytes; // "Bajty niewidoczne na stronach"

struct Difference {
    Section section;
    std::optional<std::size_t> slot; // the pigeon's or flight's slot, numbered as the pages number them
    std::string field;               // the page's caption, as the code writes it (fieldCaption words it)
    std::string ours;
    std::string theirs;
    friend bool operator==(const Difference&, const Difference&) = default;
};

// Every field in which `theirs` differs from `ours`, page by page, slot by slot. A field
// whose text reads the same on both sides while its bytes differ shows its bytes too.
std::vector<Difference> compare(const DatabaseImage& ours, const DatabaseImage& theirs);

// Where a byte of the image lies: its section, its slot, the caption of the field that
// shows it (kUnshownBytes for a byte no page shows).
struct Place {
    Section section;
    std::optional<std::size_t> slot;
    std::string field;
};
Place placeOf(std::size_t imageOffset);

// How many differences lie in each section.
std::array<std::size_t, std::size(kSections)> countsBySection(const std::vector<Difference>& differences);
// "Bazy są jednakowe." or "Różnice: 4 (spis gołębi: 3, ustawienia: 1)."
std::string summaryText(const std::vector<Difference>& differences);
// The headings of where a difference lies: "Obszar", "Miejsce" (the slot), "Pole".
std::array<std::string, 3> placeHeadings();
// The differences as spreadsheet rows, a heading row first with the two databases' titles,
// every cell inert for the spreadsheet; `separator` a file's or the clipboard's.
std::string differencesCsv(const std::vector<Difference>& differences, const std::string& oursTitle,
                           const std::string& theirsTitle, char separator);

} // namespace korvala::comparison
