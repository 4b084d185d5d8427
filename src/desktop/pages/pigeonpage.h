// The "Spis gołębi" page: the 500 pigeon slots, the editing fields of the current slot,
// the slot operations with their one-slot buffer, and the statistics.
#pragma once

#include "database/image.h"
#include "database/slots.h"
#include "desktop/pages/slotlistpage.h"
#include "pigeons/ringnumber.h"

#include <QString>
#include <functional>
#include <memory>

namespace Ui {
class PigeonPage;
}

namespace korvala {

class PigeonPage : public SlotListPage {
    Q_OBJECT
public:
    PigeonPage(DatabaseSession& session, UserDialogs& dialogs, QWidget* parent = nullptr);
    ~PigeonPage() override;

    void refresh() override;

    void showSelectedSlot();
    void templateChosen();

    // Finding a ring: the search field, and the next slot that matches (Enter, F3).
    void focusSearch();
    void findNextRing();
    // Where the page tells the user something in passing (another slot with the same ring).
    void setNotice(std::function<void(const QString&)> notice) { notice_ = std::move(notice); }
    // "Usuń gołębia" (FlatButton2), "Przesuń w górę" (3), "Przesuń w dół" (4), "Zapisz do
    // bufora" (5) and "Wstaw z bufora" (6) run runSlotOperation; "Wprowadź dane"
    // (FlatButton15) runs enterSlotData.

private:
    void loadSelectedSlot() override { showSelectedSlot(); }
    DatabaseChange entryInto(std::size_t slot) const override;
    void copyToBuffer(std::size_t slot) override;
    DatabaseChange slotChange(SlotOperation operation, std::size_t slot) const override;
    void entered(std::size_t slot) override;
    void applyRingEdits(const RingEdits& edits);
    void findRingFrom(std::size_t slot);

    std::unique_ptr<Ui::PigeonPage> ui;
    std::function<void(const QString&)> notice_;
    bool notFoundShown_ = false;
    PigeonRecord buffer_{}; // the PigeonBuffer: zeros until the first copy
};

} // namespace korvala
