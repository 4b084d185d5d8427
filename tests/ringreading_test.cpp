/*
 * Tests how rings written by people or other programs are turned into a template number and three
 * edit texts, either from separate fields or from one line of text. Most checks pass that reading
 * on to editsToRing and compare the resulting ring text, so a reading counts as right when the
 * record made from it shows the expected ring. Further tests read back the program's own ring
 * texts, look rings up in a pigeon table by different writings, and check that the country list
 * covers the templates.
 */
#include "pigeons/pigeonlist.h"
#include "pigeons/ringnumber.h"
#include "pigeons/ringreading.h"

#include <gtest/gtest.h>

namespace korvala {
namespace {

// The ring text the list shows once the reading's edits are entered, or the reason.
std::string listed(const Outcome<RingReading>& reading) {
    // The two prefixes keep the refusals apart: a case that expects "unfit: " fails if the reading
    // was accepted and editsToRing then turned its edits down.
    if (!reading.ok()) return "unfit: " + reading.error();
    const auto& r = reading.value();
    const auto record = editsToRing(PigeonRecord{}, r.templateIndex, r.edits[0], r.edits[1], r.edits[2]);
    return record.ok() ? ringText(record.value()) : "not stored: " + record.error();
}

struct FieldsCase {
    const char* country;
    const char* letters;
    const char* number;
    // The ring keeps two digits of the year, so four-digit years are limited to a span of one
    // hundred, where two digits mean one year: 1950 gives 50 and 2049 gives 49, while 2150 would
    // look like 1950 and is refused.
    const char* year;
    const char* ring; // or the start of "unfit: " and why
};

// For PL, 0085 with 96139 takes the template with a five-digit number, and the branch loses a zero
// to become 085. With 12 and 4567 no number width matches, so the two-digit branch decides and the
// number is padded to 004567. The choice is final: 0123 with 012345 picks the six-digit template,
// and since 123 does not fit its two-digit branch the ring is refused, not moved to the other
// template.
TEST(RingReading, FourFieldsAsLoftProgramsKeepThem) {
    const FieldsCase cases[] = {
        {"NL", "", "1234567", "2024", "NL-24-1234567"},
        {"BE", "", "7654321", "2023", " B-23-7654321"},
        {"DV", "01234", "567", "2024", "DV-01234.24.0567"},
        {"PL", "12", "123456", "2024", "PL-12-24-123456"},
        {"PL", "0123", "4567", "2024", "Pl-123-24-04567"},
        {"FR", "", "123456", "2021", " F-21-0123456"},
        {"GB", "N", "12345", "2024", "unfit: obrączka nie mieści się w szablonie UK-00000.00.0000"},
        // Codes in any case and with blanks around; years of two digits; letters of layout 4 and 5.
        {" nl ", "", "0001234", "24", "NL-24-0001234"},
        {"belg", "", "1", "1999", " B-99-0000001"},
        {"AU", "abcd", "12345", "2024", "AU-ABCD-24-12345"},
        {"AU", "ABC", "1", "2024", "AU-ABC-24-00001"},
        {"DE", "1234", "5678", "2020", "DV-01234.20.5678"},
        // Where a country has two templates, the widths as written choose one, whatever the
        // digits' values: the number's width first, then the branch's, then the nearest.
        {"PL", "012", "04567", "2024", "Pl-012-24-04567"},
        {"PL", "12", "4567", "2024", "PL-12-24-004567"},
        {"PL", "0494", "13917", "2023", "Pl-494-23-13917"},
        {"PL", "0085", "96139", "2023", "Pl-085-23-96139"},
        {"PL", "0027", "8701", "2023", "Pl-027-23-08701"},
        {"PL", "85", "96139", "2023", "Pl-085-23-96139"},
        {"PL", "0012", "012345", "2024", "PL-12-24-012345"},
        {"PL", "0123", "012345", "2024", "unfit: obrączka nie mieści się w szablonie PL-00-00-000000"},
        // Nothing cut, guessed or padded into a group that is too narrow.
        {"NL", "", "12345678", "2024", "unfit: obrączka nie mieści się w szablonie NL-00-0000000"},
        {"NL", "", "123456789", "2024", "unfit: obrączka nie mieści się"},
        {"NL", "AB", "1234567", "2024", "unfit: obrączka nie mieści się"},
        {"NL", "", "12a4567", "2024", "unfit: obrączka nie mieści się"},
        {"NL", "", "", "2024", "unfit: obrączka nie mieści się"},
        {"AU", "ABCDE", "1", "2024", "unfit: obrączka nie mieści się"},
        {"AU", "AБВГ", "1", "2024", "unfit: obrączka nie mieści się"},
        {"PL", "", "123456", "2024", "unfit: obrączka nie mieści się w szablonie PL-00-00-000000"},
        {"NL", "", "1234567", "1899", "unfit: rok 1899 jest spoza lat 1950–2049"},
        {"NL", "", "1234567", "2150", "unfit: rok 2150 jest spoza lat 1950–2049"},
        {"NL", "", "1234567", "1949", "unfit: rok 1949"},
        {"NL", "", "1234567", "1950", "NL-50-1234567"},
        {"NL", "", "1234567", "2049", "NL-49-1234567"},
        {"NL", "", "1234567", "24a", "unfit: rok „24a” nie ma dwóch ani czterech cyfr"},
        {"NL", "", "1234567", "4", "unfit: rok „4”"},
        {"NL", "", "1234567", "", "unfit: rok „”"},
        {"XX", "", "1234567", "2024", "unfit: nieznany kod kraju „XX”"},
        {"", "", "1234567", "2024", "unfit: brak kodu kraju"},
        {"NLD\x01", "", "1", "2024", "unfit: nieznany kod kraju"},
    };
    for (const FieldsCase& c : cases) {
        const std::string got = listed(readRing({c.country, c.letters, c.number, c.year}));
        // Comparing the start lets a case give just the beginning of a reason, such as "unfit: rok
        // 1949".
        EXPECT_TRUE(got.starts_with(c.ring))
            << c.country << "|" << c.letters << "|" << c.number << "|" << c.year << " gave " << got;
    }
}

// In one text the year comes before the number, the reverse of the argument order of readRing.
// Blanks, dashes, slashes and dots all separate parts, and a year may follow the country code
// directly, as in NL2024. Three or four parts make a ring; two or five do not. The last text has
// too many parts as well, yet its length is the reason given, so the length has to be checked
// first.
TEST(RingReading, OneTextAsFanciersWriteIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"NL 2024-1234567", "NL-24-1234567"},
        {"NL-24-1234567", "NL-24-1234567"},
        {"B 23/7654321", " B-23-7654321"},
        {"DV-01234-24-0567", "DV-01234.24.0567"},
        {"DV 01234.24.0567", "DV-01234.24.0567"},
        {"PL-0123-24-4567", "Pl-123-24-04567"},
        {"PL-0494-23-13917", "Pl-494-23-13917"},
        {"PL-0085-23-96139", "Pl-085-23-96139"},
        {"PL 0027/23/8701", "Pl-027-23-08701"},
        {"NL2024-1234567", "NL-24-1234567"},
        {"au-abcd-24-1", "AU-ABCD-24-00001"},
        {"GB-N-24-12345", "unfit: obrączka nie mieści się"},
        {"NL-24", "unfit: „NL-24” nie jest numerem obrączki"},
        {"1234567", "unfit: „1234567” nie jest numerem obrączki"},
        {"NL-1-2-3-4", "unfit: „NL-1-2-3-4” nie jest numerem obrączki"},
        {"", "unfit: „” nie jest numerem obrączki"},
        {"NL-24-1234567-extra-long-text-that-no-fancier-would-ever-write-down",
         "unfit: za długi numer obrączki"},
    };
    for (const auto& [text, ring] : cases)
        EXPECT_TRUE(listed(readRingText(text)).starts_with(ring))
            << text << " gave " << listed(readRingText(text));
}

