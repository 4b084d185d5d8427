// The lists as spreadsheets: the export of the sample clock's data, the import with its
// refusals, and the round trip.
#include "database/csv.h"
#include "emulator/clockdevice.h"
#include "flights/flightcsv.h"
#include "pigeons/pigeoncsv.h"
#include "pigeons/ringnumber.h"
#include "support/database.h"

#include <gtest/gtest.h>

namespace korvala {
namespace {

using testing::newDatabase;

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find("\r\n", at);
        out.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return out;
}

TEST(CsvExport, PigeonsOfTheSampleClock) {
    const std::string text = pigeonsToCsv(ClockDevice::sampleImage().pigeons);
    ASSERT_TRUE(text.starts_with("\xEF\xBB\xBF"));
    const auto rows = lines(text.substr(3));
    ASSERT_EQ(rows.size(), 1u + 36u);
    EXPECT_EQ(rows[0], "Pozycja;Nr szablonu;Szablon;Obrączka;Płeć;Barwa;Typowany;Obrączka elektroniczna");
    EXPECT_EQ(rows[1], "000;1;PL-00-00-000000;PL-12-24-123456;0;Nakrapiana;Tak;Tak");
    EXPECT_EQ(rows[2], "001;1;PL-00-00-000000;PL-12-24-123457;1;Niebieska;Nie;Nie");
    EXPECT_EQ(rows[6], "005;6;F-00-0000000;\" F-24-1234567\";1;Ciemna Pstra;Tak;Nie");
    EXPECT_EQ(rows[10], "009;19;AU-AAAA-00-00000;AU-ABCD-24-00123;1;Czarna;Nie;Tak");
}

TEST(CsvExport, FlightsOfTheSampleClock) {
    const auto rows = lines(flightsToCsv(ClockDevice::sampleImage().flights).substr(3));
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0], "Pozycja;Miejsce;Data;Nr lotu;Wkładanych");
    EXPECT_EQ(rows[1], "000;Opole;15.05.26;001;040");
    EXPECT_EQ(rows[3], "002;Łódź;15.07.26;003;054");
}

TEST(CsvRows, QuotingRoundTrips) {
    const csv::Row row{"a;b", "say \"hi\"", "two\nlines", " padded", "plain"};
    const auto parsed = csv::parse(csv::line(row) + csv::line({"x"}));
    ASSERT_TRUE(parsed.ok());
    ASSERT_EQ(parsed.value().size(), 2u);
    EXPECT_EQ(parsed.value()[0], row);
    EXPECT_FALSE(csv::parse("\"open").ok());
}

TEST(CsvImport, TheExportOfADatabaseGivesTheSamePigeonsInANewOne) {
    const PigeonTable sample = ClockDevice::sampleImage().pigeons;
    const auto imported = pigeonsFromCsv(newDatabase().pigeons, pigeonsToCsv(sample));
    ASSERT_TRUE(imported.ok()) << imported.error();
    for (std::size_t i = 0; i < sample.size(); ++i) {
        EXPECT_EQ(imported.value()[i].entered(), sample[i].entered()) << i;
        if (!sample[i].entered()) continue;
        EXPECT_EQ(ringText(imported.value()[i]), ringText(sample[i])) << i;
        EXPECT_EQ(imported.value()[i].attributes, sample[i].attributes) << i;
        EXPECT_FALSE(imported.value()[i].hasChipRing()); // chip rings are the clock's to assign
    }
}

