#include "core/text.h"
#include "core/translation.h"
#include "pigeons/pigeoncsv.h"
#include "pigeons/pigeonimport.h"
#include "pigeons/pigeonlist.h"
#include "pigeons/ringnumber.h"

#include "pigeonplanner_fixtures.h"
#include "support/database.h"

#include <gtest/gtest.h>
#include <map>

namespace korvala {
namespace {

using testing::newDatabase;

// The fixture's line `n` (the header is 0), with its line end.
std::string lineOf(std::string_view fixture, std::size_t n) {
    std::size_t at = 0;
    for (std::size_t k = 0; k < n; ++k)
        at = fixture.find("\r\n", at) + 2;
    return std::string(fixture.substr(at, fixture.find("\r\n", at) + 2 - at));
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
    for (const std::string_view file : {fixtures::kPlannerExport, fixtures::kPlannerExportWindows}) {
        ImportOptions options;
        options.colours = {{"Blauwband", 1}, {"Vos", 6}, {"blue chequer", 13}, {"", 0}};
        const auto plan = planPigeonImport(image.pigeons, file, options);
        ASSERT_TRUE(plan.ok()) << plan.error();
        EXPECT_STREQ(plan.value().source->key, "pigeon-planner");
        EXPECT_EQ(plan.value().separator, ',');
        EXPECT_EQ(ringsOf(image.pigeons, plan.value()),
                  (std::vector<std::string>{"NL-24-1234567", " B-23-7654321", "DV-01234.24.0567",
                                            "Pl-085-23-96139"}));
        std::vector<std::size_t> slots, rows;
        for (const PlannedPigeon& p : plan.value().pigeons) {
            slots.push_back(p.slot);
            rows.push_back(p.row);
        }
        EXPECT_EQ(slots, (std::vector<std::size_t>{1, 3, 4, 5})) << "the entered slots 0 and 2 stay";
        EXPECT_EQ(rows, (std::vector<std::size_t>{2, 3, 4, 10})) << "one line a row, CR CR LF too";
        const PigeonTable after = applyImportPlan(image.pigeons, plan.value());
        EXPECT_EQ(unpackAttributes(after[3].attributes), (PigeonAttributes{6, 1, 0}));
        EXPECT_EQ(unpackAttributes(after[4].attributes).sex, 0) << "a young bird enters as 0";
        EXPECT_EQ(plan.value().leftOutByStatus[0], 1);
        EXPECT_EQ(plan.value().leftOutByStatus[2], 1);
        EXPECT_EQ(plan.value().hidden, 1);
        ASSERT_EQ(plan.value().unfit.size(), 3u);
        EXPECT_EQ(plan.value().unfit[0].row, 8u);
        EXPECT_EQ(plan.value().unfit[0].ring, "GB 2024-N-12345")
            << "named by its band, as the file writes it";
        EXPECT_EQ(plan.value().unfit[1].why, "kolumna 8 („status”): status „9” nie jest liczbą od 0 do 6");
        EXPECT_EQ(plan.value().unfit[2].why, "brak kodu kraju");
        EXPECT_TRUE(planRefusal(plan.value(), false)
                        .value_or("")
                        .starts_with("Wiersze, które nie pasują (3):\n"
                                     "wiersz 8 („GB 2024-N-12345”)"));
        EXPECT_EQ(planRefusal(plan.value(), true), std::nullopt);
        EXPECT_EQ(after[0], image.pigeons[0]);
    }
}

// Python writes a boolean True or False; the flag is read in any case and as 1 or 0, and
// anything else is refused naming its row and column.
TEST_F(PigeonImportTest, PigeonPlannersVisibleFlagInEveryFormItsWriterMakes) {
    const auto plan = planPigeonImport(image.pigeons, fixtures::kPlannerVisible, {});
    ASSERT_TRUE(plan.ok()) << plan.error();
    std::vector<std::size_t> rows;
    for (const PlannedPigeon& p : plan.value().pigeons)
        rows.push_back(p.row);
    EXPECT_EQ(rows, (std::vector<std::size_t>{2, 4, 5, 8})) << "True, true, TRUE, 1";
    EXPECT_EQ(plan.value().hidden, 4) << "False, false, FALSE, 0";
    ASSERT_EQ(plan.value().unfit.size(), 3u);
    EXPECT_EQ(leftOutRowText(plan.value().unfit[0]),
              "wiersz 10 („NL 2024-1000009”): kolumna 7 („visible”): „yes” nie jest True, False, 1 ani 0");
    EXPECT_EQ(plan.value().unfit[1].row, 11u);
    EXPECT_EQ(plan.value().unfit[2].why, "kolumna 7 („visible”): „” nie jest True, False, 1 ani 0");
}

TEST_F(PigeonImportTest, AnEmptyCountryIsUnfitAndAHundredThousandRowsAreRefusedNamingBothNumbers) {
    // The file's own row, its number (1000001, in the band and in its field) stepped.
    std::string file(fixtures::kPlannerNocountry);
    const std::string row = lineOf(fixtures::kPlannerVisible, 1);
    for (int r = 0; r < 100000; ++r) {
        std::string next = row;
        for (std::size_t at; (at = next.find("1000001")) != std::string::npos;)
            next.replace(at, 7, std::to_string(2000000 + r));
        file += next;
    }
    const auto plan = planPigeonImport(image.pigeons, file, {});
    ASSERT_TRUE(plan.ok()) << plan.error();
    ASSERT_EQ(plan.value().unfit.size(), 1u);
    EXPECT_EQ(plan.value().unfit[0].why, "brak kodu kraju");
    EXPECT_EQ(plan.value().pigeons.size(), kPigeonSlots) << "the free slots, and no more";
    EXPECT_EQ(planRefusal(plan.value(), true),
              "Plik ma 100000 gołębi do wpisania, a wolnych pozycji jest 500.");
}

TEST_F(PigeonImportTest, StatusesChosenAreTakenToo) {
    ImportOptions options;
    options.statuses = parseLoftStatuses("breeder,5").value();
    const auto plan = planPigeonImport(image.pigeons, fixtures::kPlannerStatuses, options);
    ASSERT_TRUE(plan.ok()) << plan.error();
    EXPECT_EQ(plan.value().pigeons.size(), 2u);
}

TEST_F(PigeonImportTest, ColoursAreKnownInAnyLanguageWithoutCaseOrAccentsAndTheRestMustBeChosen) {
    const std::string_view file = fixtures::kPlannerColours;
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
    EXPECT_STREQ(plan.value().source->key, "spreadsheet");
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
    EXPECT_STREQ(plan.value().source->key, "pckorvala");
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
         "kolumna 1 („ring”): niedozwolony znak sterujący (kod 0x00)"},
        {"NL-24-1234567,Nie\x1B[2Jbieska", "kolumna 2 („colour”): niedozwolony znak sterujący (kod 0x1B)"},
        {"=cmd|' /C calc'!A0,", "„=cmd|' /C calc'!A0” nie jest numerem obrączki"},
        {"NL-24-1234567,,extra", "ma komórek 3, a nagłówek ma kolumn 2"},
        {"NL-24-" + longLine + ",",
         "kolumna 1 („ring”): komórka ma znaków 10485766, a pole mieści najwyżej 64"},
        {"NL-24-1234567," + longLine, "kolumna 2 („colour”): komórka ma znaków 10485760"},
    };
    for (const auto& [row, why] : rows) {
        const auto plan = planPigeonImport(image.pigeons, "ring,colour\n" + row + "\n", options);
        ASSERT_TRUE(plan.ok()) << plan.error();
        ASSERT_EQ(plan.value().unfit.size(), 1u) << row.substr(0, 40);
        EXPECT_EQ(plan.value().unfit[0].row, 2u);
        EXPECT_NE(plan.value().unfit[0].why.find(why), std::string::npos) << plan.value().unfit[0].why;
        EXPECT_LE(characterCount(plan.value().unfit[0].ring), kExcerptCharacters) << "named readably";
        EXPECT_TRUE(plan.value().unknownColours.empty()) << "no colour of an unfit row is asked for";
    }
}

