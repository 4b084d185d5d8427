#include "clocklink/clockprobe.h"

#include "protocol/frame.h"
#include "protocol/memorymap.h"
#include "clocklink/serialport.h"

#include <random>

namespace korvala {

namespace {

const clockmap::Exchange& probeExchange() {
    return clockmap::readPlan(Area::Breeder).exchanges.front();
}

} // namespace

ClockProbe::ClockProbe(std::chrono::milliseconds replyTimeout, QObject* parent)
    : QObject(parent), replyTimeout_(replyTimeout) {
    timeout_.setSingleShot(true);
    connect(&timeout_, &QTimer::timeout, this, [this] {
        const bool anything = port_ && port_->bytesAvailable() > 0;
        conclude(anything ? FailureKind::BadData : FailureKind::TimedOut,
                 anything ? QStringLiteral("odpowiada, ale nie tak jak zegar Korvala")
                          : QStringLiteral("nic nie odpowiada"));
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
    port_.reset();
    running_ = false;
    emit portTried({current_, FailureKind::Cancelled, QStringLiteral("wyszukiwanie przerwane")});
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
    port_ = std::make_unique<QSerialPort>();
    PortSettings settings;
    settings.port = current_.toStdString();
    if (const auto opened = openClockPort(*port_, settings); !opened.ok())
        return conclude(opened.kind(), QString::fromStdString(opened.error()));
    connect(port_.get(), &QSerialPort::readyRead, this, &ClockProbe::onBytes);
    port_->clear(QSerialPort::AllDirections);
    const clockmap::Exchange& e = probeExchange();
    Seed seed;
    std::random_device random;
    for (Byte& b : seed)
        b = static_cast<Byte>(random() & 0xFF);
    const ReadCommand command = buildReadCommand(e.memory, e.address, e.length, seed);
    port_->write(reinterpret_cast<const char*>(command.data()), static_cast<qint64>(command.size()));
    timeout_.start(replyTimeout_);
}

void ClockProbe::onBytes() {
    const auto length = static_cast<qint64>(kReplyOverhead + probeExchange().length);
    if (port_->bytesAvailable() < length) return;
    QByteArray bytes = port_->read(length);
    const bool clock = acceptDataReply(std::span<Byte>(reinterpret_cast<Byte*>(bytes.data()),
                                                       static_cast<std::size_t>(bytes.size())))
                           .has_value();
    if (clock) return conclude(std::nullopt, QString());
    conclude(FailureKind::BadData, QStringLiteral("odpowiada, ale nie tak jak zegar Korvala"));
}

void ClockProbe::conclude(std::optional<FailureKind> failure, const QString& reason) {
    timeout_.stop();
    port_.reset();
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
