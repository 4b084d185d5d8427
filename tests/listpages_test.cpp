// The pigeon and flight pages, driven by typing and clicking on the real window.
#include "window_fixture.h"

#include "desktop/pages/lineedits.h"
#include "pigeons/ringnumber.h"

namespace korvala {
namespace {

class PigeonPageTest : public Window {
protected:
    void SetUp() override {
        Window::SetUp();
        start();
        showTab(1);
    }
    const PigeonRecord& slot(std::size_t i) { return window->image().pigeons[i]; }
    void pickTemplate(int index) {
        QComboBox* box = find<QComboBox>("FlatComboBox6");
        box->setFocus();
        box->setCurrentIndex(index - 1);
        QTest::keyClick(box, Qt::Key_Down); // a pick by the user
    }
    void enter(int slotIndex, int templateIndex, const QString& a, const QString& b, const QString& c) {
        selectLine("ListBox1", slotIndex);
        pickTemplate(templateIndex);
        type("FlatEdit4", a);
        type("FlatEdit5", b);
        if (find<QLineEdit>("FlatEdit6")->isEnabled()) type("FlatEdit6", c);
        click("FlatButton15");
    }
    int selected() { return find<QListWidget>("ListBox1")->currentRow(); }
};

TEST_F(PigeonPageTest, NewDatabaseShowsFiveHundredEmptySlots) {
    QListWidget* list = find<QListWidget>("ListBox1");
    ASSERT_EQ(list->count(), 500);
    EXPECT_EQ(line("ListBox1", 0), "000: <Puste>");
    EXPECT_EQ(line("ListBox1", 9), "009: <Puste>");
    EXPECT_EQ(line("ListBox1", 100), "100: <Puste>");
    EXPECT_EQ(line("ListBox1", 499), "499: <Puste>");
    EXPECT_EQ(selected(), 0);
    EXPECT_EQ(find<QComboBox>("FlatComboBox6")->currentText(), "RP-00-00-000000");
    EXPECT_EQ(text("FlatEdit4"), "00");
    EXPECT_EQ(text("FlatEdit5"), "00");
    EXPECT_EQ(text("FlatEdit6"), "000000");
    EXPECT_EQ(find<QComboBox>("FlatComboBox5")->currentText(), "0");
    EXPECT_EQ(find<QComboBox>("FlatComboBox4")->currentText(), "Nakrapiana");
    EXPECT_EQ(find<QComboBox>("FlatComboBox2")->currentText(), "Nie");
    EXPECT_EQ(label("Label4"), "0");
    EXPECT_EQ(label("Label9"), "0");
    EXPECT_EQ(label("Label10"), kToday);
    EXPECT_EQ(window->image().lastModificationDate.length, 0);
}

TEST_F(PigeonPageTest, EnteringSlotThreeAsInTheWorkedExample) {
    enter(3, 1, "12", "07", "123456");
    EXPECT_TRUE(dialogs.errors.isEmpty());
    const auto* bytes = reinterpret_cast<const Byte*>(&slot(3));
    EXPECT_EQ(std::vector<Byte>(bytes, bytes + 9),
              (std::vector<Byte>{1, 1, 0, 0x0C, 7, 0x01, 0xE2, 0x40, 0}));
    EXPECT_EQ(line("ListBox1", 3), "003: PL-12-07-123456");
    EXPECT_EQ(label("Label4"), "1");
    EXPECT_EQ(label("Label10"), kToday);
    EXPECT_EQ(selected(), 3);
    const LastModificationDate& date = window->image().lastModificationDate;
    EXPECT_EQ(std::string(date.text.begin(), date.text.begin() + date.length), kToday.toStdString());
}

TEST_F(PigeonPageTest, AnInvalidEntryStoresNothingAndKeepsTheTypedText) {
    const DatabaseImage before = window->image();
    enter(4, 1, "12", "1a", "123456");
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_EQ(dialogs.errors[0], "'1a' nie jest prawidłową liczbą całkowitą.");
    EXPECT_TRUE(window->image() == before);
    EXPECT_EQ(text("FlatEdit5"), "1a");
    EXPECT_EQ(line("ListBox1", 4), "004: <Puste>");
    enter(4, 19, "AB1", "05", "1");
    EXPECT_EQ(dialogs.errors.size(), 2);
    EXPECT_TRUE(window->image() == before);
}

TEST_F(PigeonPageTest, LoadingBySelectionMouseAndKeyboard) {
    DatabaseImage image = ClockDevice::sampleImage();
    image.pigeons[2].templateIndex = 99; // unknown template: no item, bytes kept
    image.pigeons[2].attributes = 0x4F;  // colour 31 has no name
    openImage(image);
    showTab(1);
    selectLine("ListBox1", 9);
    EXPECT_EQ(find<QComboBox>("FlatComboBox6")->currentText(), "AU-AAAA-00-00000");
    EXPECT_EQ(text("FlatEdit4"), "ABCD");
    EXPECT_EQ(typingLimit(*find<QLineEdit>("FlatEdit4")), 4);
    QListWidget* list = find<QListWidget>("ListBox1");
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(selected(), 10);
    EXPECT_EQ(text("FlatEdit4"), "KLM");
    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(selected(), 6);
    EXPECT_FALSE(find<QLineEdit>("FlatEdit6")->isEnabled());
    selectLine("ListBox1", 2);
    EXPECT_EQ(find<QComboBox>("FlatComboBox6")->currentIndex(), -1);
    EXPECT_EQ(find<QComboBox>("FlatComboBox4")->currentIndex(), -1);
    EXPECT_TRUE(line("ListBox1", 2).contains("nieznany szablon"));
    click("FlatButton2"); // deleting it still works
    EXPECT_EQ(line("ListBox1", 2), "002: <Puste>");
}

TEST_F(PigeonPageTest, PickingATemplateSetsThePlaceholdersOfItsLayout) {
    struct Case {
        int templateIndex;
        const char *a, *b, *c;
        int maxA, maxB, maxC;
        bool third;
    };
    for (const Case& c :
         {Case{1, "00", "00", "000000", 2, 2, 6, true}, Case{2, "000", "00", "00000", 3, 2, 5, true},
          Case{3, "00", "0000000", "", 2, 7, 0, false}, Case{5, "00000", "00", "0000", 5, 2, 4, true},
          Case{19, "AAAA", "00", "00000", 4, 2, 5, true}, Case{20, "AAA", "00", "00000", 3, 2, 5, true}}) {
        type("FlatEdit4", "9");
        pickTemplate(c.templateIndex);
        EXPECT_EQ(text("FlatEdit4"), c.a) << c.templateIndex;
        EXPECT_EQ(text("FlatEdit5"), c.b) << c.templateIndex;
        EXPECT_EQ(text("FlatEdit6"), c.c) << c.templateIndex;
        EXPECT_EQ(typingLimit(*find<QLineEdit>("FlatEdit4")), c.maxA);
        EXPECT_EQ(typingLimit(*find<QLineEdit>("FlatEdit5")), c.maxB);
        EXPECT_EQ(typingLimit(*find<QLineEdit>("FlatEdit6")), c.maxC);
        EXPECT_EQ(find<QLineEdit>("FlatEdit6")->isEnabled(), c.third);
    }
    EXPECT_TRUE(window->image() == newDatabase()); // picking changes no record
}

TEST_F(PigeonPageTest, MovesDeleteAndBufferAtTheirBoundaries) {
    for (int i = 0; i < 6; ++i)
        enter(i, 1, "10", QString::number(i), "1");
    const DatabaseImage before = window->image();
    selectLine("ListBox1", 0);
    click("FlatButton3"); // up on slot 0
    EXPECT_TRUE(window->image() == before);
    EXPECT_EQ(selected(), 0);
    selectLine("ListBox1", 499);
    click("FlatButton4"); // down on the last slot
    EXPECT_TRUE(window->image() == before);

    selectLine("ListBox1", 5);
    click("FlatButton3");
    click("FlatButton3");
    EXPECT_EQ(selected(), 3);
    EXPECT_EQ(slot(3).year, 5);
    EXPECT_EQ(slot(4).year, 3);
    EXPECT_EQ(slot(5).year, 4);
    click("FlatButton4");
    EXPECT_EQ(selected(), 4);
    EXPECT_EQ(slot(4).year, 5);

    // Paste before any copy writes the empty record.
    selectLine("ListBox1", 2);
    click("FlatButton6");
    EXPECT_EQ(line("ListBox1", 2), "002: <Puste>");
    EXPECT_EQ(label("Label4"), "5");
}

TEST_F(PigeonPageTest, CopyAcrossNowyKeepsTheChipRing) {
    DatabaseImage image = ClockDevice::sampleImage();
    openImage(image);
    showTab(1);
    EXPECT_EQ(label("Label4"), "36");
    EXPECT_EQ(label("Label9"), "12");
    selectLine("ListBox1", 0);
    click("FlatButton5");
    window->fileCommands().askAndStartNewDatabase();
    showTab(1);
    selectLine("ListBox1", 7);
    click("FlatButton6");
    EXPECT_TRUE(slot(7) == image.pigeons[0]);
    EXPECT_EQ(label("Label9"), "1");
    click("FlatButton6"); // the buffer keeps its record
    selectLine("ListBox1", 8);
    click("FlatButton6");
    EXPECT_EQ(label("Label4"), "2");
    click("FlatButton2");
    EXPECT_EQ(label("Label4"), "1");
    EXPECT_EQ(label("Label9"), "1");
    // Re-entering keeps the chip ring.
    selectLine("ListBox1", 7);
    type("FlatEdit6", "999999");
    click("FlatButton15");
    EXPECT_EQ(slot(7).chipRing, image.pigeons[0].chipRing);
    EXPECT_EQ(label("Label9"), "1");
}

class FlightPageTest : public Window {
protected:
    void SetUp() override {
        Window::SetUp();
        start();
        showTab(2);
    }
    const FlightRecord& slot(std::size_t i) { return window->image().flights[i]; }
    void enter(int slotIndex, const QString& place, const QStringList& date, const QString& number,
               const QString& basketed) {
        selectLine("ListBox2", slotIndex);
        type("FlatEdit1", place);
        type("FlatEdit2", date[0]);
        type("FlatEdit3", date[1]);
        type("FlatEdit7", date[2]);
        type("FlatEdit8", number);
        type("FlatEdit9", basketed);
        click("FlatButton1");
    }
};

TEST_F(FlightPageTest, NewDatabaseShowsTwentyEmptySlots) {
    ASSERT_EQ(find<QListWidget>("ListBox2")->count(), 20);
    EXPECT_EQ(line("ListBox2", 0), "000: <Puste>");
    EXPECT_EQ(line("ListBox2", 19), "019: <Puste>");
    EXPECT_EQ(text("FlatEdit1"), QString(18, QChar(0x02D9)));
    EXPECT_EQ(text("FlatEdit2"), "01");
    EXPECT_EQ(text("FlatEdit8"), "000");
    EXPECT_EQ(text("FlatEdit9"), "000");
}

TEST_F(FlightPageTest, EnteringAFlightWithPolishLetters) {
    enter(4, "Łódź", {"5", "0", "26"}, "7", "300");
    EXPECT_TRUE(dialogs.errors.isEmpty());
    EXPECT_EQ(line("ListBox2", 4), "004: Łódź" + QString(14, ' '));
    EXPECT_EQ(slot(4).place[0], 0xA3);
    EXPECT_EQ(slot(4).date, (Bytes<3>{0x05, 0x00, 0x26}));
    EXPECT_EQ(slot(4).number, (Bytes<3>{7, 0, 0}));
    EXPECT_EQ(slot(4).basketed, (Bytes<2>{0x2C, 0x01}));
    EXPECT_EQ(text("FlatEdit2"), "05");
    EXPECT_EQ(text("FlatEdit8"), "007");
    EXPECT_EQ(find<QListWidget>("ListBox2")->currentRow(), 4);
}

TEST_F(FlightPageTest, InvalidEntriesStoreNothing) {
    const DatabaseImage before = window->image();
    enter(1, "Opole", {"1", "x", "3"}, "1", "1");
    enter(1, "Kraków ☃", {"1", "2", "3"}, "1", "1");
    enter(1, "Opole", {"1", "2", "3"}, "", "1");
    ASSERT_EQ(dialogs.errors.size(), 3);
    EXPECT_TRUE(dialogs.errors[0].contains("'x'"));
    EXPECT_TRUE(dialogs.errors[1].contains("☃"));
    EXPECT_TRUE(dialogs.errors[2].contains("''"));
    EXPECT_TRUE(window->image() == before);
    EXPECT_EQ(text("FlatEdit8"), "");
}

TEST_F(FlightPageTest, EmptySlotEnteredWithoutAPlaceStaysEmpty) {
    selectLine("ListBox2", 2);
    type("FlatEdit8", "12");
    click("FlatButton1");
    EXPECT_EQ(line("ListBox2", 2), "002: <Puste>");
    EXPECT_EQ(slot(2).numberValue(), 12u);
}

TEST_F(FlightPageTest, OperationsAndTheirBoundaries) {
    enter(0, "Opole", {"1", "2", "3"}, "1", "10");
    enter(1, "Nysa", {"4", "5", "6"}, "2", "20");
    const DatabaseImage before = window->image();
    selectLine("ListBox2", 0);
    click("FlatButton9");
    selectLine("ListBox2", 19);
    click("FlatButton10");
    EXPECT_TRUE(window->image() == before);

    selectLine("ListBox2", 0);
    click("FlatButton10");
    EXPECT_EQ(find<QListWidget>("ListBox2")->currentRow(), 1);
    EXPECT_EQ(line("ListBox2", 1).left(10), "001: Opole");
    click("FlatButton9");
    EXPECT_TRUE(window->image() == before);

    // Paste before any copy: 39 zero bytes, no longer empty.
    selectLine("ListBox2", 5);
    click("FlatButton12");
    EXPECT_EQ(line("ListBox2", 5), "005: ");
    EXPECT_EQ(text("FlatEdit2"), "00");

    // Copy, delete, paste restores the flight exactly.
    selectLine("ListBox2", 1);
    click("FlatButton11");
    click("FlatButton8");
    EXPECT_EQ(line("ListBox2", 1), "001: <Puste>");
    EXPECT_EQ(text("FlatEdit2"), "00");
    click("FlatButton12");
    EXPECT_TRUE(slot(1) == before.flights[1]);
}

} // namespace
} // namespace korvala

