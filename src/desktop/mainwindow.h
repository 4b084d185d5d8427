// The main window: the four pages, the menu, the tool bar, the keys and the dialogs. The
// open database is the session's and what a transfer shows is the transfer view's; the window
// carries every command of the menu and the tool bar to them.
#pragma once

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
class QPushButton;
class QSettings;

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
        // that should have loaded and did not, told once the window is up.
        QString language = kPolish;
        QString unreadableTranslation;
        // Where the translations lie; empty: the program's own folder.
        QString translationsFolder;
    };

    MainWindow(UserDialogs& dialogs, Options options);
    ~MainWindow() override;

    const DatabaseImage& image() const { return session_.image(); }
    ClockSession& clockSession() { return *clock_; }
    QString statusText() const;
    PortDialog& portDialog() { return *portDialog_; }
    SyncDialog& syncDialog() { return *syncDialog_; }
    AboutDialog& aboutDialog() { return *aboutDialog_; }
    ComparisonDialog& comparisonDialog() { return *comparisonDialog_; }

    void startNewDatabase();
    // Whether the image differs from what was last opened, saved or reset.
    bool modified() const { return session_.modified(); }
    // A transfer with the clock runs.
    bool transferring() const;
    // Opens a database file as "Otwórz" does once a file has been chosen.
    void openDatabase(const QString& path);
    void showPage(int tab);

    // "Plik"
    void askAndStartNewDatabase();
    void openFromDialog();
    void saveDatabaseAs();
    void saveDatabase(); // "Zapisz bazę": to the current file, or as "Zapisz jako..."
    // The lists leave the program: spreadsheets, paper, and the kept copies of each read.
    void exportPigeons();
    void exportFlights();
    void importPigeons();
    void printPigeons();
    void printFlights();
    void openKeptRead();
    // The open database beside another file (a kept copy, a backup), or beside what the
    // clock holds, read into an image of its own; neither changes the open database.
    void compareWithFile();
    void compareWithClock();
    void exitProgram();
    // "Czytaj"
    void readBreederFromClock() { readFromClock(Area::Breeder); }
    void readPigeonsFromClock() { readFromClock(Area::Pigeons); }
    void readFlightsFromClock() { readFromClock(Area::Flights); }
    void readSettingsFromClock() { readFromClock(Area::Settings); }
    // "Zapisz": each asks before it overwrites anything in the clock.
    void writePigeonsToClock() { writeToClock({Area::Pigeons}); }
    void writeFlightsToClock() { writeToClock({Area::Flights}); }
    void writeSettingsToClock() { writeToClock({Area::Settings}); }
    // "Synchronizacja"
    void readAllFromClock();
    void writeAllToClock();
    // "Ustawienia", "Pomoc"
    void showPortDialog();
    void showSyncDialog();
    void showAboutDialog();
    // Saves the traffic of the last transfers, for whoever helps with a clock that does not answer.
    void saveLineLog();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void startUp();
    // Asks whether to save unsaved changes; false when the user chose "Anuluj" (or the save failed).
    bool settleUnsavedChanges();
    // Whether the window may close now. During a transfer the user is asked first; leaving
    // stops it after the record in flight, and the window closes once its end is told.
    bool mayClose();
    bool saveTo(const QString& path);
    // "Zapisz jako...": the file the user chooses; false when cancelled or failed.
    bool saveToChosenFile();
    bool refuseTheOpenDatabase(const QString& path);
    // After "Nowy", "Otwórz" and a save: the progress bar and the status as the session stands.
    void databaseReplaced();
    void readFromClock(Area area);
    // The port is open for a transfer, opened anew when it was lost; the user is told when
    // it cannot be.
    bool lineReady();
    void writeToClock(const std::vector<Area>& areas, bool batch = false);
    // The question before a write names what will change; "Pokaż różnice…" shows it all.
    bool askToWrite(const ClockSession::WritePreview& preview);
    // "Ustawienia → Pytaj przed zapisem do zegara" and "Sprawdzaj zapis w zegarze",
    // remembered in the user's settings.
    bool askBeforeWriting() const;
    void setAskBeforeWriting(bool ask);
    void setCheckAfterWrite(bool check);
    // Stores a choice of the user's settings; a failure to store it is told once.
    void storeUserChoice(const QString& key, const QVariant& value, const QString& caption);
    // "Ustawienia → Język": each language the program speaks, in its own name; a choice
    // takes effect when the program starts next.
    void installLanguageMenu();
    void chooseLanguage(const QString& code, const QString& name);
    void showComparison(const DatabaseImage& theirs, const QString& theirsTitle);
    void exportList(ListKind kind);
    void printList(ListKind kind);
    void refreshTitle();
    // Which commands a running transfer leaves usable.
    void refreshCommands();
    void refreshPage(Area area);
    void installKeys();
    void addKey(const QKeySequence& key, const std::function<void()>& command);
    void refreshAll();
    void setStatus(const QString& text);
    // A passing word in the status bar.
    void notice(const QString& text);
    static QString databaseStatus(const QString& path);
    void connectCommands();
    void stopSignalArrived();

    std::unique_ptr<Ui::MainWindow> ui;
    UserDialogs& dialogs_;
    Options options_;
    DatabaseSession session_;
    QLabel* statusLabel_;
    std::unique_ptr<ClockSession> clock_;
    std::unique_ptr<TransferView> transferView_;
    bool settingsFailureShown_ = false; // a failure to store the user's settings is told once
    bool leaving_ = false;              // the window closes once the stopped transfer has ended
    std::unique_ptr<QSettings> userSettings_;
    std::unique_ptr<StopSignals> stopSignals_;
    BreederPage* breederPage_;
    PigeonPage* pigeonPage_;
    FlightPage* flightPage_;
    SettingsPage* settingsPage_;
    std::unique_ptr<PortDialog> portDialog_;
    std::unique_ptr<SyncDialog> syncDialog_;
    std::unique_ptr<AboutDialog> aboutDialog_;
    std::unique_ptr<ComparisonDialog> comparisonDialog_;
};

} // namespace korvala
