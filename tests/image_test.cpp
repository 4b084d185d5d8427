#include "database/image.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace korvala {
namespace {

TEST(DatabaseImage, NewDatabaseHasExactly434NonZeroBytesWhereTheyBelong) {
    DatabaseImage image = zeroImage();
    resetToNewDatabase(image);
    const auto bytes = image.bytes();
    EXPECT_EQ(std::ranges::count_if(bytes, [](Byte b) { return b != 0; }), 434);
    for (std::size_t i = 0; i < kFlightSlots; ++i) {
        const std::size_t base = 9216 + 39 * i;
        for (std::size_t k = 0; k < 18; ++k)
            EXPECT_EQ(bytes[base + k], 0xFF);
        for (std::size_t k = 22; k < 25; ++k)
            EXPECT_EQ(bytes[base + k], 0x01);
    }
    EXPECT_EQ(bytes[10252], 0x3A);
    EXPECT_EQ(bytes[10253], 0x02);
    for (std::size_t k = 10261; k <= 10272; ++k)
        EXPECT_EQ(bytes[k], '0');
}

TEST(DatabaseImage, ResetLeavesDateTerminatorsAndPlaceEndAlone) {
    DatabaseImage image = zeroImage();
    std::ranges::fill(image.bytes(), Byte{0x77});
    resetToNewDatabase(image);
    const auto bytes = image.bytes();
    for (std::size_t slot : {66u, 85u, 104u, 123u, 142u, 193u})
        EXPECT_EQ(bytes[slot], 0x77) << slot;
    for (std::size_t i = 0; i < kFlightSlots; ++i)
        EXPECT_EQ(bytes[9216 + 39 * i + 18], 0x77);
    for (std::size_t k = 9996; k < 10252; ++k)
        EXPECT_EQ(bytes[k], 0x77);
    EXPECT_EQ(bytes[0], 0);
    EXPECT_EQ(bytes[215], 0);
    EXPECT_EQ(bytes[10275], 0);
    EXPECT_EQ(bytes[10274], 0);
}

TEST(DatabaseImage, RecordsReadAndWriteTheImageInPlace) {
    DatabaseImage image = zeroImage();
    image.pigeons[3].setLongGroup(123456);
    EXPECT_EQ(image.bytes()[216 + 18 * 3 + 5], 0x01);
    EXPECT_EQ(image.bytes()[216 + 18 * 3 + 6], 0xE2);
    EXPECT_EQ(image.bytes()[216 + 18 * 3 + 7], 0x40);
    image.flights[19].setNumber(0x030201);
    EXPECT_EQ(image.bytes()[9216 + 39 * 19 + 19], 0x01);
    EXPECT_EQ(image.bytes()[9216 + 39 * 19 + 21], 0x03);
    image.syncOptions.set(SyncOptions::kSettings, true);
    EXPECT_EQ(image.bytes()[10275], 0x04);
    image.breeder.breeder.keyNumber[0] = 9;
    EXPECT_EQ(image.bytes()[209], 9);
}

} // namespace
} // namespace korvala