// A 10 MB cell in a file under the size limit: refused with its row and column, never read
// as a colour, and the row named in a few characters.
TEST_F(PigeonImportTest, ATenMegabyteCellInPigeonPlannersExportIsUnfitAndNamedShort) {
    std::string file = lineOf(fixtures::kPlannerVisible, 0) + lineOf(fixtures::kPlannerVisible, 1);
    const std::size_t colour = file.find("\"Niebieska\"");
    file.replace(colour + 1, 9, std::string(10 * 1024 * 1024, 'x'));
    const auto plan = planPigeonImport(image.pigeons, file, {});
    ASSERT_TRUE(plan.ok()) << plan.error();
    ASSERT_EQ(plan.value().unfit.size(), 1u);
    EXPECT_EQ(leftOutRowText(plan.value().unfit[0]),
              "wiersz 2 („NL 2024-1000001”): kolumna 9 („colour”): komórka ma znaków 10485760, a pole mieści "
              "najwyżej 64");
    EXPECT_LT(importPlanSummary(plan.value(), ImportStage::Refused).size(), 400u);
}

// A header of the program's own column names, in any of its languages, maps itself.
class PigeonImportInLanguages : public PigeonImportTest {
protected:
    void SetUp() override {
        installTranslator(
            {{}, [](const char* context, const char* source) {
                 const std::map<std::pair<std::string, std::string>, std::vector<std::string>> words = {
                     {{"Pigeon", "Barwa"}, {"Colour", "Farbe"}},
                     {{"Pigeon", "Płeć"}, {"Sex", "Geschlecht"}},
                     {{"Pigeon", "Typowany"}, {"Nominated", "Getippt"}},
                     {{"YesNo", "Tak"}, {"Yes", "Ja"}},
                     {{"YesNo", "Nie"}, {"No", "Nein"}}};
                 const auto found = words.find({context, source});
                 return found == words.end() ? std::vector<std::string>{} : found->second;
             }});
    }
    void TearDown() override { installTranslator({}); }
};

