// "Plik → Importuj gołębie z CSV…" as the user reaches it: the menu's item, the preview's
// boxes and buttons.
#include "window_fixture.h"

#include "pigeonplanner_fixtures.h"

#include "pigeons/pigeonlist.h"
#include "pigeons/ringnumber.h"

#include <QAction>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QScreen>
#include <QScrollArea>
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
        // A box that is disabled or short of the item does not move: no more keys than items.
        for (int keys = 0; keys < combo->count() && combo->currentIndex() < index; ++keys)
            QTest::keyClick(combo, Qt::Key_Down);
        for (int keys = 0; keys < combo->count() && combo->currentIndex() > index; ++keys)
            QTest::keyClick(combo, Qt::Key_Up);
        EXPECT_EQ(combo->currentIndex(), index) << box.toStdString();
    }
    // A box ticked as the keyboard ticks it.
    void tick(const QString& name) {
        QCheckBox* box = inPreview<QCheckBox>(name);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
    }
    QPushButton* ok() { return inPreview<QDialogButtonBox>("ImportButtons")->button(QDialogButtonBox::Ok); }
    // Every text the preview shows: its labels, boxes' items, check boxes, cells and rows.
    QStringList previewTexts() {
        QStringList texts;
        for (const QLabel* label : importPreview()->findChildren<QLabel*>())
            texts << label->text();
        for (const QComboBox* box : importPreview()->findChildren<QComboBox*>())
            for (int i = 0; i < box->count(); ++i)
                texts << box->itemText(i);
        for (const QCheckBox* box : importPreview()->findChildren<QCheckBox*>())
            texts << box->text();
        for (const QTableWidget* table : importPreview()->findChildren<QTableWidget*>())
            for (int r = 0; r < table->rowCount(); ++r)
                for (int c = 0; c < table->columnCount(); ++c)
                    texts << table->item(r, c)->text();
        for (const QListWidget* list : importPreview()->findChildren<QListWidget*>())
            for (int r = 0; r < list->count(); ++r)
                texts << list->item(r)->text();
        return texts;
    }
    // The label beside a colour's box.
    QString colourLabel(int index) {
        const auto* label = qobject_cast<QLabel*>(
            inPreview<QFormLayout>("ImportColourRows")
                ->labelForField(inPreview<QComboBox>(QStringLiteral("ImportColour_%1").arg(index))));
        return label ? label->text() : QString();
    }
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

