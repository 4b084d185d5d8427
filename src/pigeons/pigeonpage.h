// The "Spis gołębi" page: the 500 pigeon slots, the editing fields of the current slot,
// the slot operations with their one-slot buffer, and the statistics.
#pragma once

#include "database/image.h"
#include "database/slots.h"
#include "pigeons/ringnumber.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

namespace Ui {
class PigeonPage;
}

namespace korvala {

class UserDialogs;

class PigeonPage : public QWidget {
    Q_OBJECT
public:
    // `today` gives today's date in the system's short date format.
    PigeonPage(DatabaseImage& image, UserDialogs& dialogs, std::function<QString()> today,
               QWidget* parent = nullptr);
    ~PigeonPage() override;

    void Odswierz_wyswietlanie_spisu(DatabaseImage image);

    void ListBox1Click();
    void FlatComboBox6Change();
    void FlatButton15Click(); // "Wprowadź dane"
    void FlatButton2Click();  // "Usuń gołębia"
    void FlatButton3Click();  // "Przesuń w górę"
    void FlatButton4Click();  // "Przesuń w dół"
    void FlatButton5Click();  // "Zapisz do bufora"
    void FlatButton6Click();  // "Wstaw z bufora"

private:
    using Commands = SlotCommands<PigeonRecord, kPigeonSlots>;
    void run(Commands::Operation operation);
    void showSlot(int slot);
    void applyRingEdits(const RingEdits& edits);

    std::unique_ptr<Ui::PigeonPage> ui;
    DatabaseImage& image_;
    UserDialogs& dialogs_;
    std::function<QString()> today_;
    Commands commands_; // its buffer is the PigeonBuffer
};

} // namespace korvala
