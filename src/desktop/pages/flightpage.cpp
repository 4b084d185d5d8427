#include "desktop/pages/flightpage.h"

#include "desktop/pages/lineedits.h"
#include "flights/flightrecord.h"
#include "platform/qtstrings.h"
#include "session/databasesession.h"
#include "ui_flightpage.h"

namespace korvala {

FlightPage::FlightPage(DatabaseSession& session, UserDialogs& dialogs, QWidget* parent)
    : SlotListPage(session, dialogs, Area::Flights, parent), ui(std::make_unique<Ui::FlightPage>()) {
    ui->setupUi(this);
    limitTypingAsDesigned(*this);
    bindSlots({*ui->ListBox2,
               {ui->FlatButton8, ui->FlatButton9, ui->FlatButton10, ui->FlatButton11, ui->FlatButton12},
               *ui->FlatButton1,
               {ui->FlatEdit1, ui->FlatEdit2, ui->FlatEdit3, ui->FlatEdit7, ui->FlatEdit8, ui->FlatEdit9},
               {{ui->FlatEdit1, translated(kFlightContext, flightCaption::kPlace)},
                {ui->FlatEdit8, translated(kFlightContext, flightCaption::kNumber)},
                {ui->FlatEdit9, translated(kFlightContext, flightCaption::kBasketed)}},
               {{ui->Label14, translated(kFlightContext, flightCaption::kDate)}}});
}

FlightPage::~FlightPage() = default;

void FlightPage::refresh() {
    QStringList lines;
    for (std::size_t i = 0; i < kFlightSlots; ++i)
        lines << q(flightLine(i, session_.image().flights[i]));
    showLines(lines);
}

void FlightPage::showSelectedSlot() {
    const int slot = selectedSlot();
    if (slot < 0) return;
    const FlightEdits edits = flightToEdits(session_.image().flights[static_cast<std::size_t>(slot)]);
    setShownText(*ui->FlatEdit1, q(edits.place));
    ui->FlatEdit1->setCursorPosition(0);
    setShownText(*ui->FlatEdit2, q(edits.date[0]));
    setShownText(*ui->FlatEdit3, q(edits.date[1]));
    setShownText(*ui->FlatEdit7, q(edits.date[2]));
    setShownText(*ui->FlatEdit8, q(edits.number));
    setShownText(*ui->FlatEdit9, q(edits.basketed));
}

DatabaseChange FlightPage::entryInto(std::size_t slot) const {
    return change::FlightEntered{slot,
                                 {ui->FlatEdit1->text().toStdString(),
                                  {ui->FlatEdit2->text().toStdString(), ui->FlatEdit3->text().toStdString(),
                                   ui->FlatEdit7->text().toStdString()},
                                  ui->FlatEdit8->text().toStdString(),
                                  ui->FlatEdit9->text().toStdString()}};
}

void FlightPage::copyToBuffer(std::size_t slot) {
    buffer_ = session_.image().flights[slot];
}

DatabaseChange FlightPage::slotChange(SlotOperation operation, std::size_t slot) const {
    return change::FlightSlot{operation, slot, buffer_};
}

} // namespace korvala
