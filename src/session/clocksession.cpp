#include "session/clocksession.h"

#include "session/databasesession.h"

namespace korvala {

// What the engine says, passed on as the session's signals.
class ClockSession::EngineObserver : public TransferObserver {
public:
    explicit EngineObserver(ClockSession& session) : session_(session) {}

    void areaStarted(Area area, bool writing) override {
        session_.followRunning();
        emit session_.areaStarted(area, writing);
    }
    void areaDone(Area area, bool writing) override {
        session_.readInTransfer_ = session_.readInTransfer_ || !writing;
        emit session_.areaDone(area, writing);
    }
    void setProgressMaximum(int maximum) override { emit session_.progressMaximum(maximum); }
    void setProgressPosition(int position) override { emit session_.progressPosition(position); }
    void areaReplaced(Area area) override { emit session_.areaReplaced(area); }
    void ended(const TransferEnd& end) override { session_.finish(end); }
    void lineTrouble(const std::string& text) override {
        emit session_.lineTrouble(QString::fromStdString(text));
    }

private:
    ClockSession& session_;
};

ClockSession::ClockSession(DatabaseSession& database, const LineFactory& makeLine,
                           std::chrono::milliseconds replyTimeout, QObject* parent)
    : QObject(parent), database_(database), observer_(std::make_unique<EngineObserver>(*this)),
      link_(std::make_unique<ClockLink>(database.image(), *observer_, this, replyTimeout, makeLine)) {}

ClockSession::~ClockSession() = default;

bool ClockSession::running() const {
    return link_->engine().busy() || link_->engine().batchRunning();
}

void ClockSession::read(Area area) {
    begin();
    link_->engine().read(area);
    followRunning();
}

void ClockSession::write(Area area) {
    begin();
    link_->engine().write(area);
    followRunning();
}

void ClockSession::readAll() {
    begin();
    link_->engine().batchRead();
    followRunning();
}

void ClockSession::writeAll() {
    begin();
    link_->engine().batchWrite();
    followRunning();
}

void ClockSession::stopAfterRecord() {
    link_->engine().stop();
}

void ClockSession::begin() {
    if (!running()) readInTransfer_ = false;
}

void ClockSession::followRunning() {
    const bool now = running();
    if (now == wasRunning_) return;
    wasRunning_ = now;
    emit runningChanged(now);
}

// A read that ended whole is kept before anyone hears of the end: a finished read is never
// lost, whatever the user does next.
void ClockSession::finish(const TransferEnd& end) {
    if (end.succeeded() && readInTransfer_ && !running()) {
        readInTransfer_ = false;
        lastReadCopy_ = database_.keepReadCopy();
        if (!lastReadCopy_->ok()) emit readCopyNotKept(QString::fromStdString(lastReadCopy_->error()));
    }
    followRunning();
    emit ended(end);
}

} // namespace korvala
