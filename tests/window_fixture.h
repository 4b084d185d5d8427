// The program's main window on the offscreen platform, with scripted dialogs and, when a
// test asks, the emulated clock on a pseudo-terminal behind its port.
#pragma once

#include "desktop/dialogs/aboutdialog.h"
#include "desktop/dialogs/comparisondialog.h"
#include "desktop/dialogs/importpreviewdialog.h"
#include "desktop/dialogs/portdialog.h"
#include "desktop/dialogs/syncdialog.h"
#include "desktop/dialogs/userdialogs.h"
#include "desktop/mainwindow.h"
#include "desktop/programstyle.h"
#include "desktop/userchoices.h"
#include "emulator/ptyclock.h"
#include "platform/userpaths.h"
#include "session/databasefile.h"
#include "support/database.h"
#include "support/event_loop.h"
#include "support/system.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPdfWriter>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <deque>
#include <gtest/gtest.h>

namespace korvala {

using namespace std::chrono_literals;

// The day the window takes for today unless a test sets todayText to another one, so results don't
// depend on the real calendar.
inline const QString kToday = QStringLiteral("15.12.2026");

// Answers at once from fields the test sets beforehand and records what was asked, so no modal
// dialog ever blocks a test.
class ScriptedDialogs : public UserDialogs {
public:
    void information(const QString& text) override { informations << text; }
    void error(const QString& text) override { errors << text; }
    // Answers yes only if answerYes is set and the warning wasn't withdrawn while open. With
    // answerYes true, a whileWarningOpen hook that leads to withdrawWarning() turns the result
    // into false. The flag is reset on entry, so a withdrawal made before this warning doesn't
    // count.
    bool warningYesNo(const QString& text) override {
        warnings << text;
        withdrawn_ = false;
        // The hook is emptied before it runs, so a second warning raised from inside it doesn't
        // run it again, and it may install a new hook for the next warning.
        if (whileWarningOpen) std::exchange(whileWarningOpen, nullptr)();
        return answerYes && !withdrawn_;
    }
    void withdrawWarning() override { withdrawn_ = true; }
    Answer questionYesNoCancel(const QString& text) override {
        questions << text;
        return answer;
    }
    int choose(const QString& text, const QStringList& buttons) override {
        // Text and buttons are kept as one entry: the text "Save?" with buttons "A" and "B" is
        // recorded as "Save?|A|B".
        choices << text + QLatin1Char('|') + buttons.join(QLatin1Char('|'));
        return choice;
    }
    bool confirm(const QString& text, bool& dontAskAgain, const std::function<void()>& details) override {
        confirmations << text;
        // Overwrites whatever the caller passed in, so the box ends up as tickDontAsk says, even
        // when the answer is no.
        dontAskAgain = tickDontAsk;
        if (askDetails && details) details();
        return confirmYes;
    }
    QString openFileName(const QString& filter, const QString& folder = QString()) override {
        // saveFileName() also adds to filters but not to folders, so the two lists share indexes
        // only while no save dialog has been asked for.
        filters << filter;
        folders << folder;
        return next();
    }
    // Prints into a PDF file, so that a test can read what was printed.
    void print(const QString& title, const std::function<void(QPagedPaintDevice&)>& paint) override {
        printed << title;
        // The writer lives only for this call, so paint must finish with the device before it
        // returns. Set printPath before printing.
        QPdfWriter writer(printPath);
        paint(writer);
    }
    QString saveFileName(const QString& filter, const QString& suffix) override {
        filters << filter + QLatin1Char('|') + suffix;
        return next();
    }

    // Entries pile up in the order of the calls; start() empties errors alone.
    QStringList informations, errors, warnings, filters, folders, questions, confirmations, printed, choices;
    QString printPath;
    std::deque<QString> paths;
    bool answerYes = true;
    Answer answer = Answer::No;
    bool confirmYes = true;
    bool tickDontAsk = false;
    bool askDetails = false;                // "Pokaż różnice…" before the answer
    int choice = -1;                        // "Anuluj"
    std::function<void()> whileWarningOpen; // runs once while the next warning is open

private:
    bool withdrawn_ = false;

    // Hands out the scripted paths first in, first out, one for each open or save dialog. With
    // none left it gives a null string, as Qt's own file dialogs do on cancel.
    QString next() {
        if (paths.empty()) return {};
        QString path = paths.front();
        paths.pop_front();
        return path;
    }
};

using testing::newDatabase;
using testing::readBack;
using testing::waitUntil;

class Window : public ::testing::Test {
protected:
    void SetUp() override {
        // The application object outlives the single test while the fixture is built anew for
        // each, so style and language are set once per process.
        static bool styled = false;
        if (!styled) applyProgramStyle(*qApp), installLanguage(*qApp, kPolish), styled = true;
    }

    // Starts the window; `port` goes into its port.cfg (none: no file).
    void start(const std::optional<QString>& port = QString::fromUtf8(testing::kMissingPort)) {
        if (port) {
            // The file closes at the end of this block, so its contents are on disk before the
            // window is built.
            QFile cfg(dir.filePath("port.cfg"));
            ASSERT_TRUE(cfg.open(QIODevice::WriteOnly));
            cfg.write(QStringLiteral("[ComPort1]\nPort=%1\n").arg(*port).toUtf8());
        }
        // On a second start the new window is built before the old one is destroyed; reset window
        // first if the two must not overlap.
        window = std::make_unique<MainWindow>(dialogs, options());
        window->show();
        QCoreApplication::processEvents(); // the port's trouble is told once the window stands
        dialogs.errors.clear();
    }

