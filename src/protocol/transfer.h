// The transfer engine: reads the four areas of the clock for the database and writes three
// of them back from its image, exchange by exchange as the clock's memory map lays them out, and chains
// them into the batch transfers. It talks to the clock through a ClockPort and to the user
// through a TransferObserver, so the same engine runs over a serial port, a pseudo-terminal
// or an in-memory clock.
#pragma once

#include "database/image.h"
#include "protocol/areachange.h"
#include "protocol/exchange.h"
#include "protocol/memorymap.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace korvala {

// How a transfer ended, in kinds and numbers; each front end words it (through the shared
// transfer sentences, with its own words where the two differ).
struct TransferEnd {
    enum class What {
        AreaRead, // done
        AreaWritten,
        BatchRead,
        BatchWritten,
        ApartRead,      // areas read into an image apart from the database
        AlreadyInClock, // the clock holds what a write would send: nothing was written
        Busy,           // refused: nothing was written
        NothingChosenToWrite,
        RingsAssigned,
        FlightInProgress,
        NotConfirmed,       // the user did not want the write
        StoppedBeforeStart, // "Przerwij" or a stop signal
        WriteStopped,
        ReadStopped,
        NoAnswer, // failed
        LineFailed,
        CopyNotKept, // the copy of the clock before a write could not be kept: nothing was written
        NotHeld,     // the read-back after a write found other bytes than were sent
    };
    // Which part of a checked write, or of a comparison with the clock, ended.
    enum class Phase {
        Transfer,
        ReadingBeforeWrite,
        AwaitingConsent,
        Writing,
        Checking,
        ReadingForComparison
    };
    // What the transfer was doing when it ended early.
    enum class Activity {
        Reading,
        Writing,
        CheckingBeforePigeons,
        CheckingBeforeFlights,
        CheckingBeforeBatch
    };

    What what = What::AreaRead;
    Area area = Area::Breeder;
    Activity activity = Activity::Reading;
    int done = 0; // records acknowledged by a write that ended early, of `all`
    int all = 0;
    bool wrote = false;        // the write had begun sending records when it ended
    std::string lineReason;    // LineFailed: the line's own words
    std::vector<Area> read;    // a batch read that ended early: what it had brought in ...
    std::vector<Area> missing; // ... and what not
    Phase phase = Phase::Transfer;
    bool checked = false;            // a write that the read-back found held by the clock
    std::string copyPath;            // the copy of the clock kept before the write (UTF-8)
    std::vector<AreaChange> notHeld; // NotHeld: what the clock does not hold
    std::string copyFailure;         // CopyNotKept: why, in the file's own words (as lineReason)
    // How the line or the clock failed a transfer that did not succeed (timed out, refused by
    // the clock, stopped, the line lost), for the edges that choose by it; nothing after a
    // success.
    std::optional<FailureKind> failure;

    static TransferEnd of(What what, Area area = Area::Breeder, std::optional<FailureKind> failure = {}) {
        TransferEnd end;
        end.what = what;
        end.area = area;
        end.failure = failure;
        return end;
    }
    // The line or the exchange failed; the reason is the line's own words.
    static TransferEnd lineFailure(std::string reason, FailureKind kind) {
        TransferEnd end = of(What::LineFailed, Area::Breeder, kind);
        end.lineReason = std::move(reason);
        return end;
    }

    // Done whole; refused before anything was written (also a stop before the first byte);
    // or failed or stopped midway.
    bool succeeded() const { return what <= What::AlreadyInClock; }
    bool failed() const { return what >= What::NoAnswer; }
};

class TransferObserver {
public:
    virtual ~TransferObserver() = default;
    // An area begins to travel, read or written; the progress maximum follows.
    virtual void areaStarted(Area /*area*/, bool /*writing*/) {}
    // An area has been read into the image, or written into the clock, whole.
    virtual void areaDone(Area /*area*/, bool /*writing*/) {}
    virtual void setProgressMaximum(int maximum) = 0;
    virtual void setProgressPosition(int position) = 0;
    // An area has been read whole: the bytes of its region, for the database to take in.
    // Nothing of an area read in part ever arrives here.
    virtual void areaRead(Area area, std::span<const Byte> region) = 0;
    // A transfer has ended, whole, refused, stopped or failed.
    virtual void ended(const TransferEnd& end) = 0;
    // The line is in trouble while no transfer runs (lost, or the demo cannot keep its clock).
    virtual void lineTrouble(const std::string& text) = 0;
};

// The step the engine waits in, and what each waits for.
enum class TransferStep : Byte {
    Idle = 0,
    ReadingPigeons = 1,
    ReadingFlights = 2,
    ReadingBreederA = 3,
    ReadingBreederB = 4,
    ReadingSettings = 5,
    CheckingClock = 6,
    WritingFlights = 100,
    WritingPigeons = 101,
    WritingSettings = 102,
};

// The writes that wait for a pre-check.
enum class PendingWrite : Byte {
    None = 0,
    Pigeons = 1,
    Flights = 2,
    Batch = 4,
    // The batch write, when it includes the flight list, also asks whether a flight runs.
    BatchFlightCheck = 8,
};