// The list's own texts read back as the rings they show, for every template.
TEST(RingReading, TheListsOwnRingTextsReadBackAsThemselves) {
    for (int t = 0; t < kTemplateCount; ++t) {
        const RingEdits setup = ringEditSetup(layoutOfTemplate(t));
        std::array<std::string, 3> texts = setup.texts;
        // Fills the placeholders to their full width, so 00-00-000000 becomes 77-77-777777. The
        // widths then match the template's own, which is what picks the right one where a country
        // has two, and the year 77 is read as 1977, inside the accepted span.
        for (std::string& text : texts)
            for (char& ch : text)
                ch = ch == '0' ? '7' : ch == 'A' ? 'K' : ch;
        const auto record = editsToRing(PigeonRecord{}, t, texts[0], texts[1], texts[2]);
        // Stops at the first template that cannot be stored, since value() below needs a record.
        ASSERT_TRUE(record.ok()) << t;
        const std::string ring = ringText(record.value());
        EXPECT_EQ(listed(readRingText(ring)), ring) << "template " << t;
    }
}

// Each ring in every way the import reads it: each writing reads as the same ring, and the
// find box finds that ring by each of them.
TEST(RingReading, TheFindBoxFindsARingInEveryWayTheImportReadsIt) {
    // The first writing in a row makes the stored ring, and the whole row, that one included, must
    // then lead back to it. Rows mix country codes for the same template, such as DV, DE and D.
    const std::vector<std::vector<const char*>> writings = {
        {"PL-0085-23-96139", "PL-085-23-96139", "PL-85-23-96139", "pl 0085/2023/96139", "Pl-085-23-96139"},
        {"PL-0494-23-13917", "PL 494 23 13917", "PL.0494.2023.13917"},
        {"PL-12-24-4567", "PL-12-24-004567", "PL 0012/24/004567", "PL-12-24-004567"},
        {"NL 2024-1234567", "NL-24-1234567", "nl2024/1234567"},
        {"B 23/7654321", " B-23-7654321", "BE-2023-7654321", "BELG 23 7654321"},
        {"DV 01234.24.0567", "DE-1234-24-567", "D 01234 2024 0567"},
        {"AU-ABC-24-1", "au abc 2024 00001"},
    };
    PigeonTable pigeons{};
    std::vector<std::string> rings;
    for (std::size_t k = 0; k < writings.size(); ++k) {
        const auto reading = readRingText(writings[k][0]);
        ASSERT_TRUE(reading.ok()) << writings[k][0];
        const auto& r = reading.value();
        // Every other slot, so that a find that lands beside the ring shows.
        pigeons[2 * k + 1] =
            editsToRing(PigeonRecord{}, r.templateIndex, r.edits[0], r.edits[1], r.edits[2]).value();
        rings.push_back(ringText(pigeons[2 * k + 1]));
    }
    // Searching starts once all the rings are in the table, so a find has to pick its ring from
    // among the others as well as from the empty slots.
    for (std::size_t k = 0; k < writings.size(); ++k)
        for (const char* writing : writings[k]) {
            EXPECT_EQ(listed(readRingText(writing)), rings[k]) << writing;
            // The expected result is the slot's index in the table, counted from 0: the ring of
            // row 2 is in slot 5.
            EXPECT_EQ(findRing(pigeons, writing), 2 * k + 1) << writing;
        }
}

// One country listing the template is enough. EXPECT lets the loop go on, so a single run names
// all the templates that no country lists.
TEST(RingReading, EveryTemplateHasACountryCode) {
    for (int t = 0; t < kTemplateCount; ++t)
        EXPECT_TRUE(std::ranges::any_of(ringCountries(), [t](const RingCountry& c) {
            return std::ranges::find(c.templates, t) != c.templates.end();
        })) << t;
}

} // namespace
} // namespace korvala
