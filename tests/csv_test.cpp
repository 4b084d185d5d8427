// The lists as spreadsheets: the export of the sample clock's data, the import with its
// refusals, and the round trip.
#include "core/csv.h"
#include "core/text.h"
#include "database/slots.h"
#include "emulator/clockdevice.h"
#include "flights/flightcsv.h"
#include "flights/flightrecord.h"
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
    EXPECT_EQ(parsed.value()[0].cells, row);
    EXPECT_EQ(parsed.value()[1].line, 3u); // the quoted line break belongs to the first row
}

// The clipboard's rows split on tabs: a cell holding one is quoted, a semicolon is plain.
TEST(CsvRows, PasteRowsSplitOnTabsAndKeepTheFormulaGuard) {
    EXPECT_EQ(csv::line({"a;b", "tab\there", "=1+1", "x"}, csv::kPasteSeparator),
              "a;b\t\"tab\there\"\t'=1+1\tx\r\n");
}

TEST(CsvRows, EveryLineEndEndsARow) {
    for (const char* end : {"\r\n", "\n", "\r"}) {
        const std::string text = std::string("a;b") + end + "c;d" + end + end + "e;f";
        const auto parsed = csv::parse(text);
        ASSERT_TRUE(parsed.ok()) << parsed.error();
        ASSERT_EQ(parsed.value().size(), 3u) << "line end " << ::testing::PrintToString(end);
        EXPECT_EQ(parsed.value()[2].cells, (csv::Row{"e", "f"}));
        EXPECT_EQ(parsed.value()[2].line, 4u);
    }
}

TEST(CsvRows, FormulaStartsAreWrittenAsTextAndReadBackExactly) {
    EXPECT_EQ(csv::line({"=1+1", "+48", "-5", "@SUM(A1)", "\tx", "'quoted", "a=b"}),
              "'=1+1;'+48;'-5;'@SUM(A1);'\tx;''quoted;a=b\r\n");
    EXPECT_EQ(csv::line({"\rx"}), "\"'\rx\"\r\n");
    // Every byte that a field of the clock can hold, at the start, in the middle and alone.
    for (int b = 1; b < 256; ++b) {
        const Byte byte = static_cast<Byte>(b);
        const std::string c = cp1250ToUtf8(std::span(&byte, 1));
        const csv::Row row{c, c + "x", "x" + c + "x", c + c};
        const auto parsed = csv::parse(csv::line(row));
        ASSERT_TRUE(parsed.ok()) << b << ": " << parsed.error();
        ASSERT_EQ(parsed.value().size(), 1u) << b;
        EXPECT_EQ(parsed.value()[0].cells, row) << "byte " << b;
    }
}

TEST(CsvRows, BadQuotingAndEncodingsAreRefusedWithTheirLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"a;b\n\"open;c\nd;e\n", "wiersz 2: cudzysłów otwarty tu nie jest nigdzie zamknięty"},
        {"a;b\nx\"y;c\n", "wiersz 2: cudzysłów w środku komórki"},
        {"a;b\nc;d\n\"x\"y;c\n", "wiersz 3: po zamykającym cudzysłowie"},
        {"\xFF\xFE"
         "a\0;\0",
         "UTF-16"},
        // UTF-8 everywhere but one damaged byte: not taken for Windows-1250, which would
        // turn "Obrączka" into "ObrÄ…czka".
        {"Obrączka;Płeć\nPL-1;\xC4\n", "wiersz 2: kolumna 2: bajt 0xC4 nie jest znakiem UTF-8"},
        {"\xEF\xBB\xBF"
         "a;b\n\"x\ny\";\x9C\n",
         "wiersz 3: kolumna 2: bajt 0x9C"},
    };
    for (const auto& [text, message] : cases) {
        const auto parsed = csv::parse(text);
        ASSERT_FALSE(parsed.ok()) << text;
        EXPECT_NE(parsed.error().find(message), std::string::npos) << parsed.error();
    }
}

