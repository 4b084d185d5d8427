#include "desktop/pages/slotlistpage.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QSignalBlocker>

namespace korvala {

namespace {

// Shows the lines, changing only those that differ (a refresh of 500 lines stays quick),
// and selects `slot` without running the list's selection handler.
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

} // namespace

void SlotListPage::bindSlots(QListWidget& list, const std::array<QAbstractButton*, 5>& buttons,
                             QAbstractButton& enter, Apply apply) {
    list_ = &list;
    apply_ = std::move(apply);
    slotCommands_.assign(buttons.begin(), buttons.end());
    slotCommands_.push_back(&enter);
    connect(&list, &QListWidget::itemSelectionChanged, this, &SlotListPage::refreshSlotCommands);
    // Selecting a line loads it, by mouse or by keyboard; the refresh selects without it.
    connect(&list, &QListWidget::currentRowChanged, this, [this] { loadSelectedSlot(); });
    // A click on the line already selected loads it again, over what was typed meanwhile.
    connect(&list, &QListWidget::itemClicked, this, [this] { loadSelectedSlot(); });
    for (std::size_t k = 0; k < buttons.size(); ++k)
        connect(buttons[k], &QAbstractButton::clicked, this,
                [this, k] { runSlotOperation(static_cast<SlotOperation>(k)); });
}

void SlotListPage::runSlotOperation(SlotOperation operation) {
    const int slot = selectedSlot();
    if (slot < 0) return;
    if (const auto target = apply_(operation, static_cast<std::size_t>(slot))) {
        showSlot(static_cast<int>(*target));
        emit edited();
    }
}

void SlotListPage::showLines(const QStringList& lines) {
    showSlotLines(*list_, lines, 0);
    refreshSlotCommands();
    loadSelectedSlot();
}

void SlotListPage::unhighlightSlot() {
    list_->clearSelection();
}

int SlotListPage::selectedSlot() const {
    const QListWidgetItem* item = list_->currentItem();
    return item && item->isSelected() ? list_->currentRow() : -1;
}

void SlotListPage::refreshSlotCommands() {
    const bool selected = selectedSlot() >= 0;
    for (QAbstractButton* button : slotCommands_)
        button->setEnabled(selected);
}

void SlotListPage::showSlot(int slot) {
    refreshFromImage();
    {
        const QSignalBlocker blocker(list_);
        list_->setCurrentRow(slot);
        list_->scrollToItem(list_->currentItem());
    }
    refreshSlotCommands();
    loadSelectedSlot();
}

} // namespace korvala
