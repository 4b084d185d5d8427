// The program's own window, offscreen: typing, clicking and the whole session against the
// emulated clock over a pseudo-terminal.
#include "window_fixture.h"

#include "desktop/dialogs/aboutdialog.h"
#include "desktop/dialogs/portdialog.h"
#include "desktop/dialogs/syncdialog.h"
#include "pigeons/pigeonlist.h"

#include <QRegularExpression>

namespace korvala {
namespace {

// --- Start-up, tabs, files ---------------------------------------------------------------

TEST_F(Window, StartsOnTheBreederPageWithANewDatabase) {
    start();
    EXPECT_EQ(window->windowTitle(), "PCKorvala v1.00Beta — Nowa");
    EXPECT_EQ(window->centralWidget()->height() + window->statusBar()->height(), 480);
    EXPECT_EQ(window->width(), 640);
    EXPECT_EQ(window->statusText(), "Aktualna baza: Nowa");
    EXPECT_TRUE(find<QWidget>("Panel6")->isVisible());
    for (const char* hidden : {"Panel1", "Panel2", "Panel5"})
        EXPECT_FALSE(find<QWidget>(hidden)->isVisible());
    EXPECT_EQ(text("FlatEdit23"), "");
    EXPECT_EQ(text("FlatEdit29"), "0");
    EXPECT_TRUE(window->image() == newDatabase());
    for (const char* name : {"FlatSpeedButton4", "FlatSpeedButton1", "FlatSpeedButton2", "FlatSpeedButton3",
                             "FlatSpeedButton5", "FlatSpeedButton6"})
        EXPECT_FALSE(find<QToolButton>(name)->toolTip().isEmpty()) << name;
    EXPECT_EQ(find<QToolButton>("FlatSpeedButton3")->toolTip(), "Czytaj dane z zegara Korvala");
    EXPECT_EQ(find<QLineEdit>("FlatEdit33")->accessibleName(), "Nr telefonu");
    EXPECT_EQ(find<QLineEdit>("FlatEdit11")->accessibleName(), "Kod PIN1 cyfra 1");
}

TEST_F(Window, PortErrorAtStartUpIsShownAndTheProgramGoesOn) {
    ScriptedDialogs& d = dialogs;
    QFile cfg(dir.filePath("port.cfg"));
    ASSERT_TRUE(cfg.open(QIODevice::WriteOnly));
    const QString missing = QString::fromUtf8(testing::kMissingPort);
    cfg.write(QStringLiteral("[ComPort1]\nPort=%1\n").arg(missing).toUtf8());
    cfg.close();
    window = std::make_unique<MainWindow>(d, options());
    EXPECT_TRUE(d.errors.isEmpty()); // told once the window stands, not before it
    window->show();
    QCoreApplication::processEvents();
    ASSERT_EQ(d.errors.size(), 1);
    EXPECT_TRUE(d.errors[0].contains(missing)) << d.errors[0].toStdString();
    EXPECT_FALSE(d.errors[0].contains("..") || d.errors[0].contains(".).")) << d.errors[0].toStdString();
    EXPECT_EQ(window->statusText(), "Aktualna baza: Nowa");
    // A transfer tries the port once more, says why it cannot and changes nothing.
    window->clockCommands().readPigeonsFromClock();
    ASSERT_EQ(d.errors.size(), 2);
    EXPECT_TRUE(d.errors[1].startsWith("Nie można otworzyć portu " + missing)) << d.errors[1].toStdString();
    EXPECT_FALSE(transferring());
}

// A file's name is shown, never obeyed: a direction mark cannot turn the title or the
// status bar round, a line break cannot split them, and a message quoting the name shows
// it the same way. A name without such characters shows as it is, backslashes and all.
TEST_F(Window, AFileNameShowsInertInTheTitleTheStatusBarAndMessages) {
    // Windows takes no line break in a name, and its separators are backslashes, which the
    // escaped form doubles: the rule itself is the same, and is checked here.
    if (testing::kOnWindows) GTEST_SKIP() << "Linux names and separators";
    start();
    const QString mark = " (znaki sterujące zapisano jako \\x…, \\u…, a ukośnik jako \\\\)";
    const std::pair<QString, QString> names[] = {
        {QString::fromUtf8("r\u202Etxt.kvr"), "r\\u202Etxt.kvr"},
        {"a\nb.kvr", "a\\x0Ab.kvr"},
        {"C:\\users\\x.kvr", "C:\\users\\x.kvr"},
    };
    for (const auto& [name, shown] : names) {
        SCOPED_TRACE(name.toStdString());
        const QString marked = name.contains('\\') ? QString() : mark;
        openImage(newDatabase(), name);
        EXPECT_EQ(window->windowTitle(), "PCKorvala v1.00Beta — " + shown + marked);
        EXPECT_EQ(window->statusText(), "Aktualna baza: " + dir.filePath(shown) + marked);
        // A list exported under that name: the status bar's passing word.
        dialogs.paths.push_back(dir.filePath(name + ".csv"));
        window->findChild<QAction*>("EksportGolebi1")->trigger();
        const QString said = window->statusBar()->currentMessage(); // a long one loses its middle
        EXPECT_TRUE(said.endsWith(marked.isEmpty() ? shown + ".csv." : QString("\\\\)")))
            << said.toStdString();
        EXPECT_FALSE(said.contains(QChar(0x202E)) || said.contains('\n')) << said.toStdString();
        // A file of that name that is not there: the message quotes it.
        dialogs.paths.push_back(dir.filePath("brak-" + name));
        window->findChild<QAction*>("Otwrz1")->trigger();
        ASSERT_EQ(dialogs.errors.size(), 1);
        EXPECT_TRUE(dialogs.errors.takeFirst().contains("„" + dir.filePath("brak-" + shown) + "”" + marked));
    }
}

TEST_F(Window, TabsShowTheirPanelAndTheImageAsItStandsNow) {
    startWithClock();
    showTab(1);
    EXPECT_TRUE(find<QWidget>("Panel1")->isVisible());
    EXPECT_FALSE(find<QWidget>("Panel6")->isVisible());
    runTransfer(&ClockCommands::readBreederFromClock); // read while the pigeon page is shown
    showTab(0);
    EXPECT_TRUE(find<QWidget>("Panel6")->isVisible());
    EXPECT_EQ(text("FlatEdit23"), "Jan Kowalski");
    EXPECT_EQ(text("FlatEdit26"), "Śląsk Opolski");
    showTab(3);
    EXPECT_TRUE(find<QWidget>("Panel5")->isVisible());
    showTab(2);
    EXPECT_TRUE(find<QWidget>("Panel2")->isVisible());
}

// The sample clock's database with a date of the last entry stored.
DatabaseImage sampleWithDate(const char* date) {
    DatabaseImage image = ClockDevice::sampleImage();
    image.lastModificationDate = makeLastModificationDate(date, "01-01-2001");
    return image;
}

TEST_F(Window, SaveAndOpenRoundTripAndShowThePath) {
    start();
    const DatabaseImage image = sampleWithDate("1.1");
    openImage(image);
    EXPECT_TRUE(window->image() == image);
    EXPECT_EQ(window->statusText(), "Aktualna baza: " + QDir::toNativeSeparators(dir.filePath("in.kvr")));
    EXPECT_EQ(dialogs.filters.last(), "Pliki Korvala(*.kvr)");
    const QString saved = saveImage("out.kvr");
    EXPECT_EQ(dialogs.filters.last(), "Pliki Korvala (*.kvr)|kvr");
    EXPECT_EQ(window->statusText(), "Aktualna baza: " + QDir::toNativeSeparators(saved));
    DatabaseImage back = zeroImage();
    ASSERT_TRUE(loadDatabaseFile(saved, back).ok());
    EXPECT_TRUE(back == image);
    EXPECT_EQ(find<QComboBox>("FlatComboBox1")->currentText(), "EPSON-ESC/P"); // settings page refreshed too
}

TEST_F(Window, NowyAsksAndNoChangesNothing) {
    start();
    const DatabaseImage image = sampleWithDate("2.2");
    openImage(image);
    dialogs.answerYes = false;
    click("FlatSpeedButton4");
    ASSERT_EQ(dialogs.warnings.size(), 1);
    EXPECT_EQ(dialogs.warnings[0], "Wszystkie pola zostaną wyzerowane. Czy kontynuować?");
    EXPECT_TRUE(window->image() == image);
    EXPECT_TRUE(window->statusText().endsWith("in.kvr"));
    dialogs.answerYes = true;
    window->fileCommands().askAndStartNewDatabase();
    EXPECT_EQ(window->statusText(), "Aktualna baza: Nowa");
    EXPECT_EQ(window->image().lastModificationDate.length, 3); // the date of the last entry stays
    showTab(1);
    EXPECT_EQ(label("Label10"), "2.2");
}

TEST_F(Window, RefusedFilesAreReportedAndChangeNothing) {
    start();
    QFile shortFile(dir.filePath("short.kvr"));
    ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly));
    shortFile.write(QByteArray(100, '\x01'));
    shortFile.close();
    for (const char* name : {"short.kvr", "missing.kvr"}) {
        dialogs.paths.push_back(dir.filePath(name));
        click("FlatSpeedButton1");
        EXPECT_TRUE(window->image() == newDatabase());
        EXPECT_EQ(window->statusText(), "Aktualna baza: Nowa");
    }
    EXPECT_EQ(dialogs.errors.size(), 2);
    saveImage("no/such/folder/x.kvr");
    EXPECT_EQ(dialogs.errors.size(), 3);
    EXPECT_EQ(window->statusText(), "Aktualna baza: Nowa");
    click("FlatSpeedButton1"); // cancelled dialog
    EXPECT_EQ(dialogs.errors.size(), 3);
}