TEST(CsvExport, AFlightPlaceThatLooksLikeAFormulaStaysText) {
    FlightTable flights = newDatabase().flights;
    FlightEdits edits{"=HYPERLINK(\"x\")", {"15", "05", "26"}, "1", "10"};
    const auto record = enterFlight(flights[0], edits);
    ASSERT_TRUE(record.ok()) << record.error();
    flights[0] = record.value();
    const auto rows = lines(flightsToCsv(flights).substr(3));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[1].starts_with("000;\"'=HYPERLINK(\"\"x\"\")")) << rows[1];
}

TEST(CsvImport, TheExportOfADatabaseGivesTheSamePigeonsInANewOne) {
    const PigeonTable sample = ClockDevice::sampleImage().pigeons;
    const auto imported = pigeonsFromCsv(newDatabase().pigeons, pigeonsToCsv(sample));
    ASSERT_TRUE(imported.ok()) << imported.error();
    const PigeonTable& t = imported.value().table;
    for (std::size_t i = 0; i < sample.size(); ++i) {
        EXPECT_EQ(t[i].entered(), sample[i].entered()) << i;
        if (!sample[i].entered()) continue;
        EXPECT_EQ(ringText(t[i]), ringText(sample[i])) << i;
        EXPECT_EQ(t[i].attributes, sample[i].attributes) << i;
        EXPECT_FALSE(t[i].hasChipRing()); // chip rings are the clock's to assign
    }
    EXPECT_EQ(importSummary(imported.value()), "Zaimportowano gołębi: 36 (pozycje 000–035).");
}

TEST(CsvImport, GoodRows) {
    PigeonTable pigeons = newDatabase().pigeons;
    pigeons[0] = ClockDevice::sampleImage().pigeons[0];
    // Columns in another order; rows without a slot skip the slot that another row names.
    const std::string text = "Barwa;Obrączka;Pozycja;Płeć;Szablon;Typowany;Nr szablonu\r"
                             "niebieska;pl-12-24-000001;;1;PL-00-00-000000;tak;\r"
                             "3;AU-abcd-24-00099;001;0;;Nie;19\r"
                             "Płowa;F-23-1234567;;0;;Nie;6\r"
                             "Płowa;PL-12-24-123456;;0;;Nie;1\r";
    const auto imported = pigeonsFromCsv(pigeons, text);
    ASSERT_TRUE(imported.ok()) << imported.error();
    const PigeonTable& t = imported.value().table;
    EXPECT_EQ(ringText(t[0]), "PL-12-24-123456"); // taken slots are not filled
    EXPECT_EQ(ringText(t[2]), "PL-12-24-000001");
    EXPECT_EQ(unpackAttributes(t[2].attributes), (PigeonAttributes{1, 1, 1}));
    EXPECT_EQ(ringText(t[1]), "AU-ABCD-24-00099");
    EXPECT_EQ(unpackAttributes(t[1].attributes).colour, 3);
    EXPECT_EQ(ringText(t[3]), " F-23-1234567");
    EXPECT_EQ(imported.value().filled, (std::vector<std::size_t>{2, 1, 3, 4}));
    EXPECT_EQ(
        importSummary(imported.value()),
        "Zaimportowano gołębi: 4 (pozycje 001–004). Te same obrączki są już w bazie w innych pozycjach: "
        "PL-12-24-123456 (pozycje 004 i 000).");
}

