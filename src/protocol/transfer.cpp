#include "protocol/transfer.h"

#include "core/translation.h"
#include "protocol/batch.h"

#include <algorithm>
#include <array>
#include <utility>

namespace korvala {

namespace {

// The breeder read runs as two steps of the engine: the five texts, then the rest.
constexpr std::uint32_t kBreederTexts = 5;

} // namespace

TransferEngine::TransferEngine(const DatabaseImage& image, ClockPort& port, TransferObserver& observer,
                               Now now, std::chrono::milliseconds replyTimeout)
    : image_(image), observer_(observer), line_(port, std::move(now), replyTimeout) {}

// --- Starting ---------------------------------------------------------------------------

bool TransferEngine::startTransfer(bool showResult) {
    if (busy() || batchRunning()) {
        observer_.ended(TransferEnd::of(TransferEnd::What::Busy));
        return false;
    }
    if (const auto cleared = line_.clear(); !cleared.ok()) {
        observer_.ended(TransferEnd::lineFailure(cleared.error(), cleared.kind()));
        return false;
    }
    state_.showResult = showResult;
    stopRequested_ = false;
    if (onStart_) onStart_();
    return true;
}

// Sends the first command now, or once the line has been quiet long enough after a
// transfer that ended early.
void TransferEngine::launch(Begin begin) {
    waitingStart_ = begin;
    if (line_.quiet()) launchWaitingStart();
}

void TransferEngine::launchWaitingStart() {
    const Begin begin = std::exchange(waitingStart_, nullptr);
    if (const auto cleared = line_.clear(); !cleared.ok())
        return fail(TransferEnd::lineFailure(cleared.error(), cleared.kind()));
    (this->*begin)();
}

void TransferEngine::read(Area area) {
    if (!startTransfer(true)) return;
    requested_ = area;
    requestedWrite_ = false;
    launch(&TransferEngine::beginSingle);
}

void TransferEngine::write(Area area) {
    if (area == Area::Breeder || !startTransfer(true)) return;
    requested_ = area;
    requestedWrite_ = true;
    launch(&TransferEngine::beginSingle);
}

void TransferEngine::batchRead() {
    if (!startTransfer(false)) return;
    batchReading_ = true;
    batchAreasRead_.clear();
    launch(&TransferEngine::beginBatchRead);
}

void TransferEngine::batchWrite() {
    // With no area chosen there is nothing to write: the clock is not even asked.
    if (batch::writeAreas(image_.syncOptions).empty() && !busy() && !batchRunning()) {
        return observer_.ended(
            TransferEnd::of(TransferEnd::What::NothingChosenToWrite, Area::Breeder, FailureKind::Failed));
    }
    if (startTransfer(false)) launch(&TransferEngine::beginBatchPreCheck);
}

void TransferEngine::readApart(DatabaseImage& target, std::vector<Area> areas, PendingWrite before) {
    if (areas.empty() || !startTransfer(false)) return;
    apart_ = &target;
    apartAreas_ = std::move(areas);
    apartBefore_ = before;
    launch(&TransferEngine::beginApart);
}

void TransferEngine::beginApart() {
    switch (apartBefore_) {
    case PendingWrite::Pigeons:
        return beginPreCheck(PendingWrite::Pigeons, clockmap::ringsAssignedCheck());
    case PendingWrite::Flights:
        return beginPreCheck(PendingWrite::Flights, clockmap::flightInProgressCheck());
    case PendingWrite::Batch:
        return beginBatchPreCheck();
    default:
        return beginRead(apartAreas_.front());
    }
}

void TransferEngine::continueApart(Area done) {
    if (const auto next = batch::next(apartAreas_, done)) return beginRead(*next);
    apart_ = nullptr;
    observer_.ended(TransferEnd::of(TransferEnd::What::ApartRead, done));
}

void TransferEngine::beginSingle() {
    if (!requestedWrite_) return beginRead(requested_);
    // The lists go only when the clock allows it; the settings at once.
    if (requested_ == Area::Pigeons)
        return beginPreCheck(PendingWrite::Pigeons, clockmap::ringsAssignedCheck());
    if (requested_ == Area::Flights)
        return beginPreCheck(PendingWrite::Flights, clockmap::flightInProgressCheck());
    beginWrite(requested_);
}

void TransferEngine::beginBatchRead() {
    beginRead(Area::Breeder);
}

void TransferEngine::beginBatchPreCheck() {
    beginPreCheck(PendingWrite::Batch, clockmap::ringsAssignedCheck());
}

void TransferEngine::beginRead(Area area) {
    area_ = area;
    writing_ = false;
    exchange_ = 0;
    staging_.assign(regionOf(area).size, 0);
    observer_.areaStarted(area, false);
    progress(plan().progressMaximum);
    sendExchange();
}

void TransferEngine::beginWrite(Area area) {
    area_ = area;
    writing_ = true;
    exchange_ = 0;
    observer_.areaStarted(area, true);
    progress(plan().progressMaximum);
    sendExchange();
}

void TransferEngine::beginPreCheck(PendingWrite pending, const clockmap::Exchange& check) {
    state_.state = TransferStep::CheckingClock;
    state_.pendingWrite = pending;
    send(line_.sendRead(check));
}

void TransferEngine::progress(int maximum) {
    position_ = 0;
    observer_.setProgressMaximum(maximum);
    observer_.setProgressPosition(0);
}

// --- Walking an area's plan -------------------------------------------------------------

const clockmap::AreaPlan& TransferEngine::plan() const {
    return writing_ ? clockmap::writePlan(area_) : clockmap::readPlan(area_);
}

void TransferEngine::followPlan() {
    const auto index = static_cast<std::uint32_t>(exchange_);
    state_.recordIndex = index;
    state_.half = 0;
    switch (area_) {
    case Area::Breeder:
        state_.state = index < kBreederTexts ? TransferStep::ReadingBreederA : TransferStep::ReadingBreederB;
        if (index >= kBreederTexts) state_.recordIndex = index - kBreederTexts;
        break;
    case Area::Pigeons:
        state_.state = writing_ ? TransferStep::WritingPigeons : TransferStep::ReadingPigeons;
        break;
    case Area::Flights:
        // Each flight record travels in two halves.
        state_.state = writing_ ? TransferStep::WritingFlights : TransferStep::ReadingFlights;
        state_.recordIndex = index / 2;
        state_.half = index % 2;
        break;
    case Area::Settings:
        state_.state = writing_ ? TransferStep::WritingSettings : TransferStep::ReadingSettings;
        break;
    }
}

void TransferEngine::sendExchange() {
    followPlan();
    const clockmap::Exchange& e = plan().exchanges[exchange_];
    if (!writing_) return send(line_.sendRead(e));
    // Each record is taken from the image as it stands when its turn comes.
    std::array<Byte, kWriteDataCapacity> data{};
    for (const clockmap::Placement& p : e.placements)
        std::copy_n(image_.bytes().begin() + p.image, p.count, data.begin() + p.payload);
    if (e.fixed) data[e.fixed->payload] = e.fixed->value;
    send(line_.sendWrite(e, std::span<const Byte>(data.data(), e.length)));
}

void TransferEngine::send(Outcome<> sent) {
    if (!sent.ok()) fail(TransferEnd::lineFailure(sent.error(), sent.kind()));
}

void TransferEngine::onBytesReceived() {
    const auto reply = line_.receive(); // bytes that no command awaits are dropped there
    if (!reply.ok()) return fail(TransferEnd::lineFailure(reply.error(), reply.kind()));
    if (reply.value()) step(reply.value()->payload);
}

void TransferEngine::step(std::span<const Byte> payload) {
    line_.stop(false);
    if (stopRequested_) {
        // The record in flight has been acknowledged: the clock holds it, so it counts.
        if (writing_ && state_.state != TransferStep::CheckingClock && state_.state != TransferStep::Idle)
            countAcknowledged();
        return stopNow();
    }
    if (state_.state == TransferStep::CheckingClock) return stepPreCheck(payload);
    stepArea(payload);
}

void TransferEngine::countAcknowledged() {
    if (const int progress = plan().exchanges[exchange_].progress; progress != 0)
        observer_.setProgressPosition(position_ = progress);
}

void TransferEngine::stepArea(std::span<const Byte> payload) {
    const clockmap::Exchange& e = plan().exchanges[exchange_];
    if (!writing_) {
        const std::size_t region = regionOf(area_).offset;
        for (const clockmap::Placement& p : e.placements)
            std::copy_n(payload.begin() + p.payload, p.count,
                        staging_.begin() + static_cast<std::ptrdiff_t>(p.image - region));
    }
    countAcknowledged();
    if (++exchange_ < plan().exchanges.size()) return sendExchange();
    completeArea();
}

void TransferEngine::completeArea() {
    observer_.areaDone(area_, writing_);
    if (writing_) return complete(TransferEnd::What::AreaWritten);
    if (apart_ != nullptr) {
        std::ranges::copy(staging_,
                          apart_->bytes().begin() + static_cast<std::ptrdiff_t>(regionOf(area_).offset));
        state_.state = TransferStep::Idle;
        return continueApart(area_);
    }
    if (batchReading_) batchAreasRead_.push_back(area_);
    observer_.areaRead(area_, staging_);
    complete(TransferEnd::What::AreaRead);
}

void TransferEngine::complete(TransferEnd::What single) {
    state_.state = TransferStep::Idle;
    if (std::exchange(state_.showResult, false)) observer_.ended(TransferEnd::of(single, area_));
    if (batchReading_) continueBatchRead(area_);
    if (batchWriting_) continueBatchWrite(area_);
}

// --- The clock's consent before a write ------------------------------------------------

void TransferEngine::stepPreCheck(std::span<const Byte> payload) {
    const PendingWrite pending = std::exchange(state_.pendingWrite, PendingWrite::None);
    if (pending == PendingWrite::None) {
        state_.state = TransferStep::Idle;
        return;
    }
    if (payload[0] != 0) {
        // A refusal writes nothing (nor reads anything before a write); the engine waits
        // for the next start.
        state_.state = TransferStep::Idle;
        apart_ = nullptr;
        const bool flight = pending == PendingWrite::Flights || pending == PendingWrite::BatchFlightCheck;
        observer_.ended(
            TransferEnd::of(flight ? TransferEnd::What::FlightInProgress : TransferEnd::What::RingsAssigned,
                            Area::Breeder, FailureKind::ClockRefused));
        return;
    }
    if (pending == PendingWrite::Batch && image_.syncOptions.includes(SyncOptions::kFlights))
        return beginPreCheck(PendingWrite::BatchFlightCheck, clockmap::flightInProgressCheck());
    if (apart_ != nullptr) return beginRead(apartAreas_.front());
    if (pending == PendingWrite::Pigeons) return beginWrite(Area::Pigeons);
    if (pending == PendingWrite::Flights) return beginWrite(Area::Flights);
    beginFirstBatchWrite();
}

// --- Batches: each area starts as soon as the one before it has completed -------------

void TransferEngine::beginFirstBatchWrite() {
    state_.state = TransferStep::Idle;
    const std::vector<Area> areas = batch::writeAreas(image_.syncOptions);
    if (areas.empty()) return observer_.ended(TransferEnd::of(TransferEnd::What::NothingChosenToWrite));
    batchWriting_ = true;
    beginWrite(areas.front());
}

void TransferEngine::continueBatchRead(Area done) {
    if (const auto next = batch::next(batch::readAreas(image_.syncOptions), done)) return beginRead(*next);
    batchReading_ = false;
    observer_.ended(TransferEnd::of(TransferEnd::What::BatchRead));
}

void TransferEngine::continueBatchWrite(Area done) {
    if (const auto next = batch::next(batch::writeAreas(image_.syncOptions), done)) return beginWrite(*next);
    batchWriting_ = false;
    observer_.ended(TransferEnd::of(TransferEnd::What::BatchWritten));
}

// --- Ending early -----------------------------------------------------------------------

void TransferEngine::checkTimeout() {
    if (waitingStart_ != nullptr) {
        if (line_.quiet()) launchWaitingStart();
        return;
    }
    if (!line_.overdue()) return;
    line_.note(withArgs(translate("LineLog", "brak odpowiedzi w wyznaczonym czasie (czeka bajtów: %1)"),
                        {std::to_string(line_.bytesWaiting())}));
    TransferEnd end = TransferEnd::of(TransferEnd::What::NoAnswer, area_);
    end.activity = activity();
    end.done = position_;
    end.all = plan().progressMaximum;
    end.failure = FailureKind::TimedOut;
    fail(end);
}

TransferEnd::Activity TransferEngine::activity() const {
    using Activity = TransferEnd::Activity;
    if (state_.state == TransferStep::CheckingClock)
        return state_.pendingWrite == PendingWrite::Pigeons   ? Activity::CheckingBeforePigeons
               : state_.pendingWrite == PendingWrite::Flights ? Activity::CheckingBeforeFlights
                                                              : Activity::CheckingBeforeBatch;
    return writing_ ? Activity::Writing : Activity::Reading;
}

void TransferEngine::cancel() {
    line_.stop(true);
    waitingStart_ = nullptr;
    state_.state = TransferStep::Idle;
    state_.pendingWrite = PendingWrite::None;
    state_.showResult = false;
    batchReading_ = false;
    batchWriting_ = false;
    apart_ = nullptr;
}

void TransferEngine::lineLost(const std::string& message) {
    const bool wrote =
        writing_ && state_.state != TransferStep::CheckingClock && state_.state != TransferStep::Idle;
    TransferEnd end = TransferEnd::lineFailure(message, FailureKind::LineLost);
    end.area = area_;
    end.done = position_;
    end.all = plan().progressMaximum;
    end.wrote = wrote;
    fail(end);
}

void TransferEngine::stop() {
    if (waitingStart_ != nullptr) return stopNow(); // nothing has been sent yet
    // Between two exchanges (an observer stopping as an area starts) the next reply ends it.
    if (busy() || state_.state != TransferStep::Idle || apart_ != nullptr) stopRequested_ = true;
}

void TransferEngine::stopNow() {
    using What = TransferEnd::What;
    const bool checking = state_.state == TransferStep::CheckingClock;
    const bool wrote = writing_ && !checking && state_.state != TransferStep::Idle;
    TransferEnd end = TransferEnd::of(checking ? What::StoppedBeforeStart
                                      : wrote  ? What::WriteStopped
                                               : What::ReadStopped,
                                      area_);
    end.done = position_;
    end.all = plan().progressMaximum;
    if (!wrote) addBatchReadSoFar(end);
    line_.note(translate("LineLog", "przesyłanie przerwane przez użytkownika"));
    cancel();
    stopRequested_ = false;
    end.failure = FailureKind::Cancelled;
    observer_.ended(end);
}

// The line's log tells how a transfer ended in its own terms: what failed, what the engine
// was doing, in which area (numbered as the memory map numbers them) and how far it got.
// The front ends word the end for the user.
std::string TransferEngine::endNote(const TransferEnd& end) const {
    const std::string what = end.what == TransferEnd::What::NoAnswer
                                 ? translate("LineLog", "brak odpowiedzi zegara")
                                 : withArgs(translate("LineLog", "linia zawiodła (%1)"), {end.lineReason});
    const std::string doing = state_.state == TransferStep::CheckingClock
                                  ? translate("LineLog", "sprawdzanie zegara przed zapisem")
                              : writing_ ? translate("LineLog", "zapis")
                                         : translate("LineLog", "odczyt");
    return withArgs(translate("LineLog", "przesyłanie przerwane: %1; %2, obszar %3, rekordy %4 z %5"),
                    {what, doing, std::to_string(static_cast<int>(area_)), std::to_string(position_),
                     std::to_string(plan().progressMaximum)});
}

void TransferEngine::fail(TransferEnd end) {
    addBatchReadSoFar(end);
    line_.note(endNote(end));
    cancel();
    observer_.ended(end);
}

void TransferEngine::addBatchReadSoFar(TransferEnd& end) const {
    if (!batchReading_ || batchAreasRead_.empty()) return;
    end.read = batchAreasRead_;
    for (const Area a : batch::readAreas(image_.syncOptions))
        if (std::ranges::find(batchAreasRead_, a) == batchAreasRead_.end()) end.missing.push_back(a);
}

} // namespace korvala