// --- Settings page -------------------------------------------------------------------

TEST_F(Window, SettingsChangesAreStoredAtOnce) {
    start();
    showTab(3);
    const ClockSettings& s = window->image().settings;
    EXPECT_EQ(find<QComboBox>("FlatComboBox1")->currentText(), "ANSI");
    EXPECT_EQ(text("FlatEdit10"), "58");
    type("FlatEdit11", "7");
    EXPECT_EQ(s.pin1[2], 0x70);
    type("FlatEdit22", "9");
    EXPECT_EQ(s.pin2[0], 0x09);
    type("FlatEdit33", "12345678901");
    EXPECT_EQ(std::string(s.phoneNumber.begin(), s.phoneNumber.end()), "214365870901");
    type("FlatEdit32", "300");
    EXPECT_EQ(s.smsLimit, 44);
    type("FlatEdit10", "4x");
    EXPECT_EQ(s.lineCount, 4);
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors[0].contains("'4x'"));
    click("CheckBox1");
    EXPECT_EQ(s.smsEnabled, 1);
    click("CheckBox1");
    EXPECT_EQ(s.smsEnabled, 0);
    click("CheckBox2");
    EXPECT_EQ(s.screenSaverEnabled, 1);
    QComboBox* printer = find<QComboBox>("FlatComboBox1");
    printer->setFocus();
    QTest::keyClick(printer, Qt::Key_Up);
    EXPECT_EQ(s.printerType, 1);
}

