// The list pages' common widget rules: one line per slot, a refresh that selects slot 0.
#pragma once

#include <QListWidget>
#include <QStringList>

namespace korvala {

// Shows the lines, changing only those that differ, and selects `slot` without running
// the list's selection handler (the caller loads the slot itself).
void showSlotLines(QListWidget& list, const QStringList& lines, int slot);

// Selects the slot's line without running the list's selection handler.
void selectSlot(QListWidget& list, int slot);

// The current slot, or -1 when no line is selected.
inline int currentSlot(const QListWidget& list) {
    return list.currentRow();
}

} // namespace korvala
