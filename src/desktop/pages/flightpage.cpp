#include "desktop/pages/flightpage.h"

#include "database/areas.h"
#include "desktop/dialogs/userdialogs.h"
#include "desktop/fullcaptions.h"
#include "desktop/pages/lineedits.h"
#include "flights/flightrecord.h"
#include "platform/qtstrings.h"
#include "ui_flightpage.h"

namespace korvala {

FlightPage::FlightPage(DatabaseImage& image, UserDialogs& dialogs, QWidget* parent)
    : SlotListPage(parent), ui(std::make_unique<Ui::FlightPage>()), image_(image), dialogs_(dialogs),
      commands_(image.flights, emptyFlightRecord()) {
    ui->setupUi(this);
    limitTypingAsDesigned(*this);
    ui->ListBox2->setAccessibleName(q(areaHeading(Area::Flights)));
    ui->FlatEdit1->setAccessibleName(translated(kFlightContext, flightCaption::kPlace));
    ui->FlatEdit8->setAccessibleName(translated(kFlightContext, flightCaption::kNumber));
    ui->FlatEdit9->setAccessibleName(translated(kFlightContext, flightCaption::kBasketed));
    showFullCaptions(*this, {{ui->Label14, translated(kFlightContext, flightCaption::kDate)}});
    bindSlots(*ui->ListBox2,
              {ui->FlatButton8, ui->FlatButton9, ui->FlatButton10, ui->FlatButton11, ui->FlatButton12},
              *ui->FlatButton1,
              [this](SlotOperation operation, std::size_t slot) { return commands_.apply(operation, slot); });
    connect(ui->FlatButton1, &QPushButton::clicked, this, &FlightPage::enterSlotData);
    // Enter in an editing field enters the data, as the button does.
    for (QLineEdit* edit :
         {ui->FlatEdit1, ui->FlatEdit2, ui->FlatEdit3, ui->FlatEdit7, ui->FlatEdit8, ui->FlatEdit9})
        connect(edit, &QLineEdit::returnPressed, this, &FlightPage::enterSlotData);
}

FlightPage::~FlightPage() = default;

void FlightPage::refresh(const DatabaseImage& image) {
    QStringList lines;
    for (std::size_t i = 0; i < kFlightSlots; ++i)
        lines << q(flightLine(i, image.flights[i]));
    showLines(lines);
}

void FlightPage::showSelectedSlot() {
    const int slot = selectedSlot();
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

void FlightPage::enterSlotData() {
    const int slot = selectedSlot();
    if (slot < 0) return;
    FlightRecord& target = image_.flights[static_cast<std::size_t>(slot)];
    const FlightEdits edits{ui->FlatEdit1->text().toStdString(),
                            {ui->FlatEdit2->text().toStdString(), ui->FlatEdit3->text().toStdString(),
                             ui->FlatEdit7->text().toStdString()},
                            ui->FlatEdit8->text().toStdString(),
                            ui->FlatEdit9->text().toStdString()};
    const auto record = enterFlight(target, edits);
    if (!reportOutcome(dialogs_, record)) return;
    target = record.value();
    showSlot(slot);
    emit edited();
}

} // namespace korvala
