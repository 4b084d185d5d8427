// The safety net and the everyday comfort of the window: unsaved changes, the question
// before overwriting the clock, a quiet window during transfers, keys and finding a ring.
#include "window_fixture.h"

#include <QClipboard>
#include <QDir>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QTableWidget>

namespace korvala {
namespace {

class Comfort : public Window {
protected:
    QAction* action(const char* name) { return find<QAction>(name); }
    bool closes() {
        window->close();
        return !window->isVisible();
    }
};

TEST_F(Comfort, TheTitleNamesTheFileAndMarksChanges) {
    start();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get())); // shortcuts reach the active window
    EXPECT_FALSE(window->modified());
    showTab(3);
    type("FlatEdit32", "12");
    ASSERT_TRUE(waitUntil([&] { return window->windowTitle().endsWith(" *"); }));
    EXPECT_EQ(window->windowTitle(), "PCKorvala v1.00Beta — Nowa *");
    dialogs.paths.push_back(dir.filePath("sezon"));
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier); // no file yet: asks for a name
    EXPECT_EQ(window->windowTitle(), "PCKorvala v1.00Beta — sezon.kvr");
    type("FlatEdit32", "13");
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier); // now saves where it is
    EXPECT_TRUE(dialogs.paths.empty());
    DatabaseImage saved = zeroImage();
    ASSERT_TRUE(loadDatabaseFile(dir.filePath("sezon.kvr"), saved).ok());
    EXPECT_EQ(saved.settings.smsLimit, 13);
    EXPECT_FALSE(window->modified());
}

TEST_F(Comfort, ClosingAndOpeningAskAboutUnsavedChanges) {
    start();
    EXPECT_TRUE(closes()); // nothing changed: no question
    EXPECT_TRUE(dialogs.questions.isEmpty());
    window->show();
    showTab(3);
    type("FlatEdit32", "12");
    dialogs.answer = UserDialogs::Answer::Cancel;
    EXPECT_FALSE(closes());
    click("FlatSpeedButton1");
    EXPECT_TRUE(dialogs.filters.isEmpty()); // "Anuluj": the open dialog never came
    EXPECT_EQ(dialogs.questions, QStringList(2, "Zapisać zmiany w bazie?"));
    dialogs.answer = UserDialogs::Answer::Yes;
    dialogs.paths.push_back(dir.filePath("zmiany.kvr"));
    EXPECT_TRUE(closes());
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("zmiany.kvr")));
    window->show();
    type("FlatEdit32", "14");
    dialogs.answer = UserDialogs::Answer::No;
    EXPECT_TRUE(closes());
}

// A write reads the clock first and asks with what will change; "Nie" sends nothing.
TEST_F(Comfort, WritesAskWithWhatWillChangeAndNieSendsNothing) {
    startWithClock();
    runTransfer(&ClockCommands::writeAllToClock); // no area chosen: nothing asked, nothing sent
    EXPECT_EQ(dialogs.informations, QStringList{"Nie zaznaczono żadnego obszaru do zapisu. Wybierz je w menu "
                                                "Ustawienia → Synchronizacja."});
    EXPECT_EQ(clock->clock().repliesSent(), 0); // the empty batch asked the clock nothing
    dialogs.informations.clear();
    // The window holds a new database; the sample clock holds 36 pigeons.
    dialogs.confirmYes = false;
    runTransfer(&ClockCommands::writePigeonsToClock);
    EXPECT_EQ(dialogs.confirmations,
              QStringList{
                  "Nadpisać w zegarze: spis gołębi?\n\nW zegarze zmieni się: 36 gołębi (000, 001, 002, 003, "
                  "004, 005, 006, 007, 008, 009, 010, 011 i 24 dalszych)."});
    EXPECT_TRUE(dialogs.informations.isEmpty() && dialogs.errors.isEmpty()); // "Nie" needs no word
    window->showSyncDialog();
    QTest::mouseClick(window->syncDialog().findChild<QCheckBox*>("CheckBox2"), Qt::LeftButton);
    QTest::mouseClick(window->syncDialog().findChild<QCheckBox*>("CheckBox3"), Qt::LeftButton);
    QTest::mouseClick(window->syncDialog().findChild<QPushButton*>("Button1"), Qt::LeftButton);
    runTransfer(&ClockCommands::writeAllToClock);
    EXPECT_TRUE(dialogs.confirmations.last().startsWith(
        "Nadpisać w zegarze: listę lotów, ustawienia?\n\nW zegarze zmieni się: 6 lotów (000, 001, 002, 003, "
        "004, 005), ustawienia: liczba wierszy, "))
        << dialogs.confirmations.last().toStdString();
    clock->stop();
    EXPECT_EQ(ClockDevice::sampleImage(), readBack(clock->clock())); // "Nie" wrote nothing
    clock->start();
    // "Tak" with "Nie pytaj więcej": written, and never asked again; the clock then holds
    // these settings, so the second write writes nothing and says so.
    dialogs.confirmYes = true;
    dialogs.tickDontAsk = true;
    runTransfer(&ClockCommands::writeSettingsToClock);
    runTransfer(&ClockCommands::writeSettingsToClock);
    EXPECT_EQ(dialogs.confirmations.size(), 3);
    EXPECT_EQ(dialogs.informations, (QStringList{"Ustawienia zapisane prawidłowo.",
                                                 "Zegar zawiera już te dane; niczego nie zapisano."}));
}

