#include "desktop/transferview.h"

#include "clocklink/seriallink.h"
#include "desktop/dialogs/userdialogs.h"
#include "platform/qtstrings.h"
#include "protocol/batch.h"
#include "protocol/transfermessages.h"
#include "session/databasesession.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <utility>

namespace korvala {

TransferView::TransferView(View view, UserDialogs& dialogs, DatabaseSession& session)
    : view_(view), dialogs_(dialogs), session_(session) {}

void TransferView::watch(ClockLink& link) {
    link_ = &link;
    QObject::connect(&view_.stop, &QPushButton::clicked, &link, [&link] { link.engine().stop(); });
}

bool TransferView::transferring() const {
    return link_ && (link_->engine().busy() || link_->engine().batchRunning());
}

void TransferView::started() {
    follow();
}

void TransferView::clearView() {
    if (transferring()) return;
    view_.progress.setTextVisible(false);
    view_.progress.setValue(view_.progress.minimum());
    view_.lastTransfer.clear();
}

// The view as the link stands now; a transfer that has just begun starts with a clean label.
void TransferView::follow() {
    const bool running = transferring();
    if (running == wasRunning_) return;
    if (running) {
        areasDone_.clear();
        view_.lastTransfer.clear();
        readDone_ = false;
    }
    wasRunning_ = running;
    view_.stop.setVisible(running);
    if (onRunningChanged) onRunningChanged();
}

void TransferView::keepCopyOfRead() {
    readDone_ = false;
    const auto kept = session_.keepReadCopy();
    if (kept.ok() || std::exchange(copyFailureShown_, true)) return;
    dialogs_.error(
        QStringLiteral("Kopia odczytu nie została zachowana (odczyt się udał): %1").arg(q(kept.error())));
}

void TransferView::areaStarted(Area area, bool) {
    view_.progress.setFormat(q(messages::areaHeading(area)) + QStringLiteral(": %v / %m"));
    view_.progress.setTextVisible(true);
    follow();
}

void TransferView::areaDone(Area area, bool writing) {
    readDone_ = readDone_ || !writing;
    areasDone_ << q(messages::areaName(area));
    QString text = (writing ? QStringLiteral("Zapisano: ") : QStringLiteral("Odczytano: ")) +
                   areasDone_.join(QStringLiteral(", "));
    // "Zegar -> PC" with nothing ticked reads the breeder data alone: the user learns why.
    if (!writing && area == Area::Breeder && link_->engine().batchRunning() &&
        batch::readAreas(session_.image().syncOptions).size() == 1)
        text += QStringLiteral(" (w Synchronizacji nie zaznaczono innych obszarów)");
    view_.lastTransfer.setText(text);
}

void TransferView::setProgressMaximum(int maximum) {
    view_.progress.setMaximum(maximum);
}

void TransferView::setProgressPosition(int position) {
    view_.progress.setValue(position);
}

void TransferView::areaReplaced(Area area) {
    if (onAreaReplaced) onAreaReplaced(area);
}

// A transfer speaks when it ends: the window is usable again before the box appears.
void TransferView::tell(const std::string& text, bool error) {
    follow();
    if (end_ && !transferring()) return std::exchange(end_, nullptr)(q(text));
    error ? dialogs_.error(q(text)) : dialogs_.information(q(text));
}

void TransferView::showMessage(const std::string& text) {
    follow();
    if (readDone_ && !transferring()) keepCopyOfRead();
    tell(text, false);
}

void TransferView::showRefusal(const std::string& text) {
    tell(text, false);
}

void TransferView::showError(const std::string& text) {
    tell(text, true);
}

} // namespace korvala