TEST_F(Window, SettingsRefreshNeverChangesTheImage) {
    start();
    DatabaseImage odd = newDatabase();
    odd.settings.printerType = 7;
    odd.settings.smsEnabled = 5;
    odd.settings.screenSaverEnabled = 3;
    odd.settings.phoneNumber = {'+', '4', '8', 'a', '1', '2', '3', '4', '5', '6', 'X', 'Z'};
    odd.settings.pin1 = {0xAB, 0xCD, 0xEF};
    openImage(odd);
    EXPECT_TRUE(window->image() == odd);
    EXPECT_EQ(find<QComboBox>("FlatComboBox1")->currentIndex(), -1);
    EXPECT_TRUE(find<QCheckBox>("CheckBox1")->isChecked());
    EXPECT_EQ(text("FlatEdit33"), "4+a8214365Z");
    EXPECT_TRUE(dialogs.errors.isEmpty());
    const QString saved = saveImage("odd.kvr");
    DatabaseImage back = zeroImage();
    ASSERT_TRUE(loadDatabaseFile(saved, back).ok());
    EXPECT_TRUE(back == odd);
}

// --- Dialogs ---------------------------------------------------------------------------

TEST_F(Window, SyncOptionsDialogStoresOnlyOnOk) {
    start();
    window->showSyncDialog();
    SyncDialog& form = window->syncDialog();
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.findChild<QCheckBox*>("CheckBox1")->isChecked());
    QTest::mouseClick(form.findChild<QCheckBox*>("CheckBox2"), Qt::LeftButton);
    form.hide(); // closed another way: nothing stored
    EXPECT_EQ(window->image().syncOptions.bits, 0);
    const QString before = saveImage("before.kvr");
    window->showSyncDialog();
    QTest::mouseClick(form.findChild<QCheckBox*>("CheckBox2"), Qt::LeftButton);
    QTest::mouseClick(form.findChild<QCheckBox*>("CheckBox3"), Qt::LeftButton);
    QTest::mouseClick(form.findChild<QPushButton*>("Button1"), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(window->image().syncOptions.bits, 0x06);
    const QString after = saveImage("after.kvr");
    QFile a(before), b(after);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    const QByteArray x = a.readAll(), y = b.readAll();
    int differing = 0;
    for (int i = 0; i < x.size(); ++i)
        differing += x[i] != y[i] ? 1 : 0;
    EXPECT_EQ(differing, 1);
    EXPECT_NE(x[10275], y[10275]);
}

