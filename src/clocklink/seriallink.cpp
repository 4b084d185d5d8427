#include "clocklink/seriallink.h"

#include "clocklink/serialport.h"

namespace korvala {

namespace {

std::string portText(const QSerialPort& port, const char* what, const QString& name) {
    return QStringLiteral("%1 portu %2: %3.")
        .arg(QString::fromUtf8(what), name, polishPortError(port))
        .toStdString();
}

} // namespace

Outcome<> SerialClockPort::requireOpen() const {
    if (port_.isOpen()) return {};
    return Outcome<>::failure(FailureKind::LineLost,
        QStringLiteral("Port %1 nie jest otwarty. Wybierz port w menu Ustawienia → Komunikacja.")
            .arg(name_)
            .toStdString());
}

Outcome<> SerialClockPort::write(std::span<const Byte> bytes) {
    if (auto open = requireOpen(); !open.ok()) return open;
    const auto size = static_cast<qint64>(bytes.size());
    if (port_.write(reinterpret_cast<const char*>(bytes.data()), size) != size)
        return Outcome<>::failure(FailureKind::LineLost, portText(port_, "Błąd zapisu do", name_));
    return {};
}

std::size_t SerialClockPort::bytesWaiting() {
    return port_.isOpen() ? static_cast<std::size_t>(port_.bytesAvailable()) : 0;
}

Outcome<std::size_t> SerialClockPort::read(std::span<Byte> bytes) {
    if (auto open = requireOpen(); !open.ok()) return Outcome<std::size_t>::failure(open, open.error());
    const qint64 n = port_.read(reinterpret_cast<char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    if (n < 0) return Outcome<std::size_t>::failure(FailureKind::LineLost, portText(port_, "Błąd odczytu z", name_));
    return static_cast<std::size_t>(n);
}

Outcome<> SerialClockPort::clear() {
    if (auto open = requireOpen(); !open.ok()) return open;
    port_.clear(QSerialPort::AllDirections);
    return {};
}

ClockLink::ClockLink(DatabaseImage& image, TransferOwner& owner, QObject* parent,
                     std::chrono::milliseconds replyTimeout)
    : QObject(parent), clockPort_(port_), owner_(owner),
      engine_(image, clockPort_, owner, std::chrono::steady_clock::now, replyTimeout),
      replyTimeout_(replyTimeout) {
    engine_.setLineObserver(&log_);
    port_.setObjectName(QStringLiteral("ComPort1"));
    connect(&port_, &QSerialPort::readyRead, this, &ClockLink::ComPort1RxChar);
    connect(&port_, &QSerialPort::errorOccurred, this, &ClockLink::onPortError);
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
    clockPort_.setName(QString::fromStdString(settings_.port));
    const auto opened = openClockPort(port_, settings_);
    log_.lineEvent(opened.ok() ? "otwarto port " + settings_.port : opened.error());
    return opened;
}

void ClockLink::close() {
    if (port_.isOpen()) port_.close();
}

void ClockLink::ComPort1RxChar() {
    engine_.onBytesReceived();
}

void ClockLink::onPortError(QSerialPort::SerialPortError error) {
    // A hang-up or an I/O error means the device has gone (a USB adapter pulled out, the
    // other end of the line closed). Left open, such a port wakes the program thousands of
    // times a second with nothing to read, so it is closed at once.
    const bool lost = error == QSerialPort::ResourceError || error == QSerialPort::ReadError ||
                      error == QSerialPort::WriteError;
    if (!lost || !port_.isOpen()) return;
    const bool wasBusy = engine_.busy();
    QString message = QStringLiteral("Połączenie z portem %1 zostało przerwane: urządzenie zostało "
                                     "odłączone albo linia została rozłączona. ")
                          .arg(QString::fromStdString(settings_.port));
    if (wasBusy) message += QStringLiteral("Przesyłanie danych zostało przerwane. ");
    message += QStringLiteral("Podłącz zegar i wybierz port w menu Ustawienia → Komunikacja.");
    log_.lineEvent(message.toStdString());
    port_.close();
    if (wasBusy)
        engine_.lineLost(message.toStdString());
    else
        owner_.showError(message.toStdString());
}

} // namespace korvala
