// The clock under the window and kvrtool alike: one link on the open database's image, the
// transfers on it, a copy of each completed read kept, a stop after the record in flight.
// What happens comes out as signals with areas, kinds and numbers; each front end words
// and shows them its own way.
#pragma once

#include "clocklink/seriallink.h"
#include "protocol/transfer.h"

#include <QObject>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>

namespace korvala {

class DatabaseSession;

class ClockSession : public QObject {
    Q_OBJECT
public:
    // The line comes from `makeLine`: the system's serial port, the demo's clock, a test's line.
    explicit ClockSession(DatabaseSession& database, const LineFactory& makeLine = makeSystemLine,
                          std::chrono::milliseconds replyTimeout = TransferEngine::kReplyTimeout,
                          QObject* parent = nullptr);
    ~ClockSession() override;

    ClockLink& link() { return *link_; }
    const ClockLink& link() const { return *link_; }
    Outcome<> open(const PortSettings& settings) { return link_->open(settings); }
    // Before a transfer: a port that was lost opens anew with the settings it had.
    Outcome<> reopenIfLost() { return link_->reopenIfLost(); }

    void read(Area area);
    void write(Area area);
    // "Zegar -> PC": the breeder data, then the areas the database's sync options tick.
    void readAll();
    // "PC -> Zegar": the areas the sync options tick.
    void writeAll();
    // Ends the running transfer after the record in flight; the engine says how far it got.
    void stopAfterRecord();
    bool running() const;

    // The copy kept of the last read that ended whole (its path), or why none was kept.
    const std::optional<Outcome<QString>>& lastReadCopy() const { return lastReadCopy_; }

signals:
    void runningChanged(bool running);
    void areaStarted(Area area, bool writing);
    void areaDone(Area area, bool writing);
    void progressMaximum(int maximum);
    void progressPosition(int position);
    // A region of the image was replaced by what was read from the clock.
    void areaReplaced(Area area);
    // A read ended whole, and no copy of it could be kept.
    void readCopyNotKept(const QString& reason);
    // The transfer has ended: how, in kinds and numbers, for the front end to word.
    void ended(const korvala::TransferEnd& end);
    // The line is in trouble while no transfer runs, in the line's words.
    void lineTrouble(const QString& text);

private:
    class EngineObserver;
    void begin();
    void followRunning();
    void finish(const TransferEnd& end);

    DatabaseSession& database_;
    std::unique_ptr<EngineObserver> observer_;
    std::unique_ptr<ClockLink> link_;
    bool wasRunning_ = false;
    bool readInTransfer_ = false;
    std::optional<Outcome<QString>> lastReadCopy_;
};

} // namespace korvala
