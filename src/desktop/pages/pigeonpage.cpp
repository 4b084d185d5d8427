#include "desktop/pages/pigeonpage.h"

#include "database/slots.h"
#include "desktop/dialogs/userdialogs.h"
#include "desktop/pages/lineedits.h"
#include "pigeons/pigeonlist.h"
#include "pigeons/ringnumber.h"
#include "platform/qtstrings.h"
#include "session/databasesession.h"
#include "ui_pigeonpage.h"

#include <utility>

namespace korvala {

PigeonPage::PigeonPage(DatabaseSession& session, UserDialogs& dialogs, QWidget* parent)
    : SlotListPage(session, dialogs, Area::Pigeons, parent), ui(std::make_unique<Ui::PigeonPage>()) {
    ui->setupUi(this);
    ui->FlatComboBox6->addItems(qList(kTemplateTexts));
    ui->FlatComboBox4->addItems(qList(kColourNames, kColourContext));
    ui->FlatComboBox6->setCurrentIndex(2);
    ui->FlatComboBox2->setItemText(0, q(yesNo(false)));
    ui->FlatComboBox2->setItemText(1, q(yesNo(true)));
    bindSlots({*ui->ListBox1,
               {ui->FlatButton2, ui->FlatButton3, ui->FlatButton4, ui->FlatButton5, ui->FlatButton6},
               *ui->FlatButton15,
               {ui->FlatEdit4, ui->FlatEdit5, ui->FlatEdit6},
               {{ui->FlatComboBox6, translated(kPigeonContext, pigeonCaption::kTemplate)},
                {ui->FlatComboBox5, translated(kPigeonContext, pigeonCaption::kSex)},
                {ui->FlatComboBox4, translated(kPigeonContext, pigeonCaption::kColour)},
                {ui->FlatComboBox2, translated(kPigeonContext, pigeonCaption::kNominated)}},
               {{ui->Label1, tr("Liczba gołębi w spisie")},
                {ui->Label2, tr("Liczba gołębi z przypisaną obrączką elektroniczną")}}});
    // Only the user's pick of a template resets the edits, never the program's.
    connect(ui->FlatComboBox6, &QComboBox::activated, this, &PigeonPage::templateChosen);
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
    const auto found = findRing(session_.image().pigeons, wanted.toStdString(), slot);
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

void PigeonPage::refresh() {
    const DatabaseImage& image = session_.image();
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(kPigeonSlots));
    for (std::size_t i = 0; i < kPigeonSlots; ++i)
        lines << q(pigeonLine(i, image.pigeons[i]));
    showLines(lines);
    ui->Label4->setNum(countListedPigeons(image));
    ui->Label9->setNum(countAssignedRings(image));
    ui->Label10->setText(q(lastModificationText(image, session_.today().toStdString())));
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
    const PigeonRecord& record = session_.image().pigeons[static_cast<std::size_t>(slot)];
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

DatabaseChange PigeonPage::entryInto(std::size_t slot) const {
    return change::PigeonEntered{slot,
                                 {ui->FlatComboBox6->currentIndex(),
                                  {ui->FlatEdit4->text().toStdString(), ui->FlatEdit5->text().toStdString(),
                                   ui->FlatEdit6->text().toStdString()},
                                  ui->FlatComboBox5->currentIndex(),
                                  ui->FlatComboBox4->currentIndex(),
                                  ui->FlatComboBox2->currentIndex()}};
}

void PigeonPage::entered(std::size_t slot) {
    // The entry stands as entered; the user only learns that the ring is there twice.
    if (const auto other = sameRingElsewhere(session_.image().pigeons, slot); other && notice_)
        notice_(tr("Ta sama obrączka jest już w pozycji %1.").arg(q(slotNumber(*other))));
}

void PigeonPage::copyToBuffer(std::size_t slot) {
    buffer_ = session_.image().pigeons[slot];
}

DatabaseChange PigeonPage::slotChange(SlotOperation operation, std::size_t slot) const {
    return change::PigeonSlot{operation, slot, buffer_};
}

} // namespace korvala
