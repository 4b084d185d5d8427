#include "desktop/pages/slotlistpage.h"

#include "desktop/dialogs/userdialogs.h"
#include "desktop/fullcaptions.h"
#include "platform/qtstrings.h"
#include "session/databasesession.h"

#include <QAbstractButton>
#include <QLineEdit>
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

SlotListPage::SlotListPage(DatabaseSession& session, UserDialogs& dialogs, Area area, QWidget* parent)
    : QWidget(parent), session_(session), dialogs_(dialogs), area_(area) {}

void SlotListPage::bindSlots(const Form& form) {
    list_ = &form.list;
    form.list.setAccessibleName(q(areaHeading(area_)));
    for (const auto& [control, name] : form.names)
        control->setAccessibleName(name);
    showFullCaptions(*this, form.fullCaptions);
    slotCommands_.assign(form.buttons.begin(), form.buttons.end());
    slotCommands_.push_back(&form.enter);
    connect(&form.list, &QListWidget::itemSelectionChanged, this, &SlotListPage::refreshSlotCommands);
    // Selecting a line loads it, by mouse or by keyboard; the refresh selects without it.
    connect(&form.list, &QListWidget::currentRowChanged, this, [this] { loadSelectedSlot(); });
    // A click on the line already selected loads it again, over what was typed meanwhile.
    connect(&form.list, &QListWidget::itemClicked, this, [this] { loadSelectedSlot(); });
    for (std::size_t k = 0; k < form.buttons.size(); ++k)
        connect(form.buttons[k], &QAbstractButton::clicked, this,
                [this, k] { runSlotOperation(static_cast<SlotOperation>(k)); });
    connect(&form.enter, &QAbstractButton::clicked, this, &SlotListPage::enterSlotData);
    // Enter in an editing field enters the data, as the button does.
    for (QLineEdit* field : form.enterFields)
        connect(field, &QLineEdit::returnPressed, this, &SlotListPage::enterSlotData);
}

void SlotListPage::runSlotOperation(SlotOperation operation) {
    const int slot = selectedSlot();
    if (slot < 0) return;
    const auto at = static_cast<std::size_t>(slot);
    if (operation == SlotOperation::Copy) return copyToBuffer(at);
    const auto step = session_.apply(slotChange(operation, at));
    if (step.ok() && step.value()) showSlot(static_cast<int>(step.value()->target));
}

void SlotListPage::enterSlotData() {
    const int slot = selectedSlot();
    if (slot < 0) return;
    const auto at = static_cast<std::size_t>(slot);
    if (!reportOutcome(dialogs_, session_.apply(entryInto(at)))) return;
    showSlot(slot);
    entered(at);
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
    refresh();
    {
        const QSignalBlocker blocker(list_);
        list_->setCurrentRow(slot);
        list_->scrollToItem(list_->currentItem());
    }
    refreshSlotCommands();
    loadSelectedSlot();
}

} // namespace korvala