TEST(CsvImport, BadFilesChangeNothingAndNameRowAndColumn) {
    struct Case {
        const char* what;
        std::string text;
        std::string message;
    };
    const std::string header = "Pozycja;Nr szablonu;Szablon;Obrączka;Płeć;Barwa;Typowany\n";
    const std::string good = ";1;;PL-12-24-000001;0;Nakrapiana;Nie\n";
    const Case cases[] = {
        {"slot", header + "500;1;;PL-12-24-000001;0;Nakrapiana;Nie\n", "Wiersz 2, kolumna „Pozycja”"},
        {"template", header + ";99;;PL-12-24-000001;0;Nakrapiana;Nie\n", "Wiersz 2, kolumna „Nr szablonu”"},
        {"template number and text disagree", header + ";1;RP-00-00-000000;PL-12-24-000001;0;1;Nie\n",
         "Wiersz 2, kolumna „Szablon”: szablon „RP-00-00-000000” nie zgadza się"},
        {"ring of another template", header + ";1;;AU-ABCD-24-00001;0;Nakrapiana;Nie\n",
         "Wiersz 2, kolumna „Obrączka”"},
        {"digits", header + ";1;;PL-1x-24-000001;0;Nakrapiana;Nie\n",
         "Wiersz 2, kolumna „Obrączka”: '1x' nie jest prawidłową liczbą całkowitą."},
        {"ring too long", header + ";1;;PL-12-24-1000000;0;Nakrapiana;Nie\n",
         "Wiersz 2, kolumna „Obrączka”: „PL-12-24-1000000” nie pasuje do szablonu PL-00-00-000000"},
        {"first group too long", header + good + ";1;;PL-123-24-100000;0;1;Nie\n",
         "Wiersz 3, kolumna „Obrączka”: „PL-123-24-100000” nie pasuje do szablonu PL-00-00-000000"},
        {"ring too short", header + ";5;;DV-01234.24.56;0;1;Nie\n", "Wiersz 2, kolumna „Obrączka”"},
        {"sex", header + ";1;;PL-12-24-000001;2;Nakrapiana;Nie\n", "Wiersz 2, kolumna „Płeć”"},
        {"colour", header + ";1;;PL-12-24-000001;0;Zielona;Nie\n", "Wiersz 2, kolumna „Barwa”"},
        {"nominated, second row", header + good + ";1;;PL-12-24-000002;0;1;Może\n",
         "Wiersz 3, kolumna „Typowany”"},
        {"control character", header + ";1;;PL-12-24-000001;0;Nakra\x1B[2Jpiana;Nie\n",
         "Wiersz 2, kolumna „Barwa”: niedozwolony znak sterujący (kod 0x1B)."},
        {"a 10 MB cell", header + ";1;;PL-12-24-000001;0;" + std::string(10 * 1024 * 1024, 'x') + ";Nie\n",
         "Wiersz 2, kolumna „Barwa”: komórka ma znaków 10485760, a pole mieści najwyżej 64"},
        {"the same slot twice", header + "007;1;;PL-12-24-000001;0;1;Nie\n007;1;;PL-12-24-000002;0;1;Nie\n",
         "Wiersz 3, kolumna „Pozycja”: pozycja 007 jest już w wierszu 2."},
        {"the same ring twice", header + good + ";1;;pl-12-24-000001;1;2;Tak\n",
         "Wiersz 3, kolumna „Obrączka”: obrączka PL-12-24-000001 jest już w wierszu 2."},
        {"a row too long", header + ";1;;PL-12-24-000001;0;1;Nie;x\n",
         "Wiersz 2: ma komórek 8, a nagłówek ma kolumn 7."},
        {"a row too short", header + good + ";1;;PL-12-24-000002;0\n", "Wiersz 3: ma komórek 5"},
        {"a stray quote swallowing rows", header + ";1;;\"PL-12-24-000001;0;1;Nie\n" + good + good,
         "cudzysłów otwarty tu nie jest nigdzie zamknięty"},
        {"a quote in a cell", header + ";1;;PL-12-24-0\"00001;0;1;Nie\n",
         "wiersz 2: cudzysłów w środku komórki"},
        {"no header", good, "Pierwszy wiersz pliku musi być nagłówkiem"},
        {"unknown column", "Pozycja;Nr szablonu;Obrączka;Płeć;Barwa;Typowany;Uwagi\n",
         "Nagłówek, kolumna 7: nieznana kolumna „Uwagi”"},
        {"a column twice", "Pozycja;Nr szablonu;Obrączka;Płeć;Barwa;Typowany;Płeć\n",
         "Nagłówek, kolumna 7: kolumna „Płeć” jest w nagłówku drugi raz."},
        {"a missing column", "Pozycja;Nr szablonu;Obrączka;Płeć;Barwa\n",
         "W nagłówku brakuje kolumny „Typowany”."},
        {"no template column", "Obrączka;Płeć;Barwa;Typowany\n",
         "brakuje kolumny „Nr szablonu” albo „Szablon”"},
        {"commas", "Pozycja,Nr szablonu,Szablon,Obrączka,Płeć,Barwa,Typowany\n,1,,PL-12-24-000001,0,1,Nie\n",
         "rozdzielone przecinkami"},
        {"UTF-16", std::string("\xFF\xFEP\0o\0", 6), "UTF-16"},
        {"empty file", "", "W pliku nie ma żadnego gołębia."},
        {"header only", header, "W pliku nie ma żadnego gołębia."},
    };
    PigeonTable pigeons = newDatabase().pigeons;
    pigeons[0] = ClockDevice::sampleImage().pigeons[0];
    for (const Case& c : cases) {
        const auto imported = pigeonsFromCsv(pigeons, c.text);
        ASSERT_FALSE(imported.ok()) << c.what;
        EXPECT_NE(imported.error().find(c.message), std::string::npos) << c.what << ": " << imported.error();
    }
}

