#include "clocklink/seriallink.h"

#include <QFile>

#ifndef _WIN32
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace korvala {

namespace {

// Each error of the serial port as a Polish sentence; Qt's own text follows only as a detail.
QString polishPortError(const QSerialPort& port) {
    QString reason;
    switch (port.error()) {
    case QSerialPort::DeviceNotFoundError:
        reason = QStringLiteral("nie ma takiego urządzenia (czy przewód jest podłączony?)");
        break;
    case QSerialPort::PermissionError:
        reason = QStringLiteral("brak dostępu do urządzenia");
        break;
    case QSerialPort::OpenError:
        reason = QStringLiteral("port jest już otwarty");
        break;
    case QSerialPort::NotOpenError:
        reason = QStringLiteral("port nie jest otwarty");
        break;
    case QSerialPort::WriteError:
        reason = QStringLiteral("błąd wysyłania danych");
        break;
    case QSerialPort::ReadError:
        reason = QStringLiteral("błąd odbioru danych");
        break;
    case QSerialPort::ResourceError:
        reason = QStringLiteral("urządzenie zostało odłączone");
        break;
    case QSerialPort::UnsupportedOperationError:
        reason = QStringLiteral("urządzenie nie obsługuje tej operacji");
        break;
    case QSerialPort::TimeoutError:
        reason = QStringLiteral("upłynął czas oczekiwania");
        break;
    default:
        reason = QStringLiteral("nieznany błąd portu");
        break;
    }
    return QStringLiteral("%1 (szczegóły: %2)").arg(reason, port.errorString());
}

std::string portText(const QSerialPort& port, const char* what, const QString& name) {
    return QStringLiteral("%1 portu %2: %3.")
        .arg(QString::fromUtf8(what), name, polishPortError(port))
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

// Why a device may not be opened: held by another program (it could be opened, were it
// free), or closed to this user, who then needs the device's group.
QString accessAdvice(const QString& device) {
#ifndef _WIN32
    const QByteArray path = QFile::encodeName(device);
    if (::access(path.constData(), R_OK | W_OK) == 0)
        return QStringLiteral(
            "port jest zajęty przez inny program. Zamknij program, który go używa, i spróbuj "
            "ponownie.");
    struct stat info {};
    if (::stat(path.constData(), &info) == 0 && info.st_gid != 0) {
        if (const group* owner = ::getgrgid(info.st_gid); owner != nullptr)
            return QStringLiteral(
                       "brak uprawnień do urządzenia %1. Dodaj swoje konto do grupy „%2” (na "
                       "przykład: sudo usermod -aG %2 $USER), zaloguj się ponownie i spróbuj jeszcze "
                       "raz.")
                .arg(device, QString::fromLocal8Bit(owner->gr_name));
    }
#endif
    return QStringLiteral("brak uprawnień do urządzenia %1. Sprawdź uprawnienia do urządzenia.").arg(device);
}

} // namespace

Outcome<> SerialClockPort::requireOpen() const {
    if (port_.isOpen()) return {};
    return Outcome<>::failure(
        QStringLiteral("Port %1 nie jest otwarty. Wybierz port w menu Ustawienia → Komunikacja.")
            .arg(name_)
            .toStdString());
}

Outcome<> SerialClockPort::write(std::span<const Byte> bytes) {
    if (auto open = requireOpen(); !open.ok()) return open;
    const auto size = static_cast<qint64>(bytes.size());
    if (port_.write(reinterpret_cast<const char*>(bytes.data()), size) != size)
        return Outcome<>::failure(portText(port_, "Błąd zapisu do", name_));
    return {};
}

std::size_t SerialClockPort::bytesWaiting() {
    return port_.isOpen() ? static_cast<std::size_t>(port_.bytesAvailable()) : 0;
}

Outcome<std::size_t> SerialClockPort::read(std::span<Byte> bytes) {
    if (auto open = requireOpen(); !open.ok()) return Outcome<std::size_t>::failure(open.error());
    const qint64 n = port_.read(reinterpret_cast<char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    if (n < 0) return Outcome<std::size_t>::failure(portText(port_, "Błąd odczytu z", name_));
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
      engine_(image, clockPort_, owner, std::chrono::steady_clock::now, replyTimeout) {
    port_.setObjectName(QStringLiteral("ComPort1"));
    connect(&port_, &QSerialPort::readyRead, this, &ClockLink::ComPort1RxChar);
    connect(&port_, &QSerialPort::errorOccurred, this, &ClockLink::onPortError);
    connect(&watch_, &QTimer::timeout, this, [this] { engine_.checkTimeout(); });
    watch_.start(kWatchIntervalMs);
}

Outcome<> ClockLink::open(const PortSettings& settings) {
    close();
    settings_ = settings;
    settings_.port = canonicalPortName(settings.port);
    const QString name = QString::fromStdString(settings_.port);
    clockPort_.setName(name);
    const QString device = QString::fromStdString(systemPortName(settings_.port));
    port_.setPortName(device);
    if (!port_.open(QIODevice::ReadWrite)) {
        // Qt reports a port locked by another program as a permission error too.
        const QString reason =
            port_.error() == QSerialPort::PermissionError ? accessAdvice(device) : polishPortError(port_);
        const QString message = QStringLiteral("Nie można otworzyć portu %1: %2").arg(name, reason) +
                                (reason.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral("."));
        return Outcome<>::failure(message.toStdString());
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
    return {};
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
    engine_.cancel();
    port_.close();
    QString message = QStringLiteral("Połączenie z portem %1 zostało przerwane: urządzenie zostało "
                                     "odłączone albo linia została rozłączona. ")
                          .arg(QString::fromStdString(settings_.port));
    if (wasBusy) message += QStringLiteral("Przesyłanie danych zostało przerwane. ");
    message += QStringLiteral("Podłącz zegar i wybierz port w menu Ustawienia → Komunikacja.");
    owner_.showError(message.toStdString());
}

} // namespace korvala
