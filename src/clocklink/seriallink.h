// The clock link of a program: the serial port with the clock's line settings, the
// transfer engine over it, the receive event that drives the engine and the watch that
// gives up an overdue reply.
#pragma once

#include "protocol/linelog.h"
#include "clocklink/portconfig.h"
#include "protocol/transfer.h"

#include <QObject>
#include <QSerialPort>
#include <QString>
#include <QTimer>

namespace korvala {

// The engine's port interface over a QSerialPort.
class SerialClockPort : public ClockPort {
public:
    explicit SerialClockPort(QSerialPort& port) : port_(port) {}
    Outcome<> write(std::span<const Byte> bytes) override;
    std::size_t bytesWaiting() override;
    Outcome<std::size_t> read(std::span<Byte> bytes) override;
    Outcome<> clear() override;
    // The port's name in messages.
    void setName(const QString& name) { name_ = name; }

private:
    Outcome<> requireOpen() const;
    QSerialPort& port_;
    QString name_;
};

class ClockLink : public QObject {
    Q_OBJECT
public:
    ClockLink(DatabaseImage& image, TransferOwner& owner, QObject* parent = nullptr,
              std::chrono::milliseconds replyTimeout = TransferEngine::kReplyTimeout);

    // Opens the port the settings name, with their line settings (closing the one open
    // before). The message names the port and the reason when it cannot.
    Outcome<> open(const PortSettings& settings);
    void close();

    const PortSettings& settings() const { return settings_; }
    std::chrono::milliseconds replyTimeout() const { return replyTimeout_; }
    QSerialPort& port() { return port_; }
    TransferEngine& engine() { return engine_; }
    const TransferEngine& engine() const { return engine_; }
    // The traffic of the last transfers, for "Pomoc → Zapisz dziennik łącza…".
    LineLog& log() { return log_; }
    static constexpr std::size_t kLogLines = 2000;

    // How often the engine looks for an overdue reply while a transfer runs.
    static constexpr int kWatchIntervalMs = 100;

private:
    void ComPort1RxChar();
    void onPortError(QSerialPort::SerialPortError error);

    QSerialPort port_;
    SerialClockPort clockPort_;
    TransferOwner& owner_;
    LineLog log_{kLogLines};
    TransferEngine engine_;
    PortSettings settings_;
    std::chrono::milliseconds replyTimeout_;
    QTimer watch_;
};

} // namespace korvala
