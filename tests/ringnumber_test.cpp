/*
 * Tests how three typed ring texts become the packed bytes of a pigeon record, and how that record
 * turns back into edit texts and a display text. The template number picks a layout, and the
 * layout decides which group of the record a text goes into. Tables feed two parameterised suites,
 * one for entries that must be stored and one for entries that must be refused. Some other tests
 * set record fields directly, to reach values that typing would not produce.
 */
#include "pigeons/ringnumber.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvala {
namespace {

// Copies the bytes as they lie in memory, so the expected tables fix the order of the fields and
// their byte order too.
std::vector<Byte> firstNine(const PigeonRecord& r) {
    const auto* p = reinterpret_cast<const Byte*>(&r);
    return std::vector<Byte>(p, p + 9);
}

struct RingCase {
    int templateIndex;
    const char *text1, *text2, *text3;
    std::vector<Byte> bytes;
    const char* ring;
};

// GoogleTest finds this by argument lookup; without it a failing case would be printed as raw
// bytes of the struct.
void PrintTo(const RingCase& c, std::ostream* os) {
    *os << c.ring;
}

class RingExamples : public testing::TestWithParam<RingCase> {};

TEST_P(RingExamples, EditsToRecordAndBack) {
    const RingCase& c = GetParam();
    const auto stored = editsToRing(PigeonRecord{}, c.templateIndex, c.text1, c.text2, c.text3);
    ASSERT_TRUE(stored.ok()) << stored.error();
    EXPECT_EQ(firstNine(stored.value()), c.bytes);
    EXPECT_EQ(ringText(stored.value()), c.ring);
    const RingEdits edits = ringToEdits(stored.value());
    EXPECT_EQ(edits.texts[0], c.text1);
    EXPECT_EQ(edits.texts[1], c.text2);
    EXPECT_EQ(edits.texts[2], c.text3);
}

// Counted from 0, bytes 2 and 3 hold the short group and 5 to 7 the long one, high byte first. DV
// puts its first text, 01234, in the long group (04 D2) and its last, 0056, in the short one (38).
// Letters count from A = 0: Y, X and W make 24<<10 | 23<<5 | 22 = 0x62F6, and Z sits above the
// number, 25<<17 | 99999 = 0x33869F.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, RingExamples,
    testing::Values(
        RingCase{1, "12", "07", "123456", {1, 1, 0, 0x0C, 7, 0x01, 0xE2, 0x40, 0}, "PL-12-07-123456"},
        RingCase{2, "123", "08", "45678", {1, 2, 0, 0x7B, 8, 0x00, 0xB2, 0x6E, 0}, "Pl-123-08-45678"},
        RingCase{6, "07", "1234567", "", {1, 6, 0, 0, 7, 0x12, 0xD6, 0x87, 0}, " F-07-1234567"},
        RingCase{5, "01234", "99", "0056", {1, 5, 0, 0x38, 0x63, 0, 0x04, 0xD2, 0}, "DV-01234.99.0056"},
        RingCase{19, "ABCD", "05", "00123", {1, 0x13, 0x04, 0x43, 5, 0, 0, 0x7B, 0}, "AU-ABCD-05-00123"},
        RingCase{
            19, "ZYXW", "23", "99999", {1, 0x13, 0x62, 0xF6, 0x17, 0x33, 0x86, 0x9F, 0}, "AU-ZYXW-23-99999"},
        RingCase{
            20, "KLM", "10", "54321", {1, 0x14, 0x2D, 0x80, 0x0A, 0x14, 0xD4, 0x31, 0}, "AU-KLM-10-54321"}));

TEST(RingText, ShowsOnlyTheLowestDigitsAndTheYvCode) {
    PigeonRecord r{};
    r.flags = 1;
    r.setShortGroup(123);
    // Template 0 shows two digits of this group, so the stored 123 is cut to 23, in the edits as
    // well.
    EXPECT_EQ(ringText(r), "RP-23-00-000000");
    EXPECT_EQ(ringToEdits(r).texts[0], "23");
    r.templateIndex = 28;
    r.year = 5;
    r.setLongGroup(42);
    EXPECT_EQ(ringText(r), "YV-05-0000042");
    EXPECT_STREQ(kTemplateTexts[28], "YU-00-0000000");
}

TEST(RingText, LetterValuesAbove25WrapToAtoF) {
    PigeonRecord r{};
    r.templateIndex = 19;
    // Five bits hold 0 to 31 but there are 26 letters, so 26, 27 and 31 show as A, B and F, and
    // the 30 in the long group as E.
    r.setShortGroup(static_cast<std::uint16_t>(26 << 10 | 27 << 5 | 31));
    r.setLongGroup(30u << 17);
    EXPECT_EQ(ringText(r), "AU-EABF-00-00000");
}

TEST(RingText, UnknownTemplateNeverReadsOutsideTheTables) {
    PigeonRecord r{};
    r.flags = 1;
    r.templateIndex = 200;
    EXPECT_EQ(ringText(r), "[nieznany szablon 200]");
    const RingEdits edits = ringToEdits(r);
    EXPECT_EQ(edits, (RingEdits{{"00", "00", "000000"}, {2, 2, 6}, true}));
    EXPECT_FALSE(editsToRing(r, 31, "1", "2", "3").ok());
}