TEST_F(PigeonImportInLanguages, AHeaderOfTheProgramsColumnNamesInAnyLanguageMapsItself) {
    const struct {
        const char* file;
        const char* columns; // as the plan maps them
    } cases[] = {
        {"Obrączka;Farbe;Geschlecht;Getippt\r\nNL-24-1234567;Niebieska;1,0;Ja\r\n",
         "ring=Obrączka,colour=Farbe,sex=Geschlecht,nominated=Getippt"},
        {"Bemerkung;FARBE;Kraj;Rok;Numer\r\nx;Niebieska;NL;2024;1234567\r\n",
         "country=Kraj,number=Numer,year=Rok,colour=FARBE"},
        {"Obrączka;Farbe;Colour\r\nNL-24-1234567;Niebieska;Niebieska\r\n", "ring=Obrączka"},
        {"Ring;Kolor\r\nNL-24-1234567;Niebieska\r\n", ""},
    };
    for (const auto& c : cases) {
        const auto plan = planPigeonImport(image.pigeons, c.file, {});
        ASSERT_TRUE(plan.ok()) << plan.error();
        EXPECT_EQ(columnMappingText(plan.value().mapping, plan.value().header), c.columns) << c.file;
    }
    const auto plan = planPigeonImport(image.pigeons, cases[0].file, {});
    ASSERT_EQ(plan.value().pigeons.size(), 1u);
    EXPECT_EQ(unpackAttributes(applyImportPlan(image.pigeons, plan.value())[0].attributes),
              (PigeonAttributes{1, 0, 1}));
    // The user's own mapping stands over the header's.
    ImportOptions options;
    options.mapping = parseColumnMapping("ring=1,colour=3", plan.value().header).value();
    EXPECT_EQ(planPigeonImport(image.pigeons, cases[0].file, options).value().mapping, options.mapping);
}

// Sex and nominated as a spreadsheet may write them; anything else names its row and column.
TEST_F(PigeonImportInLanguages, SexAndNominatedInEveryFormASheetWrites) {
    const struct {
        const char* sex;
        const char* nominated;
        const char* read; // "sex/nominated", or the start of the reason
    } cases[] = {
        {"0", "Nie", "0/0"},
        {"1", "Tak", "1/1"},
        {"1,0", "nein", "0/0"},
        {"0,1", "JA", "1/1"},
        {" 1,0 ", "True", "0/1"},
        {"0", "false", "0/0"},
        {"0", "PRAWDA", "0/1"},
        {"0", "Fałsz", "0/0"},
        {"0", "wahr", "0/1"},
        {"0", "Onwaar", "0/0"},
        {"0", "Vrai", "0/1"},
        {"0", "NEPRAVDA", "0/0"},
        {"0", "1", "0/1"},
        {"0", "0", "0/0"},
        {"0", "Yes", "0/1"},
        {"2", "Nie", "kolumna 3 („Płeć”): płeć „2” nie jest 0, 1, „1,0” (samiec) ani „0,1” (samica)"},
        {"1.0", "Nie", "kolumna 3 („Płeć”): płeć „1.0”"},
        {"", "Nie", "kolumna 3 („Płeć”): płeć „”"},
        {"0", "x", "kolumna 4 („Typowany”): typowany „x” nie jest „Tak” ani „Nie”"},
        {"0", "", "kolumna 4 („Typowany”): typowany „”"},
    };
    for (const auto& c : cases) {
        const std::string file = std::string("Obrączka;Barwa;Płeć;Typowany\r\nNL-24-1234567;Niebieska;\"") +
                                 c.sex + "\";" + c.nominated + "\r\n";
        const auto plan = planPigeonImport(image.pigeons, file, {});
        ASSERT_TRUE(plan.ok()) << plan.error();
        std::string read;
        if (!plan.value().pigeons.empty()) {
            const PigeonAttributes a = unpackAttributes(plan.value().pigeons[0].record.attributes);
            read = std::to_string(a.sex) + "/" + std::to_string(a.nominated);
        } else if (!plan.value().unfit.empty()) {
            read = plan.value().unfit[0].why;
        }
        EXPECT_TRUE(read.starts_with(c.read)) << c.sex << " " << c.nominated << " gave " << read;
    }
}

