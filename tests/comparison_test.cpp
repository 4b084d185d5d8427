#include "comparison/changes.h"
#include "comparison/comparison.h"
#include "emulator/clockdevice.h"
#include "pigeons/ringnumber.h"

#include <gtest/gtest.h>

#include <functional>

namespace korvala::comparison {
namespace {

TEST(Compare, EqualDatabasesHaveNoDifference) {
    const DatabaseImage image = ClockDevice::sampleImage();
    EXPECT_TRUE(compare(image, image).empty());
}

struct ChangeCase {
    const char* name;
    std::function<void(DatabaseImage&)> change;
    Difference expected;
};

void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << c.name;
}

class OneChange : public testing::TestWithParam<ChangeCase> {};

// One change gives one difference, worded as its page shows it; bytes that no page shows
// are listed as bytes, never left out.
TEST_P(OneChange, IsListedOnceAsThePageShowsIt) {
    const DatabaseImage ours = ClockDevice::sampleImage();
    DatabaseImage theirs = ours;
    GetParam().change(theirs);
    const auto differences = compare(ours, theirs);
    ASSERT_EQ(differences.size(), 1u);
    EXPECT_EQ(differences[0], GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, OneChange,
    testing::Values(
        ChangeCase{"breederName",
                   [](DatabaseImage& i) { i.breeder.breeder.breederName[0] = 'K'; },
                   {Section::Breeder, std::nullopt, "Imię i nazwisko", "Jan Kowalski", "Kan Kowalski"}},
        ChangeCase{"breederTerminator",
                   [](DatabaseImage& i) { i.breeder.breeder.breederName[18] = 0x41; },
                   {Section::Breeder, std::nullopt, kUnshownBytes, "bajt 66 = 00", "bajt 66 = 41"}},
        ChangeCase{"colour",
                   [](DatabaseImage& i) {
                       i.pigeons[4].attributes = packAttributes(i.pigeons[4].attributes, 2, 0, 0);
                   },
                   {Section::Pigeons, 4, "Barwa", colourName(4), colourName(2)}},
        ChangeCase{"nominated",
                   [](DatabaseImage& i) { i.pigeons[0].attributes ^= 0x20; },
                   {Section::Pigeons, 0, "Typowany", "Tak", "Nie"}},
        ChangeCase{"clockBytes",
                   [](DatabaseImage& i) { i.pigeons[229].clockData2[1] = 0x5A; },
                   {Section::Pigeons, 229, kUnshownBytes, "bajt 17 = 00", "bajt 17 = 5A"}},
        ChangeCase{"flightNumber",
                   [](DatabaseImage& i) { i.flights[1].setNumber(9); },
                   {Section::Flights, 1, "Numer lotu", "002", "009"}},
        ChangeCase{"flightEndByte",
                   [](DatabaseImage& i) { i.flights[3].placeEnd = 7; },
                   {Section::Flights, 3, kUnshownBytes, "bajt 18 = 00", "bajt 18 = 07"}},
        ChangeCase{"lineCount",
                   [](DatabaseImage& i) { i.settings.lineCount = 9; },
                   {Section::Settings, std::nullopt, "Liczba wierszy", "40", "9"}},
        ChangeCase{"syncChoice",
                   [](DatabaseImage& i) { i.syncOptions.bits = SyncOptions::kFlights; },
                   {Section::File, std::nullopt, "Synchronizacja", "nic", "lista lotów"}},
        ChangeCase{"syncOtherBits",
                   [](DatabaseImage& i) { i.syncOptions.bits |= 0x80; },
                   {Section::File, std::nullopt, kUnshownBytes, "bajt 0 = 00", "bajt 0 = 80"}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Compare, ATextThatReadsTheSameShowsItsBytes) {
    const DatabaseImage ours = ClockDevice::sampleImage();
    DatabaseImage theirs = ours;
    // A place padded with a NUL and one padded with stale bytes behind it read the same.
    theirs.flights[0].place[17] = theirs.flights[0].place[17] == 0 ? Byte{'x'} : Byte{0};
    const auto differences = compare(ours, theirs);
    ASSERT_EQ(differences.size(), 1u);
    EXPECT_EQ(differences[0].field, "Miejscowość");
    EXPECT_NE(differences[0].ours, differences[0].theirs);
}

TEST(Compare, ListsSectionsInPageOrderAndSlotsInOrder) {
    const DatabaseImage ours = ClockDevice::sampleImage();
    DatabaseImage theirs = ours;
    theirs.settings.smsLimit ^= 1;
    theirs.pigeons[16].year ^= 1;
    theirs.pigeons[3].year ^= 1;
    theirs.breeder.breeder.section[0] ^= 1;
    std::vector<std::pair<Section, std::optional<std::size_t>>> places;
    for (const Difference& d : compare(ours, theirs))
        places.emplace_back(d.section, d.slot);
    EXPECT_EQ(places, (decltype(places){{Section::Breeder, std::nullopt},
                                        {Section::Pigeons, 3},
                                        {Section::Pigeons, 16},
                                        {Section::Settings, std::nullopt}}));
}

TEST(WriteChange, CountsOnlyTheBytesTheWriteSends) {
    const DatabaseImage clock = ClockDevice::sampleImage();
    DatabaseImage written = clock;
    for (const std::size_t slot : {229u, 4u, 16u})
        written.pigeons[slot].year ^= 1;
    written.flights[2].placeEnd = 9;          // the clock does not keep it
    written.settings.phoneNumber[10] ^= 1;    // the write sends the filler as "F" whatever this holds
    written.breeder.breeder.division[0] ^= 1; // the breeder data are never written
    EXPECT_EQ(writeChange(written, clock, Area::Pigeons), (AreaChange{Area::Pigeons, {4, 16, 229}, {}}));
    EXPECT_FALSE(writeChange(written, clock, Area::Flights).any());
    EXPECT_FALSE(writeChange(written, clock, Area::Settings).any());
    EXPECT_FALSE(writeChange(written, clock, Area::Breeder).any());
    EXPECT_EQ(writeChanges(written, clock, {Area::Pigeons, Area::Flights, Area::Settings}).size(), 1u);
}

TEST(WriteChange, NamesTheSettingsByTheirCaptions) {
    const DatabaseImage clock = ClockDevice::sampleImage();
    DatabaseImage written = clock;
    written.settings.lineCount ^= 1;
    written.settings.smsEnabled ^= 1;
    written.settings.pin2[0] ^= 1;
    const AreaChange change = writeChange(written, clock, Area::Settings);
    EXPECT_EQ(changeText(change), "ustawienia: liczba wierszy, kod PIN2, SMS");
}

struct CountCase {
    std::size_t slots;
    Area area;
    const char* text;
};

TEST(ChangeText, CountsInPolishAndNamesTheSlots) {
    const CountCase cases[] = {
        {1, Area::Pigeons, "1 gołąb (000)"},
        {3, Area::Pigeons, "3 gołębie (000, 001, 002)"},
        {5, Area::Flights, "5 lotów (000, 001, 002, 003, 004)"},
        {2, Area::Flights, "2 loty (000, 001)"},
        {12, Area::Pigeons, "12 gołębi (000, 001, 002, 003, 004, 005, 006, 007, 008, 009, 010, 011)"},
        {22, Area::Pigeons,
         "22 gołębie (000, 001, 002, 003, 004, 005, 006, 007, 008, 009, 010, 011 i 10 "
         "dalszych)"},
    };
    for (const CountCase& c : cases) {
        AreaChange change{c.area, {}, {}};
        for (std::size_t k = 0; k < c.slots; ++k)
            change.changedSlots.push_back(k);
        EXPECT_EQ(changeText(change), c.text);
    }
}

} // namespace
} // namespace korvala::comparison
