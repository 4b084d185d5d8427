// What a slip of the hand or a second program must never cost: each case reached as the
// user reaches it, through the menu's action, the tool bar or a key.
#include "clocklink/demoline.h"
#include "desktop/pages/pigeonpage.h"
#include "window_fixture.h"

#include <QDir>
#include <QMenuBar>
#include <cstring>

namespace korvala {
namespace {

class Safety : public Window {
protected:
    QAction* action(const char* name) { return window->findChild<QAction*>(QString::fromLatin1(name)); }
    bool settled() {
        return waitUntil([&] { return !transferring(); });
    }
    QByteArray bytesOf(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(Safety, PcToClockWithNothingTickedSaysSoAndLeavesTheWindowUsable) {
    startWithClock();
    click("FlatSpeedButton5");
    ASSERT_TRUE(settled());
    EXPECT_EQ(dialogs.informations, QStringList{"Nie zaznaczono żadnego obszaru do zapisu. Wybierz je w menu "
                                                "Ustawienia → Synchronizacja."});
    EXPECT_EQ(clock->clock().repliesSent(), 0);
    EXPECT_TRUE(action("Nowy1")->isEnabled());
    EXPECT_TRUE(find<QWidget>("FlatSpeedButton1")->isEnabled());
    EXPECT_FALSE(find<QPushButton>("PrzerwijButton")->isVisible());
    // "Zegar -> PC" with nothing ticked reads the breeder data and says why that alone.
    click("FlatSpeedButton3");
    ASSERT_TRUE(settled());
    EXPECT_EQ(dialogs.informations.last(), "Dane odczytano prawidłowo.");
    EXPECT_EQ(label("LastTransfer"),
              "Odczytano: dane hodowcy (w Synchronizacji nie zaznaczono innych obszarów)");
    // The next command forgets the transfer: no "Dane hodowcy: 11 / 11" under a new database.
    dialogs.answerYes = true;
    action("Nowy1")->trigger();
    EXPECT_FALSE(find<QProgressBar>("ProgressBar1")->isTextVisible());
    EXPECT_TRUE(label("LastTransfer").isEmpty());
}

TEST_F(Safety, AFailedFindLeavesNoInvisibleTargetForTheSlotCommands) {
    start();
    openImage(ClockDevice::sampleImage());
    showTab(1);
    selectLine("ListBox1", 4);
    QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(find<QLineEdit>("SzukajEdit"), "ZZ-00");
    QTest::keyClick(find<QLineEdit>("SzukajEdit"), Qt::Key_Return);
    EXPECT_TRUE(find<QListWidget>("ListBox1")->selectedItems().isEmpty());
    for (const char* button :
         {"FlatButton2", "FlatButton3", "FlatButton4", "FlatButton5", "FlatButton6", "FlatButton15"})
        EXPECT_FALSE(find<QAbstractButton>(button)->isEnabled()) << button;
    find<QAbstractButton>("FlatButton2")->click(); // a disabled button does nothing, whatever reaches it
    window->findChild<PigeonPage*>()->runSlotOperation(SlotOperation::Erase);
    EXPECT_TRUE(window->image().pigeons[4] == ClockDevice::sampleImage().pigeons[4]);
    EXPECT_FALSE(window->modified());
    selectLine("ListBox1", 4);
    EXPECT_TRUE(find<QAbstractButton>("FlatButton2")->isEnabled());
}

TEST_F(Safety, AFileLongerThanADatabaseIsSaidAndShortenedOnlyWhenTheUserAgrees) {
    start();
    const QString path = dir.filePath("a.pdf");
    const DatabaseImage sample = ClockDevice::sampleImage();
    QByteArray longer(reinterpret_cast<const char*>(sample.bytes().data()), DatabaseImage::kSize);
    longer += QByteArray(17839 - DatabaseImage::kSize, '%');
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(longer);
    file.close();
    dialogs.paths.push_back(path);
    action("Otwrz1")->trigger();
    ASSERT_EQ(dialogs.informations.size(), 1);
    EXPECT_TRUE(dialogs.informations[0].contains("ma 17839 bajtów")) << dialogs.informations[0].toStdString();
    EXPECT_TRUE(window->image() == sample);
    dialogs.answerYes = false;
    action("ZapiszBaze1")->trigger();
    ASSERT_EQ(dialogs.warnings.size(), 1);
    EXPECT_TRUE(dialogs.warnings[0].endsWith("Zapis skróci plik do 10276 bajtów i usunie resztę. Zapisać?"));
    EXPECT_EQ(bytesOf(path), longer);
    dialogs.answerYes = true;
    action("ZapiszBaze1")->trigger();
    EXPECT_EQ(bytesOf(path), longer.left(DatabaseImage::kSize));
    // Once it is a database, saving asks no more.
    action("ZapiszBaze1")->trigger();
    EXPECT_EQ(dialogs.warnings.size(), 2);
}

TEST_F(Safety, ExportsAndTheLogNeverLandOnTheOpenDatabase) {
    start();
    openImage(ClockDevice::sampleImage(), QStringLiteral("b.kvr"));
    const QByteArray before = bytesOf(dir.filePath("b.kvr"));
    // One output names the database through a link (on Windows QFile::link makes a
    // shortcut, a file of its own, so there the database is named as it is).
    ASSERT_TRUE(testing::kOnWindows || QFile::link(dir.filePath("b.kvr"), dir.filePath("link.csv")));
    for (const char* command : {"EksportGolebi1", "EksportLotow1", "ZapiszDziennik1"}) {
        SCOPED_TRACE(command);
        dialogs.errors.clear();
        const bool throughLink = !testing::kOnWindows && std::strcmp(command, "EksportLotow1") == 0;
        dialogs.paths.push_back(dir.filePath(throughLink ? "link.csv" : "b.kvr"));
        action(command)->trigger();
        ASSERT_EQ(dialogs.errors.size(), 1);
        EXPECT_TRUE(dialogs.errors[0].contains("to otwarta baza danych")) << dialogs.errors[0].toStdString();
        EXPECT_EQ(bytesOf(dir.filePath("b.kvr")), before);
    }
    // An export elsewhere says where it went.
    dialogs.paths.push_back(dir.filePath("spis.csv"));
    action("EksportGolebi1")->trigger();
    const QString said =
        "Spis gołębi zapisano w pliku " + QDir::toNativeSeparators(dir.filePath("spis.csv")) + ".";
    if (testing::kFontsMeasured) {
        EXPECT_EQ(window->statusBar()->currentMessage(), said);
    } else { // what the status bar holds is cut to its width
        EXPECT_TRUE(said.startsWith(window->statusBar()->currentMessage().section(QChar(0x2026), 0, 0)));
    }
}

TEST_F(Safety, ASaveOverAFileChangedOnDiskAsksFirst) {
    start();
    openImage(ClockDevice::sampleImage(), QStringLiteral("s.kvr"));
    DatabaseImage other = ClockDevice::sampleImage();
    other.pigeons[2] = PigeonRecord{};
    ASSERT_TRUE(saveDatabaseFile(dir.filePath("s.kvr"), other).ok()); // another window saved
    const QByteArray theirs = bytesOf(dir.filePath("s.kvr"));
    showTab(3);
    type("FlatEdit32", "14");
    action("ZapiszBaze1")->trigger(); // "Anuluj"
    ASSERT_EQ(dialogs.choices.size(), 1);
    EXPECT_TRUE(dialogs.choices[0].contains("zmienił się na dysku")) << dialogs.choices[0].toStdString();
    EXPECT_TRUE(dialogs.choices[0].endsWith("|Nadpisz|Zapisz jako..."));
    EXPECT_EQ(bytesOf(dir.filePath("s.kvr")), theirs);
    EXPECT_TRUE(window->modified());
    dialogs.choice = 1; // "Zapisz jako...": the other file keeps their changes
    dialogs.paths.push_back(dir.filePath("moja.kvr"));
    action("ZapiszBaze1")->trigger();
    EXPECT_EQ(bytesOf(dir.filePath("s.kvr")), theirs);
    EXPECT_EQ(QFileInfo(dir.filePath("moja.kvr")).size(), DatabaseImage::kSize);
    EXPECT_FALSE(window->modified());
    // What this window saved itself asks nothing the next time.
    type("FlatEdit32", "15");
    action("ZapiszBaze1")->trigger();
    EXPECT_EQ(dialogs.choices.size(), 2);
    EXPECT_FALSE(window->modified());
}

TEST_F(Safety, TheDemoSaysWhenItCannotKeepItsMemory) {
    MainWindow::Options demo = options();
    demo.demoClockMemory = dir.filePath("zegar-demo.mem");
    QFile memory(*demo.demoClockMemory);
    ASSERT_TRUE(memory.open(QIODevice::WriteOnly));
    memory.write(QByteArray(reinterpret_cast<const char*>(ClockDevice::sample().serialize().data()),
                            static_cast<qsizetype>(ClockDevice::sample().serialize().size())));
    memory.close();
    ASSERT_TRUE(memory.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    const QByteArray before = bytesOf(memory.fileName());
    window = std::make_unique<MainWindow>(dialogs, demo);
    window->show();
    DatabaseImage edited = ClockDevice::sampleImage();
    std::swap(edited.pigeons[0], edited.pigeons[1]);
    openImage(edited);
    // The log names the emulated clock (before a write's many lines push its start out).
    EXPECT_TRUE(QString::fromStdString(window->clockSession().link().log().text())
                    .contains("otwarto port zegar emulowany"));
    action("Spisgolebi2")->trigger();
    ASSERT_TRUE(settled());
    ASSERT_TRUE(waitUntil([&] { return !dialogs.errors.isEmpty(); }));
    EXPECT_TRUE(dialogs.errors[0].startsWith("Pamięć emulowanego zegara nie została zachowana w pliku"))
        << dialogs.errors[0].toStdString();
    EXPECT_EQ(bytesOf(memory.fileName()), before);
    // The port dialog names the emulated clock.
    action("Komunikacja1")->trigger();
    EXPECT_EQ(window->portDialog().findChild<QComboBox*>("ComComboBox1")->currentText(), kDemoPortName);
    QTest::mouseClick(window->portDialog().findChild<QPushButton*>("DetectButton"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !window->portDialog().probe().running(); }));
    EXPECT_EQ(window->portDialog().findChild<QLabel*>("DetectStatus")->text(),
              "Zegar odpowiada na porcie zegar emulowany.");
}

// A dialog left open beside the window shows the database the window holds: opening
// another file, or a new one, while "Synchronizacja" is open never carries the old
// database's ticks into it, and a comparison of the old database closes.
TEST_F(Safety, AnOpenDialogFollowsTheDatabaseAndNeverStoresAnotherOnesChoice) {
    start();
    DatabaseImage all = newDatabase();
    all.syncOptions.bits = 7;
    DatabaseImage pigeonsOnly = newDatabase();
    pigeonsOnly.syncOptions.bits = 1;
    ASSERT_TRUE(saveDatabaseFile(dir.filePath("P.kvr"), pigeonsOnly).ok());
    openImage(all, QStringLiteral("ALL.kvr"));
    const auto ticks = [&] {
        QString shown;
        for (const char* box : {"CheckBox1", "CheckBox2", "CheckBox3"})
            shown += window->syncDialog().findChild<QCheckBox*>(box)->isChecked() ? '1' : '0';
        return shown;
    };
    action("Synchronizacja2")->trigger();
    EXPECT_EQ(ticks(), "111");
    dialogs.paths.push_back(dir.filePath("P.kvr"));
    action("PorownajZPlikiem1")->trigger();
    ASSERT_TRUE(window->comparisonDialog().isVisible());
    dialogs.paths.push_back(dir.filePath("P.kvr"));
    action("Otwrz1")->trigger();
    EXPECT_TRUE(window->syncDialog().isVisible());
    EXPECT_EQ(ticks(), "100");
    EXPECT_FALSE(window->comparisonDialog().isVisible()); // it compared the other database
    QTest::mouseClick(window->syncDialog().findChild<QPushButton*>("Button1"), Qt::LeftButton);
    EXPECT_EQ(window->image().syncOptions.bits, 1);
    EXPECT_FALSE(window->modified());
    // A tick not yet stored goes with the database it was made for.
    action("Synchronizacja2")->trigger();
    QTest::mouseClick(window->syncDialog().findChild<QCheckBox*>("CheckBox3"), Qt::LeftButton);
    action("Nowy1")->trigger();
    EXPECT_EQ(ticks(), "000");
    QTest::mouseClick(window->syncDialog().findChild<QPushButton*>("Button1"), Qt::LeftButton);
    EXPECT_EQ(window->image().syncOptions.bits, 0);
}

// Leaving during a write asks first; "Nie" lets it go on, "Tak" stops it after the record
// in flight, tells what the clock holds and where the copy is, and only then closes. Each
// way of leaving: Ctrl+Q, the tool bar's button, the window's own close.
TEST_F(Safety, LeavingDuringAWriteAsksThenStopsAfterTheRecordAndTellsBeforeClosing) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Ctrl+Q", [this] { QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier); }},
        {"FlatSpeedButton6", [this] { click("FlatSpeedButton6"); }},
        {"close", [this] { window->close(); }},
    };
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        startWithClock(ClockDevice::sample(), {.lineTime = true});
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get())); // keys reach the active window
        DatabaseImage edited = ClockDevice::sampleImage();
        edited.pigeons[3].year ^= 1;
        openImage(edited);
        action("Spisgolebi2")->trigger();
        auto* progress = find<QProgressBar>("ProgressBar1");
        ASSERT_TRUE(
            waitUntil([&] { return progress->text().startsWith("Zapis:") && progress->value() > 5; }));
        dialogs.answerYes = false;
        leave();
        ASSERT_EQ(dialogs.warnings.size(), 1);
        EXPECT_TRUE(dialogs.warnings[0].startsWith("Trwa przesyłanie danych z zegarem."))
            << dialogs.warnings[0].toStdString();
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(transferring());
        dialogs.answerYes = true;
        leave();
        EXPECT_TRUE(window->isVisible()); // until the record in flight is acknowledged
        ASSERT_TRUE(waitUntil([&] { return !window->isVisible(); }));
        EXPECT_FALSE(transferring());
        EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('|').toStdString();
        ASSERT_EQ(dialogs.informations.size(), 1);
        const QString told = dialogs.informations[0];
        EXPECT_TRUE(told.startsWith("Zapis przerwany (zapis spisu gołębi): zapisano ")) << told.toStdString();
        EXPECT_TRUE(told.contains("Kopia tego, co zegar zawierał przed zapisem: ")) << told.toStdString();
        EXPECT_FALSE(told.contains("Zegar nie odpowiedział"));
        dialogs.warnings.clear();
        dialogs.informations.clear();
        window.reset();
        clock.reset();
    }
}