TEST_F(Comfort, AQuietWindowWhileAReadRunsAndAfterItEndsEitherWay) {
    startWithClock(ClockDevice::sample(), {.lineTime = true});
    const QList<QObject*> commands = {action("Nowy1"),
                                      action("Otwrz1"),
                                      action("Spisgolebi1"),
                                      action("PCZegar1"),
                                      find<QWidget>("FlatSpeedButton3"),
                                      find<QWidget>("Panel1")};
    const auto enabled = [&](QObject* o) {
        auto* a = qobject_cast<QAction*>(o);
        return a ? a->isEnabled() : static_cast<QWidget*>(o)->isEnabled();
    };
    window->clockCommands().readPigeonsFromClock();
    for (QObject* o : commands)
        EXPECT_FALSE(enabled(o)) << o->objectName().toStdString();
    EXPECT_TRUE(find<QPushButton>("PrzerwijButton")->isVisible());
    ASSERT_TRUE(waitUntil([&] { return find<QProgressBar>("ProgressBar1")->value() > 10; }));
    EXPECT_EQ(find<QProgressBar>("ProgressBar1")->text().left(13), "Spis gołębi: ");
    ASSERT_TRUE(waitUntil([&] { return !transferring(); }));
    for (QObject* o : commands)
        EXPECT_TRUE(enabled(o)) << o->objectName().toStdString();
    EXPECT_EQ(label("LastTransfer"), "Odczytano: spis gołębi");
    // After a failure too.
    clock->setFaults({.silentFromReply = 1});
    runTransfer(&ClockCommands::readFlightsFromClock);
    ASSERT_EQ(dialogs.errors.size(), 1);
    for (QObject* o : commands)
        EXPECT_TRUE(enabled(o)) << o->objectName().toStdString();
}

TEST_F(Comfort, PrzerwijLeavesTheImageByteForByteAsBefore) {
    startWithClock(ClockDevice::sample(), {.lineTime = true});
    const DatabaseImage before = window->image();
    window->clockCommands().readPigeonsFromClock();
    ASSERT_TRUE(waitUntil([&] { return find<QProgressBar>("ProgressBar1")->value() > 20; }));
    click("PrzerwijButton");
    ASSERT_TRUE(waitUntil([&] { return !transferring(); }));
    EXPECT_TRUE(window->image() == before);
    EXPECT_EQ(dialogs.informations, QStringList{"Odczyt przerwany. Dane w programie nie zostały zmienione."});
    // A write says how far it got.
    window->clockCommands().writePigeonsToClock();
    ASSERT_TRUE(waitUntil([&] {
        return window->clockSession().link().engine().state().state == TransferStep::WritingPigeons &&
               find<QProgressBar>("ProgressBar1")->value() > 20;
    }));
    click("PrzerwijButton");
    ASSERT_TRUE(waitUntil([&] { return !transferring(); }));
    EXPECT_TRUE(dialogs.informations.last().startsWith("Zapis przerwany (zapis spisu gołębi): zapisano "))
        << dialogs.informations.last().toStdString();
    EXPECT_TRUE(dialogs.informations.last().contains(" z 500."));
}

