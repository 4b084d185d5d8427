#include "core/text.h"

#include <gtest/gtest.h>
#include <tuple>

namespace korvala {
namespace {

TEST(Cp1250, PolishLettersBothWays) {
    const std::string polish = "ąćęłńóśźżĄĆĘŁŃÓŚŹŻ";
    const auto encoded = utf8ToCp1250(polish);
    ASSERT_TRUE(encoded.ok());
    const std::vector<Byte> expected = {0xB9, 0xE6, 0xEA, 0xB3, 0xF1, 0xF3, 0x9C, 0x9F, 0xBF,
                                        0xA5, 0xC6, 0xCA, 0xA3, 0xD1, 0xD3, 0x8C, 0x8F, 0xAF};
    EXPECT_EQ(encoded.value(), expected);
    EXPECT_EQ(cp1250ToUtf8(expected), polish);
}

TEST(Cp1250, EveryByteSurvivesARoundTrip) {
    std::vector<Byte> all;
    for (int b = 1; b < 256; ++b)
        all.push_back(static_cast<Byte>(b));
    const auto back = utf8ToCp1250(cp1250ToUtf8(all));
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.value(), all);
}

TEST(Cp1250, CharactersItCannotHoldAreReportedNotMangled) {
    for (const char* text : {"Kraków €uro ☃", "日本", "Ω"}) {
        const auto encoded = utf8ToCp1250(text);
        EXPECT_FALSE(encoded.ok()) << text;
    }
    const auto snowman = utf8ToCp1250("a☃b");
    ASSERT_FALSE(snowman.ok());
    EXPECT_NE(snowman.error().find("☃"), std::string::npos);
    EXPECT_FALSE(utf8ToCp1250("\xC3").ok());     // cut short
    EXPECT_FALSE(utf8ToCp1250("\xC3\x28").ok()); // bad continuation
}

TEST(FieldText, StopsAtNulAndNeverRunsPastTheField) {
    const std::array<Byte, 5> withNul = {'A', 'b', 0, 'X', 'Y'};
    EXPECT_EQ(fieldText(withNul), "Ab");
    const std::array<Byte, 3> full = {'x', 'y', 'z'};
    EXPECT_EQ(fieldText(full), "xyz");
    const std::array<Byte, 2> cp = {0xA3, 0xF3};
    EXPECT_EQ(fieldText(cp), "Łó");
}

struct IntegerCase {
    const char* text;
    std::optional<std::uint64_t> value;
};

void PrintTo(const IntegerCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class ParseInteger : public testing::TestWithParam<IntegerCase> {};

TEST_P(ParseInteger, AcceptsPlainDecimalDigitsOnly) {
    EXPECT_EQ(parseInteger(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Cases, ParseInteger,
                         testing::Values(IntegerCase{"0", 0}, IntegerCase{"007", 7}, IntegerCase{" 12 ", 12},
                                         IntegerCase{"4294967295", 4294967295u},
                                         IntegerCase{"4294967296", {}}, IntegerCase{"", {}},
                                         IntegerCase{"  ", {}}, IntegerCase{"-1", {}}, IntegerCase{"+1", {}},
                                         IntegerCase{"1a", {}}, IntegerCase{"1 2", {}},
                                         IntegerCase{"99999999999999999999999", {}}));

TEST(SameText, FoldsCaseAsUnicodeDoes) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"Obrączka", "OBRĄCZKA", true},
        {"płeć", "PŁEĆ", true},
        {"straße", "STRASSE", true},
        {"Źdźbło", "źDŹBŁO", true},
        {"Nie", "nie", true},
        {"Tak", "Tax", false},
        {"ą", "a", false},
        {"\xC4", "\xC4", true},
        {"\xC4", "\xE4", false},
    };
    for (const auto& [a, b, same] : cases)
        EXPECT_EQ(sameText(a, b), same) << a << " / " << b;
}

TEST(Excerpt, CutsOnACharactersBoundaryAndSaysSo) {
    const std::string tenMegabytes(10 * 1024 * 1024, '7');
    const std::tuple<std::string, std::size_t, std::string> cases[] = {
        {"Płowa", 5, "Płowa"},
        {"Płowa", 4, "Pło…"},
        {"ŻŻŻŻŻŻ", 3, "ŻŻ…"},
        {"a☃☃☃", 3, "a☃…"},
        {"", 3, ""},
        {tenMegabytes, kExcerptCharacters, std::string(kExcerptCharacters - 1, '7') + "…"},
        {"abcdef", 5, "abcd…"},
        {"żółwiątko", 4, "żół…"},
        {std::string(10'000'000, 'x'), 80, std::string(79, 'x') + "…"},
    };
    for (const auto& [text, characters, shown] : cases)
        EXPECT_EQ(excerpt(text, characters), shown) << text.substr(0, 20) << " at " << characters;
    EXPECT_EQ(characterCount("Źdźbło☃"), 7u);
}

TEST(ParseInteger, ErrorNamesTheText) {
    const auto result = readInteger("1a");
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error(), "'1a' nie jest prawidłową liczbą całkowitą.");
}

// What every window and kvrtool show of a file's text: a text that cannot act on the screen
// as it is, backslashes single; any other escaped whole, backslashes doubled, and marked.
TEST(InertText, PlainTextStaysAndAnyOtherIsEscapedWholeAndMarked) {
    const std::string mark = " (znaki sterujące zapisano jako \\x…, \\u…, a ukośnik jako \\\\)";
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"Żaneta Blauwband", "Żaneta Blauwband"},
        {"C:\\users\\root\\x.kvr", "C:\\users\\root\\x.kvr"}, // copied as it stands
        {"\\\\serwer\\udział", "\\\\serwer\\udział"},
        {"X\\x1BY", "X\\x1BY"}, // typed: four characters
        {"X\x1BY", "X\\x1BY" + mark},
        {"a\nb.kvr", "a\\x0Ab.kvr" + mark},
        {"\t", "\\x09" + mark},
        {"\x7F\xC2\x85", "\\x7F\\x85" + mark},        // DEL, NEL
        {"r\u202Etxt.kvr", "r\\u202Etxt.kvr" + mark}, // right-to-left override
        {"\u2066\u2069\u200F\u061C\u2028", "\\u2066\\u2069\\u200F\\u061C\\u2028" + mark},
        {"C:\\a\x1B", "C:\\\\a\\x1B" + mark}, // escaped, a backslash reads as two
        {"\u00A0\u200B", "\u00A0\u200B"},     // spaces draw nothing, but move nothing either
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(inertText(text), shown) << text;
}

} // namespace
} // namespace korvala
