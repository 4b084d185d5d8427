// Finding the clock: each port in turn gets one harmless exchange, the first read of the
// breeder data, and the first port that answers with a valid reply is the clock's. Nothing
// else is ever sent. A port that cannot be opened is passed over, with the reason.
#pragma once

#include "clocklink/serialline.h"
#include "protocol/transfer.h"

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <memory>
#include <optional>

namespace korvala {

// What one port gave: the clock, or a failure of a kind: TimedOut (nothing answers),
// BadData (something answers, not as the clock does), Cancelled, or the kind that kept the
// port from opening (NotFound, Busy, NoPermission, Failed).
struct ProbeResult {
    QString port;
    std::optional<FailureKind> failure; // none: the clock answers here
    QString reason;                     // in Polish, for every failure

    bool clock() const { return !failure; }
    bool cannotOpen() const {
        return failure && *failure != FailureKind::TimedOut && *failure != FailureKind::BadData &&
               *failure != FailureKind::Cancelled;
    }
};

class ClockProbe : public QObject {
    Q_OBJECT
public:
    explicit ClockProbe(std::chrono::milliseconds replyTimeout = TransferEngine::kReplyTimeout,
                        QObject* parent = nullptr, LineFactory makeLine = makeSystemLine);
    ~ClockProbe() override;

    // Tries the ports in order until one answers as the clock does.
    void start(const QStringList& ports);
    void cancel();
    bool running() const { return running_; }

signals:
    void trying(const QString& port);
    void portTried(const korvala::ProbeResult& result);
    // The clock's port, or an empty text when no port answered (or the search was cancelled).
    void finished(const QString& port);

private:
    void tryNext();
    void onBytes();
    void conclude(std::optional<FailureKind> failure, const QString& reason);
    void retireLine();

    std::chrono::milliseconds replyTimeout_;
    LineFactory makeLine_;
    QStringList ports_;
    int next_ = 0;
    bool running_ = false;
    QString current_;
    std::unique_ptr<SerialLine> line_;
    QTimer timeout_;
};

} // namespace korvala
