// The main window: the four pages, the menu, the tool bar, the keys and the dialogs. The
// open database is the session's and what a transfer shows is the transfer view's; the window
// carries every command of the menu and the tool bar to them.
#pragma once

#include "desktop/clockcommands.h"
#include "desktop/filecommands.h"
#include "desktop/transferview.h"
#include "platform/translations.h"
#include "platform/userpaths.h"
#include "session/databasesession.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QCloseEvent;
class QKeySequence;
class QLabel;

namespace Ui {
class MainWindow;
}

namespace korvala {

class BreederPage;
class PigeonPage;
class FlightPage;
class SettingsPage;
class PortDialog;
class SyncDialog;
class AboutDialog;
class ComparisonDialog;
class StopSignals;
class UserChoices;
class UserDialogs;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    struct Options {
        QString portConfigPath = kPortConfigFile; // relative to the current folder
        std::function<QString()> today;           // the system's short date of today
        std::chrono::milliseconds replyTimeout = ClockSession::kReplyTimeout;
        QString databaseToOpen; // named on the command line: opened at start-up as "Otwórz" would
        // The user's own settings ("Nie pytaj więcej"); empty: the desktop's usual place.
        QString userSettingsPath;
        // Where a copy of every read is kept; empty: the user's data folder.
        QString readCopiesFolder;
        // When set, SIGTERM, SIGHUP and Ctrl+C end the program through it with the exit code
        // (128 and the signal) and, when a transfer ran, what it did: a running transfer
        // stops after the record in flight first, as "Przerwij" does.
        std::function<void(int exitCode, const QString& transferEnd)> endOnSignal;
        // When set, the demo: the clock link talks to the built-in emulated clock, whose
        // memory this file keeps, and the title says so.
        std::optional<QString> demoClockMemory;
        // The language the program speaks ("Ustawienia → Język" ticks it), and a translation
        // that should have loaded and did not, or the user's own that is spoken, told once
        // the window is up.
        QString language = kPolish;
        QString unreadableTranslation;
        QString userTranslation;
        // Where the translations lie; nothing: the program's own folders.
        std::optional<TranslationFolders> translationFolders;
    };

    MainWindow(UserDialogs& dialogs, Options options);
    ~MainWindow() override;

    const DatabaseImage& image() const { return session_.image(); }
    ClockSession& clockSession() { return *clock_; }
    FileCommands& fileCommands() { return *fileCommands_; }
    ClockCommands& clockCommands() { return *clockCommands_; }
    QString statusText() const;
    PortDialog& portDialog() { return *portDialog_; }
    SyncDialog& syncDialog() { return *syncDialog_; }
    AboutDialog& aboutDialog() { return *aboutDialog_; }
    ComparisonDialog& comparisonDialog() { return *comparisonDialog_; }

    // Whether the image differs from what was last opened, saved or reset.
    bool modified() const { return session_.modified(); }
    // A transfer with the clock runs.
    bool transferring() const;
    void showPage(int tab);
    // "Ustawienia", "Pomoc"
    void showPortDialog();
    void showSyncDialog();
    void showAboutDialog();

protected:
    // Ctrl+Q, "Wyjście", the tool bar's button, the window's close button and the system's
    // log-off (Qt closes the windows first, and an ignored close cancels it) all come here.
    void closeEvent(QCloseEvent* event) override;

private:
    void startUp();
    // After "Nowy", "Otwórz" and a save: the progress bar and the title as the session stands.
    void databaseReplaced();
    // "Ustawienia → Język": each language the program speaks, in its own name; a choice
    // takes effect when the program starts next.
    void installLanguageMenu();
    // The open database beside another, in the comparison window.
    void showComparison(const DatabaseImage& theirs, const QString& theirsTitle);
    void refreshTitle();
    // Which commands a running transfer leaves usable.
    void refreshCommands();
    // "Edycja": "Cofnij" and "Ponów" name their steps, and wait while a transfer runs.
    void refreshEditCommands();
    void undoStep();
    void redoStep();
    // The page of a step taken back or done again, with the slot it touched selected.
    void showStep(const StepName& step, std::size_t slot);
    void dialogsFollowTheDatabase();
    void refreshPage(Area area);
    void installKeys();
    void addKey(const QKeySequence& key, const std::function<void()>& command);
    void refreshAll();
    void setStatus(const QString& text);
    // A passing word in the status bar.
    void notice(const QString& text);
    void connectCommands();
    // Unsaved changes into a copy that the next start offers back, for a program ended from
    // outside.
    void keepUnsavedChanges();

    std::unique_ptr<Ui::MainWindow> ui;
    UserDialogs& dialogs_;
    Options options_;
    DatabaseSession session_;
    QLabel* statusLabel_;
    std::unique_ptr<ClockSession> clock_;
    std::unique_ptr<TransferView> transferView_;
    std::unique_ptr<UserChoices> userChoices_;
    std::unique_ptr<StopSignals> stopSignals_;
    BreederPage* breederPage_;
    PigeonPage* pigeonPage_;
    FlightPage* flightPage_;
    SettingsPage* settingsPage_;
    std::unique_ptr<PortDialog> portDialog_;
    std::unique_ptr<SyncDialog> syncDialog_;
    std::unique_ptr<AboutDialog> aboutDialog_;
    std::unique_ptr<ComparisonDialog> comparisonDialog_;
    std::unique_ptr<FileCommands> fileCommands_;
    std::unique_ptr<ClockCommands> clockCommands_;
    bool keptUnsaved_ = false;
};

} // namespace korvala
