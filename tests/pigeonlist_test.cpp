/*
 * Checks how the pigeon slots of a database image are listed, counted, filled, reordered and
 * searched by ring. Several tests start from an image made by newDatabase(), set record fields
 * directly and compare what the functions return or leave behind. The ring searches run on the
 * emulated clock's sample image instead, so their expected slot numbers depend on what that image
 * holds.
 */
#include "database/slots.h"
#include "pigeons/pigeonlist.h"
#include "pigeons/ringnumber.h"

#include "emulator/clockdevice.h"
#include "support/database.h"

#include <gtest/gtest.h>

namespace korvala {
namespace {

using testing::newDatabase;

TEST(PigeonLines, NumbersAreZeroBasedThreeDigits) {
    PigeonRecord entered{};
    // flags alone makes slot 100 an entered one. The hidden record below has a template and a year
    // but flags 0, so it is still listed as empty.
    entered.flags = 1;
    EXPECT_EQ(pigeonLine(0, PigeonRecord{}), "000: <Puste>");
    EXPECT_EQ(pigeonLine(9, PigeonRecord{}), "009: <Puste>");
    EXPECT_EQ(pigeonLine(100, entered), "100: RP-00-00-000000");
    EXPECT_EQ(pigeonLine(499, PigeonRecord{}), "499: <Puste>");
    PigeonRecord hidden{};
    hidden.templateIndex = 1;
    hidden.year = 9;
    EXPECT_EQ(pigeonLine(5, hidden), "005: <Puste>");
}

TEST(PigeonCounts, EnteredAndAssignedAreCountedApart) {
    DatabaseImage image = newDatabase();
    image.pigeons[0].flags = 1;
    image.pigeons[1].flags = 1;
    // A nonzero first byte is enough for a ring to count, so slots 1 and 2 make up the two
    // assigned rings.
    image.pigeons[1].chipRing[0] = 5;
    image.pigeons[2].chipRing[0] = 7;            // empty slot with a ring counts as assigned
    image.pigeons[3].chipRing = {0, 1, 1, 1, 0}; // byte 9 zero: not assigned
    EXPECT_EQ(countListedPigeons(image), 2);
    EXPECT_EQ(countAssignedRings(image), 2);
}

TEST(LastModification, StoredTextOrToday) {
    DatabaseImage image = newDatabase();
    EXPECT_EQ(lastModificationText(image, "15.12.2026"), "15.12.2026");
    // Length 0 selects the caller's text, and asking for it must not write that text into the
    // image.
    EXPECT_EQ(image.lastModificationDate.length, 0);
    image.lastModificationDate = makeLastModificationDate("2026-12-01", "01-12-2026");
    EXPECT_EQ(image.lastModificationDate.length, 10);
    EXPECT_EQ(lastModificationText(image, "whatever"), "2026-12-01");
    EXPECT_EQ(lastModificationText(image, "x"), "2026-12-01");
    // 300 characters are cut to 255, not rejected.
    image.lastModificationDate = makeLastModificationDate(std::string(300, '1'), "01-12-2026");
    EXPECT_EQ(image.lastModificationDate.length, 255);
    // Arabic-Indic digits: the code page has none, so the ASCII form is stored.
    image.lastModificationDate =
        makeLastModificationDate("\u0661/\u0661\u0662/\u0662\u0660\u0662\u0666", "01-12-2026");
    EXPECT_EQ(lastModificationText(image, "x"), "01-12-2026");
    image.lastModificationDate = makeLastModificationDate("1 grudnia 2026 r. (środa)", "01-12-2026");
    EXPECT_EQ(lastModificationText(image, "x"), "1 grudnia 2026 r. (środa)");
}

TEST(EnterPigeon, StoresRingAndAttributesKeepsChipRing) {
    PigeonRecord old{};
    old.chipRing = {9, 8, 7, 6, 5};
    const auto r = enterPigeon(old, {1, {"12", "07", "123456"}, 1, 17, 1});
    ASSERT_TRUE(r.ok());
    // 0x71 is 113 = 17 + 32 + 64: the 17 fits in the low five bits and the two ones account for
    // the next two bits.
    EXPECT_EQ(r.value().attributes, 0x71);
    EXPECT_EQ(r.value().chipRing, old.chipRing);
    EXPECT_EQ(ringText(r.value()), "PL-12-07-123456");
    // One field that is not a number fails the whole entry, and the message quotes that field.
    const auto bad = enterPigeon(old, {1, {"12", "1a", "123456"}, 1, 17, 1});
    ASSERT_FALSE(bad.ok());
    EXPECT_EQ(bad.error(), "'1a' nie jest prawidłową liczbą całkowitą.");
}

TEST(SlotMoves, NeighboursExchangeAndEdgesDoNothing) {
    DatabaseImage image = newDatabase();
    for (std::size_t i = 0; i < 6; ++i)
        image.pigeons[i].year = static_cast<Byte>(i);
    // Years start as 0 1 2 3 4 5. Moving slot 5 up gives 0 1 2 3 5 4, then moving slot 4 up gives
    // 0 1 2 5 3 4; the returned index follows the moved record.
    EXPECT_EQ(moveSlotUp(image.pigeons, 5), 4u);
    EXPECT_EQ(moveSlotUp(image.pigeons, 4), 3u);
    EXPECT_EQ(image.pigeons[3].year, 5);
    EXPECT_EQ(image.pigeons[4].year, 3);
    EXPECT_EQ(image.pigeons[5].year, 4);
    const DatabaseImage before = image;
    EXPECT_FALSE(moveSlotUp(image.pigeons, 0));
    EXPECT_FALSE(moveSlotDown(image.pigeons, 499));
    EXPECT_FALSE(moveSlotDown(image.pigeons, 700));
    EXPECT_TRUE(image == before);
    EXPECT_EQ(moveSlotDown(image.flights, 0), 1u);
}

} // namespace
} // namespace korvala

namespace korvala {
namespace {

TEST(FindRing, IgnoresCaseDashesAndBlanksAndWrapsRound) {
    const PigeonTable& pigeons = ClockDevice::sampleImage().pigeons;
    struct Case {
        const char* query;
        std::size_t from;
        std::optional<std::size_t> slot;
    };
    // The from value is where the search starts: "AUABCD" from 10 skips slot 9 and finds 21, while
    // the full ring from 1 wraps round to slot 0. A partial ring matches, a four-digit year equals
    // its two-digit form, and an empty query finds nothing.
    const Case cases[] = {
        {"PL-12-24-123456", 0, 0}, {"1224123457", 0, 1},        {"au-abcd", 0, 9},
        {"AUABCD", 10, 21},        {" f-07", 0, std::nullopt},  {"F-24-1234567", 0, 5},
        {"", 0, std::nullopt},     {"nie ma", 0, std::nullopt}, {"PL-12-24-123456", 1, 0},
        {"PL-12-24", 2, 12},       {"F 2024/1234567", 0, 5},    {"pl 12.2024.123456", 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findRing(pigeons, c.query, c.from), c.slot) << c.query << " from " << c.from;
}

TEST(FindRing, AnotherSlotWithTheSameRing) {
    PigeonTable pigeons = ClockDevice::sampleImage().pigeons;
    EXPECT_EQ(sameRingElsewhere(pigeons, 0), std::nullopt);
    // The copy makes slots 3 and 40 equal; each must report the other and not itself.
    pigeons[40] = pigeons[3];
    EXPECT_EQ(sameRingElsewhere(pigeons, 40), 3u);
    EXPECT_EQ(sameRingElsewhere(pigeons, 3), 40u);
}

} // namespace
} // namespace korvala