    // Starts the window on a sample clock served on a pseudo-terminal.
    void startWithClock(ClockDevice device = ClockDevice::sample(), LineOptions line = {}) {
        clock = std::make_unique<PtyClock>(std::move(device), line);
        // The clock must be running before the window starts, and its device path is what goes
        // into port.cfg.
        clock->start();
        start(QString::fromStdString(clock->devicePath()));
    }

    // The window's options: its port.cfg, user settings and kept reads in the test's own folder.
    MainWindow::Options options(const QString& portConfig = {}) {
        // The values go by position, so their order must match the fields of MainWindow::Options.
        // The date is a callback that reads todayText at each call, so a test may change the day
        // while the window is open; databaseToOpen must be set before start().
        return {portConfig.isEmpty() ? dir.filePath("port.cfg") : portConfig,
                [this] { return todayText; },
                300ms,
                databaseToOpen,
                dir.filePath("user.ini"),
                dir.filePath("odczyty"),
                {},
                std::nullopt,
                kPolish,
                {},
                {},
                std::nullopt};
    }

    // Searches all descendants by object name and type. T may be a base class, which is how
    // click() reaches every kind of button.
    template <typename T> T* find(const char* name) {
        T* w = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void click(const char* name) { QTest::mouseClick(find<QAbstractButton>(name), Qt::LeftButton); }
    void type(const char* name, const QString& text) {
        QLineEdit* edit = find<QLineEdit>(name);
        // With the old text selected, the first key typed replaces it.
        edit->selectAll();
        // QTest types ASCII only; other letters arrive as the key events of a Polish keyboard would.
        for (const QChar c : text) {
            // In "Łk" the first letter (0x141) goes as a key event carrying its text, the second
            // (0x6B) as a plain key click.
            if (c.unicode() < 0x80)
                QTest::keyClick(edit, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        // Empty text sends no key in the loop, so Delete is needed to remove the selected old
        // text.
        if (text.isEmpty()) QTest::keyClick(edit, Qt::Key_Delete);
    }
    // The import's preview that the window shows, and its "OK" pressed.
    ImportPreviewDialog* importPreview() { return window->findChild<ImportPreviewDialog*>("ImportPreview"); }
    void okInImportPreview() {
        ImportPreviewDialog* preview = importPreview();
        ASSERT_NE(preview, nullptr);
        QTest::mouseClick(
            preview->findChild<QDialogButtonBox*>("ImportButtons")->button(QDialogButtonBox::Ok),
            Qt::LeftButton);
        QCoreApplication::processEvents(); // the preview goes
        // processEvents() alone doesn't carry out deleteLater() here, so the deferred deletions
        // are sent explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void showTab(int tab) {
        QTabBar* bar = find<QTabBar>("TabBar1");
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
    }
    void selectLine(const char* list, int row) {
        QListWidget* w = find<QListWidget>(list);
        // The item's rectangle is in viewport coordinates, so a row scrolled out of sight would
        // put the click outside the viewport.
        w->scrollToItem(w->item(row));
        QTest::mouseClick(w->viewport(), Qt::LeftButton, {}, w->visualItemRect(w->item(row)).center());
    }
    QString line(const char* list, int row) { return find<QListWidget>(list)->item(row)->text(); }
    QString text(const char* name) { return find<QLineEdit>(name)->text(); }
    QString label(const char* name) { return find<QLabel>(name)->text(); }
    // Every phase of a checked write counts, the question before it included.
    bool transferring() { return window->transferring(); }
    void runTransfer(void (ClockCommands::*command)()) {
        (window->clockCommands().*command)();
        // The wait ends as soon as transferring() is false, so the command must have begun its
        // transfer by the time it returns.
        ASSERT_TRUE(waitUntil([&] { return !transferring(); }));
    }
    QString saveImage(const QString& name) {
        // The path must be queued before the click, which is when the dialog asks for it. Paths
        // left over from earlier are handed out first.
        dialogs.paths.push_back(dir.filePath(name));
        click("FlatSpeedButton2");
        return dir.filePath(name);
    }
    void openImage(const DatabaseImage& image, const QString& name = QStringLiteral("in.kvr")) {
        // Writes a real file first, so the window reads the image back through its usual way of
        // opening.
        ASSERT_TRUE(saveDatabaseFile(dir.filePath(name), image).ok());
        dialogs.paths.push_back(dir.filePath(name));
        click("FlatSpeedButton1");
    }

    // Members are destroyed in reverse order: the window goes first, while the clock, the dialogs
    // and the date it uses still exist, and the folder is removed last.
    QTemporaryDir dir;
    QString todayText = kToday;
    QString databaseToOpen;
    ScriptedDialogs dialogs;
    std::unique_ptr<PtyClock> clock;
    std::unique_ptr<MainWindow> window;
};

} // namespace korvala