// The question left open until the write ends goes with the transfer: its "Tak" can no
// longer close the program under the word that the write succeeded.
TEST_F(Safety, TheLeavingQuestionGoesWhenTheTransferEndsWhileItIsOpen) {
    startWithClock(ClockDevice::sample(), {.lineTime = true});
    DatabaseImage edited = ClockDevice::sampleImage();
    edited.pigeons[3].year ^= 1;
    openImage(edited);
    action("Spisgolebi2")->trigger();
    auto* progress = find<QProgressBar>("ProgressBar1");
    ASSERT_TRUE(waitUntil([&] { return progress->text().startsWith("Zapis:") && progress->value() > 5; }));
    dialogs.answerYes = true; // what a user would press, had the question stayed
    dialogs.whileWarningOpen = [this] { ASSERT_TRUE(settled()); };
    window->close();
    ASSERT_EQ(dialogs.warnings.size(), 1);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(dialogs.informations, QStringList{"Spis gołębi zapisano prawidłowo."});
}

// A read replaces its areas whole: over unsaved changes there it asks first, as "Otwórz"
// does. "Anuluj" reads nothing, "Nie" reads; a read of an area that holds no change asks nothing.
TEST_F(Safety, AReadOverUnsavedChangesAsksFirst) {
    startWithClock();
    openImage(newDatabase());
    showTab(1);
    selectLine("ListBox1", 4);
    type("FlatEdit6", "654321");
    click("FlatButton15"); // "Wprowadź dane"
    ASSERT_TRUE(window->modified());
    const DatabaseImage edited = window->image();
    dialogs.answer = UserDialogs::Answer::Cancel;
    action("Spisgolebi1")->trigger();
    EXPECT_EQ(dialogs.questions, QStringList{"Zapisać zmiany w bazie?"});
    EXPECT_FALSE(transferring());
    EXPECT_TRUE(window->image() == edited);
    action("ZegarPC1")->trigger(); // reads the pigeons too when ticked, the breeder data always
    EXPECT_TRUE(window->image() == edited);
    dialogs.questions.clear();
    action("Danehodowcy1")->trigger(); // the breeder data hold no change
    ASSERT_TRUE(settled());
    EXPECT_TRUE(dialogs.questions.isEmpty());
    dialogs.answer = UserDialogs::Answer::No;
    action("Spisgolebi1")->trigger();
    EXPECT_EQ(dialogs.questions, QStringList{"Zapisać zmiany w bazie?"});
    ASSERT_TRUE(settled());
    EXPECT_TRUE(window->image().pigeons == ClockDevice::sampleImage().pigeons);
}

