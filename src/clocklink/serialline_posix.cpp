// The serial line through Qt Serial Port (Linux and other POSIX systems).
#include "clocklink/serialline.h"
#include "core/errnotext.h"

#include <QCoreApplication>
#include <QFile>
#include <QSerialPort>
#include <utility>

#include <grp.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <linux/serial.h>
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
    const QByteArray path = QFile::encodeName(device);
    if (::access(path.constData(), R_OK | W_OK) == 0)
        return {FailureKind::Busy,
                QCoreApplication::translate("Line",
                                            "port jest zajęty przez inny program. Zamknij program, który go "
                                            "używa, i spróbuj ponownie.")};
    struct stat info {};
    if (::stat(path.constData(), &info) == 0 && info.st_gid != 0) {
        if (const group* owner = ::getgrgid(info.st_gid); owner != nullptr)
            return {FailureKind::NoPermission,
                    QCoreApplication::translate(
                        "Line",
                        "brak uprawnień do urządzenia %1. Dodaj swoje konto do grupy „%2” (na "
                        "przykład: sudo usermod -aG %2 $USER), zaloguj się ponownie i spróbuj jeszcze "
                        "raz.")
                        .arg(device, QString::fromLocal8Bit(owner->gr_name))};
    }
    return {FailureKind::NoPermission,
            QCoreApplication::translate("Line",
                                        "brak uprawnień do urządzenia %1. Sprawdź uprawnienia do urządzenia.")
                .arg(device)};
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

// Each error of the serial port as a Polish sentence; Qt's own text follows only as a detail.
QString polishPortError(const QSerialPort& port) {
    QString reason;
    switch (port.error()) {
    case QSerialPort::DeviceNotFoundError:
        reason =
            QCoreApplication::translate("Line", "nie ma takiego urządzenia (czy przewód jest podłączony?)");
        break;
    case QSerialPort::PermissionError:
        reason = QCoreApplication::translate("Line", "brak dostępu do urządzenia");
        break;
    case QSerialPort::OpenError:
        reason = QCoreApplication::translate("Line", "port jest już otwarty");
        break;
    case QSerialPort::NotOpenError:
        reason = QCoreApplication::translate("Line", "port nie jest otwarty");
        break;
    case QSerialPort::WriteError:
        reason = QCoreApplication::translate("Line", "błąd wysyłania danych");
        break;
    case QSerialPort::ReadError:
        reason = QCoreApplication::translate("Line", "błąd odbioru danych");
        break;
    case QSerialPort::ResourceError:
        reason = QCoreApplication::translate("Line", "urządzenie zostało odłączone");
        break;
    case QSerialPort::UnsupportedOperationError:
        reason = QCoreApplication::translate("Line", "urządzenie nie obsługuje tej operacji");
        break;
    case QSerialPort::TimeoutError:
        reason = QCoreApplication::translate("Line", "upłynął czas oczekiwania");
        break;
    default:
        reason = QCoreApplication::translate("Line", "nieznany błąd portu");
        break;
    }
    // Qt's own words, where they are no error of the system's, would only repeat the reason in English.
    const auto details = errnoTextOf(port.errorString().toStdString());
    return details ? QCoreApplication::translate("Line", "%1 (szczegóły: %2)")
                         .arg(reason, QString::fromStdString(*details))
                   : reason;
}

} // namespace

class QtSerialLine final : public SerialLine {
public:
    QtSerialLine() {
        port_.setObjectName(QStringLiteral("ComPort1"));
        connect(&port_, &QSerialPort::readyRead, this, &SerialLine::dataArrived);
        connect(&port_, &QSerialPort::errorOccurred, this, &QtSerialLine::onError);
    }

    Outcome<> open(const PortSettings& settings) override {
        close();
        name_ = QString::fromStdString(settings.port);
        const QString device = QString::fromStdString(portDevice(settings.port));
        port_.setPortName(device);
        if (!port_.open(QIODevice::ReadWrite)) {
            // Qt reports a port locked by another program as a permission error too.
            const auto [kind, reason] =
                port_.error() == QSerialPort::PermissionError
                    ? accessAdvice(device)
                    : std::pair(port_.error() == QSerialPort::DeviceNotFoundError ? FailureKind::NotFound
                                                                                  : FailureKind::Failed,
                                polishPortError(port_));
            return cannotOpen(kind, name_, reason);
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
        requestLowLatency(port_);
        port_.clearError();
        return {};
    }

    void close() override {
        if (port_.isOpen()) port_.close();
    }
    bool isOpen() const override { return port_.isOpen(); }

    Outcome<> write(std::span<const Byte> bytes) override {
        if (!port_.isOpen()) return notOpen(name_);
        const auto size = static_cast<qint64>(bytes.size());
        if (port_.write(reinterpret_cast<const char*>(bytes.data()), size) != size)
            return Outcome<>::failure(FailureKind::LineLost, failureText(QCoreApplication::translate(
                                                                 "Line", "Błąd zapisu do portu %1: %2.")));
        return {};
    }

    std::size_t bytesWaiting() override {
        return port_.isOpen() ? static_cast<std::size_t>(port_.bytesAvailable()) : 0;
    }

    Outcome<std::size_t> read(std::span<Byte> bytes) override {
        if (!port_.isOpen()) {
            const auto closed = notOpen(name_);
            return Outcome<std::size_t>::failure(closed, closed.error());
        }
        const qint64 n = port_.read(reinterpret_cast<char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        if (n < 0)
            return Outcome<std::size_t>::failure(
                FailureKind::LineLost,
                failureText(QCoreApplication::translate("Line", "Błąd odczytu z portu %1: %2.")));
        return static_cast<std::size_t>(n);
    }

    Outcome<> clear() override {
        if (!port_.isOpen()) return notOpen(name_);
        port_.clear(QSerialPort::AllDirections);
        return {};
    }

private:
    // `text` names the port (%1) and the reason (%2).
    std::string failureText(const QString& text) const {
        return text.arg(name_, polishPortError(port_)).toStdString();
    }

    void onError(QSerialPort::SerialPortError error) {
        // A hang-up or an I/O error means the device has gone. Left open, such a port wakes
        // the program thousands of times a second with nothing to read, so it is closed at once.
        const bool gone = error == QSerialPort::ResourceError || error == QSerialPort::ReadError ||
                          error == QSerialPort::WriteError;
        if (!gone || !port_.isOpen()) return;
        port_.close();
        emit lost(QCoreApplication::translate("Line",
                                              "urządzenie zostało odłączone albo linia została rozłączona"));
    }

    QSerialPort port_;
    QString name_;
};

std::unique_ptr<SerialLine> makeSystemLine() {
    return std::make_unique<QtSerialLine>();
}

} // namespace korvala
