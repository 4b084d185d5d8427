#include "clocklink/seriallink.h"

#include <QFileInfo>

#ifndef _WIN32
#include <grp.h>
#include <sys/stat.h>
#endif

namespace korvala {

namespace {

std::string portText(const QSerialPort& port, const char* what) {
    return QStringLiteral("%1 portu %2: %3.")
        .arg(QString::fromUtf8(what), port.portName(), port.errorString())
        .toStdString();
}

QSerialPort::StopBits qtStopBits(StopBits s) {
    switch (s) {
    case StopBits::OneAndHalf:
        return QSerialPort::OneAndHalfStop;
    case StopBits::Two:
        return QSerialPort::TwoStop;
    default:
        return QSerialPort::OneStop;
    }
}

QSerialPort::Parity qtParity(Parity p) {
    switch (p) {
    case Parity::Odd:
        return QSerialPort::OddParity;
    case Parity::Even:
        return QSerialPort::EvenParity;
    case Parity::Mark:
        return QSerialPort::MarkParity;
    case Parity::Space:
        return QSerialPort::SpaceParity;
    default:
        return QSerialPort::NoParity;
    }
}

QSerialPort::FlowControl qtFlowControl(FlowControl f) {
    switch (f) {
    case FlowControl::Hardware:
        return QSerialPort::HardwareControl;
    case FlowControl::Software:
        return QSerialPort::SoftwareControl;
    default:
        return QSerialPort::NoFlowControl;
    }
}

// What to tell a user who may not open the device: the group that owns it.
QString permissionHint(const QString& device) {
#ifndef _WIN32
    struct stat info {};
    if (::stat(QFile::encodeName(device).constData(), &info) == 0) {
        if (const group* owner = ::getgrgid(info.st_gid); owner != nullptr)
            return QStringLiteral(
                       " Dodaj swoje konto do grupy „%1” (na przykład: sudo usermod -aG %1 $USER), "
                       "zaloguj się ponownie i spróbuj jeszcze raz.")
                .arg(QString::fromLocal8Bit(owner->gr_name));
    }
#endif
    Q_UNUSED(device)
    return QStringLiteral(" Sprawdź uprawnienia do urządzenia.");
}

} // namespace

void SerialClockPort::requireOpen() const {
    if (!port_.isOpen())
        throw PortError(
            QStringLiteral("Port %1 nie jest otwarty. Wybierz port w menu Ustawienia → Komunikacja.")
                .arg(port_.portName())
                .toStdString());
}

void SerialClockPort::write(std::span<const Byte> bytes) {
    requireOpen();
    const auto size = static_cast<qint64>(bytes.size());
    if (port_.write(reinterpret_cast<const char*>(bytes.data()), size) != size)
        throw PortError(portText(port_, "Błąd zapisu do"));
}

std::size_t SerialClockPort::bytesWaiting() {
    return port_.isOpen() ? static_cast<std::size_t>(port_.bytesAvailable()) : 0;
}

std::size_t SerialClockPort::read(std::span<Byte> bytes) {
    requireOpen();
    const qint64 n = port_.read(reinterpret_cast<char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    if (n < 0) throw PortError(portText(port_, "Błąd odczytu z"));
    return static_cast<std::size_t>(n);
}

void SerialClockPort::clear() {
    requireOpen();
    port_.clear(QSerialPort::AllDirections);
}

ClockLink::ClockLink(DatabaseImage& image, TransferOwner& owner, QObject* parent,
                     std::chrono::milliseconds replyTimeout)
    : QObject(parent), clockPort_(port_), owner_(owner),
      engine_(image, clockPort_, owner, std::chrono::steady_clock::now, replyTimeout) {
    port_.setObjectName(QStringLiteral("ComPort1"));
    connect(&port_, &QSerialPort::readyRead, this, &ClockLink::ComPort1RxChar);
    connect(&port_, &QSerialPort::errorOccurred, this, &ClockLink::onPortError);
    connect(&watch_, &QTimer::timeout, this, [this] { engine_.checkTimeout(); });
    watch_.start(kWatchIntervalMs);
}

std::optional<QString> ClockLink::open(const PortSettings& settings) {
    close();
    settings_ = settings;
    const QString device = QString::fromStdString(systemPortName(settings.port));
    port_.setPortName(device);
    if (!port_.open(QIODevice::ReadWrite)) {
        QString message = QStringLiteral("Nie można otworzyć portu %1 (%2): %3.")
                              .arg(QString::fromStdString(settings.port), device, port_.errorString());
        if (port_.error() == QSerialPort::PermissionError) message += permissionHint(device);
        return message;
    }
    port_.setBaudRate(settings.effectiveBaudRate());
    port_.setDataBits(static_cast<QSerialPort::DataBits>(settings.dataBits));
    port_.setParity(qtParity(settings.parity));
    port_.setStopBits(qtStopBits(settings.stopBits));
    port_.setFlowControl(qtFlowControl(settings.flowControl));
    // The clock wants DTR and RTS inactive. A pseudo-terminal has no such lines, and Qt's
    // failure to set them there means nothing.
    port_.setDataTerminalReady(false);
    if (settings.flowControl != FlowControl::Hardware) port_.setRequestToSend(false);
    port_.clearError();
    return std::nullopt;
}

void ClockLink::close() {
    if (port_.isOpen()) port_.close();
}

void ClockLink::ComPort1RxChar() {
    engine_.onBytesReceived();
}

void ClockLink::onPortError(QSerialPort::SerialPortError error) {
    if (error != QSerialPort::ResourceError || !port_.isOpen()) return;
    // The device has gone (a USB adapter pulled out, the line closed under us).
    const bool wasBusy = engine_.busy();
    engine_.cancel();
    const QString reason = port_.errorString();
    port_.close();
    QString message = QStringLiteral("Połączenie z portem %1 zostało przerwane: %2. ")
                          .arg(QString::fromStdString(settings_.port), reason);
    if (wasBusy) message += QStringLiteral("Przesyłanie danych zostało przerwane. ");
    message += QStringLiteral("Podłącz zegar i wybierz port w menu Ustawienia → Komunikacja.");
    owner_.showError(message.toStdString());
}

} // namespace korvala