// A slot that holds a chip ring but no pigeon is not free: the pigeons go around it, and the
// preview says how many such slots it passed over.
TEST_F(ImportPreview, ASlotHoldingOnlyAChipRingIsPassedOverAndSaidSo) {
    DatabaseImage image = newDatabase();
    image.pigeons[0].chipRing = {1, 2, 3, 4, 5};
    openImage(image);
    importFile("arkusz.csv", "ring;colour\r\nNL-24-7777777;Niebieska\r\n");
    EXPECT_EQ(planColumn(0), QStringList{"001"});
    const QListWidget* leftOut = inPreview<QListWidget>("ImportLeftOut");
    ASSERT_EQ(leftOut->count(), 1);
    EXPECT_EQ(leftOut->item(0)->text(),
              "Pominięto pozycje bez gołębia, które nie są puste: 1 z obrączką elektroniczną.");
    okInImportPreview();
    EXPECT_EQ(line("ListBox1", 1), "001: NL-24-7777777");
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

// A file's text is shown, never obeyed: a direction mark in a colour or a column's name
// cannot turn the preview's words round, nor a control character act.
TEST_F(ImportPreview, TheFilesTextsShowInertEverywhereInThePreview) {
    // A C0 control character makes its row unfit; a C1 one and a direction mark may stand in a colour.
    importFile("arkusz.csv", "Obr\u0105czka;kol\u202Eor\r\nNL-24-1111111;\u202EBLAUW\u0085\r\n"
                             "NL-24-2222222;\u202EBLAUW\u0085\r\nNL-24-3333333;X\x1B[2J\r\n");
    choose("ImportColumn_ring", 1);
    choose("ImportColumn_colour", 2);
    for (const QString& text : previewTexts())
        for (const QChar c : text)
            EXPECT_TRUE(c.unicode() >= 0x20 && c != QChar(0x202E)) << text.toStdString();
    const QString mark = " (znaki sterujące zapisano jako \\x…, \\u…, a ukośnik jako \\\\)";
    EXPECT_EQ(colourLabel(0), "\\u202EBLAUW\\x85" + mark + " (gołębi: 2)");
    EXPECT_EQ(inPreview<QComboBox>("ImportColumn_colour")->itemText(2), "2: kol\\u202Eor" + mark);
    EXPECT_EQ(planColumn(2).value(0), "„\\u202EBLAUW\\x85" + mark + "” ?");
}

// A cell of 200,000 characters: every text of the preview is cut, and the preview stays on the screen.
TEST_F(ImportPreview, AHugeCellIsCutAndThePreviewStaysOnTheScreen) {
    const QByteArray huge(200'000, 'B');
    importFile("arkusz.csv", "ring;colour\r\nNL-24-1111111;" + huge + "\r\n" + huge + ";Niebieska\r\n");
    choose("ImportColumn_ring", 1);
    choose("ImportColumn_colour", 2);
    for (const QString& text : previewTexts())
        EXPECT_LE(text.size(), 300) << text.left(100).toStdString();
    // Both rows are unfit (no field holds such a cell), named with the cell cut.
    EXPECT_TRUE(previewTexts().join('\n').contains("BBB…"))
        << previewTexts().join('\n').left(300).toStdString();
    QCoreApplication::processEvents(); // the layout takes the new texts in
    const QRect screen = importPreview()->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(importPreview()->geometry())) << importPreview()->width();
}

// At 200 % a 1280 × 1024 screen is 640 × 512: the preview fits it and scrolls what does not
// fit; the column mapping keeps its rows apart and the buttons stay in sight.
TEST_F(ImportPreview, APreviewOnASmallScreenScrollsAndKeepsItsButtonsInSight) {
    importFile("planner.csv", kPlanner);
    const QRect screen = importPreview()->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(importPreview()->geometry()))
        << importPreview()->width() << "×" << importPreview()->height() << " on " << screen.width() << "×"
        << screen.height();
    for (const QSize size : {QSize(640, 480), QSize(400, 300)}) {
        importPreview()->resize(size);
        QCoreApplication::processEvents();
        for (const QDialogButtonBox::StandardButton b : {QDialogButtonBox::Ok, QDialogButtonBox::Cancel}) {
            QWidget* button = inPreview<QDialogButtonBox>("ImportButtons")->button(b);
            EXPECT_TRUE(importPreview()->rect().contains(
                QRect(button->mapTo(importPreview(), QPoint(0, 0)), button->size())))
                << size.width();
        }
        std::vector<QRect> rows;
        for (const QComboBox* box :
             importPreview()->findChildren<QComboBox*>(QRegularExpression("^ImportColumn_"))) {
            EXPECT_GE(box->height(), box->minimumSizeHint().height()) << box->objectName().toStdString();
            rows.push_back(QRect(box->mapTo(importPreview(), QPoint(0, 0)), box->size()));
        }
        for (std::size_t i = 0; i < rows.size(); ++i)
            for (std::size_t j = i + 1; j < rows.size(); ++j)
                EXPECT_FALSE(rows[i].intersects(rows[j])) << i << " " << j << " at " << size.width();
    }
}