TEST_F(Window, PortDialogAppliesAChoiceAndOkStoresIt) {
    startWithClock();
    PortDialog& form = window->portDialog();
    window->showPortDialog();
    QComboBox* ports = form.findChild<QComboBox*>("ComComboBox1");
    EXPECT_EQ(ports->currentText().toStdString(), clock->devicePath());
    // A second clock appears; choosing it takes effect at once.
    PtyClock other(ClockDevice::sample());
    other.start();
    ports->addItem(QString::fromStdString(other.devicePath()));
    form.portChosen(ports->count() - 1);
    EXPECT_EQ(window->clockSession().portSettings().port, other.devicePath());
    EXPECT_TRUE(window->clockSession().lineOpen());
    QTest::mouseClick(form.findChild<QPushButton*>("Button1"), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    QFile cfg(dir.filePath("port.cfg"));
    ASSERT_TRUE(cfg.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(cfg.readAll()),
              QStringLiteral("[ComPort1]\nPort=%1\nBaudRate=38400\nStopBits=1\nDataBits=8\nParity=None\n"
                             "FlowControl=None\n")
                  .arg(QString::fromStdString(other.devicePath())));
    runTransfer(&ClockCommands::readSettingsFromClock);
    EXPECT_EQ(dialogs.informations, QStringList{"Ustawienia odczytano prawidłowo."});
}

TEST_F(Window, AboutDialog) {
    start();
    window->showAboutDialog();
    EXPECT_TRUE(window->aboutDialog().isVisible());
    EXPECT_EQ(window->aboutDialog().windowTitle(), "O programie...");
    QTest::mouseClick(window->aboutDialog().findChild<QPushButton*>("Button1"), Qt::LeftButton);
    EXPECT_FALSE(window->aboutDialog().isVisible());
}

// --- A whole session against the emulated clock ------------------------------------------

TEST_F(Window, WholeSessionReadEverythingChangeASettingWriteBack) {
    startWithClock();
    window->showSyncDialog();
    for (const char* box : {"CheckBox1", "CheckBox2", "CheckBox3"})
        QTest::mouseClick(window->syncDialog().findChild<QCheckBox*>(box), Qt::LeftButton);
    QTest::mouseClick(window->syncDialog().findChild<QPushButton*>("Button1"), Qt::LeftButton);

    click("FlatSpeedButton3");
    ASSERT_TRUE(waitUntil([&] { return !transferring(); }));
    EXPECT_EQ(dialogs.informations, QStringList{"Dane odczytano prawidłowo."});
    EXPECT_TRUE(dialogs.errors.isEmpty());
    EXPECT_EQ(text("FlatEdit23"), "Jan Kowalski");
    EXPECT_EQ(line("ListBox1", 0), "000: PL-12-24-123456");
    EXPECT_EQ(line("ListBox2", 2), "002: Łódź              ");
    EXPECT_EQ(text("FlatEdit33"), "48612345679");
    EXPECT_EQ(find<QProgressBar>("ProgressBar1")->value(), 4);

    showTab(3);
    type("FlatEdit32", "99");
    type("FlatEdit16", "0");
    dialogs.informations.clear();
    click("FlatSpeedButton5");
    ASSERT_TRUE(waitUntil([&] { return !transferring(); }));
    EXPECT_EQ(dialogs.informations, QStringList{"Dane zapisano prawidłowo."});
    clock->stop();
    const ClockDevice written = clock->clock();
    EXPECT_EQ(written.memory(Memory::Internal)[2407], 99);
    EXPECT_EQ(written.memory(Memory::External)[198 + 0],
              0x50); // PIN1 digit 6 in byte 0's low nibble
    EXPECT_EQ(written.memory(Memory::Internal)[2351 + 11], 'F');
}

TEST_F(Window, RefusalsAndANoAnswerReachTheUserOnce) {
    ClockDevice device = ClockDevice::sample();
    device.setFlightInProgress(true);
    startWithClock(device);
    window->showSyncDialog();
    QTest::mouseClick(window->syncDialog().findChild<QCheckBox*>("CheckBox2"), Qt::LeftButton);
    QTest::mouseClick(window->syncDialog().findChild<QPushButton*>("Button1"), Qt::LeftButton);
    runTransfer(&ClockCommands::writeAllToClock);
    EXPECT_EQ(dialogs.informations, QStringList{"Zapis danych nie jest możliwy. Trwa lot."});
    clock->setFaults({.silentFromReply = 5});
    runTransfer(&ClockCommands::readPigeonsFromClock);
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors[0].startsWith("Zegar nie odpowiedział"));
    EXPECT_TRUE(window->image() == [] {
        DatabaseImage image = newDatabase();
        image.syncOptions.bits = 0x02;
        return image;
    }());
}