TEST(CsvImport, MorePigeonsThanFreeSlotsIsRefusedNamingTheRow) {
    PigeonTable pigeons = newDatabase().pigeons;
    for (std::size_t i = 0; i < 498; ++i)
        pigeons[i] = ClockDevice::sampleImage().pigeons[0];
    const auto imported = pigeonsFromCsv(pigeons, "Pozycja;Nr szablonu;Obrączka;Płeć;Barwa;Typowany\n"
                                                  ";1;PL-12-24-000001;0;Nakrapiana;Nie\n"
                                                  "499;1;PL-12-24-000002;0;Nakrapiana;Nie\n"
                                                  ";1;PL-12-24-000003;0;Nakrapiana;Nie\n");
    ASSERT_FALSE(imported.ok());
    EXPECT_NE(
        imported.error().find("wolnych pozycji jest 1; pierwszy, który się nie mieści, jest w wierszu 4"),
        std::string::npos)
        << imported.error();
}

// Every slot named, then one row without: no slot is left for it, and nothing is written
// past the table.
TEST(CsvImport, AFullTableAndOneMoreRowIsRefused) {
    std::string text = "Pozycja;Nr szablonu;Obrączka;Płeć;Barwa;Typowany\n";
    for (std::size_t i = 0; i < kPigeonSlots; ++i)
        text += slotNumber(i) + ";1;PL-12-24-" + std::to_string(100000 + i) + ";0;1;Nie\n";
    ASSERT_TRUE(pigeonsFromCsv(newDatabase().pigeons, text).ok());
    const auto imported = pigeonsFromCsv(newDatabase().pigeons, text + ";1;PL-12-24-999999;0;1;Nie\n");
    ASSERT_FALSE(imported.ok());
    EXPECT_NE(
        imported.error().find("wolnych pozycji jest 0; pierwszy, który się nie mieści, jest w wierszu 502"),
        std::string::npos)
        << imported.error();
}

TEST(CsvImport, NamesAndWordsMatchWithoutRegardToCaseInPolishToo) {
    const std::string text =
        "POZYCJA;NR SZABLONU;OBRĄCZKA;PŁEĆ;BARWA;TYPOWANY\n003;1;pl-12-24-000777;1;PŁOWA;TAK\n";
    const auto imported = pigeonsFromCsv(newDatabase().pigeons, text);
    ASSERT_TRUE(imported.ok()) << imported.error();
    EXPECT_EQ(ringText(imported.value().table[3]), "PL-12-24-000777");
    EXPECT_EQ(colourName(unpackAttributes(imported.value().table[3].attributes).colour), "Płowa");
}

TEST(CsvImport, AWindows1250FileIsReadCorrectly) {
    // "Obrączka", "Płeć" and "Płowa" in Windows-1250.
    const std::string text = "Nr szablonu;Obr\xB9"
                             "czka;P\xB3"
                             "e\xE6;Barwa;Typowany\n1;PL-12-24-000001;0;P\xB3owa;Nie\n";
    const auto imported = pigeonsFromCsv(newDatabase().pigeons, text);
    ASSERT_TRUE(imported.ok()) << imported.error();
    EXPECT_EQ(unpackAttributes(imported.value().table[0].attributes).colour, 8);
}

} // namespace
} // namespace korvala
