#include "clocklink/serialport.h"

#include <QFile>
#include <utility>

#ifndef _WIN32
#include <grp.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <linux/serial.h>
#endif
#endif

namespace korvala {

namespace {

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
std::pair<FailureKind, QString> accessAdvice(const QString& device) {
#ifndef _WIN32
    const QByteArray path = QFile::encodeName(device);
    if (::access(path.constData(), R_OK | W_OK) == 0)
        return {FailureKind::Busy, QStringLiteral("port jest zajęty przez inny program. Zamknij program, który go "
                                                  "używa, i spróbuj ponownie.")};
    struct stat info {};
    if (::stat(path.constData(), &info) == 0 && info.st_gid != 0) {
        if (const group* owner = ::getgrgid(info.st_gid); owner != nullptr)
            return {FailureKind::NoPermission,
                    QStringLiteral("brak uprawnień do urządzenia %1. Dodaj swoje konto do grupy „%2” (na "
                                   "przykład: sudo usermod -aG %2 $USER), zaloguj się ponownie i spróbuj jeszcze "
                                   "raz.")
                        .arg(device, QString::fromLocal8Bit(owner->gr_name))};
    }
#endif
    return {FailureKind::NoPermission,
            QStringLiteral("brak uprawnień do urządzenia %1. Sprawdź uprawnienia do urządzenia.").arg(device)};
}

// USB serial adapters (FTDI and others) hold received bytes until their latency timer
// runs out, 16 ms by default, whenever fewer than a USB packet's worth wait, and every
// reply of the clock is shorter than that. Low-latency mode brings the timer to 1 ms.
// Ports without it (a pseudo-terminal, a built-in port) simply refuse; nothing is lost.
void requestLowLatency(QSerialPort& port) {
#ifdef __linux__
    serial_struct serial{};
    if (::ioctl(static_cast<int>(port.handle()), TIOCGSERIAL, &serial) != 0) return;
    serial.flags |= ASYNC_LOW_LATENCY;
    (void)::ioctl(static_cast<int>(port.handle()), TIOCSSERIAL, &serial);
#else
    Q_UNUSED(port)
#endif
}

} // namespace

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

Outcome<> openClockPort(QSerialPort& port, const PortSettings& settings) {
    const QString name = QString::fromStdString(settings.port);
    const QString device = QString::fromStdString(portDevice(settings.port));
    port.setPortName(device);
    if (!port.open(QIODevice::ReadWrite)) {
        // Qt reports a port locked by another program as a permission error too.
        const auto [kind, reason] = port.error() == QSerialPort::PermissionError
                                        ? accessAdvice(device)
                                        : std::pair(port.error() == QSerialPort::DeviceNotFoundError
                                                        ? FailureKind::NotFound
                                                        : FailureKind::Failed,
                                                    polishPortError(port));
        const QString message = QStringLiteral("Nie można otworzyć portu %1: %2").arg(name, reason) +
                                (reason.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral("."));
        return Outcome<>::failure(kind, message.toStdString());
    }
    port.setBaudRate(settings.effectiveBaudRate());
    port.setDataBits(static_cast<QSerialPort::DataBits>(settings.dataBits));
    port.setParity(qtParity(settings.parity));
    port.setStopBits(qtStopBits(settings.stopBits));
    port.setFlowControl(qtFlowControl(settings.flowControl));
    // The clock wants DTR and RTS inactive. A pseudo-terminal has no such lines, and Qt's
    // failure to set them there means nothing.
    port.setDataTerminalReady(false);
    if (settings.flowControl != FlowControl::Hardware) port.setRequestToSend(false);
    requestLowLatency(port);
    port.clearError();
    return {};
}

} // namespace korvala
