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

class UserDialogs;

class PigeonPage : public SlotListPage {
    Q_OBJECT
public:
    // `today` gives today's date in the system's short date format; `stampEntryDate` stores
    // it as the date of the last entry.
    PigeonPage(DatabaseImage& image, UserDialogs& dialogs, std::function<QString()> today,
               std::function<void()> stampEntryDate, QWidget* parent = nullptr);
    ~PigeonPage() override;

    void refresh(const DatabaseImage& image);

    void showSelectedSlot();
    void templateChosen();
    void enterSlotData(); // "Wprowadź dane"

    // Finding a ring: the search field, and the next slot that matches (Enter, F3).
    void focusSearch();
    void findNextRing();
    // Where the page tells the user something in passing (another slot with the same ring).
    void setNotice(std::function<void(const QString&)> notice) { notice_ = std::move(notice); }
    // "Usuń gołębia" (FlatButton2), "Przesuń w górę" (3), "Przesuń w dół" (4), "Zapisz do
    // bufora" (5) and "Wstaw z bufora" (6) run runSlotOperation.

private:
    void refreshFromImage() override { refresh(image_); }
    void loadSelectedSlot() override { showSelectedSlot(); }
    void applyRingEdits(const RingEdits& edits);
    void findRingFrom(std::size_t slot);

    std::unique_ptr<Ui::PigeonPage> ui;
    DatabaseImage& image_;
    UserDialogs& dialogs_;
    std::function<QString()> today_;
    std::function<void()> stampEntryDate_;
    std::function<void(const QString&)> notice_;
    bool notFoundShown_ = false;
    SlotCommands<PigeonRecord, kPigeonSlots> commands_; // its buffer is the PigeonBuffer
};

} // namespace korvala