TEST_F(Window, ThePortGoingAwayIsReportedAndAReconnectWorks) {
    startWithClock(ClockDevice::sample(), {.vanishAfterReplies = 100});
    window->clockCommands().readPigeonsFromClock();
    ASSERT_TRUE(waitUntil([&] { return !dialogs.errors.isEmpty() && !transferring(); }));
    QTest::qWait(300); // a failing read of the line that has gone would tell it again
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors[0].startsWith("Połączenie z portem")) << dialogs.errors[0].toStdString();
    EXPECT_FALSE(dialogs.errors[0].contains("..")) << dialogs.errors[0].toStdString();
    // The window's own advice ends it: the link below has none of its own.
    EXPECT_TRUE(dialogs.errors[0].endsWith("(port wybiera się w menu Ustawienia → Komunikacja)."))
        << dialogs.errors[0].toStdString();
    EXPECT_FALSE(find<QProgressBar>("ProgressBar1")->isTextVisible()); // no transfer looks on its way
    EXPECT_EQ(find<QProgressBar>("ProgressBar1")->value(), 0);
    EXPECT_EQ(label("LastTransfer"), "Przerwano: odczyt spisu gołębi");
    EXPECT_TRUE(window->image() == newDatabase());
    // The program stays usable: a new clock on another line, chosen in "Komunikacja".
    PtyClock replacement(ClockDevice::sample());
    replacement.start();
    window->showPortDialog();
    QComboBox* ports = window->portDialog().findChild<QComboBox*>("ComComboBox1");
    ports->addItem(QString::fromStdString(replacement.devicePath()));
    window->portDialog().portChosen(ports->count() - 1);
    dialogs.errors.clear();
    runTransfer(&ClockCommands::readPigeonsFromClock);
    EXPECT_TRUE(dialogs.errors.isEmpty());
    EXPECT_EQ(dialogs.informations, QStringList{"Spis gołębi odczytany prawidłowo."});
}

} // namespace
} // namespace korvala