namespace korvala {
namespace {

// --- Texts the program sets are shown whole; typing stays limited ----------------------

struct ShownText {
    const char* what;
    std::function<void(DatabaseImage&)> store;
    int tab;
    const char* edit;
    const char* shown;
};

class ShownTexts : public Window {};

TEST_F(ShownTexts, StoredValuesAreShownWhole) {
    const ShownText cases[] = {
        {"line count 123", [](DatabaseImage& i) { i.settings.lineCount = 123; }, 3, "FlatEdit10", "123"},
        {"PIN byte 0xAB, first nibble", [](DatabaseImage& i) { i.settings.pin1[2] = 0xAB; }, 3, "FlatEdit11",
         "10"},
        {"PIN byte 0xAB, second nibble", [](DatabaseImage& i) { i.settings.pin1[2] = 0xAB; }, 3, "FlatEdit12",
         "11"},
        {"SMS limit 255", [](DatabaseImage& i) { i.settings.smsLimit = 255; }, 3, "FlatEdit32", "255"},
        {"date byte 0xFF", [](DatabaseImage& i) { i.flights[0].date[0] = 0xFF; }, 2, "FlatEdit2", "1515"},
        {"date byte 0xA5", [](DatabaseImage& i) { i.flights[0].date[1] = 0xA5; }, 2, "FlatEdit3", "105"},
        {"date byte 0x9F", [](DatabaseImage& i) { i.flights[0].date[2] = 0x9F; }, 2, "FlatEdit7", "915"},
    };
    start();
    for (const ShownText& c : cases) {
        SCOPED_TRACE(c.what);
        DatabaseImage image = newDatabase();
        c.store(image);
        openImage(image);
        showTab(c.tab);
        EXPECT_EQ(text(c.edit), c.shown);
    }
}

TEST_F(ShownTexts, TypingIsStillLimitedAndALongTextCanBeShortened) {
    start();
    DatabaseImage image = newDatabase();
    image.settings.lineCount = 123;
    openImage(image);
    showTab(3);
    QLineEdit* lines = find<QLineEdit>("FlatEdit10");
    lines->setFocus();
    lines->setCursorPosition(3);
    QTest::keyClick(lines, '4'); // over the limit and longer: refused
    EXPECT_EQ(lines->text(), "123");
    QTest::keyClick(lines, Qt::Key_Backspace);
    EXPECT_EQ(lines->text(), "12");
    EXPECT_EQ(window->image().settings.lineCount, 12);
    type("FlatEdit10", "4567");
    EXPECT_EQ(lines->text(), "45");
    showTab(2);
    type("FlatEdit2", "123");
    EXPECT_EQ(text("FlatEdit2"), "12");
}

// --- The entry date, a second click on a line, the file name suffix --------------------

TEST_F(PigeonPageTest, ADateTheCodePageCannotHoldIsStampedInAsciiDigits) {
    window.reset();
    todayText = QString::fromUtf8("\u0661\u0665/\u0661\u0662/\u0662\u0660\u0662\u0666");
    start();
    showTab(1);
    enter(0, 1, "12", "07", "123456");
    EXPECT_TRUE(dialogs.errors.isEmpty());
    EXPECT_EQ(line("ListBox1", 0), "000: PL-12-07-123456");
    const LastModificationDate& date = window->image().lastModificationDate;
    EXPECT_EQ(std::string(date.text.begin(), date.text.begin() + date.length),
              QDate::currentDate().toString("dd-MM-yyyy").toStdString());
}

TEST_F(PigeonPageTest, ClickingTheSelectedLineAgainReloadsIt) {
    enter(5, 1, "12", "07", "123456");
    type("FlatEdit6", "999");
    selectLine("ListBox1", 5);
    EXPECT_EQ(text("FlatEdit6"), "123456");
}

TEST_F(FlightPageTest, ClickingTheSelectedLineAgainReloadsIt) {
    enter(1, "Opole", {"12", "05", "26"}, "7", "30");
    type("FlatEdit1", "Kraków");
    selectLine("ListBox2", 1);
    EXPECT_EQ(text("FlatEdit1").trimmed(), "Opole");
}

TEST_F(Window, FileNamesTypedWithoutASuffixGetKvr) {
    start();
    dialogs.paths.push_back(dir.filePath("sezon"));
    click("FlatSpeedButton2");
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("sezon.kvr")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("sezon")));
    EXPECT_EQ(window->statusText(), "Aktualna baza: " + QDir::toNativeSeparators(dir.filePath("sezon.kvr")));
    dialogs.paths.push_back(dir.filePath("sezon"));
    click("FlatSpeedButton1");
    EXPECT_TRUE(dialogs.errors.isEmpty());
    EXPECT_EQ(window->statusText(), "Aktualna baza: " + QDir::toNativeSeparators(dir.filePath("sezon.kvr")));
}

} // namespace
} // namespace korvala
