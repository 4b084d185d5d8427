// The "Lista lotów" page: the 20 flight slots, the six edits of the current slot and the
// slot operations with their one-slot buffer.
#pragma once

#include "database/image.h"
#include "desktop/pages/slotlistpage.h"

#include <memory>

namespace Ui {
class FlightPage;
}

namespace korvala {

class FlightPage : public SlotListPage {
public:
    FlightPage(DatabaseSession& session, UserDialogs& dialogs, QWidget* parent = nullptr);
    ~FlightPage() override;

    void refresh() override;

    void showSelectedSlot();
    // "Usuń lot" (FlatButton8), "Przesuń w górę" (9), "Przesuń w dół" (10), "Zapisz do
    // bufora" (11) and "Wstaw z bufora" (12) run runSlotOperation; "Wprowadź dane"
    // (FlatButton1) runs enterSlotData.

private:
    void loadSelectedSlot() override { showSelectedSlot(); }
    DatabaseChange entryInto(std::size_t slot) const override;
    void copyToBuffer(std::size_t slot) override;
    DatabaseChange slotChange(SlotOperation operation, std::size_t slot) const override;

    std::unique_ptr<Ui::FlightPage> ui;
    FlightRecord buffer_{}; // the FlightBuffer: zeros until the first copy
};

} // namespace korvala
