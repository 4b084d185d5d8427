#include "flights/flightrecord.h"

#include <gtest/gtest.h>

namespace korvala {
namespace {

FlightRecord newDatabaseSlot() {
    DatabaseImage image = zeroImage();
    resetToNewDatabase(image);
    return image.flights[0];
}

TEST(FlightLines, EmptyMarkerPlaceAndZeroPlace) {
    EXPECT_EQ(flightLine(0, newDatabaseSlot()), "000: <Puste>");
    EXPECT_EQ(flightLine(19, emptyFlightRecord()), "019: <Puste>");
    EXPECT_EQ(flightLine(9, FlightRecord{}), "009: ");
    FlightRecord full{};
    full.place.fill('x');
    full.placeEnd = 'Q'; // a file may hold anything here: the text still ends at 18
    EXPECT_EQ(flightLine(4, full), "004: " + std::string(18, 'x'));
}

TEST(FlightEdits, NewDatabaseSlotLoadsMarkersAndOnes) {
    const FlightEdits edits = flightToEdits(newDatabaseSlot());
    std::string markers;
    for (int i = 0; i < 18; ++i)
        markers += "˙";
    EXPECT_EQ(edits, (FlightEdits{markers, {"01", "01", "01"}, "000", "000"}));
}

TEST(FlightEdits, BcdNibblesAndThreeDigitNumbers) {
    FlightRecord r{};
    r.date = {0x07, 0xFF, 0x31};
    r.setNumber(1234);
    r.setBasketed(5);
    const FlightEdits edits = flightToEdits(r);
    EXPECT_EQ(edits.date, (std::array<std::string, 3>{"07", "1515", "31"}));
    EXPECT_EQ(edits.number, "234");
    EXPECT_EQ(edits.basketed, "005");
}

TEST(EnterFlight, WorkedExample) {
    const auto r = enterFlight(emptyFlightRecord(), {"Opole", {"5", "0", "26"}, "7", "300"});
    ASSERT_TRUE(r.ok()) << r.error();
    const FlightRecord& f = r.value();
    EXPECT_EQ(std::string(f.place.begin(), f.place.end()), "Opole" + std::string(13, ' '));
    EXPECT_EQ(f.date, (Bytes<3>{0x05, 0x00, 0x26}));
    EXPECT_EQ(f.number, (Bytes<3>{0x07, 0, 0}));
    EXPECT_EQ(f.basketed, (Bytes<2>{0x2C, 0x01}));
    EXPECT_EQ(flightToEdits(f).place, "Opole" + std::string(13, ' '));
}

TEST(EnterFlight, PolishPlaceIsStoredAsWindows1250) {
    const auto r = enterFlight(emptyFlightRecord(), {"Łódź", {"1", "2", "3"}, "1", "1"});
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.value().place[0], 0xA3);
    EXPECT_EQ(r.value().place[1], 0xF3);
    EXPECT_EQ(r.value().place[4], ' ');
    EXPECT_EQ(placeText(r.value()), "Łódź" + std::string(14, ' '));
}

TEST(EnterFlight, EmptyPlaceKeepsThePlaceAndLongOneIsCut) {
    FlightRecord old = emptyFlightRecord();
    old.clockDataB[3] = 0x42;
    const auto kept = enterFlight(old, {"", {"1", "1", "1"}, "0", "0"});
    ASSERT_TRUE(kept.ok());
    EXPECT_TRUE(kept.value().empty());
    EXPECT_EQ(kept.value().clockDataB[3], 0x42);
    const auto cut = enterFlight(old, {std::string(25, 'a'), {"1", "1", "1"}, "0", "0"});
    ASSERT_TRUE(cut.ok());
    EXPECT_EQ(placeText(cut.value()), std::string(18, 'a'));
    EXPECT_EQ(cut.value().placeEnd, 0);
}

struct BadFlight {
    FlightEdits edits;
    const char* named;
};

void PrintTo(const BadFlight& c, std::ostream* os) {
    *os << '"' << c.named << '"';
}

class EnterFlightErrors : public testing::TestWithParam<BadFlight> {};

TEST_P(EnterFlightErrors, NothingIsStoredAndTheTextIsNamed) {
    const auto r = enterFlight(emptyFlightRecord(), GetParam().edits);
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error().find(GetParam().named), std::string::npos) << r.error();
}

INSTANTIATE_TEST_SUITE_P(Cases, EnterFlightErrors,
                         testing::Values(BadFlight{{"Opole", {"", "1", "1"}, "1", "1"}, "''"},
                                         BadFlight{{"Opole", {"1", "x", "1"}, "1", "1"}, "'x'"},
                                         BadFlight{{"Opole", {"1", "1", "1"}, "-3", "1"}, "'-3'"},
                                         BadFlight{{"Opole", {"1", "1", "1"}, "1", "1e"}, "'1e'"},
                                         BadFlight{{"Kraków ☃", {"1", "1", "1"}, "1", "1"}, "☃"}));

} // namespace
} // namespace korvala
