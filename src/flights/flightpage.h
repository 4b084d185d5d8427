// The "Lista lotów" page: the 20 flight slots, the six edits of the current slot and the
// slot operations with their one-slot buffer.
#pragma once

#include "database/image.h"
#include "database/slots.h"

#include <QWidget>
#include <memory>

namespace Ui {
class FlightPage;
}

namespace korvala {

class UserDialogs;

class FlightPage : public QWidget {
    Q_OBJECT
public:
    FlightPage(DatabaseImage& image, UserDialogs& dialogs, QWidget* parent = nullptr);
    ~FlightPage() override;

    void Odswierz_wyswietlanie_lotow(DatabaseImage image);

    void ListBox2Click();
    void FlatButton1Click();  // "Wprowadź dane"
    void FlatButton8Click();  // "Usuń lot"
    void FlatButton9Click();  // "Przesuń w górę"
    void FlatButton10Click(); // "Przesuń w dół"
    void FlatButton11Click(); // "Zapisz do bufora"
    void FlatButton12Click(); // "Wstaw z bufora"

private:
    using Commands = SlotCommands<FlightRecord, kFlightSlots>;
    void run(Commands::Operation operation);
    void showSlot(int slot);

    std::unique_ptr<Ui::FlightPage> ui;
    DatabaseImage& image_;
    UserDialogs& dialogs_;
    Commands commands_; // its buffer is the FlightBuffer
};

} // namespace korvala
