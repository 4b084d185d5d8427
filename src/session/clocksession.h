// The clock under the window and kvrtool alike: one link on the open database's image, the
// transfers on it, a copy of each completed read kept, a stop after the record in flight.
// A write is never blind: the whole clock is read into an image of its own and kept as a
// copy first, the user hears what will change, and what was written is read back and
// compared with what was sent. What happens comes out as signals with areas, kinds and
// numbers; each front end words and shows them its own way.
#pragma once

#include "clocklink/seriallink.h"
#include "comparison/changes.h"
#include "protocol/transfer.h"

#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace korvala {

class DatabaseSession;

class ClockSession : public QObject {
    Q_OBJECT
public:
    using Phase = TransferEnd::Phase;
    // How long the clock may take to answer one command.
    static constexpr std::chrono::milliseconds kReplyTimeout = TransferEngine::kReplyTimeout;

    // What a write will change, for the question before it: the changes by the bytes it
    // sends, and the whole clock as it was read just before.
    struct WritePreview {
        std::vector<Area> areas; // every area the write sends
        std::vector<comparison::AreaChange> changes;
        const DatabaseImage& clock;
    };
    // Asked before a write that changes something; true lets it go on.
    using Consent = std::function<bool(const WritePreview&)>;

    // The line comes from `makeLine`: the system's serial port, the demo's clock, a test's line.
    explicit ClockSession(DatabaseSession& database, const LineFactory& makeLine = makeSystemLine,
                          std::chrono::milliseconds replyTimeout = kReplyTimeout, QObject* parent = nullptr);
    ~ClockSession() override;

    // The link underneath, for the session's own tests; the front ends go through the
    // session alone.
    ClockLink& link() { return *link_; }

    // --- The port ---
    Outcome<> open(const PortSettings& settings) { return link_->open(settings); }
    void close() { link_->close(); }
    bool lineOpen() const;
    const PortSettings& portSettings() const { return link_->settings(); }
    // Before a transfer: a port that was lost opens anew with the settings it had.
    Outcome<> reopenIfLost() { return link_->reopenIfLost(); }
    // What a lost line's message tells the user to do; each front end words it its own way.
    void setReconnectAdvice(QString advice);
    // "Wykryj zegar" and kvrtool detect make their lines as the session does, and wait as long.
    const LineFactory& lineFactory() const { return link_->lineFactory(); }
    std::chrono::milliseconds replyTimeout() const { return link_->replyTimeout(); }

    // --- The line's log: the traffic of the last transfers ---
    // Saves it into the file the user named ("Pomoc → Zapisz dziennik łącza…").
    Outcome<> saveLineLog(const QString& path) const;
    // Every line of the log goes to `sink` as well (kvrtool --log).
    void copyLineLogTo(std::function<void(const std::string&)> sink);

    void read(Area area);
    // The single writes of the "Zapisz" menu: the clock's consent, the whole clock read and
    // kept, the question, the write, the read-back.
    void write(Area area);
    // "Zegar -> PC": the breeder data, then the areas the database's sync options tick.
    void readAll();
    // "PC -> Zegar": the areas the sync options tick, written as `write` writes.
    void writeAll();
    // Reads the whole clock into an image of its own, leaving the database as it is; ends
    // with ApartRead, after which `clockImage` holds what the clock holds.
    void compareWithClock();
    // Ends the running transfer after the record in flight; the engine says how far it got.
    void stopAfterRecord();
    bool running() const;
    // "Zegar -> PC" or "PC -> Zegar" runs (not a single area).
    bool batchRunning() const;

    void setConsent(Consent consent) { consent_ = std::move(consent); }
    // Whether a write is read back and compared; the copy before it is always made.
    void setCheckAfterWrite(bool check) { checkAfterWrite_ = check; }
    bool checkAfterWrite() const { return checkAfterWrite_; }

    // The clock as the last read before a write, or for a comparison, found it.
    const DatabaseImage& clockImage() const { return clock_; }
    // What the last write that began sending changes in the clock, by the bytes it sends.
    const std::vector<comparison::AreaChange>& writeChanges() const { return changes_; }
    // The copy kept of the last read that ended whole (its path), or why none was kept.
    const std::optional<Outcome<QString>>& lastReadCopy() const { return lastReadCopy_; }

signals:
    void runningChanged(bool running);
    // An area begins to travel in a phase: a plain read, or a part of a checked write.
    void areaStarted(Area area, korvala::TransferEnd::Phase phase);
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
    // The port has gone (an adapter pulled out): what was found of it no longer holds.
    void lineLost();
    // ... and no transfer ran: nothing failed, the next transfer opens the port again.
    void unpluggedWhileIdle(const QString& port);

private:
    class EngineObserver;
    void begin();
    void beginWrite(std::vector<Area> areas, bool batch);
    void engineEnded(TransferEnd end);
    void afterReadBeforeWrite();
    void startCheck();
    TransferEnd checkedEnd();
    void conclude(TransferEnd end);
    void followRunning();

    DatabaseSession& database_;
    std::unique_ptr<EngineObserver> observer_;
    std::unique_ptr<ClockLink> link_;
    bool wasRunning_ = false;
    bool readInTransfer_ = false;
    std::optional<Outcome<QString>> lastReadCopy_;

    Consent consent_;
    bool checkAfterWrite_ = true;
    Phase phase_ = Phase::Transfer;
    bool stopRequested_ = false;
    std::vector<Area> writeAreas_; // of the checked write that runs
    bool batchWrite_ = false;
    DatabaseImage clock_{};    // the clock before the write, or for a comparison
    DatabaseImage sent_{};     // the database as the write sent it
    DatabaseImage readBack_{}; // the written areas read back
    std::vector<comparison::AreaChange> changes_;
    std::string copyPath_;
    TransferEnd written_; // the write's own end, told once the read-back has found it held
};

} // namespace korvala
