// "Plik → Importuj gołębie z CSV…" as the user reaches it: the menu's item, the preview's
// boxes and buttons.
#include "window_fixture.h"

#include "pigeonplanner_fixtures.h"

#include "pigeons/pigeonlist.h"
#include "pigeons/ringnumber.h"

#include <QAction>
#include <QGroupBox>
#include <QTableWidget>

namespace korvala {
namespace {

class ImportPreview : public Window {
protected:
    void SetUp() override {
        Window::SetUp();
        start();
    }
    // The file, then the menu's item: the preview stands open.
    void importFile(const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        dialogs.paths.push_back(file.fileName());
        window->findChild<QAction*>("ImportGolebi1")->trigger();
        ASSERT_NE(importPreview(), nullptr);
    }
    template <typename T> T* inPreview(const QString& name) {
        T* w = importPreview()->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    // A box's item chosen as the keyboard chooses it (the box says "activated").
    void choose(const QString& box, int index) {
        QComboBox* combo = inPreview<QComboBox>(box);
        combo->setFocus();
        while (combo->currentIndex() < index)
            QTest::keyClick(combo, Qt::Key_Down);
        while (combo->currentIndex() > index)
            QTest::keyClick(combo, Qt::Key_Up);
    }
    // A box ticked as the keyboard ticks it.
    void tick(const QString& name) {
        QCheckBox* box = inPreview<QCheckBox>(name);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
    }
    QPushButton* ok() { return inPreview<QDialogButtonBox>("ImportButtons")->button(QDialogButtonBox::Ok); }
    QStringList planColumn(int column) {
        QTableWidget* table = inPreview<QTableWidget>("ImportPlan");
        QStringList cells;
        for (int r = 0; r < table->rowCount(); ++r)
            cells << table->item(r, column)->text();
        return cells;
    }
};

// Pigeon Planner's export as Python's csv writer makes it on Windows (CR CR LF).
const QByteArray kPlanner(fixtures::kPlannerExportWindows.data(),
                          static_cast<qsizetype>(fixtures::kPlannerExportWindows.size()));

TEST_F(ImportPreview, PigeonPlannersPigeonsGoInOnlyOnceEverythingIsAnsweredAndOkIsPressed) {
    todayText = "17-12-2026";
    const DatabaseImage before = window->image();
    importFile("planner.csv", kPlanner);
    EXPECT_TRUE(inPreview<QLabel>("ImportFormat")->text().contains("Pigeon Planner"));
    EXPECT_EQ(inPreview<QComboBox>("ImportSeparator")->currentText(), "przecinek");
    EXPECT_EQ(inPreview<QComboBox>("ImportEncoding")->currentText(), "UTF-8");
    EXPECT_EQ(inPreview<QComboBox>("ImportColumn_country")->currentIndex(), 2) << "filled in for the format";
    EXPECT_EQ(planColumn(1),
              (QStringList{"NL-24-1234567", "B-23-7654321", "DV-01234.24.0567", "Pl-085-23-96139"}));
    EXPECT_EQ(planColumn(4), (QStringList{"2", "3", "4", "10"}));
    QListWidget* leftOut = inPreview<QListWidget>("ImportLeftOut");
    ASSERT_EQ(leftOut->count(), 6);
    EXPECT_TRUE(leftOut->item(0)->text().startsWith("wiersz 8 („GB 2024-N-12345”)"));
    EXPECT_EQ(leftOut->item(3)->text(), "gołębie o statusie „martwe”: 1");
    // Its colours are no colours the program knows: nothing goes in until each is chosen.
    EXPECT_FALSE(ok()->isEnabled());
    EXPECT_TRUE(inPreview<QLabel>("ImportVerdict")->text().contains("„Blauwband” (gołębi: 1)"));
    for (int box = 0; box < 4; ++box)
        choose(QStringLiteral("ImportColour_%1").arg(box), 2); // Niebieska
    EXPECT_FALSE(ok()->isEnabled()) << "the rows that do not fit still stand";
    tick("ImportSkipUnfit");
    ASSERT_TRUE(ok()->isEnabled()) << inPreview<QLabel>("ImportVerdict")->text().toStdString();
    // Taking the dead pigeons too puts a fifth one in.
    tick("ImportStatus_dead");
    EXPECT_EQ(planColumn(1), (QStringList{"NL-24-1234567", "B-23-7654321", "DV-01234.24.0567",
                                          "NL-24-1111111", "Pl-085-23-96139"}));
    EXPECT_TRUE(window->image() == before) << "nothing changes before OK";
    okInImportPreview();
    EXPECT_EQ(importPreview(), nullptr);
    EXPECT_EQ(line("ListBox1", 0), "000: NL-24-1234567");
    EXPECT_EQ(line("ListBox1", 3), "003: NL-24-1111111");
    EXPECT_EQ(unpackAttributes(window->image().pigeons[1].attributes), (PigeonAttributes{1, 1, 0}));
    ASSERT_EQ(dialogs.informations.size(), 1);
    EXPECT_TRUE(dialogs.informations[0].startsWith("Gołębie wpisane: 5 (pozycje 000–004)."));
    EXPECT_EQ(lastModificationText(window->image(), ""), "17-12-2026");
}

TEST_F(ImportPreview, AnulujAndEscChangeNothing) {
    const DatabaseImage before = window->image();
    for (const bool escape : {false, true}) {
        importFile("planner.csv", kPlanner);
        if (escape)
            QTest::keyClick(importPreview(), Qt::Key_Escape);
        else
            QTest::mouseClick(inPreview<QDialogButtonBox>("ImportButtons")->button(QDialogButtonBox::Cancel),
                              Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(importPreview(), nullptr);
        EXPECT_TRUE(window->image() == before);
        EXPECT_TRUE(dialogs.informations.isEmpty());
    }
}

// A loft program's export in Dutch, French or Czech names the colours in its user's
// language: the program knows them in each of its languages, without case or accents.
TEST_F(ImportPreview, ColoursWrittenInDutchFrenchOrCzechAreKnown) {
    importFile("arkusz.csv", "ring;colour\r\nNL-24-1111111;Blauw\r\nNL-24-2222222;écaillé\r\n"
                             "NL-24-3333333;Rouge Écaillé\r\nNL-24-4444444;MODRÁ KAPRATÁ\r\n"
                             "NL-24-5555555;vaal gepend\r\n");
    choose("ImportColumn_ring", 1);
    choose("ImportColumn_colour", 2);
    EXPECT_EQ(importPreview()->findChildren<QComboBox*>(QRegularExpression("^ImportColour_")).size(), 0)
        << "every colour is known";
    ASSERT_TRUE(ok()->isEnabled());
    okInImportPreview();
    const QStringList colours{"Niebieska", "Nakrapiana", "Czerwona Nakrapiana", "Niebieska Nakrapiana",
                              "Płowa Pstra"};
    for (int slot = 0; slot < colours.size(); ++slot)
        EXPECT_EQ(QString::fromUtf8(
                      kColourNames[unpackAttributes(window->image().pigeons[slot].attributes).colour]),
                  colours[slot])
            << slot;
}

// Another database took the list's place while the preview stood open: its plan is stale.
TEST_F(ImportPreview, AListChangedUnderAnOpenPreviewIsNeverOverwritten) {
    openImage(ClockDevice::sampleImage());
    importFile("arkusz.csv", "ring;colour\r\nNL-24-7777777;Niebieska\r\n");
    choose("ImportColumn_ring", 1);
    choose("ImportColumn_colour", 2);
    ASSERT_TRUE(ok()->isEnabled());
    window->fileCommands().startNewDatabase();
    const DatabaseImage fresh = window->image();
    okInImportPreview();
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors[0].startsWith("Spis gołębi zmienił się"));
    EXPECT_TRUE(window->image() == fresh);
}

// A column whose header is the program's own name for a field is filled in; the others are
// chosen, and remembered for the same header.
TEST_F(ImportPreview, ASpreadsheetsColumnsAreChosenAndRememberedForTheSameHeader) {
    const QByteArray sheet = "Kolor\tObrączka\tUwagi\r\nNiebieska\tNL 2024-1234567\t=1+2\r\n";
    importFile("arkusz.csv", sheet);
    EXPECT_EQ(inPreview<QComboBox>("ImportSeparator")->currentText(), "tabulator");
    EXPECT_EQ(inPreview<QComboBox>("ImportColumn_ring")->currentIndex(), 2)
        << "„Obrączka” is the program's own";
    EXPECT_EQ(inPreview<QComboBox>("ImportColumn_colour")->currentIndex(), 0) << "„Kolor” is not guessed";
    EXPECT_EQ(planColumn(1), QStringList{"NL-24-1234567"});
    EXPECT_FALSE(ok()->isEnabled()) << "no colour is guessed";
    choose("ImportColumn_colour", 1);
    EXPECT_EQ(planColumn(1), QStringList{"NL-24-1234567"});
    EXPECT_EQ(planColumn(2), QStringList{"Niebieska"});
    okInImportPreview();
    EXPECT_EQ(line("ListBox1", 0), "000: NL-24-1234567");
    // The next file with that header opens with the same columns.
    importFile("arkusz2.csv", "Kolor\tObrączka\tUwagi\r\nCiemna\tB 23/7654321\t\r\n");
    EXPECT_EQ(inPreview<QComboBox>("ImportColumn_ring")->currentIndex(), 2);
    EXPECT_EQ(planColumn(0), QStringList{"001"}) << "the entered slot stays";
    EXPECT_TRUE(ok()->isEnabled());
    // Another separator reads other columns: the choice goes with them.
    choose("ImportSeparator", 1);
    EXPECT_EQ(inPreview<QComboBox>("ImportColumn_ring")->currentIndex(), 0);
    EXPECT_FALSE(ok()->isEnabled());
}

} // namespace
} // namespace korvala
