// A ring number as fanciers and their loft programs write it: a country code, a year of two
// or four digits and the number, with a club or district group or letters where the
// country's rings have them, in four fields or in one text. The reading names the
// template that holds the ring and the texts of its three edits, or why none does; nothing
// is cut, padded into a wider group or guessed.
#pragma once

#include "core/outcome.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace korvala {

// The codes a ring's country goes by, and the templates they stand for, the first preferred.
struct RingCountry {
    const char* code;
    std::array<int, 3> templates; // -1 after the last
};
std::span<const RingCountry> ringCountries();

// The ring in the fields of a loft program: `letters` is the group before the year (a
// district, a club or letters), empty where the ring has none.
struct WrittenRing {
    std::string_view country;
    std::string_view letters;
    std::string_view number;
    std::string_view year;
};

// The template that holds a ring and its three edits' texts (as the pigeon page's edits hold
// them, for editsToRing).
struct RingReading {
    int templateIndex = 0;
    std::array<std::string, 3> edits;
    friend bool operator==(const RingReading&, const RingReading&) = default;
};

// Where a country has two templates, the widths of the groups as written choose one ("PL-0085-
// 23-96139" and "PL-0494-23-13917" alike Pl-000-00-00000, by the number's five digits), and
// a ring whose digits that template cannot hold does not fit.
Outcome<RingReading> readRing(const WrittenRing& ring);
// One text: "NL 2024-1234567", "B 23/7654321", "DV 01234.24.0567", " F-07-1234567" (the list's
// own form), the groups apart by '-', '.', '/' or blanks.
Outcome<RingReading> readRingText(std::string_view text);

} // namespace korvala