namespace korvala {
namespace {

// A cable pulled out while nothing travels is no error: the status bar says so, and the
// next transfer opens the port again.
TEST_F(Window, AClockUnpluggedFromAnIdleWindowIsANoticeAndTheNextReadReopens) {
    startWithClock();
    runTransfer(&ClockCommands::readBreederFromClock);
    const std::string device = clock->devicePath();
    clock->hangUp();
    ASSERT_TRUE(waitUntil([&] { return !window->clockSession().lineOpen(); }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("\n").toStdString();
    // A font wider than the room (Windows') loses the middle of the word, never its ends.
    const QString said = window->statusBar()->currentMessage();
    const QString whole =
        QStringLiteral("Zegar odłączono od portu %1. Następne przesyłanie otworzy port ponownie.")
            .arg(QString::fromStdString(device));
    EXPECT_TRUE(said == whole || (said.startsWith("Zegar odłączono") && said.endsWith("port ponownie.")))
        << said.toStdString();
    // Still unplugged: the next read tries the port again, and names it.
    window->clockCommands().readBreederFromClock();
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors[0].contains(QString::fromStdString(device)))
        << dialogs.errors[0].toStdString();
    dialogs.errors.clear();
    clock = std::make_unique<PtyClock>(ClockDevice::sample()); // plugged in again
    clock->start();
    window->showPortDialog();
    QComboBox* ports = window->portDialog().findChild<QComboBox*>("ComComboBox1");
    ports->addItem(QString::fromStdString(clock->devicePath()));
    window->portDialog().portChosen(ports->count() - 1);
    dialogs.informations.clear();
    runTransfer(&ClockCommands::readPigeonsFromClock);
    EXPECT_TRUE(dialogs.errors.isEmpty());
    EXPECT_EQ(dialogs.informations, QStringList{"Spis gołębi odczytany prawidłowo."});
}

// A line lost in the middle of a write: the message says what the clock now holds.
TEST_F(Window, ALineLostDuringAWriteSaysHowFarItGot) {
    // The check and the whole clock read before the write (556 replies), the check again, then 100 records.
    startWithClock(ClockDevice::sample(), {.vanishAfterReplies = 556 + 1 + 100});
    dialogs.confirmYes = true;
    window->clockCommands().writePigeonsToClock();
    ASSERT_TRUE(waitUntil([&] { return !dialogs.errors.isEmpty() && !transferring(); }));
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors[0].startsWith("Połączenie z portem")) << dialogs.errors[0].toStdString();
    EXPECT_EQ(find<QProgressBar>("ProgressBar1")->value(), 0);
    EXPECT_EQ(label("LastTransfer"), "Przerwano: zapis spisu gołębi");
    // The hang-up takes the last acknowledgement with it: the count is what reached the PC.
    EXPECT_TRUE(
        QRegularExpression("Zegar zawiera częściowo zapisane dane \\(zapis spisu gołębi: zapisano "
                           "(99|100) z 500\\)\\. Powtórz zapis\\. Kopia tego, co zegar zawierał przed "
                           "zapisem: .*odczyty.\\d{4}-\\d\\d-\\d\\d_\\d{6}-przed-zapisem\\.kvr\\.$")
            .match(dialogs.errors[0])
            .hasMatch())
        << dialogs.errors[0].toStdString();
}

// --- The port, its file and a file named on the command line ---------------------------

TEST_F(Window, OkInKomunikacjaReopensALostPortAndKeepsTheRestOfTheFile) {
    startWithClock();
    QFile cfg(dir.filePath("port.cfg"));
    const QByteArray club = "[Klub]\r\nNazwa=\xA3\xF3"
                            "d\x9F\r\n\r\n; nasz zegar\r\n";
    ASSERT_TRUE(cfg.open(QIODevice::WriteOnly));
    cfg.write(club + QStringLiteral("[ComPort1]\r\nPort=%1\r\nMoje=1\r\n")
                         .arg(QString::fromStdString(clock->devicePath()))
                         .toUtf8());
    cfg.close();
    window->clockSession().close(); // the adapter was pulled out and plugged in again
    window->showPortDialog();
    QTest::mouseClick(window->portDialog().findChild<QPushButton*>("Button1"), Qt::LeftButton);
    EXPECT_TRUE(window->clockSession().lineOpen());
    EXPECT_TRUE(dialogs.errors.isEmpty());
    ASSERT_TRUE(cfg.open(QIODevice::ReadOnly));
    EXPECT_EQ(cfg.readAll(),
              club + QStringLiteral("[ComPort1]\r\nPort=%1\r\nMoje=1\r\nBaudRate=38400\nStopBits=1\n"
                                    "DataBits=8\nParity=None\nFlowControl=None\n")
                         .arg(QString::fromStdString(clock->devicePath()))
                         .toUtf8());
}

TEST_F(Window, APortConfigThatCannotBeReadCountsAsMissing) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("port.cfg"));
    start(std::nullopt);
    window.reset();
    dialogs.errors.clear();
    window = std::make_unique<MainWindow>(dialogs, options());
    QCoreApplication::processEvents();
    ASSERT_FALSE(dialogs.errors.isEmpty());
    EXPECT_TRUE(dialogs.errors[0].startsWith("Nie można odczytać pliku „" +
                                             QDir::toNativeSeparators(dir.filePath("port.cfg")) +
                                             "”: to jest folder"))
        << dialogs.errors[0].toStdString();
    EXPECT_EQ(window->clockSession().portSettings(), PortSettings{}); // COM1 with the clock's line settings
}

