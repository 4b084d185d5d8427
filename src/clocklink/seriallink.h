// The clock link of a program: the serial line with the clock's line settings, the
// transfer engine over it, the arrival of bytes that drives the engine and the watch that
// gives up an overdue reply.
#pragma once

#include "clocklink/serialline.h"
#include "ports/portconfig.h"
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
    ClockLink(const DatabaseImage& image, TransferObserver& observer, QObject* parent = nullptr,
              std::chrono::milliseconds replyTimeout = TransferEngine::kReplyTimeout,
              const LineFactory& makeLine = makeSystemLine);

    // Opens the port the settings name, with their line settings (closing the one open
    // before). The message names the port and the reason when it cannot.
    Outcome<> open(const PortSettings& settings);
    void close();
    // Before a transfer: a port that was lost (an adapter pulled out and plugged in again)
    // opens anew with the settings it had.
    Outcome<> reopenIfLost();
    // What the message of a lost or closed port tells the user to do; each front end words it
    // its own way (the window names its menu, kvrtool its option). Without one the message
    // says what happened and no more.
    void setReconnectAdvice(QString advice) {
        line_->setAdvice(advice);
        reconnectAdvice_ = std::move(advice);
    }
    // How the program makes a line: the probe of "Wykryj zegar" makes its lines the same way.
    const LineFactory& lineFactory() const { return makeLine_; }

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

signals:
    // The port went away while no transfer ran (the cable pulled out of an idle program):
    // nothing failed, and the next transfer opens the port again.
    void lostWhileIdle(const QString& port);

private:
    void bytesArrived();
    void onLineLost(const QString& reason);

    LineFactory makeLine_;
    std::unique_ptr<SerialLine> line_;
    TransferObserver& observer_;
    LineLog log_{kLogLines};
    TransferEngine engine_;
    PortSettings settings_;
    std::chrono::milliseconds replyTimeout_;
    QTimer watch_;
    QString reconnectAdvice_;
};

} // namespace korvala
