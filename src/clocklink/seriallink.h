// The clock link of a program: the serial line with the clock's line settings, the
// transfer engine over it, the arrival of bytes that drives the engine and the watch that
// gives up an overdue reply.
#pragma once

#include "clocklink/portconfig.h"
#include "clocklink/serialline.h"
#include "protocol/linelog.h"
#include "protocol/transfer.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

namespace korvala {

class ClockLink : public QObject {
    Q_OBJECT
public:
    // The line comes from `makeLine` (the system's serial port unless told otherwise).
    ClockLink(DatabaseImage& image, TransferOwner& owner, QObject* parent = nullptr,
              std::chrono::milliseconds replyTimeout = TransferEngine::kReplyTimeout,
              const LineFactory& makeLine = makeSystemLine);

    // Opens the port the settings name, with their line settings (closing the one open
    // before). The message names the port and the reason when it cannot.
    Outcome<> open(const PortSettings& settings);
    void close();

    const PortSettings& settings() const { return settings_; }
    std::chrono::milliseconds replyTimeout() const { return replyTimeout_; }
    SerialLine& line() { return *line_; }
    TransferEngine& engine() { return engine_; }
    const TransferEngine& engine() const { return engine_; }
    // The traffic of the last transfers, for "Pomoc → Zapisz dziennik łącza…".
    LineLog& log() { return log_; }
    static constexpr std::size_t kLogLines = 2000;

    // How often the engine looks for an overdue reply while a transfer runs.
    static constexpr int kWatchIntervalMs = 100;

private:
    void ComPort1RxChar();
    void onLineLost(const QString& reason);

    std::unique_ptr<SerialLine> line_;
    TransferOwner& owner_;
    LineLog log_{kLogLines};
    TransferEngine engine_;
    PortSettings settings_;
    std::chrono::milliseconds replyTimeout_;
    QTimer watch_;
};

} // namespace korvala
