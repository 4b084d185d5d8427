#include "clocklink/seriallink.h"

#include "core/translation.h"
#include <QCoreApplication>

namespace korvala {

ClockLink::ClockLink(const DatabaseImage& image, TransferObserver& observer, QObject* parent,
                     std::chrono::milliseconds replyTimeout, const LineFactory& makeLine)
    : QObject(parent), makeLine_(makeLine), line_(makeLine_()), observer_(observer),
      engine_(image, *line_, observer, std::chrono::steady_clock::now, replyTimeout),
      replyTimeout_(replyTimeout) {
    engine_.setLineObserver(&log_);
    connect(line_.get(), &SerialLine::dataArrived, this, &ClockLink::bytesArrived);
    connect(line_.get(), &SerialLine::lost, this, &ClockLink::onLineLost);
    connect(line_.get(), &SerialLine::trouble, this,
            [this](const QString& message) { observer_.lineTrouble(message.toStdString()); });
    // The watch runs while a transfer does: an idle program is never woken.
    watch_.setParent(this);
    watch_.setObjectName(QStringLiteral("ReplyWatch"));
    watch_.setInterval(kWatchIntervalMs);
    engine_.setOnStart([this] { watch_.start(); });
    connect(&watch_, &QTimer::timeout, this, [this] {
        engine_.checkTimeout();
        if (!engine_.busy()) watch_.stop();
    });
}

Outcome<> ClockLink::open(const PortSettings& settings) {
    close();
    settings_ = settings;
    const auto opened = line_->open(settings_);
    log_.lineEvent(opened.ok() ? withArgs(translate("LineLog", "otwarto port %1"), {settings_.port})
                               : opened.error());
    return opened;
}

void ClockLink::close() {
    line_->close();
}

Outcome<> ClockLink::reopenIfLost() {
    if (line_->isOpen()) return {};
    return open(settings_);
}

void ClockLink::bytesArrived() {
    engine_.onBytesReceived();
}

void ClockLink::onLineLost(const QString& reason) {
    const bool wasBusy = engine_.busy();
    QString message = QCoreApplication::translate("Line", "Połączenie z portem %1 zostało przerwane: %2. ")
                          .arg(QString::fromStdString(settings_.port), reason);
    if (wasBusy) message += QCoreApplication::translate("Line", "Przesyłanie danych zostało przerwane. ");
    message = (message + reconnectAdvice_).trimmed();
    log_.lineEvent(message.toStdString());
    if (wasBusy)
        engine_.lineLost(message.toStdString());
    else
        emit lostWhileIdle(QString::fromStdString(settings_.port));
}

} // namespace korvala
