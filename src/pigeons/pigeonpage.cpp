#include "pigeons/pigeonpage.h"

#include "database/slots.h"
#include "pigeons/pigeonlist.h"
#include "pigeons/ringnumber.h"
#include "ui/lineedits.h"
#include "ui/qtstrings.h"
#include "ui/slotlist.h"
#include "ui/userdialogs.h"
#include "ui_pigeonpage.h"

#include <QDate>

namespace korvala {

PigeonPage::PigeonPage(DatabaseImage& image, UserDialogs& dialogs, std::function<QString()> today,
                       QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::PigeonPage>()), image_(image), dialogs_(dialogs),
      today_(std::move(today)), commands_(image.pigeons, PigeonRecord{}) {
    ui->setupUi(this);
    ui->FlatComboBox6->setCurrentIndex(2);
    // Selecting a line loads it, by mouse or by keyboard; the refresh selects without it.
    connect(ui->ListBox1, &QListWidget::currentRowChanged, this, &PigeonPage::ListBox1Click);
    // A click on the line already selected loads it again, over what was typed meanwhile.
    connect(ui->ListBox1, &QListWidget::itemClicked, this, &PigeonPage::ListBox1Click);
    // Only the user's pick of a template resets the edits, never the program's.
    connect(ui->FlatComboBox6, &QComboBox::activated, this, &PigeonPage::FlatComboBox6Change);
    connect(ui->FlatButton15, &QPushButton::clicked, this, &PigeonPage::FlatButton15Click);
    connect(ui->FlatButton2, &QPushButton::clicked, this, &PigeonPage::FlatButton2Click);
    connect(ui->FlatButton3, &QPushButton::clicked, this, &PigeonPage::FlatButton3Click);
    connect(ui->FlatButton4, &QPushButton::clicked, this, &PigeonPage::FlatButton4Click);
    connect(ui->FlatButton5, &QPushButton::clicked, this, &PigeonPage::FlatButton5Click);
    connect(ui->FlatButton6, &QPushButton::clicked, this, &PigeonPage::FlatButton6Click);
}

PigeonPage::~PigeonPage() = default;

void PigeonPage::Odswierz_wyswietlanie_spisu(DatabaseImage image) {
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(kPigeonSlots));
    for (std::size_t i = 0; i < kPigeonSlots; ++i)
        lines << q(pigeonLine(i, image.pigeons[i]));
    showSlotLines(*ui->ListBox1, lines, 0);
    ListBox1Click();
    ui->Label4->setNum(licz_spisane(image));
    ui->Label9->setNum(licz_przydzielone(image));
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

void PigeonPage::ListBox1Click() {
    const int slot = currentSlot(*ui->ListBox1);
    if (slot < 0) return;
    const PigeonRecord& record = image_.pigeons[static_cast<std::size_t>(slot)];
    ui->FlatComboBox6->setCurrentIndex(isKnownTemplate(record.templateIndex) ? record.templateIndex : -1);
    applyRingEdits(ringToEdits(record));
    const PigeonAttributes a = unpackAttributes(record.attributes);
    ui->FlatComboBox5->setCurrentIndex(a.sex);
    ui->FlatComboBox4->setCurrentIndex(a.colour < kColourCount ? a.colour : -1);
    ui->FlatComboBox2->setCurrentIndex(a.nominated);
}

void PigeonPage::FlatComboBox6Change() {
    applyRingEdits(ringEditSetup(layoutOfTemplate(ui->FlatComboBox6->currentIndex())));
}

void PigeonPage::showSlot(int slot) {
    Odswierz_wyswietlanie_spisu(image_);
    selectSlot(*ui->ListBox1, slot);
    ListBox1Click();
}

void PigeonPage::FlatButton15Click() {
    const int slot = currentSlot(*ui->ListBox1);
    if (slot < 0) return;
    const PigeonEntry entry{ui->FlatComboBox6->currentIndex(),
                            {ui->FlatEdit4->text().toStdString(), ui->FlatEdit5->text().toStdString(),
                             ui->FlatEdit6->text().toStdString()},
                            ui->FlatComboBox5->currentIndex(),
                            ui->FlatComboBox4->currentIndex(),
                            ui->FlatComboBox2->currentIndex()};
    PigeonRecord& target = image_.pigeons[static_cast<std::size_t>(slot)];
    const auto record = enterPigeon(target, entry);
    if (!record.ok()) {
        dialogs_.error(q(record.error()));
        return;
    }
    target = record.value();
    image_.lastModificationDate = makeLastModificationDate(
        today_().toStdString(), QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")).toStdString());
    showSlot(slot);
}

void PigeonPage::run(Commands::Operation operation) {
    const int slot = currentSlot(*ui->ListBox1);
    if (slot < 0) return;
    if (const auto target = (commands_.*operation)(static_cast<std::size_t>(slot)))
        showSlot(static_cast<int>(*target));
}

void PigeonPage::FlatButton2Click() {
    run(&Commands::erase);
}
void PigeonPage::FlatButton3Click() {
    run(&Commands::moveUp);
}
void PigeonPage::FlatButton4Click() {
    run(&Commands::moveDown);
}
void PigeonPage::FlatButton5Click() {
    run(&Commands::copy);
}
void PigeonPage::FlatButton6Click() {
    run(&Commands::paste);
}

} // namespace korvala