TEST_F(Window, EachPortIsListedOnceUnderOneName) {
    start(QStringLiteral("/dev/ttyS0"));
    window->showPortDialog();
    QComboBox* ports = window->portDialog().findChild<QComboBox*>("ComComboBox1");
    QStringList names;
    for (int i = 0; i < ports->count(); ++i)
        names << ports->itemText(i);
    EXPECT_EQ(names.count("COM1"), 1) << names.join(' ').toStdString();
    EXPECT_FALSE(names.contains("ttyS0"));
    EXPECT_FALSE(names.contains("/dev/ttyS0"));
    EXPECT_EQ(ports->currentText(), "COM1");
    EXPECT_EQ(window->clockSession().portSettings().port, "COM1");
}

TEST_F(Window, ADatabaseNamedOnTheCommandLineOpensAtStartUp) {
    const DatabaseImage image = ClockDevice::sampleImage();
    ASSERT_TRUE(saveDatabaseFile(dir.filePath("sezon.kvr"), image).ok());
    databaseToOpen = dir.filePath("sezon");
    start();
    EXPECT_TRUE(window->image() == image);
    EXPECT_EQ(window->statusText(), "Aktualna baza: " + QDir::toNativeSeparators(dir.filePath("sezon.kvr")));
    window.reset();
    databaseToOpen = dir.filePath("brak.kvr");
    start();
    EXPECT_TRUE(window->image() == newDatabase());
    EXPECT_EQ(window->statusText(), "Aktualna baza: Nowa");
}

TEST_F(Window, BreederFieldsLookReadOnly) {
    start();
    for (const char* name : {"FlatEdit23", "FlatEdit29", "FlatEdit31"}) {
        const QLineEdit* edit = find<QLineEdit>(name);
        EXPECT_TRUE(edit->isReadOnly());
        EXPECT_EQ(edit->palette().color(QPalette::Base), edit->palette().color(QPalette::Button)) << name;
    }
}

} // namespace
} // namespace korvala

namespace korvala {
namespace {

TEST_F(Window, InstalledTheSettingsLiveInTheUsersConfigurationFolder) {
    const QByteArray oldConfig = qgetenv(testing::kConfigHome);
    qputenv(testing::kConfigHome, QFile::encodeName(QDir::toNativeSeparators(dir.filePath("config"))));
    const QString path = userPortConfigPath();
    EXPECT_EQ(path, dir.filePath("config/pckorvala/port.cfg"));
    startWithClock();
    window.reset();
    window = std::make_unique<MainWindow>(dialogs, options(path));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("config/pckorvala")));
    window->showPortDialog();
    QComboBox* ports = window->portDialog().findChild<QComboBox*>("ComComboBox1");
    ports->addItem(QString::fromStdString(clock->devicePath()));
    window->portDialog().portChosen(ports->count() - 1);
    QTest::mouseClick(window->portDialog().findChild<QPushButton*>("Button1"), Qt::LeftButton);
    qputenv(testing::kConfigHome, oldConfig);
    ASSERT_TRUE(QFileInfo::exists(path)); // the folder is made when the settings are first stored
    window.reset();
    window = std::make_unique<MainWindow>(dialogs, options(path));
    EXPECT_EQ(window->clockSession().portSettings().port, clock->devicePath());
}

} // namespace
} // namespace korvala

namespace korvala {
namespace {

TEST_F(Window, WykryjZegarFindsTheClockAndSelectsItsPort) {
    ClockDevice quiet = ClockDevice::sample();
    startWithClock(quiet);
    clock->setFaults({.silentFromReply = 1}); // the configured port answers nothing
    PtyClock real(ClockDevice::sample());
    real.start();
    window->showPortDialog();
    PortDialog& form = window->portDialog();
    QComboBox* ports = form.findChild<QComboBox*>("ComComboBox1");
    const QString realPath = QString::fromStdString(real.devicePath());
    ports->addItem(realPath, realPath); // as if the system listed it
    EXPECT_EQ(ports->itemData(0).toString().toStdString(),
              clock->devicePath()); // the port in use comes first
    QTest::mouseClick(form.findChild<QPushButton*>("DetectButton"), Qt::LeftButton);
    EXPECT_EQ(form.findChild<QPushButton*>("DetectButton")->text(), "Przerwij");
    EXPECT_FALSE(form.findChild<QPushButton*>("Button1")->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return !form.probe().running(); }));
    EXPECT_EQ(ports->currentData().toString(), realPath);
    EXPECT_EQ(window->clockSession().portSettings().port, real.devicePath());
    EXPECT_TRUE(window->clockSession().lineOpen());
    EXPECT_TRUE(form.findChild<QLabel*>("DetectStatus")->text().contains(realPath));
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
    runTransfer(&ClockCommands::readSettingsFromClock);
    EXPECT_EQ(dialogs.informations, QStringList{"Ustawienia odczytano prawidłowo."});
}

