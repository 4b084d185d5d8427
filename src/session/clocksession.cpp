#include "session/clocksession.h"

#include "platform/files.h"
#include "protocol/batch.h"
#include "session/databasesession.h"

#include <QDir>

namespace korvala {

namespace {

constexpr Area kAllAreas[] = {Area::Breeder, Area::Pigeons, Area::Flights, Area::Settings};

// Each step of a checked write begins once the engine's word on the one before is over.
template <typename Step> void afterThisEvent(ClockSession* session, Step step) {
    QMetaObject::invokeMethod(session, step, Qt::QueuedConnection);
}

} // namespace

// What the engine says, passed on as the session's signals.
class ClockSession::EngineObserver : public TransferObserver {
public:
    explicit EngineObserver(ClockSession& session) : session_(session) {}

    void areaStarted(Area area, bool writing) override {
        session_.followRunning();
        const Phase phase = session_.phase_;
        emit session_.areaStarted(area, phase == Phase::Transfer && writing ? Phase::Writing : phase);
    }
    void areaDone(Area area, bool writing) override {
        // The reads of a checked write and of a comparison leave the database as it is.
        const Phase phase = session_.phase_;
        if (phase != Phase::Transfer && phase != Phase::Writing) return;
        session_.readInTransfer_ = session_.readInTransfer_ || !writing;
        emit session_.areaDone(area, writing);
    }
    void setProgressMaximum(int maximum) override { emit session_.progressMaximum(maximum); }
    void setProgressPosition(int position) override { emit session_.progressPosition(position); }
    // What a read brought in enters the database through its door: one read is one step,
    // however many areas it brings.
    void areaRead(Area area, std::span<const Byte> region) override {
        (void)session_.database_.apply(change::AreaRead{area, region});
        emit session_.areaReplaced(area);
    }
    void ended(const TransferEnd& end) override { session_.engineEnded(end); }
    void lineTrouble(const std::string& text) override {
        emit session_.lineTrouble(QString::fromStdString(text));
    }

private:
    ClockSession& session_;
};

ClockSession::ClockSession(DatabaseSession& database, const LineFactory& makeLine,
                           std::chrono::milliseconds replyTimeout, QObject* parent)
    : QObject(parent), database_(database), observer_(std::make_unique<EngineObserver>(*this)),
      link_(std::make_unique<ClockLink>(database.image(), *observer_, this, replyTimeout, makeLine)) {
    connect(&link_->line(), &SerialLine::lost, this, &ClockSession::lineLost);
    connect(link_.get(), &ClockLink::lostWhileIdle, this, &ClockSession::unpluggedWhileIdle);
}

ClockSession::~ClockSession() = default;

bool ClockSession::lineOpen() const {
    return link_->line().isOpen();
}

void ClockSession::setReconnectAdvice(QString advice) {
    link_->setReconnectAdvice(std::move(advice));
}

Outcome<> ClockSession::saveLineLog(const QString& path) const {
    return saveFile(path, link_->log().text());
}

void ClockSession::copyLineLogTo(std::function<void(const std::string&)> sink) {
    link_->log().setSink(std::move(sink));
}

bool ClockSession::batchRunning() const {
    return link_->engine().batchRunning();
}

bool ClockSession::running() const {
    return link_->engine().busy() || link_->engine().batchRunning() || phase_ != Phase::Transfer;
}

void ClockSession::read(Area area) {
    begin();
    link_->engine().read(area);
    followRunning();
}

void ClockSession::readAll() {
    begin();
    link_->engine().batchRead();
    followRunning();
}

void ClockSession::write(Area area) {
    if (area != Area::Breeder) beginWrite({area}, false);
}

void ClockSession::writeAll() {
    std::vector<Area> areas = batch::writeAreas(database_.image().syncOptions);
    // With nothing chosen the engine says so without asking the clock.
    if (areas.empty()) {
        begin();
        link_->engine().batchWrite();
        return followRunning();
    }
    beginWrite(std::move(areas), true);
}

void ClockSession::compareWithClock() {
    if (running()) return emit ended(TransferEnd::of(TransferEnd::What::Busy));
    begin();
    phase_ = Phase::ReadingForComparison;
    clock_ = database_.image(); // the bytes the clock does not hold compare equal
    link_->engine().readApart(clock_, {std::begin(kAllAreas), std::end(kAllAreas)});
    followRunning();
}

void ClockSession::stopAfterRecord() {
    stopRequested_ = phase_ != Phase::Transfer;
    link_->engine().stop();
}

void ClockSession::begin() {
    if (!running()) {
        readInTransfer_ = false;
        database_.endStep();
    }
    stopRequested_ = false;
}

// --- A checked write: the clock read and kept, the question, the write, the read-back ---

void ClockSession::beginWrite(std::vector<Area> areas, bool batch) {
    if (running()) return emit ended(TransferEnd::of(TransferEnd::What::Busy));
    begin();
    writeAreas_ = std::move(areas);
    batchWrite_ = batch;
    copyPath_.clear();
    changes_.clear();
    phase_ = Phase::ReadingBeforeWrite;
    clock_ = database_.image();
    // The clock's own refusal comes first, with its own words, before anything is read.
    const PendingWrite before = batch                                  ? PendingWrite::Batch
                                : writeAreas_.front() == Area::Pigeons ? PendingWrite::Pigeons
                                : writeAreas_.front() == Area::Flights ? PendingWrite::Flights
                                                                       : PendingWrite::None;
    link_->engine().readApart(clock_, {std::begin(kAllAreas), std::end(kAllAreas)}, before);
    followRunning();
}

void ClockSession::engineEnded(TransferEnd end) {
    if (phase_ == Phase::Transfer) {
        // A read that ended whole is kept before anyone hears of the end: a finished read is
        // never lost, whatever the user does next.
        if (end.succeeded() && readInTransfer_ && !running()) {
            readInTransfer_ = false;
            lastReadCopy_ = database_.keepReadCopy();
            if (!lastReadCopy_->ok()) emit readCopyNotKept(QString::fromStdString(lastReadCopy_->error()));
        }
        followRunning();
        return emit ended(end);
    }
    end.phase = phase_;
    end.copyPath = copyPath_;
    const bool whole = end.what == TransferEnd::What::ApartRead;
    if (phase_ == Phase::ReadingBeforeWrite && whole)
        return afterThisEvent(this, &ClockSession::afterReadBeforeWrite);
    if (phase_ == Phase::Writing && end.succeeded() && checkAfterWrite_) {
        written_ = end;
        return afterThisEvent(this, &ClockSession::startCheck);
    }
    if (phase_ == Phase::Checking && whole) return conclude(checkedEnd());
    conclude(end);
}

void ClockSession::afterReadBeforeWrite() {
    using What = TransferEnd::What;
    if (stopRequested_) return conclude(TransferEnd::of(What::StoppedBeforeStart));
    // Opened and written back with "PC -> Zegar", the copy restores every area it holds.
    DatabaseImage copy = clock_;
    for (const Byte area : {SyncOptions::kPigeons, SyncOptions::kFlights, SyncOptions::kSettings})
        copy.syncOptions.set(area, true);
    const auto kept = database_.keepCopyBeforeWrite(copy);
    if (!kept.ok()) {
        TransferEnd end = TransferEnd::of(What::CopyNotKept, Area::Breeder, FailureKind::Failed);
        end.copyFailure = kept.error();
        return conclude(end);
    }
    copyPath_ = QDir::toNativeSeparators(kept.value()).toStdString();
    changes_ = comparison::writeChanges(database_.image(), clock_, writeAreas_);
    if (changes_.empty()) return conclude(TransferEnd::of(What::AlreadyInClock));
    phase_ = Phase::AwaitingConsent;
    const bool yes = !consent_ || consent_({writeAreas_, changes_, clock_});
    if (stopRequested_) return conclude(TransferEnd::of(What::StoppedBeforeStart));
    if (!yes) return conclude(TransferEnd::of(What::NotConfirmed));
    phase_ = Phase::Writing;
    sent_ = database_.image();
    batchWrite_ ? link_->engine().batchWrite() : link_->engine().write(writeAreas_.front());
    followRunning();
}

void ClockSession::startCheck() {
    if (stopRequested_) {
        TransferEnd end = TransferEnd::of(TransferEnd::What::ReadStopped);
        end.phase = Phase::Checking;
        end.copyPath = copyPath_;
        return conclude(end);
    }
    phase_ = Phase::Checking;
    readBack_ = sent_;
    link_->engine().readApart(readBack_, writeAreas_);
    followRunning();
}

TransferEnd ClockSession::checkedEnd() {
    std::vector<AreaChange> notHeld = comparison::writeChanges(sent_, readBack_, writeAreas_);
    if (notHeld.empty()) {
        written_.checked = true;
        return written_;
    }
    TransferEnd end = TransferEnd::of(TransferEnd::What::NotHeld, writeAreas_.front(), FailureKind::Failed);
    end.phase = Phase::Checking;
    end.copyPath = copyPath_;
    end.notHeld = std::move(notHeld);
    return end;
}

void ClockSession::conclude(TransferEnd end) {
    if (end.phase == Phase::Transfer && phase_ != Phase::AwaitingConsent) end.phase = phase_;
    end.copyPath = end.copyPath.empty() ? copyPath_ : end.copyPath;
    phase_ = Phase::Transfer;
    stopRequested_ = false;
    followRunning();
    emit ended(end);
}

void ClockSession::followRunning() {
    const bool now = running();
    if (now == wasRunning_) return;
    wasRunning_ = now;
    emit runningChanged(now);
}

} // namespace korvala
