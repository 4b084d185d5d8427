// Ring numbers: the 31 national templates, their six layouts, and the conversions between
// a pigeon record and the three ring-number edits and the list text.
#pragma once

#include "core/text.h"
#include "database/image.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace korvala {

constexpr int kTemplateCount = 31;
constexpr int kColourCount = 21;

// The three parallel template tables: the item texts of the template box, the codes that
// start ring texts (one-letter codes carry a leading space) and the layout numbers.
extern const std::array<const char*, kTemplateCount> kTemplateTexts;
extern const std::array<std::array<char, 3>, kTemplateCount> kTemplateCodes;
extern const std::array<Byte, kTemplateCount> templateLayout;

extern const std::array<const char*, kColourCount> kColourNames; // in Polish; colourName() translates
inline constexpr const char* kColourContext = "Colours";

bool isKnownTemplate(int templateIndex);
// The layout of a template; a template index the table does not know shows as layout 0.
int layoutOfTemplate(int templateIndex);
// What a layout's ring text puts between its groups after the country code ('-' or '.'),
// and how many groups it has (2 or 3).
char layoutSeparator(int layout);
int layoutFieldCount(int layout);

// What the three ring-number edits hold: texts, maximum lengths (0 = no limit) and whether
// the third edit is in use.
struct RingEdits {
    std::array<std::string, 3> texts;
    std::array<int, 3> maxLengths;
    bool thirdEnabled;
    friend bool operator==(const RingEdits&, const RingEdits&) = default;
};

// The ring number as the pigeon list shows it, e.g. "PL-12-07-123456" or " F-07-1234567".
std::string ringText(const PigeonRecord& record);

// The placeholders that picking a template puts into the edits.
RingEdits ringEditSetup(int layout);

// The record's ring number in the edits of its layout.
RingEdits ringToEdits(const PigeonRecord& record);

// Stores the three edit texts into the record for the layout of `templateIndex`: marks it
// entered and stores the template and the groups. Every text is checked first; on any
// error the message names the text and nothing is stored.
Outcome<PigeonRecord> editsToRing(PigeonRecord record, int templateIndex, std::string_view text1,
                                  std::string_view text2, std::string_view text3);

struct PigeonAttributes {
    int colour;    // 0 to 31
    int sex;       // 0 or 1
    int nominated; // 0 = "Nie", 1 = "Tak"
    friend bool operator==(const PigeonAttributes&, const PigeonAttributes&) = default;
};

PigeonAttributes unpackAttributes(Byte attributes);
// A negative colour (no colour chosen) keeps the stored colour bits.
Byte packAttributes(Byte oldAttributes, int colour, int sex, int nominated);

// The name of a colour, or a placeholder naming the number for the unnamed ones.
std::string colourName(int colour);

} // namespace korvala
