#include "desktop/transferview.h"

#include "desktop/dialogs/userdialogs.h"
#include "platform/qtstrings.h"
#include "protocol/batch.h"
#include "session/databasesession.h"
#include "wording/transferwords.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <utility>

namespace korvala {

TransferView::TransferView(View view, UserDialogs& dialogs, ClockSession& clock,
                           const DatabaseSession& database)
    : view_(view), dialogs_(dialogs), clock_(clock), database_(database) {
    QObject::connect(&view_.stop, &QPushButton::clicked, &clock, &ClockSession::stopAfterRecord);
    QObject::connect(&clock, &ClockSession::runningChanged, &view_.stop,
                     [this](bool running) { runningChanged(running); });
    QObject::connect(&clock, &ClockSession::areaStarted, &view_.stop,
                     [this](Area area, TransferEnd::Phase phase) { areaStarted(area, phase); });
    QObject::connect(&clock, &ClockSession::areaDone, &view_.stop,
                     [this](Area area, bool writing) { areaDone(area, writing); });
    QObject::connect(&clock, &ClockSession::progressMaximum, &view_.progress, &QProgressBar::setMaximum);
    QObject::connect(&clock, &ClockSession::progressPosition, &view_.progress, &QProgressBar::setValue);
    QObject::connect(&clock, &ClockSession::readCopyNotKept, &view_.stop, [this](const QString& reason) {
        if (std::exchange(copyFailureShown_, true)) return;
        dialogs_.error(tr("Kopia odczytu nie została zachowana (odczyt się udał): %1").arg(reason));
    });
    QObject::connect(&clock, &ClockSession::ended, &view_.stop,
                     [this](const TransferEnd& end) { ended(end); });
    QObject::connect(&clock, &ClockSession::lineTrouble, &view_.stop,
                     [this](const QString& text) { dialogs_.error(text); });
}

void TransferView::clearView() {
    if (transferring()) return;
    view_.progress.setTextVisible(false);
    view_.progress.setValue(view_.progress.minimum());
    view_.lastTransfer.clear();
}

// A transfer that has just begun starts with a clean label.
void TransferView::runningChanged(bool running) {
    if (running) {
        areasDone_.clear();
        view_.lastTransfer.clear();
    }
    view_.stop.setVisible(running);
}

void TransferView::areaStarted(Area area, TransferEnd::Phase phase) {
    // "Spis gołębi: 120 / 500"; a phase names itself first: "Zapis: spis gołębi 120 / 500".
    const std::string title = messages::progressTitle(area, phase);
    view_.progress.setFormat(
        q(phase == TransferEnd::Phase::Transfer ? labelled(title, "%v / %m") : title + " %v / %m"));
    view_.progress.setTextVisible(true);
}

void TransferView::areaDone(Area area, bool writing) {
    areasDone_ << q(areaName(area));
    QString text = (writing ? tr("Zapisano: ") : tr("Odczytano: ")) + areasDone_.join(QStringLiteral(", "));
    // "Zegar -> PC" with nothing ticked reads the breeder data alone: the user learns why.
    if (!writing && area == Area::Breeder && clock_.batchRunning() &&
        batch::readAreas(database_.image().syncOptions).size() == 1)
        text += tr(" (w Synchronizacji nie zaznaczono innych obszarów)");
    view_.lastTransfer.setText(text);
}

void TransferView::ended(const TransferEnd& end) {
    // A line that has gone leaves no bar that looks like a transfer still on its way, and
    // the label says what broke off.
    if (end.what == TransferEnd::What::LineFailed || end.what == TransferEnd::What::NoAnswer) {
        view_.progress.setTextVisible(false);
        view_.progress.setValue(view_.progress.minimum());
        // A write that had begun sending names the write, whatever the line was doing last.
        const std::string broken =
            end.wrote ? messages::writeActivity(end.area) : messages::activityText(end.activity, end.area);
        view_.lastTransfer.setText(
            tr("Przerwano: %1").arg(q(broken)) +
            (areasDone_.isEmpty()
                 ? QString()
                 : tr(" (wcześniej ukończono: %1)").arg(areasDone_.join(QStringLiteral(", ")))));
    }
    tell(end);
    if (afterEnd_ && !transferring()) std::exchange(afterEnd_, nullptr)();
}

// A transfer speaks when it ends: the window is usable again before the box appears.
// The window's words for the end, with the program's data named where nothing changed.
void TransferView::tell(const TransferEnd& end) {
    using What = TransferEnd::What;
    // The user said no, or the comparison window tells the rest.
    if (!end_ && (end.what == What::NotConfirmed || end.what == What::ApartRead)) return;
    // The label never reads as a success that the check did not confirm: a failed check
    // comes first.
    if (end.what == What::NotHeld)
        view_.lastTransfer.setText(
            tr("Sprawdzenie zapisu wykazało różnice: %1").arg(areasDone_.join(QStringLiteral(", "))));
    else if (end.checked || end.phase == TransferEnd::Phase::Checking)
        view_.lastTransfer.setText(view_.lastTransfer.text() + QStringLiteral(" (") +
                                   (end.checked ? q(messages::checkedNote()) : tr("nie sprawdzono")) +
                                   QStringLiteral(")"));
    const QString text = q(messages::endText(end, messages::kProgramWords));
    if (end_ && !transferring()) return std::exchange(end_, nullptr)(text);
    end.failed() ? dialogs_.error(text) : dialogs_.information(text);
}

} // namespace korvala