TEST(CsvImport, GoodRows) {
    PigeonTable pigeons = newDatabase().pigeons;
    pigeons[0] = ClockDevice::sampleImage().pigeons[0];
    const std::string text = "Pozycja;Nr szablonu;Szablon;Obrączka;Płeć;Barwa;Typowany\n"
                             ";;PL-00-00-000000;pl-12-24-000001;1;niebieska;tak\n"
                             "010;19;;AU-abcd-24-00099;0;3;Nie\n"
                             ";6;;F-23-1234567;0;Płowa;Nie\n";
    const auto imported = pigeonsFromCsv(pigeons, text);
    ASSERT_TRUE(imported.ok()) << imported.error();
    const PigeonTable& t = imported.value();
    EXPECT_EQ(ringText(t[0]), "PL-12-24-123456"); // taken slots are not filled
    EXPECT_EQ(ringText(t[1]), "PL-12-24-000001");
    EXPECT_EQ(unpackAttributes(t[1].attributes), (PigeonAttributes{1, 1, 1}));
    EXPECT_EQ(ringText(t[10]), "AU-ABCD-24-00099");
    EXPECT_EQ(unpackAttributes(t[10].attributes).colour, 3);
    EXPECT_EQ(ringText(t[2]), " F-23-1234567");
}

TEST(CsvImport, BadRowsChangeNothingAndAreNamed) {
    struct Case {
        const char* what;
        std::string text;
        std::string message;
    };
    const std::string header = "Pozycja;Nr szablonu;Szablon;Obrączka;Płeć;Barwa;Typowany\n";
    const Case cases[] = {
        {"slot", header + "500;1;;PL-12-24-000001;0;Nakrapiana;Nie\n", "Wiersz 2, kolumna „Pozycja”"},
        {"template", header + ";99;;PL-12-24-000001;0;Nakrapiana;Nie\n", "Wiersz 2, kolumna „Nr szablonu”"},
        {"ring of another template", header + ";1;;AU-ABCD-24-00001;0;Nakrapiana;Nie\n",
         "Wiersz 2, kolumna „Obrączka”"},
        {"digits", header + ";1;;PL-1x-24-000001;0;Nakrapiana;Nie\n",
         "Wiersz 2, kolumna „Obrączka”: '1x' nie jest prawidłową liczbą całkowitą."},
        {"sex", header + ";1;;PL-12-24-000001;2;Nakrapiana;Nie\n", "Wiersz 2, kolumna „Płeć”"},
        {"colour", header + ";1;;PL-12-24-000001;0;Zielona;Nie\n", "Wiersz 2, kolumna „Barwa”"},
        {"nominated, second row",
         header + ";1;;PL-12-24-000001;0;Nakrapiana;Nie\n;1;;PL-12-24-000002;0;1;Może\n",
         "Wiersz 3, kolumna „Typowany”"},
        {"empty file", "", "W pliku nie ma żadnego gołębia."},
        {"header only", header, "W pliku nie ma żadnego gołębia."},
    };
    const PigeonTable pigeons = newDatabase().pigeons;
    for (const Case& c : cases) {
        const auto imported = pigeonsFromCsv(pigeons, c.text);
        ASSERT_FALSE(imported.ok()) << c.what;
        EXPECT_NE(imported.error().find(c.message), std::string::npos) << c.what << ": " << imported.error();
    }
}

TEST(CsvImport, MorePigeonsThanFreeSlotsIsRefused) {
    PigeonTable pigeons = newDatabase().pigeons;
    for (std::size_t i = 0; i < 499; ++i)
        pigeons[i] = ClockDevice::sampleImage().pigeons[0];
    const auto imported = pigeonsFromCsv(
        pigeons, ";1;;PL-12-24-000001;0;Nakrapiana;Nie\n;1;;PL-12-24-000002;0;Nakrapiana;Nie\n");
    ASSERT_FALSE(imported.ok());
    EXPECT_NE(imported.error().find("wolnych pozycji jest 1"), std::string::npos) << imported.error();
}

TEST(CsvImport, AWindows1250FileIsReadCorrectly) {
    const std::string text = ";1;;PL-12-24-000001;0;P\xB3owa;Nie\n"; // "Płowa" in Windows-1250
    const auto imported = pigeonsFromCsv(newDatabase().pigeons, text);
    ASSERT_TRUE(imported.ok()) << imported.error();
    EXPECT_EQ(unpackAttributes(imported.value()[0].attributes).colour, 8);
}

} // namespace
} // namespace korvala
