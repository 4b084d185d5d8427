// The main window: owns the database image, the clock link and the pages, and carries
// every command of the menu and the tool bar.
#pragma once

#include "clocklink/seriallink.h"
#include "database/image.h"

#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>

class QLabel;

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
class UserDialogs;

class TForm1 : public QMainWindow, private TransferOwner {
    Q_OBJECT
public:
    struct Options {
        QString portConfigPath = QStringLiteral("port.cfg"); // relative to the current folder
        std::function<QString()> today;                      // the system's short date of today
        std::chrono::milliseconds replyTimeout = TransferEngine::kReplyTimeout;
        QString databaseToOpen; // named on the command line: opened at start-up as "Otwórz" would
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
    // Opens a database file as "Otwórz" does once a file has been chosen.
    void openDatabase(const QString& path);
    void FlatTabControl1TabChanged(int tab);

    // "Plik"
    void Nowy1Click();
    void Otwrz1Click();
    void Zapiszjako1Click();
    void Wyj1Click();
    // "Czytaj"
    void Danehodowcy1Click() { link_.engine().read(Area::Breeder); }
    void Spisgolebi1Click() { link_.engine().read(Area::Pigeons); }
    void Listalotow1Click() { link_.engine().read(Area::Flights); }
    void Ustawienia2Click() { link_.engine().read(Area::Settings); }
    // "Zapisz"
    void Spisgolebi2Click() { link_.engine().write(Area::Pigeons); }
    void Listalotow2Click() { link_.engine().write(Area::Flights); }
    void Ustawienia3Click() { link_.engine().write(Area::Settings); }
    // "Synchronizacja"
    void ZegarPC1Click() { link_.engine().batchRead(); }
    void PCZegar1Click() { link_.engine().batchWrite(); }
    // "Ustawienia", "Pomoc"
    void Komunikacja1Click();
    void Synchronizacja2Click();
    void Oprogramie1Click();
    // Saves the traffic of the last transfers, for whoever helps with a clock that does not answer.
    void ZapiszDziennik1Click();

private:
    void FormCreate();
    void refreshAll();
    void setStatus(const QString& text);
    void connectCommands();

    // What the clock link tells the window.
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
    ClockLink link_;
    QLabel* statusLabel_;
    BreederPage* Panel6;
    PigeonPage* Panel1;
    FlightPage* Panel2;
    SettingsPage* Panel5;
    std::unique_ptr<TForm2> form2_;
    std::unique_ptr<TForm3> form3_;
    std::unique_ptr<TForm4> form4_;
};

} // namespace korvala