struct TransferState {
    TransferStep state = TransferStep::Idle;
    std::uint32_t recordIndex = 0;
    std::uint32_t half = 0;
    PendingWrite pendingWrite = PendingWrite::None;
    bool showResult = false;
};

class TransferEngine {
public:
    using TimePoint = ExchangeLine::TimePoint;
    using Now = ExchangeLine::Now;

    // How long the engine waits for an acceptable reply before it gives the transfer up.
    static constexpr std::chrono::milliseconds kReplyTimeout{2000};

    TransferEngine(const DatabaseImage& image, ClockPort& port, TransferObserver& observer,
                   Now now = std::chrono::steady_clock::now,
                   std::chrono::milliseconds replyTimeout = kReplyTimeout);

    // The single transfers of the "Czytaj" and "Zapisz" menus. The pigeon and flight lists
    // are written only after the clock has said that it allows it; the breeder data are
    // never written.
    void read(Area area);
    void write(Area area);
    // "Zegar -> PC" and "PC -> Zegar".
    void batchRead();
    void batchWrite();
    // Reads `areas` into `target`, an image apart from the database, which stays untouched;
    // with a write named, the clock is first asked whether it allows that write, as the
    // write itself asks. Ends with ApartRead.
    void readApart(DatabaseImage& target, std::vector<Area> areas, PendingWrite before = PendingWrite::None);

    // Call whenever bytes have arrived.
    void onBytesReceived();
    // Call now and then: gives up a transfer whose reply is overdue, and sends the first
    // command of a start that waits for the line to fall quiet.
    void checkTimeout();
    // The line is gone: the running transfer ends without a word (the caller says why).
    void cancel();
    // The line failed under a running transfer (a device pulled out): it ends with the
    // message, which a write completes with how far it got.
    void lineLost(const std::string& message);
    // "Przerwij": the transfer ends once the exchange in flight has been answered. A read
    // leaves the image as it was; a write says how far it got.
    void stop();

    const TransferState& state() const { return state_; }
    // Told whenever a transfer begins, so that whoever watches for overdue replies (and
    // for a quiet line before the first command) watches only then.
    void setOnStart(std::function<void()> onStart) { onStart_ = std::move(onStart); }
    // Everything that crosses the line goes to the observer (the line's log).
    void setLineObserver(LineObserver* observer) { line_.setObserver(observer); }
    // A transfer runs: it waits for a reply, or for the line to fall quiet before it begins.
    bool busy() const { return line_.awaiting() || waitingStart_ != nullptr; }
    bool batchRunning() const { return batchReading_ || batchWriting_; }

private:
    using Begin = void (TransferEngine::*)();

    bool startTransfer(bool showResult); // refuses while busy, clears the line
    void launch(Begin begin);
    void launchWaitingStart();

    void beginRead(Area area);
    void beginWrite(Area area);
    void beginSingle(); // the single transfer of requested_
    void beginBatchRead();
    void beginBatchPreCheck();
    void beginApart();
    void continueApart(Area done);
    void beginPreCheck(PendingWrite pending, const clockmap::Exchange& check);

    const clockmap::AreaPlan& plan() const;
    void followPlan(); // keeps the state numbers, record index and half as they stand
    void sendExchange();
    void send(Outcome<> sent);
    void step(std::span<const Byte> payload);
    void stepArea(std::span<const Byte> payload);
    void stepPreCheck(std::span<const Byte> payload);
    void completeArea();
    void complete(TransferEnd::What single);
    void continueBatchRead(Area done);
    void continueBatchWrite(Area done);
    void beginFirstBatchWrite();
    void progress(int maximum);
    // The exchange just answered counts towards the area's progress.
    void countAcknowledged();
    void fail(TransferEnd end); // the end carries its failure's kind
    std::string endNote(const TransferEnd& end) const;
    TransferEnd::Activity activity() const;
    // What a batch read that ends early has brought in, and what not.
    void addBatchReadSoFar(TransferEnd& end) const;
    void stopNow();

    const DatabaseImage& image_;
    TransferObserver& observer_;
    ExchangeLine line_;
    TransferState state_;
    bool batchReading_ = false;
    bool batchWriting_ = false;
    Begin waitingStart_ = nullptr;
    // What a single transfer was asked to do, for when the line allows it to begin.
    Area requested_ = Area::Breeder;
    bool requestedWrite_ = false;

    // The area being moved, and how far.
    Area area_ = Area::Breeder;
    bool writing_ = false;
    std::size_t exchange_ = 0;
    int position_ = 0;
    bool stopRequested_ = false;
    // An area's bytes go to the database only when its read is complete.
    std::vector<Byte> staging_;
    // A read apart: where it goes, its areas, the write it precedes.
    DatabaseImage* apart_ = nullptr;
    std::vector<Area> apartAreas_;
    PendingWrite apartBefore_ = PendingWrite::None;
    // The areas a running batch read has replaced in the image so far.
    std::vector<Area> batchAreasRead_;
    std::function<void()> onStart_;
};

} // namespace korvala
