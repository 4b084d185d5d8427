// The main window: owns the database image, the clock link and the pages, and carries
// every command of the menu and the tool bar.
#pragma once

#include "clocklink/seriallink.h"
#include "database/image.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>

class QCloseEvent;
class QKeySequence;
class QLabel;
class QPushButton;
class QSettings;

namespace Ui {
class TForm1;
}

namespace korvala {

class BreederPage;
class PigeonPage;
class FlightPage;
class SettingsPage;
class TForm2;
class TForm3;
class TForm4;
class StopSignals;
class UserDialogs;

class TForm1 : public QMainWindow, private TransferOwner {
    Q_OBJECT
public:
    struct Options {
        QString portConfigPath = QStringLiteral("port.cfg"); // relative to the current folder
        std::function<QString()> today;                      // the system's short date of today
        std::chrono::milliseconds replyTimeout = TransferEngine::kReplyTimeout;
        QString databaseToOpen; // named on the command line: opened at start-up as "Otwórz" would
        // The user's own settings ("Nie pytaj więcej"); empty: the desktop's usual place.
        QString userSettingsPath;
        // Where a copy of every read is kept; empty: the user's data folder.
        QString readCopiesFolder;
        // When set, SIGTERM, SIGHUP and Ctrl+C end the program through it with the exit code
        // (128 and the signal) and, when a transfer ran, what it did: a running transfer
        // stops after the record in flight first, as "Przerwij" does.
        std::function<void(int exitCode, const QString& transferEnd)> endOnSignal;
    };

    TForm1(UserDialogs& dialogs, Options options);
    ~TForm1() override;

    const DatabaseImage& image() const { return image_; }
    ClockLink& clockLink() { return link_; }
    QString statusText() const;
    TForm2& form2() { return *form2_; }
    TForm3& form3() { return *form3_; }
    TForm4& form4() { return *form4_; }

    void NowaBaza();
    // Whether the image differs from what was last opened, saved or reset.
    bool modified() const { return !(image_ == savedImage_); }
    // A transfer with the clock runs.
    bool transferring() const;
    // Opens a database file as "Otwórz" does once a file has been chosen.
    void openDatabase(const QString& path);
    void FlatTabControl1TabChanged(int tab);

    // "Plik"
    void Nowy1Click();
    void Otwrz1Click();
    void Zapiszjako1Click();
    void ZapiszBaze1Click(); // "Zapisz bazę": to the current file, or as "Zapisz jako..."
    // The lists leave the program: spreadsheets, paper, and the kept copies of each read.
    void EksportGolebi1Click();
    void EksportLotow1Click();
    void ImportGolebi1Click();
    void DrukujGolebie1Click();
    void DrukujLoty1Click();
    void PoprzednieOdczyty1Click();
    void Wyj1Click();
    // "Czytaj"
    void Danehodowcy1Click() { readFromClock(Area::Breeder); }
    void Spisgolebi1Click() { readFromClock(Area::Pigeons); }
    void Listalotow1Click() { readFromClock(Area::Flights); }
    void Ustawienia2Click() { readFromClock(Area::Settings); }
    // "Zapisz": each asks before it overwrites anything in the clock.
    void Spisgolebi2Click() { writeToClock({Area::Pigeons}); }
    void Listalotow2Click() { writeToClock({Area::Flights}); }
    void Ustawienia3Click() { writeToClock({Area::Settings}); }
    // "Synchronizacja"
    void ZegarPC1Click();
    void PCZegar1Click();
    // "Ustawienia", "Pomoc"
    void Komunikacja1Click();
    void Synchronizacja2Click();
    void Oprogramie1Click();
    // Saves the traffic of the last transfers, for whoever helps with a clock that does not answer.
    void ZapiszDziennik1Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    // Asks whether to save unsaved changes; false when the user chose "Anuluj" (or the save failed).
    bool settleUnsavedChanges();
    bool saveTo(const QString& path);
    void databaseReplaced(const QString& path);
    void readFromClock(Area area);
    void writeToClock(const std::vector<Area>& areas, bool batch = false);
    // "Ustawienia → Pytaj przed zapisem do zegara", remembered in the user's settings.
    bool askBeforeWriting() const;
    void setAskBeforeWriting(bool ask);
    void exportList(bool pigeons);
    void printList(bool pigeons);
    void keepCopyOfRead();
    // The title, and which commands a running transfer leaves usable.
    void refreshWindowState();
    void installKeys();
    void addKey(const QKeySequence& key, const std::function<void()>& command);
    void refreshAll();
    void setStatus(const QString& text);
    void connectCommands();
    void stopSignalArrived();
    // Whether a transfer's last word ends the program instead of going into a box.
    bool endedBySignal(const std::string& text);

    // What the clock link tells the window.
    void areaStarted(Area area, bool writing) override;
    void areaDone(Area area, bool writing) override;
    void setProgressMaximum(int maximum) override;
    void setProgressPosition(int position) override;
    void areaReplaced(Area area) override;
    void showMessage(const std::string& text) override;
    void showRefusal(const std::string& text) override;
    void showError(const std::string& text) override;

    std::unique_ptr<Ui::TForm1> ui;
    UserDialogs& dialogs_;
    Options options_;
    DatabaseImage image_;
    DatabaseImage savedImage_; // as last opened, saved or reset
    QString currentPath_;      // the file last opened or saved; empty for a new database
    ClockLink link_;
    QLabel* statusLabel_;
    QLabel* transferLabel_; // what the last transfer did
    QPushButton* stopButton_;
    QTimer stateWatch_;
    bool wasTransferring_ = false;
    QStringList areasDone_;
    bool readDone_ = false;         // an area was read in the running transfer
    bool copyFailureShown_ = false;     // a failure to keep a copy is told once
    bool settingsFailureShown_ = false; // so is a failure to store the user's settings
    std::unique_ptr<QSettings> userSettings_;
    std::unique_ptr<StopSignals> stopSignals_;
    bool endingOnSignal_ = false; // a signal came while a transfer ran: its end ends the program
    BreederPage* Panel6;
    PigeonPage* Panel1;
    FlightPage* Panel2;
    SettingsPage* Panel5;
    std::unique_ptr<TForm2> form2_;
    std::unique_ptr<TForm3> form3_;
    std::unique_ptr<TForm4> form4_;
};

} // namespace korvala