TEST_F(Comfort, KeysForFilesPagesMenusAndEntering) {
    start();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get())); // shortcuts reach the active window
    QTest::keyClick(window.get(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(find<QTabBar>("TabBar1")->currentIndex(), 1);
    QTest::keyClick(window.get(), Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(find<QTabBar>("TabBar1")->currentIndex(), 2);
    QTest::keyClick(window.get(), Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(find<QTabBar>("TabBar1")->currentIndex(), 1);
    EXPECT_EQ(action("Nowy1")->shortcut(), QKeySequence("Ctrl+N"));
    EXPECT_EQ(action("Otwrz1")->shortcut(), QKeySequence("Ctrl+O"));
    EXPECT_EQ(action("Zapiszjako1")->shortcut(), QKeySequence("Ctrl+Shift+S"));
    EXPECT_EQ(action("Wyj1")->shortcut(), QKeySequence("Ctrl+Q"));
    EXPECT_EQ(find<QMenu>("Plik1")->title(), "&Plik"); // the caption reads as it is, P its access key
    QTest::keyClick(window.get(), Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(window->menuBar()->activeAction(), find<QMenu>("Plik1")->menuAction());
    window->menuBar()->setActiveAction(nullptr);
    // Enter in an editing field enters the data.
    selectLine("ListBox1", 4);
    type("FlatEdit6", "654321");
    QTest::keyClick(find<QLineEdit>("FlatEdit6"), Qt::Key_Return);
    EXPECT_EQ(line("ListBox1", 4), "004: RP-00-00-654321");
    showTab(2);
    selectLine("ListBox2", 3);
    type("FlatEdit1", "Opole");
    QTest::keyClick(find<QLineEdit>("FlatEdit1"), Qt::Key_Return);
    EXPECT_TRUE(line("ListBox2", 3).startsWith("003: Opole"));
}

TEST_F(Comfort, FindingARingAndTheSameRingTwice) {
    start();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    openImage(ClockDevice::sampleImage());
    showTab(0);
    QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(find<QTabBar>("TabBar1")->currentIndex(), 1);
    QLineEdit* search = find<QLineEdit>("SzukajEdit");
    EXPECT_TRUE(search->hasFocus());
    for (const char* c : {"a", "u", "-", "a", "b", "c", "d"})
        QTest::keyClick(search, *c);
    EXPECT_EQ(find<QListWidget>("ListBox1")->currentRow(), 9);
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_EQ(find<QListWidget>("ListBox1")->currentRow(), 21);
    QTest::keyClick(window.get(), Qt::Key_F3);
    EXPECT_EQ(find<QListWidget>("ListBox1")->currentRow(), 33);
    search->clear();
    for (const char* c : {"7", "6", "5", "4", "3", "2", "1"})
        QTest::keyClick(search, *c);
    EXPECT_EQ(find<QListWidget>("ListBox1")->currentRow(), 6); // a ring of another layout
    // Entering a ring that slot 0 holds: the entry happens, the status bar names slot 0.
    selectLine("ListBox1", 40);
    QComboBox* templates = find<QComboBox>("FlatComboBox6");
    templates->setFocus();
    templates->setCurrentIndex(0);
    QTest::keyClick(templates, Qt::Key_Down); // "PL-00-00-000000", picked by the user
    type("FlatEdit4", "12");
    type("FlatEdit5", "24");
    type("FlatEdit6", "123456");
    click("FlatButton15");
    EXPECT_EQ(line("ListBox1", 40).toStdString(), "040: " + line("ListBox1", 0).mid(5).toStdString());
    EXPECT_EQ(window->statusBar()->currentMessage(), "Ta sama obrączka jest już w pozycji 000.");
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

} // namespace
} // namespace korvala

namespace korvala {
namespace {

// --- The lists leave the program ---------------------------------------------------------

TEST_F(Comfort, ExportImportPrintAndKeptReads) {
    startWithClock();
    window->showSyncDialog();
    QTest::mouseClick(window->syncDialog().findChild<QCheckBox*>("CheckBox1"), Qt::LeftButton);
    QTest::mouseClick(window->syncDialog().findChild<QPushButton*>("Button1"), Qt::LeftButton);
    runTransfer(&ClockCommands::readAllFromClock);
    // The read is kept as a dated copy; "Poprzednie odczyty" opens the dialog there.
    const QStringList copies = QDir(dir.filePath("odczyty")).entryList({"*.kvr"}, QDir::Files);
    ASSERT_EQ(copies.size(), 1);
    EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d{2}-\\d{2}_\\d{6}\\.kvr$").match(copies[0]).hasMatch())
        << copies[0].toStdString();
    dialogs.answer = UserDialogs::Answer::No;
    dialogs.paths.push_back(dir.filePath("odczyty/" + copies[0]));
    window->fileCommands().openKeptRead();
    EXPECT_EQ(dialogs.folders.last(), dir.filePath("odczyty"));
    EXPECT_TRUE(window->image().pigeons == ClockDevice::sampleImage().pigeons);

    dialogs.paths.push_back(dir.filePath("spis"));
    window->fileCommands().exportPigeons();
    QFile csv(dir.filePath("spis.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QByteArray exported = csv.readAll();
    EXPECT_TRUE(exported.contains("009;19;AU-AAAA-00-00000;AU-ABCD-24-00123;1;Czarna;Nie;Tak"));

    dialogs.printPath = dir.filePath("wydruk.pdf");
    window->fileCommands().printPigeons();
    EXPECT_EQ(dialogs.printed, QStringList{"Spis gołębi"});
    // The printed text is read back by poppler's pdftotext, a Linux program (under wine the
    // PDF of kvrtool.exe is read so by scripts/windows/test.sh).
    if (!testing::kOnWindows) {
        QProcess text;
        text.start("pdftotext", {dialogs.printPath, "-"});
        ASSERT_TRUE(text.waitForFinished());
        const QString printed = QString::fromUtf8(text.readAllStandardOutput());
        for (const char* ring : {"PL-12-24-123456", "AU-ABCD-24-00123", "F-24-1234567", "DV-01234.24.0056"})
            EXPECT_TRUE(printed.contains(ring)) << ring;
        EXPECT_TRUE(printed.contains("Jan Kowalski"));
    }

    // Brought back into a new database: the same pigeons in the same slots.
    window->fileCommands().startNewDatabase();
    dialogs.paths.push_back(dir.filePath("spis.csv"));
    window->fileCommands().importPigeons();
    okInImportPreview();
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
    EXPECT_EQ(line("ListBox1", 9), "009: AU-ABCD-24-00123");
    EXPECT_EQ(window->image().pigeons[9].attributes, ClockDevice::sampleImage().pigeons[9].attributes);
    // A bad file changes nothing and names the row.
    QFile bad(dir.filePath("zle.csv"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(
        "Pozycja;Nr szablonu;Szablon;Obrączka;Płeć;Barwa;Typowany\n;1;;PL-12-24-000001;7;Nakrapiana;Nie\n");
    bad.close();
    const DatabaseImage before = window->image();
    dialogs.paths.push_back(dir.filePath("zle.csv"));
    window->fileCommands().importPigeons();
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors[0].startsWith("Wiersz 2, kolumna „Płeć”")) << dialogs.errors[0].toStdString();
    EXPECT_TRUE(window->image() == before);
}

} // namespace
} // namespace korvala

namespace korvala {
namespace {

class Comparing : public Window {
protected:
    ComparisonDialog& comparison() { return window->comparisonDialog(); }
    QString summary() { return comparison().findChild<QLabel*>("ComparisonSummary")->text(); }
    QTableWidget* table() { return comparison().findChild<QTableWidget*>("ComparisonTable"); }
    QComboBox* filter() { return comparison().findChild<QComboBox*>("ComparisonFilter"); }
    QStringList row(int r) {
        QStringList cells;
        for (int c = 0; c < table()->columnCount(); ++c)
            cells << table()->item(r, c)->text();
        return cells;
    }
    QString compareWithFile(const QString& path) {
        dialogs.paths.push_back(path);
        window->findChild<QAction*>("PorownajZPlikiem1")->trigger();
        return dialogs.errors.value(0);
    }
};

// "Porównaj z plikiem…": every differing field in a table, filtered by area, copied as
// spreadsheet rows; the open database stays as it was.
TEST_F(Comparing, AFileShowsEachDifferenceFilteredAndCopied) {
    start();
    openImage(ClockDevice::sampleImage());
    DatabaseImage other = ClockDevice::sampleImage();
    other.pigeons[229].year ^= 1;
    other.pigeons[4].clockData1[0] = 0x5A; // bytes no page shows are shown as bytes
    other.settings.lineCount = 9;
    other.breeder.breeder.breederName[0] = '=';
    ASSERT_TRUE(saveDatabaseFile(dir.filePath("inny.kvr"), other).ok());
    EXPECT_EQ(compareWithFile(dir.filePath("inny.kvr")), QString());
    EXPECT_TRUE(comparison().isVisible());
    EXPECT_EQ(summary(), "Różnice: 4 (dane hodowcy: 1, spis gołębi: 2, ustawienia: 1).");
    ASSERT_EQ(table()->rowCount(), 4);
    EXPECT_EQ(table()->horizontalHeaderItem(4)->text(), "W pliku inny.kvr");
    EXPECT_EQ(row(1), (QStringList{"Spis gołębi", "004", "Bajty niewidoczne na stronach", "bajt 14 = 00",
                                   "bajt 14 = 5A"}));
    EXPECT_EQ(row(3), (QStringList{"Ustawienia", "", "Liczba wierszy", "40", "9"}));
    filter()->setCurrentIndex(filter()->findText("Spis gołębi (2)"));
    ASSERT_EQ(table()->rowCount(), 2);
    EXPECT_EQ(row(1)[1], "229");
    QTest::mouseClick(comparison().findChild<QPushButton*>("CopyComparison"), Qt::LeftButton);
    const QString copied = QApplication::clipboard()->text();
    // A spreadsheet splits a paste on tabs.
    EXPECT_TRUE(copied.startsWith("Obszar\tMiejsce\tPole\tW tej bazie\tW pliku inny.kvr\r\n"))
        << copied.toStdString();
    EXPECT_EQ(copied.count("\r\n"), 3);
    filter()->setCurrentIndex(0);
    QTest::mouseClick(comparison().findChild<QPushButton*>("CopyComparison"), Qt::LeftButton);
    // A text that a spreadsheet would take for a formula goes in as text.
    EXPECT_TRUE(QApplication::clipboard()->text().contains("\t'=an Kowalski\r\n"))
        << QApplication::clipboard()->text().toStdString();
    EXPECT_EQ(window->image(), ClockDevice::sampleImage());
    EXPECT_FALSE(window->modified());

    EXPECT_EQ(compareWithFile(dir.filePath("in.kvr")), QString()); // the open database itself
    EXPECT_EQ(summary(), "Bazy są jednakowe.");
    EXPECT_EQ(table()->rowCount(), 0);
    EXPECT_FALSE(comparison().findChild<QPushButton*>("CopyComparison")->isEnabled());
    // Of a file longer than a database only the start counts, and the user hears so.
    QFile longer(dir.filePath("dluzszy.kvr"));
    ASSERT_TRUE(longer.open(QIODevice::WriteOnly));
    longer.write(reinterpret_cast<const char*>(ClockDevice::sampleImage().bytes().data()),
                 DatabaseImage::kSize);
    longer.write(QByteArray(100, '\xAA'));
    longer.close();
    dialogs.informations.clear();
    EXPECT_EQ(compareWithFile(longer.fileName()), QString());
    EXPECT_EQ(summary(), "Bazy są jednakowe.");
    ASSERT_EQ(dialogs.informations.size(), 1);
    EXPECT_TRUE(dialogs.informations[0].contains("ma 10376 bajtów")) << dialogs.informations[0].toStdString();
}

TEST_F(Comparing, AFileThatIsNoDatabaseIsRefusedWithItsReason) {
    start();
    QFile shortFile(dir.filePath("krotki.kvr"));
    ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly));
    shortFile.write(QByteArray(100, 'x'));
    shortFile.close();
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.kvr"));
    for (const char* name : {"krotki.kvr", "folder.kvr", "brak.kvr"}) {
        SCOPED_TRACE(name);
        dialogs.errors.clear();
        EXPECT_TRUE(compareWithFile(dir.filePath(name)).contains(name));
        EXPECT_FALSE(comparison().isVisible());
    }
}

// "Porównaj z zegarem" reads the clock apart: the pages keep the open database.
TEST_F(Comparing, TheClockIsReadApartAndShownBesideTheDatabase) {
    startWithClock();
    DatabaseImage edited = ClockDevice::sampleImage();
    edited.flights[2].setNumber(7);
    openImage(edited);
    window->findChild<QAction*>("PorownajZZegarem1")->trigger();
    ASSERT_TRUE(waitUntil([&] { return !transferring(); }));
    EXPECT_TRUE(dialogs.informations.isEmpty() && dialogs.errors.isEmpty());
    EXPECT_EQ(summary(), "Różnice: 1 (lista lotów: 1).");
    EXPECT_EQ(row(0), (QStringList{"Lista lotów", "002", "Numer lotu", "007", "003"}));
    EXPECT_EQ(window->image(), edited);
}

// The question's "Pokaż różnice…" shows the whole comparison with the clock before the answer.
TEST_F(Comparing, TheQuestionBeforeAWriteShowsTheWholeComparison) {
    startWithClock();
    DatabaseImage edited = ClockDevice::sampleImage();
    edited.pigeons[7].year ^= 1;
    openImage(edited);
    dialogs.askDetails = true;
    dialogs.confirmYes = false;
    // The comparison opens modally over the question: it is closed once looked at.
    QString seen;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (!comparison().isVisible()) return;
        seen = summary();
        comparison().reject();
    });
    closer.start(20);
    window->findChild<QAction*>("Spisgolebi2")->trigger();
    ASSERT_TRUE(waitUntil([&] { return !transferring(); }));
    EXPECT_EQ(seen, "Różnice: 1 (spis gołębi: 1).");
    EXPECT_EQ(dialogs.confirmations.size(), 1);
}

// "Sprawdzaj zapis w zegarze": ticked, the status tells the check; unticked, the write is
// not read back, and the choice is kept.
TEST_F(Comparing, TheCheckAfterAWriteCanBeTurnedOff) {
    startWithClock();
    DatabaseImage edited = ClockDevice::sampleImage();
    edited.settings.smsLimit = 3;
    openImage(edited);
    runTransfer(&ClockCommands::writeSettingsToClock);
    EXPECT_EQ(dialogs.informations, QStringList{"Ustawienia zapisane prawidłowo."});
    EXPECT_EQ(label("LastTransfer"), "Zapisano: ustawienia (sprawdzono w zegarze)");
    QAction* check = window->findChild<QAction*>("SprawdzajZapis1");
    ASSERT_TRUE(check->isChecked());
    check->trigger();
    EXPECT_FALSE(check->isChecked());
    edited.settings.smsLimit = 4;
    openImage(edited);
    dialogs.informations.clear();
    runTransfer(&ClockCommands::writeSettingsToClock);
    EXPECT_EQ(dialogs.informations, QStringList{"Ustawienia zapisane prawidłowo."});
    EXPECT_EQ(label("LastTransfer"), "Zapisano: ustawienia");
    window.reset();
    start();
    EXPECT_FALSE(window->findChild<QAction*>("SprawdzajZapis1")->isChecked());
}

} // namespace
} // namespace korvala
