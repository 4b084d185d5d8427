// What the two list pages share: one line per slot; a refresh that selects slot 0 and
// loads it into the editing fields; a click on a line, even the one already selected,
// that loads its slot; and the whole-record buttons, after which the page shows its slot
// again.
#pragma once

#include "database/slots.h"

#include <QStringList>
#include <QWidget>
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

class QAbstractButton;
class QListWidget;

namespace korvala {

class SlotListPage : public QWidget {
    Q_OBJECT
public:
    // One of the whole-record buttons, on the selected slot.
    void runSlotOperation(SlotOperation operation);

signals:
    // The page changed its table: a slot operation or an entry.
    void edited();

protected:
    using Apply = std::function<std::optional<std::size_t>(SlotOperation, std::size_t)>;

    explicit SlotListPage(QWidget* parent) : QWidget(parent) {}

    // Once the page's form is set up: its list, its five buttons in the order of
    // SlotOperation, and what they do to its table; `enter` is the page's button that
    // enters the editing fields into the slot.
    void bindSlots(QListWidget& list, const std::array<QAbstractButton*, 5>& buttons, QAbstractButton& enter,
                   Apply apply);

    // Shows the lines, selects slot 0 and loads it.
    void showLines(const QStringList& lines);
    // The slot the user sees selected, or -1: a command that changes a slot acts on that
    // one only, never on a line whose highlight was taken away.
    int selectedSlot() const;

    // The page refreshed from the image, as its refresh operation does.
    virtual void refreshFromImage() = 0;
    // The selected slot into the editing fields.
    virtual void loadSelectedSlot() = 0;

    // After a change of a slot: refreshes, then selects and loads the slot.
    void showSlot(int slot);
    // Takes the highlight off the current line; the current slot stays the one edited.
    void unhighlightSlot();

private:
    // The buttons that change a slot can be pressed only while a line is selected.
    void refreshSlotCommands();

    QListWidget* list_ = nullptr;
    std::vector<QAbstractButton*> slotCommands_;
    Apply apply_;
};

} // namespace korvala