TEST_F(Window, TheLinesLogIsSavedFromThePomocMenu) {
    startWithClock();
    runTransfer(&ClockCommands::readSettingsFromClock);
    dialogs.paths.push_back(dir.filePath("dziennik.txt"));
    window->clockCommands().saveLineLog();
    QFile log(dir.filePath("dziennik.txt"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    EXPECT_EQ(text.count(" -> "), 4);
    EXPECT_EQ(text.count(" <- "), 4);
    EXPECT_TRUE(text.contains("odczyt, pamięć wewnętrzna, adres 1083, 18 bajtów")) << text.toStdString();
}

} // namespace
} // namespace korvala

namespace korvala {
namespace {

TEST_F(Window, APortConfigThatCannotBeWrittenIsNamedAndThePortStaysInUse) {
    startWithClock();
    QFile blocker(dir.filePath("plik"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder would have to be
    blocker.close();
    const QString path = dir.filePath("plik/port.cfg");
    window.reset();
    window = std::make_unique<MainWindow>(dialogs, options(path));
    PortSettings settings;
    settings.port = clock->devicePath();
    ASSERT_TRUE(window->clockSession().open(settings).ok());
    dialogs.errors.clear();
    window->showPortDialog();
    QTest::mouseClick(window->portDialog().findChild<QPushButton*>("Button1"), Qt::LeftButton);
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors[0].startsWith("Nie można zapisać ustawień portu do pliku „" +
                                             QDir::toNativeSeparators(path) + "”"))
        << dialogs.errors[0].toStdString();
    EXPECT_TRUE(window->portDialog().isVisible()); // the dialog stays open, as when storing fails
    EXPECT_TRUE(window->clockSession().lineOpen());
    EXPECT_EQ(window->clockSession().portSettings().port, clock->devicePath());
}

} // namespace
} // namespace korvala

namespace korvala {
namespace {

// The file commands work without the window: a session, the dialogs and what to show.
TEST(FileCommandsAlone, OpenSaveAndRefuseTheOpenDatabaseWithoutAWindow) {
    QTemporaryDir dir;
    DatabaseSession session;
    ScriptedDialogs dialogs;
    QStringList shown;
    UserChoices choices(dialogs, dir.filePath("user.ini"));
    FileCommands files(session, dialogs, choices,
                       {[&] { shown << "all"; }, [&](Area) { shown << "page"; },
                        [&](const QString& text) { shown << text; },
                        [&](const QString& text) { shown << text; }, [&] { shown << "replaced"; },
                        [&](const DatabaseImage&, const QString&) {}, nullptr});
    ASSERT_TRUE(saveDatabaseFile(dir.filePath("zegar.kvr"), ClockDevice::sampleImage()).ok());
    dialogs.paths.push_back(dir.filePath("zegar"));
    files.openFromDialog();
    EXPECT_EQ(session.image(), ClockDevice::sampleImage());
    EXPECT_EQ(shown, (QStringList{"Aktualna baza: " + QDir::toNativeSeparators(dir.filePath("zegar.kvr")),
                                  "all", "replaced"}));
    dialogs.paths.push_back(dir.filePath("zegar.kvr"));
    files.exportPigeons(); // the list never lands on the open database
    EXPECT_EQ(dialogs.errors.size(), 1);
    DatabaseImage kept = zeroImage();
    ASSERT_TRUE(loadDatabaseFile(dir.filePath("zegar.kvr"), kept).ok());
    EXPECT_EQ(kept, ClockDevice::sampleImage());
}

} // namespace
} // namespace korvala
