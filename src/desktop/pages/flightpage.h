// The "Lista lotów" page: the 20 flight slots, the six edits of the current slot and the
// slot operations with their one-slot buffer.
#pragma once

#include "database/image.h"
#include "database/slots.h"
#include "desktop/pages/slotlistpage.h"

#include <memory>

namespace Ui {
class FlightPage;
}

namespace korvala {

class UserDialogs;

class FlightPage : public SlotListPage {
public:
    FlightPage(DatabaseImage& image, UserDialogs& dialogs, QWidget* parent = nullptr);
    ~FlightPage() override;

    void refresh(const DatabaseImage& image);

    void showSelectedSlot();
    void enterSlotData(); // "Wprowadź dane"
    // "Usuń lot" (FlatButton8), "Przesuń w górę" (9), "Przesuń w dół" (10), "Zapisz do
    // bufora" (11) and "Wstaw z bufora" (12) run runSlotOperation.

private:
    void refreshFromImage() override { refresh(image_); }
    void loadSelectedSlot() override { showSelectedSlot(); }

    std::unique_ptr<Ui::FlightPage> ui;
    DatabaseImage& image_;
    UserDialogs& dialogs_;
    SlotCommands<FlightRecord, kFlightSlots> commands_; // its buffer is the FlightBuffer
};

} // namespace korvala
