#include "desktop/pages/pigeonpage.h"

#include "database/areas.h"
#include "database/slots.h"
#include "desktop/dialogs/userdialogs.h"
#include "desktop/fullcaptions.h"
#include "desktop/pages/lineedits.h"
#include "pigeons/pigeonlist.h"
#include "pigeons/ringnumber.h"
#include "platform/qtstrings.h"
#include "ui_pigeonpage.h"

#include <utility>

namespace korvala {

PigeonPage::PigeonPage(DatabaseImage& image, UserDialogs& dialogs, std::function<QString()> today,
                       std::function<void()> stampEntryDate, QWidget* parent)
    : SlotListPage(parent), ui(std::make_unique<Ui::PigeonPage>()), image_(image), dialogs_(dialogs),
      today_(std::move(today)), stampEntryDate_(std::move(stampEntryDate)),
      commands_(image.pigeons, PigeonRecord{}) {
    ui->setupUi(this);
    ui->FlatComboBox6->addItems(qList(kTemplateTexts));
    ui->FlatComboBox4->addItems(qList(kColourNames, kColourContext));
    ui->FlatComboBox6->setCurrentIndex(2);
    ui->FlatComboBox2->setItemText(0, q(yesNo(false)));
    ui->FlatComboBox2->setItemText(1, q(yesNo(true)));
    ui->ListBox1->setAccessibleName(q(areaHeading(Area::Pigeons)));
    ui->FlatComboBox6->setAccessibleName(translated(kPigeonContext, pigeonCaption::kTemplate));
    ui->FlatComboBox5->setAccessibleName(translated(kPigeonContext, pigeonCaption::kSex));
    ui->FlatComboBox4->setAccessibleName(translated(kPigeonContext, pigeonCaption::kColour));
    ui->FlatComboBox2->setAccessibleName(translated(kPigeonContext, pigeonCaption::kNominated));
    showFullCaptions(*this, {{ui->Label1, tr("Liczba gołębi w spisie")},
                             {ui->Label2, tr("Liczba gołębi z przypisaną obrączką elektroniczną")}});
    bindSlots(*ui->ListBox1,
              {ui->FlatButton2, ui->FlatButton3, ui->FlatButton4, ui->FlatButton5, ui->FlatButton6},
              *ui->FlatButton15,
              [this](SlotOperation operation, std::size_t slot) { return commands_.apply(operation, slot); });
    // Only the user's pick of a template resets the edits, never the program's.
    connect(ui->FlatComboBox6, &QComboBox::activated, this, &PigeonPage::templateChosen);
    connect(ui->FlatButton15, &QPushButton::clicked, this, &PigeonPage::enterSlotData);
    // Enter in an editing field enters the data, as the button does.
    for (QLineEdit* edit : {ui->FlatEdit4, ui->FlatEdit5, ui->FlatEdit6})
        connect(edit, &QLineEdit::returnPressed, this, &PigeonPage::enterSlotData);
    connect(ui->SzukajEdit, &QLineEdit::textEdited, this, [this] { findRingFrom(0); });
    connect(ui->SzukajEdit, &QLineEdit::returnPressed, this, &PigeonPage::findNextRing);
}

void PigeonPage::focusSearch() {
    ui->SzukajEdit->setFocus();
    ui->SzukajEdit->selectAll();
}

void PigeonPage::findNextRing() {
    findRingFrom(static_cast<std::size_t>(selectedSlot() + 1));
}

void PigeonPage::findRingFrom(std::size_t slot) {
    const QString wanted = ui->SzukajEdit->text();
    const auto found = findRing(image_.pigeons, wanted.toStdString(), slot);
    // A "not found" of a shorter text typed a moment before is no longer the answer.
    if ((found || wanted.trimmed().isEmpty()) && std::exchange(notFoundShown_, false) && notice_)
        notice_(QString());
    if (found) return showSlot(static_cast<int>(*found));
    if (wanted.trimmed().isEmpty()) return;
    // The line last found must not look like an answer to this search.
    unhighlightSlot();
    notFoundShown_ = true;
    if (notice_) notice_(tr("Nie znaleziono obrączki „%1”.").arg(wanted));
}

PigeonPage::~PigeonPage() = default;

void PigeonPage::refresh(const DatabaseImage& image) {
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(kPigeonSlots));
    for (std::size_t i = 0; i < kPigeonSlots; ++i)
        lines << q(pigeonLine(i, image.pigeons[i]));
    showLines(lines);
    ui->Label4->setNum(countListedPigeons(image));
    ui->Label9->setNum(countAssignedRings(image));
    ui->Label10->setText(q(lastModificationText(image, today_().toStdString())));
}

void PigeonPage::applyRingEdits(const RingEdits& edits) {
    QLineEdit* const fields[] = {ui->FlatEdit4, ui->FlatEdit5, ui->FlatEdit6};
    for (std::size_t k = 0; k < 3; ++k) {
        limitTyping(*fields[k], edits.maxLengths[k]);
        setShownText(*fields[k], q(edits.texts[k]));
    }
    ui->FlatEdit6->setEnabled(edits.thirdEnabled);
}

void PigeonPage::showSelectedSlot() {
    const int slot = selectedSlot();
    if (slot < 0) return;
    const PigeonRecord& record = image_.pigeons[static_cast<std::size_t>(slot)];
    ui->FlatComboBox6->setCurrentIndex(isKnownTemplate(record.templateIndex) ? record.templateIndex : -1);
    applyRingEdits(ringToEdits(record));
    const PigeonAttributes a = unpackAttributes(record.attributes);
    ui->FlatComboBox5->setCurrentIndex(a.sex);
    ui->FlatComboBox4->setCurrentIndex(a.colour < kColourCount ? a.colour : -1);
    ui->FlatComboBox2->setCurrentIndex(a.nominated);
}

void PigeonPage::templateChosen() {
    applyRingEdits(ringEditSetup(layoutOfTemplate(ui->FlatComboBox6->currentIndex())));
}

void PigeonPage::enterSlotData() {
    const int slot = selectedSlot();
    if (slot < 0) return;
    const PigeonEntry entry{ui->FlatComboBox6->currentIndex(),
                            {ui->FlatEdit4->text().toStdString(), ui->FlatEdit5->text().toStdString(),
                             ui->FlatEdit6->text().toStdString()},
                            ui->FlatComboBox5->currentIndex(),
                            ui->FlatComboBox4->currentIndex(),
                            ui->FlatComboBox2->currentIndex()};
    PigeonRecord& target = image_.pigeons[static_cast<std::size_t>(slot)];
    const auto record = enterPigeon(target, entry);
    if (!reportOutcome(dialogs_, record)) return;
    target = record.value();
    stampEntryDate_();
    showSlot(slot);
    emit edited();
    // The entry stands as entered; the user only learns that the ring is there twice.
    if (const auto other = sameRingElsewhere(image_.pigeons, static_cast<std::size_t>(slot));
        other && notice_)
        notice_(tr("Ta sama obrączka jest już w pozycji %1.").arg(q(slotNumber(*other))));
}

} // namespace korvala
