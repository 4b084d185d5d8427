#include "ui/slotlist.h"

#include <QSignalBlocker>

namespace korvala {

void showSlotLines(QListWidget& list, const QStringList& lines, int slot) {
    const QSignalBlocker blocker(list);
    if (list.count() != lines.size()) {
        list.clear();
        list.addItems(lines);
    } else {
        for (int i = 0; i < lines.size(); ++i)
            if (QListWidgetItem* item = list.item(i); item->text() != lines[i]) item->setText(lines[i]);
    }
    list.setCurrentRow(slot);
}

void selectSlot(QListWidget& list, int slot) {
    const QSignalBlocker blocker(list);
    list.setCurrentRow(slot);
    list.scrollToItem(list.currentItem());
}

} // namespace korvala