TEST(RingEditSetup, PlaceholdersOfEveryLayout) {
    EXPECT_EQ(ringEditSetup(0), (RingEdits{{"00", "00", "000000"}, {2, 2, 6}, true}));
    EXPECT_EQ(ringEditSetup(1), (RingEdits{{"000", "00", "00000"}, {3, 2, 5}, true}));
    EXPECT_EQ(ringEditSetup(2), (RingEdits{{"00", "0000000", ""}, {2, 7, 0}, false}));
    EXPECT_EQ(ringEditSetup(3), (RingEdits{{"00000", "00", "0000"}, {5, 2, 4}, true}));
    EXPECT_EQ(ringEditSetup(4), (RingEdits{{"AAAA", "00", "00000"}, {4, 2, 5}, true}));
    EXPECT_EQ(ringEditSetup(5), (RingEdits{{"AAA", "00", "00000"}, {3, 2, 5}, true}));
}

TEST(EditsToRing, KeepsWhatTheLayoutDoesNotWrite) {
    PigeonRecord old{};
    // With bit 0 clear and the rest set, 0xFF afterwards shows that storing sets that bit and
    // keeps the others. Template 6 has no short group, so 0xBEEF must survive.
    old.flags = 0xFE;
    old.setShortGroup(0xBEEF);
    old.attributes = 0x71;
    old.chipRing = {1, 2, 3, 4, 5};
    old.clockData2 = {9, 9};
    const auto r = editsToRing(old, 6, "07", "1234567", "");
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.value().flags, 0xFF);
    EXPECT_EQ(r.value().shortGroupValue(), 0xBEEF);
    EXPECT_EQ(r.value().attributes, 0x71);
    EXPECT_EQ(r.value().chipRing, old.chipRing);
    EXPECT_EQ(r.value().clockData2, old.clockData2);
}

TEST(EditsToRing, ThreeLettersKeepTheFourthLettersBits) {
    const auto four = editsToRing(PigeonRecord{}, 19, "ABCD", "05", "00123");
    ASSERT_TRUE(four.ok());
    const auto three = editsToRing(four.value(), 20, "KLM", "10", "54321");
    ASSERT_TRUE(three.ok());
    // The low five bits still hold the D (3) of ABCD, because three letters fill just the fields
    // above them.
    EXPECT_EQ(three.value().shortGroup[1] & 0x1F, 3);
    EXPECT_EQ(ringText(three.value()), "AU-KLM-10-54321");
}

TEST(EditsToRing, LowerCaseLettersCountAsUpperCase) {
    const auto r = editsToRing(PigeonRecord{}, 19, "abcd", "05", "00123");
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(ringText(r.value()), "AU-ABCD-05-00123");
}

struct BadEntry {
    int templateIndex;
    const char *text1, *text2, *text3, *named;
};

void PrintTo(const BadEntry& c, std::ostream* os) {
    *os << c.named;
}

class EditsToRingErrors : public testing::TestWithParam<BadEntry> {};

TEST_P(EditsToRingErrors, StoreNothingAndNameTheText) {
    const BadEntry& c = GetParam();
    PigeonRecord old{};
    old.setShortGroup(77);
    const auto r = editsToRing(old, c.templateIndex, c.text1, c.text2, c.text3);
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error().find(std::string("'") + c.named + "'"), std::string::npos) << r.error();
}

// Template 3 has no third group, so its empty third text is accepted and the error names x.
// 5000000000 does not even fit in 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditsToRingErrors,
    testing::Values(BadEntry{1, "12", "1a", "123456", "1a"}, BadEntry{1, "", "07", "1", ""},
                    BadEntry{0, "-1", "07", "1", "-1"}, BadEntry{3, "07", "x", "", "x"},
                    BadEntry{5, "01234", "99", "5000000000", "5000000000"},
                    BadEntry{19, "AB1D", "05", "1", "AB1D"}, BadEntry{19, "ABC", "05", "1", "ABC"},
                    BadEntry{20, "ŁÓD", "05", "1", "ŁÓD"}, BadEntry{20, "KLM", "05", "", ""}));

TEST(Attributes, PackAndUnpack) {
    // The colour's low four bits stay in place and its fifth moves to bit 6; the next two
    // arguments take bits 4 and 5. So 17 with both set gives 0x40 + 0x20 + 0x10 + 1 = 0x71.
    EXPECT_EQ(packAttributes(0, 17, 1, 1), 0x71);
    EXPECT_EQ(packAttributes(0, 20, 0, 0), 0x44);
    EXPECT_EQ(packAttributes(0, 15, 0, 0), 0x0F);
    EXPECT_EQ(packAttributes(0x80, 0, 0, 0), 0x80);
    EXPECT_EQ(unpackAttributes(0x71), (PigeonAttributes{17, 1, 1}));
    EXPECT_EQ(packAttributes(0x4F, -1, 1, 0), 0x5F); // no colour chosen keeps the stored one
}

TEST(Attributes, ColourNamesAndPlaceholder) {
    EXPECT_EQ(colourName(0), "Nakrapiana");
    EXPECT_EQ(colourName(20), "Niebieska Nakrapiana Pstra");
    EXPECT_EQ(colourName(25), "Barwa nr 25");
}

} // namespace
} // namespace korvala
