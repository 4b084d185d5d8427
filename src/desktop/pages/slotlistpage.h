// What the two list pages share: one line per slot; a refresh that selects slot 0 and
// loads it into the editing fields; a click on a line, even the one already selected,
// that loads its slot; "Wprowadź dane" and the whole-record buttons, handed to the
// database's door, after which the page shows its slot again.
#pragma once

#include "database/areas.h"
#include "database/slots.h"
#include "session/databasechange.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

class QAbstractButton;
class QLineEdit;
class QListWidget;

namespace korvala {

class DatabaseSession;
class UserDialogs;

class SlotListPage : public QWidget {
    Q_OBJECT
public:
    // One of the whole-record buttons, on the selected slot.
    void runSlotOperation(SlotOperation operation);
    // "Wprowadź dane": the editing fields into the selected slot.
    void enterSlotData();
    // The page refreshed from the database.
    virtual void refresh() = 0;
    // Refreshes, then selects and loads the slot.
    void showSlot(int slot);

protected:
    // The page's form, once set up: its list, its five buttons in the order of
    // SlotOperation, the button that enters the editing fields into the slot and the fields
    // in which Enter does the same, each control's accessible name, and the captions
    // shortened to fit with their full forms.
    struct Form {
        QListWidget& list;
        std::array<QAbstractButton*, 5> buttons;
        QAbstractButton& enter;
        std::initializer_list<QLineEdit*> enterFields;
        std::initializer_list<std::pair<QWidget*, QString>> names;
        std::initializer_list<std::pair<QWidget*, QString>> fullCaptions;
    };

    SlotListPage(DatabaseSession& session, UserDialogs& dialogs, Area area, QWidget* parent);
    void bindSlots(const Form& form);

    // Shows the lines, selects slot 0 and loads it.
    void showLines(const QStringList& lines);
    // The slot the user sees selected, or -1: a command that changes a slot acts on that
    // one only, never on a line whose highlight was taken away.
    int selectedSlot() const;
    // Takes the highlight off the current line; the current slot stays the one edited.
    void unhighlightSlot();

    // The selected slot into the editing fields.
    virtual void loadSelectedSlot() = 0;
    // The editing fields as the change "Wprowadź dane" makes of the slot.
    virtual DatabaseChange entryInto(std::size_t slot) const = 0;
    // "Zapisz do bufora" keeps the slot's record in the page's buffer; the other buttons
    // are changes of the table, "Wstaw z bufora" with the buffer's record.
    virtual void copyToBuffer(std::size_t slot) = 0;
    virtual DatabaseChange slotChange(SlotOperation operation, std::size_t slot) const = 0;
    // After an entry that the database took.
    virtual void entered(std::size_t /*slot*/) {}

    DatabaseSession& session_;
    UserDialogs& dialogs_;

private:
    // The buttons that change a slot can be pressed only while a line is selected.
    void refreshSlotCommands();

    Area area_;
    QListWidget* list_ = nullptr;
    std::vector<QAbstractButton*> slotCommands_;
};

} // namespace korvala
