#include "pigeons/pigeoncsv.h"
#include "pigeons/pigeonimport.h"
#include "pigeons/pigeonlist.h"
#include "pigeons/ringnumber.h"

#include "support/database.h"

#include <gtest/gtest.h>

namespace korvala {
namespace {

using testing::newDatabase;

// Pigeon Planner's export as it writes it: every field quoted, comma, CR LF (CR CR LF on Windows).
std::string plannerFile(const std::vector<std::string>& rows, const std::string& end = "\r\n") {
    std::string file =
        "\"band\",\"country\",\"letters\",\"number\",\"year\",\"sex\",\"visible\",\"status\",\"colour\","
        "\"name\",\"strain\",\"loft\",\"image\",\"sire\",\"dam\",\"extra1\",\"extra2\",\"extra3\","
        "\"extra4\",\"extra5\",\"extra6\"" +
        end;
    for (const std::string& row : rows)
        file += row + end;
    return file;
}

// A row of that export: band, country, letters, number, year, sex, visible, status, colour, name.
std::string plannerRow(const std::string& country, const std::string& letters, const std::string& number,
                       const std::string& year, const std::string& sex, const std::string& visible,
                       const std::string& status, const std::string& colour,
                       const std::string& name = "Ptaszek") {
    std::string row;
    for (const std::string& cell : {country + letters + number + "/" + year,
                                    country,
                                    letters,
                                    number,
                                    year,
                                    sex,
                                    visible,
                                    status,
                                    colour,
                                    name,
                                    std::string("Janssen"),
                                    std::string(),
                                    std::string(),
                                    std::string(),
                                    std::string(),
                                    std::string(),
                                    std::string(),
                                    std::string(),
                                    std::string(),
                                    std::string(),
                                    std::string()})
        row += (row.empty() ? "\"" : ",\"") + cell + "\"";
    return row;
}

std::vector<std::string> ringsOf(const PigeonTable& table, const ImportPlan& plan) {
    std::vector<std::string> rings;
    for (const PlannedPigeon& p : plan.pigeons)
        rings.push_back(ringText(applyImportPlan(table, plan)[p.slot]));
    return rings;
}

class PigeonImportTest : public ::testing::Test {
protected:
    DatabaseImage image = newDatabase();
};

TEST_F(PigeonImportTest, PigeonPlannersExportFillsTheFreeSlotsWithItsActivePigeons) {
    image.pigeons[0] = enterPigeon(PigeonRecord{}, {1, {"12", "24", "123456"}, 0, 1, 0}).value();
    image.pigeons[2] = enterPigeon(PigeonRecord{}, {17, {"24", "7777777", ""}, 1, 2, 0}).value();
    for (const std::string end : {"\r\n", "\r\r\n"}) {
        const std::string file = plannerFile(
            {plannerRow("NL", "", "1234567", "2024", "0", "1", "1", "Blauwband"),
             plannerRow("BE", "", "7654321", "2023", "1", "1", "6", "Vos"),
             plannerRow("DV", "01234", "567", "2024", "2", "1", "1", "blue chequer"),
             plannerRow("NL", "", "1111111", "2024", "0", "1", "0", "Blauwband"),  // dead
             plannerRow("NL", "", "2222222", "2024", "0", "1", "2", "Blauwband"),  // sold
             plannerRow("NL", "", "3333333", "2024", "0", "0", "1", "Blauwband"),  // hidden
             plannerRow("GB", "N", "12345", "2024", "3", "1", "1", "Schimmel"),    // no template holds it
             plannerRow("NL", "", "4444444", "2024", "0", "1", "9", "Blauwband")}, // no such status
            end);
        ImportOptions options;
        options.colours = {{"Blauwband", 1}, {"Vos", 6}, {"blue chequer", 13}};
        const auto plan = planPigeonImport(image.pigeons, file, options);
        ASSERT_TRUE(plan.ok()) << plan.error();
        EXPECT_EQ(plan.value().source, ImportSource::PigeonPlanner);
        EXPECT_EQ(plan.value().separator, ',');
        EXPECT_EQ(ringsOf(image.pigeons, plan.value()),
                  (std::vector<std::string>{"NL-24-1234567", " B-23-7654321", "DV-01234.24.0567"}));
        std::vector<std::size_t> slots, rows;
        for (const PlannedPigeon& p : plan.value().pigeons) {
            slots.push_back(p.slot);
            rows.push_back(p.row);
        }
        EXPECT_EQ(slots, (std::vector<std::size_t>{1, 3, 4})) << "the entered slots 0 and 2 stay";
        EXPECT_EQ(rows, (std::vector<std::size_t>{2, 3, 4})) << "one line a row, CR CR LF too";
        const PigeonTable after = applyImportPlan(image.pigeons, plan.value());
        EXPECT_EQ(unpackAttributes(after[3].attributes), (PigeonAttributes{6, 1, 0}));
        EXPECT_EQ(unpackAttributes(after[4].attributes).sex, 0) << "a young bird enters as 0";
        EXPECT_EQ(plan.value().leftOutByStatus[0], 1);
        EXPECT_EQ(plan.value().leftOutByStatus[2], 1);
        EXPECT_EQ(plan.value().hidden, 1);
        ASSERT_EQ(plan.value().unfit.size(), 2u);
        EXPECT_EQ(plan.value().unfit[0].row, 8u);
        EXPECT_EQ(plan.value().unfit[0].ring, "GB N 12345 2024");
        EXPECT_EQ(plan.value().unfit[1].why, "status „9” nie jest liczbą od 0 do 6");
        EXPECT_TRUE(planRefusal(plan.value(), false)
                        .value_or("")
                        .starts_with("Wiersze, które nie pasują (2):\n"
                                     "wiersz 8 („GB N 12345 2024”)"));
        EXPECT_EQ(planRefusal(plan.value(), true), std::nullopt);
        EXPECT_EQ(after[0], image.pigeons[0]);
    }
}

TEST_F(PigeonImportTest, AnEmptyCountryIsUnfitAndAHundredThousandRowsAreRefusedNamingBothNumbers) {
    std::vector<std::string> rows = {plannerRow("", "", "1234567", "2024", "0", "1", "1", "Niebieska")};
    for (int r = 0; r < 100000; ++r)
        rows.push_back(plannerRow("NL", "", std::to_string(1000000 + r), "2024", "0", "1", "1", "Niebieska"));
    const auto plan = planPigeonImport(image.pigeons, plannerFile(rows, "\r\r\n"), {});
    ASSERT_TRUE(plan.ok()) << plan.error();
    ASSERT_EQ(plan.value().unfit.size(), 1u);
    EXPECT_EQ(plan.value().unfit[0].why, "brak kodu kraju");
    EXPECT_EQ(plan.value().pigeons.size(), kPigeonSlots) << "the free slots, and no more";
    EXPECT_EQ(planRefusal(plan.value(), true),
              "Plik ma 100000 gołębi do wpisania, a wolnych pozycji jest 500.");
}

TEST_F(PigeonImportTest, StatusesChosenAreTakenToo) {
    const std::string file =
        plannerFile({plannerRow("NL", "", "1111111", "2024", "0", "1", "4", "Blauwband"),
                     plannerRow("NL", "", "2222222", "2024", "0", "1", "5", "Blauwband")});
    ImportOptions options;
    options.colours = {{"Blauwband", 1}};
    options.statuses = parseLoftStatuses("breeder,5").value();
    const auto plan = planPigeonImport(image.pigeons, file, options);
    ASSERT_TRUE(plan.ok()) << plan.error();
    EXPECT_EQ(plan.value().pigeons.size(), 2u);
}

TEST_F(PigeonImportTest, ColoursAreKnownInAnyLanguageWithoutCaseOrAccentsAndTheRestMustBeChosen) {
    const std::string file = plannerFile({plannerRow("NL", "", "1", "2024", "0", "1", "1", "PŁOWA"),
                                          plannerRow("NL", "", "2", "2024", "0", "1", "1", "plowa"),
                                          plannerRow("NL", "", "3", "2024", "0", "1", "1", "Blauwband"),
                                          plannerRow("NL", "", "4", "2024", "0", "1", "1", "Blauwband"),
                                          plannerRow("NL", "", "5", "2024", "0", "1", "1", "")});
    auto plan = planPigeonImport(image.pigeons, file, {});
    ASSERT_TRUE(plan.ok()) << plan.error();
    ASSERT_EQ(plan.value().unknownColours.size(), 2u);
    EXPECT_EQ(plan.value().unknownColours[0].text, "Blauwband");
    EXPECT_EQ(plan.value().unknownColours[0].pigeons, 2);
    EXPECT_EQ(plan.value().unknownColours[1].text, "");
    EXPECT_EQ(plan.value().pigeons.size(), 5u) << "no pigeon is left out for its colour";
    const auto refusal = planRefusal(plan.value(), true);
    ASSERT_TRUE(refusal);
    EXPECT_NE(refusal->find("„Blauwband” (gołębi: 2)"), std::string::npos) << *refusal;
    ImportOptions options;
    options.colours = {{"Blauwband", 1}, {"", 0}};
    plan = planPigeonImport(image.pigeons, file, options);
    ASSERT_TRUE(plan.ok());
    EXPECT_EQ(planRefusal(plan.value(), false), std::nullopt);
    const PigeonTable after = applyImportPlan(image.pigeons, plan.value());
    EXPECT_EQ(unpackAttributes(after[0].attributes).colour, 8); // Płowa
    EXPECT_EQ(unpackAttributes(after[1].attributes).colour, 8);
    EXPECT_EQ(unpackAttributes(after[2].attributes).colour, 1);
}

TEST_F(PigeonImportTest, ASpreadsheetThroughAColumnMapping) {
    const std::string file = "Obraczka;Kolor;Plec;Typ\r\nNL 2024-1234567;Niebieska;1;Tak\r\n"
                             "B 23/7654321;niebieska;0;nie\r\nPL-0123-24-4567;Ciemna;0;\r\n";
    auto plan = planPigeonImport(image.pigeons, file, {});
    ASSERT_TRUE(plan.ok()) << plan.error();
    EXPECT_EQ(plan.value().source, ImportSource::Spreadsheet);
    EXPECT_EQ(plan.value().separator, ';');
    EXPECT_TRUE(plan.value().pigeons.empty());
    EXPECT_TRUE(planRefusal(plan.value(), false).value_or("").starts_with("Wskaż kolumnę"))
        << "nothing guessed";

    ImportOptions options;
    options.mapping =
        parseColumnMapping("ring=Obraczka,colour=2,sex=Plec,nominated=4", plan.value().header).value();
    plan = planPigeonImport(image.pigeons, file, options);
    ASSERT_TRUE(plan.ok()) << plan.error();
    EXPECT_EQ(ringsOf(image.pigeons, plan.value()),
              (std::vector<std::string>{"NL-24-1234567", " B-23-7654321"}));
    ASSERT_EQ(plan.value().unfit.size(), 1u);
    EXPECT_EQ(plan.value().unfit[0].row, 4u);
    EXPECT_NE(plan.value().unfit[0].why.find("typowany"), std::string::npos);
    const PigeonTable after = applyImportPlan(image.pigeons, plan.value());
    EXPECT_EQ(unpackAttributes(after[0].attributes), (PigeonAttributes{1, 1, 1}));
    EXPECT_EQ(columnMappingText(options.mapping.value(), plan.value().header),
              "ring=Obraczka,colour=Kolor,sex=Plec,nominated=Typ");
}

TEST_F(PigeonImportTest, RingsAlreadyInTheListOrTwiceInTheFileAreUnfit) {
    image.pigeons[7] = enterPigeon(PigeonRecord{}, {17, {"24", "1234567", ""}, 0, 1, 0}).value();
    const std::string file = "ring,colour\nNL-24-1234567,Niebieska\nNL 2024 7654321,Niebieska\n"
                             "nl-24-7654321,Niebieska\n";
    ImportOptions options;
    options.mapping = ColumnMapping{{0, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 1}};
    const auto plan = planPigeonImport(image.pigeons, file, options);
    ASSERT_TRUE(plan.ok()) << plan.error();
    ASSERT_EQ(plan.value().unfit.size(), 2u);
    EXPECT_EQ(plan.value().unfit[0].why, "ta obrączka jest już w spisie (pozycja 007)");
    EXPECT_EQ(plan.value().unfit[1].why, "ta obrączka jest już w wierszu 3");
    EXPECT_EQ(plan.value().pigeons.size(), 1u);
}

TEST_F(PigeonImportTest, MorePigeonsThanFreeSlotsIsRefusedNamingBoth) {
    for (std::size_t slot = 0; slot < kPigeonSlots - 1; ++slot)
        image.pigeons[slot].flags = 1;
    const std::string file = "ring;colour\nNL-24-1234567;Niebieska\nNL-24-1234568;Niebieska\n";
    ImportOptions options;
    options.mapping = parseColumnMapping("ring=1,colour=2", {"ring", "colour"}).value();
    const auto plan = planPigeonImport(image.pigeons, file, options);
    ASSERT_TRUE(plan.ok()) << plan.error();
    EXPECT_EQ(planRefusal(plan.value(), true), "Plik ma 2 gołębi do wpisania, a wolnych pozycji jest 1.");
}

TEST_F(PigeonImportTest, TheProgramsOwnFileKeepsItsSlots) {
    image.pigeons[5] = enterPigeon(PigeonRecord{}, {17, {"24", "1234567", ""}, 0, 1, 0}).value();
    const std::string own = pigeonsToCsv(image.pigeons);
    const auto plan = planPigeonImport(newDatabase().pigeons, own, {});
    ASSERT_TRUE(plan.ok()) << plan.error();
    EXPECT_EQ(plan.value().source, ImportSource::Own);
    ASSERT_EQ(plan.value().pigeons.size(), 1u);
    EXPECT_EQ(plan.value().pigeons[0].slot, 5u);
    EXPECT_EQ(applyImportPlan(newDatabase().pigeons, plan.value())[5], image.pigeons[5]);
}

TEST_F(PigeonImportTest, EncodingsAndSeparatorsAreDetectedAndCanBeChosen) {
    // "Płowa" in Windows-1250, "Blå" in Windows-1252, each with a tab between cells.
    const std::string cp1250 = "ring\tcolour\r\nNL-24-1234567\tP\xB3owa\r\n";
    const std::string cp1252 = "ring\tcolour\r\nNL-24-1234567\tBl\xE5\r\n";
    auto plan = planPigeonImport(image.pigeons, cp1250, {});
    ASSERT_TRUE(plan.ok()) << plan.error();
    EXPECT_EQ(plan.value().encoding, csv::Encoding::Windows1250);
    EXPECT_EQ(plan.value().separator, '\t');
    EXPECT_EQ(plan.value().header[1], "colour");
    ImportOptions options;
    options.mapping = parseColumnMapping("ring=ring,colour=colour", plan.value().header).value();
    plan = planPigeonImport(image.pigeons, cp1250, options);
    ASSERT_TRUE(plan.ok());
    EXPECT_TRUE(plan.value().unknownColours.empty());
    plan = planPigeonImport(image.pigeons, cp1252, options);
    ASSERT_TRUE(plan.ok());
    EXPECT_EQ(plan.value().encoding, csv::Encoding::Windows1252);
    ASSERT_EQ(plan.value().unknownColours.size(), 1u);
    EXPECT_EQ(plan.value().unknownColours[0].text, "Blå");
    options.encoding = csv::Encoding::Windows1250;
    plan = planPigeonImport(image.pigeons, cp1252, options);
    ASSERT_TRUE(plan.ok());
    EXPECT_EQ(plan.value().unknownColours[0].text, "Blĺ") << "the user's choice stands";
    options.separator = ',';
    options.mapping.reset();
    plan = planPigeonImport(image.pigeons, cp1250, options);
    ASSERT_TRUE(plan.ok());
    EXPECT_EQ(plan.value().header, std::vector<std::string>{"ring\tcolour"});
}

struct HostileCase {
    const char* name;
    std::string file;
    const char* refusal; // the start of the refusal, or "" where the plan is made
};

TEST_F(PigeonImportTest, HostileFilesAreRefusedWholeWithTheirRowOrTakenAsDescribed) {
    const HostileCase cases[] = {
        {"a header only", "ring,colour\r\n", "W pliku nie ma żadnego gołębia."},
        {"an unbalanced quote", "ring,colour\r\n\"NL-24-1234567,Blue\r\n", "wiersz 2: cudzysłów"},
        {"a quote inside a cell", "ring,colour\r\nNL\"24,Blue\r\n", "wiersz 2: cudzysłów w środku"},
        {"UTF-16", std::string("\xFF\xFEr\0i\0", 6), "plik jest zapisany w kodowaniu UTF-16"},
        {"a damaged byte in UTF-8", "ring,colour\r\nNL-24-1234567,P\xC5\x82owa\xFF\r\n",
         "wiersz 2: kolumna 2: bajt 0xFF"},
        {"a byte-order mark over Windows-1250 bytes", "\xEF\xBB\xBFring;colour\r\nNL-24-1234567;P\xB3owa\r\n",
         "wiersz 2: kolumna 2: bajt 0xB3"},
    };
    for (const HostileCase& c : cases) {
        const auto plan = planPigeonImport(image.pigeons, c.file, {});
        ASSERT_FALSE(plan.ok()) << c.name;
        EXPECT_TRUE(plan.error().starts_with(c.refusal)) << c.name << ": " << plan.error();
    }
}

TEST_F(PigeonImportTest, HostileRowsAreUnfitWithTheirReason) {
    ImportOptions options;
    options.mapping = parseColumnMapping("ring=1,colour=2", {"ring", "colour"}).value();
    options.colours = {{"", 0}};
    const std::string longLine(10 * 1024 * 1024, '7');
    const std::pair<std::string, const char*> rows[] = {
        {"NL-24-123456789,", "obrączka nie mieści się"},
        {"NL-1899-1234567,", "rok 1899"},
        {"NL-2150-1234567,", "rok 2150"},
        {"NL-24a-1234567,", "rok „24a”"},
        {"NL-24-12AB567,", "obrączka nie mieści się"},
        {"NL-24-12\xD0\x91\xD0\x92"
         "567,",
         "obrączka nie mieści się"},
        {std::string("NL-24-12\0"
                     "4567,",
                     14),
         "obrączka nie mieści się"},
        {"=cmd|' /C calc'!A0,", "„=cmd|' /C calc'!A0” nie jest numerem obrączki"},
        {"NL-24-1234567,,extra", "ma komórek 3, a nagłówek ma kolumn 2"},
        {"NL-24-" + longLine + ",", "za długi numer obrączki"},
    };
    for (const auto& [row, why] : rows) {
        const auto plan = planPigeonImport(image.pigeons, "ring,colour\n" + row + "\n", options);
        ASSERT_TRUE(plan.ok()) << plan.error();
        ASSERT_EQ(plan.value().unfit.size(), 1u) << row.substr(0, 40);
        EXPECT_EQ(plan.value().unfit[0].row, 2u);
        EXPECT_NE(plan.value().unfit[0].why.find(why), std::string::npos) << plan.value().unfit[0].why;
    }
}

TEST(ColumnMapping, NamesNumbersAndMistakes) {
    const std::vector<std::string> header = {"Ring", "Colour", "Sex"};
    EXPECT_TRUE(parseColumnMapping("ring=ring,colour=2,sex=SEX", header).ok());
    const std::pair<const char*, const char*> refused[] = {
        {"ring=Ring,ring=2", "pole „ring” podano drugi raz"},
        {"ring=Obrączka", "plik nie ma kolumny „Obrączka” (kolumn: 3)"},
        {"ring=4", "plik nie ma kolumny „4”"},
        {"ring=0", "plik nie ma kolumny „0”"},
        {"band=1", "nieznane pole „band”"},
        {"ring", "„ring” nie ma postaci POLE=KOLUMNA"},
        {"", "„” nie ma postaci"},
    };
    for (const auto& [text, why] : refused) {
        const auto mapping = parseColumnMapping(text, header);
        ASSERT_FALSE(mapping.ok()) << text;
        EXPECT_TRUE(mapping.error().starts_with(why)) << text << ": " << mapping.error();
    }
}

TEST(LoftStatuses, NamesNumbersAndMistakes) {
    EXPECT_EQ(parseLoftStatuses("active,6").value(),
              (std::set<LoftStatus>{LoftStatus::Active, LoftStatus::Widowhood}));
    EXPECT_FALSE(parseLoftStatuses("active,active").ok());
    EXPECT_FALSE(parseLoftStatuses("7").ok());
    EXPECT_FALSE(parseLoftStatuses("retired").ok());
}

} // namespace
} // namespace korvala