// Rows a spreadsheet leaves empty are no rows; a row that does not fit is named by its ring's
// cells as the file writes them, in the file's order.
TEST_F(PigeonImportTest, EmptyRowsAreSkippedAndUnfitRowsNamedAsWritten) {
    const std::string file = "Kraj;Rok;Numer;Barwa\r\nNL;2024;1234567;Niebieska\r\n;;;\r\n ; ;\t;\r\n"
                             "NL;2024;12345678;Niebieska\r\n\"\";\"\";\"\";\"\"\r\n";
    auto plan = planPigeonImport(image.pigeons, file, {});
    ASSERT_TRUE(plan.ok()) << plan.error();
    EXPECT_EQ(plan.value().pigeons.size(), 1u);
    ASSERT_EQ(plan.value().unfit.size(), 1u) << "the empty rows are not unfit";
    EXPECT_EQ(plan.value().unfit[0].row, 5u);
    EXPECT_EQ(plan.value().unfit[0].ring, "NL 2024 12345678");
    plan = planPigeonImport(image.pigeons, "Obrączka;Barwa\r\nNL 2024-12345678;Niebieska\r\n", {});
    ASSERT_TRUE(plan.ok()) << plan.error();
    ASSERT_EQ(plan.value().unfit.size(), 1u);
    EXPECT_EQ(plan.value().unfit[0].ring, "NL 2024-12345678");
}

// A slot without a pigeon that holds a chip ring or the clock's bytes is no free slot: a
// pigeon put there would take them over. The plan says how many it passed over, and why.
TEST_F(PigeonImportTest, SlotsHoldingAChipRingOrClockBytesArePassedOver) {
    image.pigeons[0].chipRing = {0x1A, 0x24, 0x3C, 0x4D, 0x01};
    image.pigeons[1].clockData2 = {0, 7};
    const std::string file = "Obrączka;Barwa\r\nNL-24-1234567;Niebieska\r\nNL-24-7654321;Niebieska\r\n";
    const auto plan = planPigeonImport(image.pigeons, file, {});
    ASSERT_TRUE(plan.ok()) << plan.error();
    EXPECT_EQ(plan.value().freeSlots, kPigeonSlots - 2);
    EXPECT_EQ(plan.value().passedOverChipRing, 1);
    EXPECT_EQ(plan.value().passedOverClockData, 1);
    std::vector<std::size_t> slots;
    for (const PlannedPigeon& p : plan.value().pigeons)
        slots.push_back(p.slot);
    EXPECT_EQ(slots, (std::vector<std::size_t>{2, 3}));
    const PigeonTable after = applyImportPlan(image.pigeons, plan.value());
    EXPECT_EQ(after[0], image.pigeons[0]);
    EXPECT_EQ(after[1], image.pigeons[1]);
    const std::string passed =
        " Pominięto pozycje bez gołębia, które nie są puste: 1 z obrączką elektroniczną, "
        "1 z danymi zegara.";
    EXPECT_EQ(importPlanSummary(plan.value()), "Gołębie wpisane: 2 (pozycje 002–003)." + passed);
    EXPECT_EQ(importPlanSummary(plan.value(), ImportStage::Planned),
              "Gołębie do wpisania: 2 (pozycje 002–003)." + passed);
    EXPECT_EQ(importPlanSummary(plan.value(), ImportStage::Refused), "Nic nie zostanie wpisane." + passed);
    // So too in the program's own file, whose rows without a slot take the free ones.
    const auto own =
        planPigeonImport(image.pigeons,
                         "Pozycja;Nr szablonu;Obrączka;Płeć;Barwa;Typowany\r\n;17;NL-24-1234567;0;"
                         "Niebieska;Nie\r\n",
                         {});
    ASSERT_TRUE(own.ok()) << own.error();
    ASSERT_EQ(own.value().pigeons.size(), 1u);
    EXPECT_EQ(own.value().pigeons[0].slot, 2u);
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