// A file in Windows-1250 read as UTF-8 cannot be read; chosen back, it reads again with its
// columns free to choose.
TEST_F(ImportPreview, AnEncodingThatFailsAndIsChosenBackGivesTheColumnsBack) {
    importFile("arkusz.csv", "Obr\xb9"
                             "czka;Kolor\r\nNL-24-1111111;Niebieska\r\n");
    EXPECT_EQ(inPreview<QComboBox>("ImportEncoding")->currentText(), "Windows-1250");
    choose("ImportColumn_ring", 1);
    choose("ImportEncoding", 0); // UTF-8
    EXPECT_FALSE(inPreview<QComboBox>("ImportColumn_ring")->isEnabled());
    EXPECT_FALSE(ok()->isEnabled());
    choose("ImportEncoding", 1);
    for (std::size_t f = 0; f < kImportFields; ++f) {
        const auto* box = inPreview<QComboBox>(QStringLiteral("ImportColumn_") +
                                               QLatin1String(importFieldKey(static_cast<ImportField>(f))));
        EXPECT_TRUE(box->isEnabled()) << f;
        EXPECT_EQ(box->count(), 3) << f;
    }
    EXPECT_EQ(inPreview<QComboBox>("ImportColumn_ring")->itemText(1), "1: Obrączka");
    EXPECT_EQ(inPreview<QComboBox>("ImportColumn_ring")->currentIndex(), 1) << "the choice made stays";
    choose("ImportColumn_colour", 2);
    EXPECT_TRUE(ok()->isEnabled());
}

// A status ticked takes more pigeons: the colours' counts follow, chosen or not.
TEST_F(ImportPreview, TheColoursCountsFollowTheStatusesTaken) {
    importFile("planner.csv", kPlanner);
    EXPECT_EQ(colourLabel(0), "Blauwband (gołębi: 1)");
    tick("ImportStatus_dead");
    EXPECT_EQ(colourLabel(0), "Blauwband (gołębi: 2)");
    choose("ImportColour_0", 2);
    tick("ImportStatus_dead");
    EXPECT_EQ(colourLabel(0), "Blauwband (gołębi: 1)") << "chosen";
    tick("ImportStatus_dead");
    EXPECT_EQ(colourLabel(0), "Blauwband (gołębi: 2)");
    choose("ImportColour_0", 0); // not chosen after all
    EXPECT_FALSE(ok()->isEnabled());
    EXPECT_TRUE(inPreview<QLabel>("ImportVerdict")->text().contains("„Blauwband” (gołębi: 2)"));
}

// The import's file is taken as typed, without ".kvr" added: the real dialog answers the
// name typed into it, and the menu's import reads that file.
TEST_F(ImportPreview, TheImportsFileIsTakenAsTyped) {
    QFile file(dir.filePath("noext"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("ring;colour\r\nNL-24-1111111;Niebieska\r\n");
    file.close();
    QtUserDialogs real;
    real.setStartFolder(dir.path());
    // Windows shows its own file dialog, which no Qt code can type into.
    const QStringList typedNames = testing::kOnWindows
                                       ? QStringList()
                                       : QStringList{QStringLiteral("noext"), QStringLiteral("/dev/zero")};
    for (const QString& typed : typedNames) {
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText(typed);
            QMetaObject::invokeMethod(dialog, "accept"); // as "Otwórz" does
        });
        const QString chosen = real.openFileName(QStringLiteral("CSV (*.csv *.txt)"));
        EXPECT_EQ(chosen, typed.startsWith('/') ? typed : dir.filePath(typed));
    }
    dialogs.paths.push_back(dir.filePath("noext"));
    window->findChild<QAction*>("ImportGolebi1")->trigger();
    ASSERT_NE(importPreview(), nullptr) << dialogs.errors.join('\n').toStdString();
    EXPECT_EQ(planColumn(1), QStringList{"NL-24-1111111"}) << "„ring” names the program's own column";
    importPreview()->reject();
    if (testing::kOnWindows) return; // a device by a Linux name
    dialogs.paths.push_back("/dev/zero");
    window->findChild<QAction*>("ImportGolebi1")->trigger();
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors[0].contains("„/dev/zero”: to nie jest zwykły plik"))
        << dialogs.errors[0].toStdString();
}

} // namespace
} // namespace korvala
