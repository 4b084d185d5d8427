#include "clocklink/clockprobe.h"

#include "protocol/frame.h"
#include "protocol/memorymap.h"

#include <random>
#include <utility>
#include <vector>

#include <QCoreApplication>

namespace korvala {

namespace {

const clockmap::Exchange& probeExchange() {
    return clockmap::readPlan(Area::Breeder).exchanges.front();
}

} // namespace

ClockProbe::ClockProbe(std::chrono::milliseconds replyTimeout, QObject* parent, LineFactory makeLine)
    : QObject(parent), replyTimeout_(replyTimeout), makeLine_(std::move(makeLine)) {
    timeout_.setSingleShot(true);
    connect(&timeout_, &QTimer::timeout, this, [this] {
        const bool anything = line_ && line_->bytesWaiting() > 0;
        conclude(anything ? FailureKind::BadData : FailureKind::TimedOut,
                 anything ? QCoreApplication::translate("Line", "odpowiada, ale nie tak jak zegar Korvala")
                          : QCoreApplication::translate("Line", "nic nie odpowiada"));
    });
}

ClockProbe::~ClockProbe() = default;

void ClockProbe::start(const QStringList& ports) {
    ports_ = ports;
    next_ = 0;
    running_ = true;
    tryNext();
}

void ClockProbe::cancel() {
    if (!running_) return;
    timeout_.stop();
    retireLine();
    running_ = false;
    emit portTried(
        {current_, FailureKind::Cancelled, QCoreApplication::translate("Line", "wyszukiwanie przerwane")});
    emit finished(QString());
}

void ClockProbe::tryNext() {
    if (!running_) return;
    if (next_ >= ports_.size()) {
        running_ = false;
        emit finished(QString());
        return;
    }
    current_ = ports_[next_++];
    emit trying(current_);
    line_ = makeLine_();
    PortSettings settings;
    settings.port = current_.toStdString();
    if (const auto opened = line_->open(settings); !opened.ok())
        return conclude(opened.kind(), QString::fromStdString(opened.error()));
    connect(line_.get(), &SerialLine::dataArrived, this, &ClockProbe::onBytes);
    (void)line_->clear();
    const clockmap::Exchange& e = probeExchange();
    Seed seed;
    std::random_device random;
    for (Byte& b : seed)
        b = static_cast<Byte>(random() & 0xFF);
    const ReadCommand command = buildReadCommand(e.memory, e.address, e.length, seed);
    if (const auto sent = line_->write(command); !sent.ok())
        return conclude(sent.kind(), QString::fromStdString(sent.error()));
    timeout_.start(replyTimeout_);
}

void ClockProbe::onBytes() {
    const std::size_t length = kReplyOverhead + probeExchange().length;
    if (line_->bytesWaiting() < length) return;
    std::vector<Byte> bytes(length);
    const auto got = line_->read(bytes);
    const bool clock = got.ok() && got.value() == length && acceptDataReply(bytes).has_value();
    if (clock) return conclude(std::nullopt, QString());
    conclude(FailureKind::BadData,
             QCoreApplication::translate("Line", "odpowiada, ale nie tak jak zegar Korvala"));
}

// The line may be the sender of the signal being handled (its reply has just come): it is
// closed now, so that the next port can be tried, and destroyed once its signal is over.
void ClockProbe::retireLine() {
    if (!line_) return;
    line_->disconnect(this);
    line_->close();
    line_.release()->deleteLater();
}

void ClockProbe::conclude(std::optional<FailureKind> failure, const QString& reason) {
    timeout_.stop();
    retireLine();
    emit portTried({current_, failure, reason});
    if (!failure) {
        running_ = false;
        emit finished(current_);
        return;
    }
    // The next port is tried from the event loop, so that the dialog stays responsive.
    QTimer::singleShot(0, this, &ClockProbe::tryNext);
}

} // namespace korvala
