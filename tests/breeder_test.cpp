#include "breeder/breederview.h"

#include <gtest/gtest.h>

namespace korvala {
namespace {

struct KeyCase {
    Bytes<4> bytes;
    std::uint32_t key;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.key;
}

class KeyNumber : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyNumber, CombinesTheFourBytesAsTheClockSoftwareDoes) {
    BreederPart part{};
    std::copy(GetParam().bytes.begin(), GetParam().bytes.end(), part.keyNumber.begin());
    EXPECT_EQ(keyNumber(part), GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, KeyNumber,
                         testing::Values(KeyCase{{1, 2, 3, 4}, 197125}, KeyCase{{0xFF, 0, 0, 1}, 256},
                                         KeyCase{{0xFF, 1, 0, 1}, 256}, KeyCase{{0, 0, 0, 0}, 0},
                                         KeyCase{{0xFF, 0xFF, 0xFF, 0xFF}, 0xFFFFFE}));

TEST(BreederView, NewDatabaseShowsEmptyTextsAndKeyZero) {
    DatabaseImage image = zeroImage();
    resetToNewDatabase(image);
    const BreederView view = breederView(image);
    EXPECT_EQ(view.breederName, "");
    EXPECT_EQ(view.address, "");
    EXPECT_EQ(view.keyNumber, "0");
}

TEST(BreederView, FieldsWithoutNulStayInsideTheirField) {
    DatabaseImage image = zeroImage();
    image.breeder.identity.dealer.fill('D');
    image.breeder.identity.clockSerialNumber.fill('S');
    image.breeder.breeder.breederName.fill('N'); // even the NUL slot
    image.breeder.breeder.breederNumber[0] = '7';
    image.breeder.breeder.address.fill(0xB3);
    const BreederView view = breederView(image);
    EXPECT_EQ(view.dealer, std::string(10, 'D'));
    EXPECT_EQ(view.clockSerialNumber, std::string(10, 'S'));
    EXPECT_EQ(view.breederName, std::string(19, 'N'));
    EXPECT_EQ(view.breederNumber, "7");
    std::string address;
    for (int i = 0; i < 51; ++i)
        address += "ł";
    EXPECT_EQ(view.address, address);
}

} // namespace
} // namespace korvala
