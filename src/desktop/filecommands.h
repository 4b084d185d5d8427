// The commands of "Plik": a new database, open, save, save as, the lists out to
// spreadsheets and paper and in from a spreadsheet, the kept copies of reads, and the
// comparison with another file. They work on the open database and tell the window what
// to show through its view; tests drive them without the window's layout.
#pragma once

#include "database/areas.h"
#include "session/databasesession.h"

#include <QCoreApplication>
#include <QString>
#include <functional>

namespace korvala {

class UserChoices;
class UserDialogs;

// A file the program writes besides the database never lands on the open database: the
// user hears so, and true comes back.
bool refuseTheOpenDatabase(UserDialogs& dialogs, const DatabaseSession& session, const QString& path);

class FileCommands {
    Q_DECLARE_TR_FUNCTIONS(FileCommands)

public:
    // What the window shows of the database and of the commands' ends.
    struct View {
        std::function<void()> refreshAll;
        std::function<void(Area)> refreshPage;
        std::function<void(const QString&)> setStatus;
        std::function<void(const QString&)> notice; // a passing word in the status bar
        // After "Nowy", "Otwórz" and a save: the progress bar and the title as they stand.
        std::function<void()> databaseReplaced;
        std::function<void(const DatabaseImage& theirs, const QString& theirsTitle)> showComparison;
        QWidget* window; // over which the import's preview opens
    };

    FileCommands(DatabaseSession& session, UserDialogs& dialogs, UserChoices& choices, View view);

    void startNewDatabase();
    void askAndStartNewDatabase();
    // Asks whether to save unsaved changes; false when the user chose "Anuluj" (or the save failed).
    bool settleUnsavedChanges();
    // At start: the unsaved changes that a program ended from outside kept are offered back.
    void offerRecovery();
    void openFromDialog();
    // Opens a database file as "Otwórz" does once a file has been chosen.
    void openDatabase(const QString& path);
    void saveDatabaseAs();
    void saveDatabase(); // "Zapisz bazę": to the current file, or as "Zapisz jako..."
    void exportPigeons() { exportList(ListKind::Pigeons); }
    void exportFlights() { exportList(ListKind::Flights); }
    // Opens the preview of a file's pigeons; its "OK" imports them.
    void importPigeons();
    void printPigeons() { printList(ListKind::Pigeons); }
    void printFlights() { printList(ListKind::Flights); }
    void openKeptRead();
    // The open database beside another file (a kept copy, a backup); it stays as it is.
    void compareWithFile();

private:
    bool saveTo(const QString& path);
    // "Zapisz jako...": the file the user chooses; false when cancelled or failed.
    bool saveToChosenFile();
    void exportList(ListKind kind);
    void printList(ListKind kind);
    static QString databaseStatus(const QString& path);

    void importPlanned(const ImportPlan& plan, bool skipUnfit);

    DatabaseSession& session_;
    UserDialogs& dialogs_;
    UserChoices& choices_;
    View view_;
};

} // namespace korvala
