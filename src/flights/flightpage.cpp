#include "flights/flightpage.h"

#include "database/slots.h"
#include "flights/flightrecord.h"
#include "ui/lineedits.h"
#include "ui/qtstrings.h"
#include "ui/slotlist.h"
#include "ui/userdialogs.h"
#include "ui_flightpage.h"

namespace korvala {

FlightPage::FlightPage(DatabaseImage& image, UserDialogs& dialogs, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::FlightPage>()), image_(image), dialogs_(dialogs),
      commands_(image.flights, emptyFlightRecord()) {
    ui->setupUi(this);
    limitTypingAsDesigned(*this);
    connect(ui->ListBox2, &QListWidget::currentRowChanged, this, &FlightPage::ListBox2Click);
    connect(ui->ListBox2, &QListWidget::itemClicked, this, &FlightPage::ListBox2Click);
    connect(ui->FlatButton1, &QPushButton::clicked, this, &FlightPage::FlatButton1Click);
    connect(ui->FlatButton8, &QPushButton::clicked, this, &FlightPage::FlatButton8Click);
    connect(ui->FlatButton9, &QPushButton::clicked, this, &FlightPage::FlatButton9Click);
    connect(ui->FlatButton10, &QPushButton::clicked, this, &FlightPage::FlatButton10Click);
    connect(ui->FlatButton11, &QPushButton::clicked, this, &FlightPage::FlatButton11Click);
    connect(ui->FlatButton12, &QPushButton::clicked, this, &FlightPage::FlatButton12Click);
}

FlightPage::~FlightPage() = default;

void FlightPage::Odswierz_wyswietlanie_lotow(DatabaseImage image) {
    QStringList lines;
    for (std::size_t i = 0; i < kFlightSlots; ++i)
        lines << q(flightLine(i, image.flights[i]));
    showSlotLines(*ui->ListBox2, lines, 0);
    ListBox2Click();
}

void FlightPage::ListBox2Click() {
    const int slot = currentSlot(*ui->ListBox2);
    if (slot < 0) return;
    const FlightEdits edits = flightToEdits(image_.flights[static_cast<std::size_t>(slot)]);
    setShownText(*ui->FlatEdit1, q(edits.place));
    ui->FlatEdit1->setCursorPosition(0);
    setShownText(*ui->FlatEdit2, q(edits.date[0]));
    setShownText(*ui->FlatEdit3, q(edits.date[1]));
    setShownText(*ui->FlatEdit7, q(edits.date[2]));
    setShownText(*ui->FlatEdit8, q(edits.number));
    setShownText(*ui->FlatEdit9, q(edits.basketed));
}

void FlightPage::showSlot(int slot) {
    Odswierz_wyswietlanie_lotow(image_);
    selectSlot(*ui->ListBox2, slot);
    ListBox2Click();
}

void FlightPage::FlatButton1Click() {
    const int slot = currentSlot(*ui->ListBox2);
    if (slot < 0) return;
    FlightRecord& target = image_.flights[static_cast<std::size_t>(slot)];
    const FlightEdits edits{ui->FlatEdit1->text().toStdString(),
                            {ui->FlatEdit2->text().toStdString(), ui->FlatEdit3->text().toStdString(),
                             ui->FlatEdit7->text().toStdString()},
                            ui->FlatEdit8->text().toStdString(),
                            ui->FlatEdit9->text().toStdString()};
    const auto record = enterFlight(target, edits);
    if (!record.ok()) {
        dialogs_.error(q(record.error()));
        return;
    }
    target = record.value();
    showSlot(slot);
}

void FlightPage::run(Commands::Operation operation) {
    const int slot = currentSlot(*ui->ListBox2);
    if (slot < 0) return;
    if (const auto target = (commands_.*operation)(static_cast<std::size_t>(slot)))
        showSlot(static_cast<int>(*target));
}

void FlightPage::FlatButton8Click() {
    run(&Commands::erase);
}
void FlightPage::FlatButton9Click() {
    run(&Commands::moveUp);
}
void FlightPage::FlatButton10Click() {
    run(&Commands::moveDown);
}
void FlightPage::FlatButton11Click() {
    run(&Commands::copy);
}
void FlightPage::FlatButton12Click() {
    run(&Commands::paste);
}

} // namespace korvala