// SIGTERM, as at the desktop's log-out, with unsaved changes: they are kept, and the next
// start offers them back over the file they belong to.
TEST_F(Safety, UnsavedChangesOutliveAStopSignalAndComeBackAtTheNextStart) {
    if (testing::kOnWindows) GTEST_SKIP() << "no console event can be sent here";
    int exitCode = 0;
    MainWindow::Options withSignals = options();
    withSignals.endOnSignal = [&](int code, const QString&) { exitCode = code; };
    start();
    window = std::make_unique<MainWindow>(dialogs, withSignals);
    window->show();
    openImage(ClockDevice::sampleImage(), QStringLiteral("sezon.kvr"));
    showTab(1);
    selectLine("ListBox1", 4);
    type("FlatEdit6", "654321");
    click("FlatButton15");
    const DatabaseImage edited = window->image();
    const int signal = testing::stopAsTheDesktopDoes();
    ASSERT_TRUE(waitUntil([&] { return exitCode != 0; }));
    EXPECT_EQ(exitCode, 128 + signal);
    window.reset();
    // "Anuluj" keeps the copy for later, "Tak" opens it.
    for (const auto answer : {UserDialogs::Answer::Cancel, UserDialogs::Answer::Yes}) {
        dialogs = ScriptedDialogs{};
        dialogs.answer = answer;
        start();
        ASSERT_EQ(dialogs.questions.size(), 1);
        EXPECT_TRUE(dialogs.questions[0].startsWith(
            QStringLiteral("Program zakończono, zanim zapisano zmiany bazy „%1”. Otworzyć je?")
                .arg(QDir::toNativeSeparators(dir.filePath("sezon.kvr")))))
            << dialogs.questions[0].toStdString();
        if (answer == UserDialogs::Answer::Yes) {
            EXPECT_TRUE(window->image() == edited);
            EXPECT_TRUE(window->modified());
            EXPECT_TRUE(window->windowTitle().endsWith(" — sezon.kvr *"))
                << window->windowTitle().toStdString();
        }
        window.reset();
    }
    dialogs = ScriptedDialogs{};
    start();
    EXPECT_TRUE(dialogs.questions.isEmpty()); // the copy went when it was opened
}

// A write that the check finds misstored leaves no success in the status bar.
TEST_F(Safety, AFailedCheckAfterAWriteLeavesNoSuccessInTheStatusBar) {
    startWithClock();
    clock->setFaults({.misstoreReply = 556 + 1 + 16 + 1}); // the whole read, the consent, pigeon 016
    DatabaseImage edited = ClockDevice::sampleImage();
    edited.pigeons[3].year ^= 1;
    openImage(edited);
    action("Spisgolebi2")->trigger();
    ASSERT_TRUE(settled());
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(
        dialogs.errors[0].startsWith("Zegar nie zawiera tego, co zapisano (spis gołębi: 1 gołąb (016))"));
    EXPECT_EQ(label("LastTransfer"), "Sprawdzenie zapisu wykazało różnice: spis gołębi");
}

} // namespace
} // namespace korvala
