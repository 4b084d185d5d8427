#include "protocol/exchange.h"

#include "core/translation.h"
#include <utility>

namespace korvala {

ExchangeLine::ExchangeLine(ClockPort& port, Now now, std::chrono::milliseconds replyTimeout)
    : port_(port), now_(std::move(now)), replyTimeout_(replyTimeout), settleTime_(replyTimeout / 2),
      random_(std::random_device{}()) {}

Seed ExchangeLine::nextSeed() {
    Seed seed;
    for (Byte& b : seed)
        b = static_cast<Byte>(random_() & 0xFF);
    return seed;
}

Outcome<> ExchangeLine::transmit(std::span<const Byte> frame, std::size_t replyLength) {
    deadline_ = now_() + replyTimeout_;
    replyLength_ = replyLength;
    unsettled_ = false;
    if (observer_) observer_->frameSent(frame);
    port_.expect(replyLength);
    return port_.write(frame);
}

Outcome<> ExchangeLine::sendRead(const clockmap::Exchange& e) {
    return transmit(buildReadCommand(e.memory, e.address, e.length, nextSeed()), kReplyOverhead + e.length);
}

Outcome<> ExchangeLine::sendWrite(const clockmap::Exchange& e, std::span<const Byte> data) {
    return transmit(buildWriteCommand(e.memory, e.address, data, nextSeed()), kAcknowledgementSize);
}

void ExchangeLine::stop(bool early) {
    if (early && deadline_) {
        unsettled_ = true;
        lastActivity_ = now_();
    }
    deadline_.reset();
    replyLength_ = 0;
    port_.expect(0);
}

bool ExchangeLine::quiet() const {
    return !unsettled_ || now_() >= lastActivity_ + settleTime_;
}

void ExchangeLine::note(const std::string& text) {
    if (observer_) observer_->lineEvent(text);
}

void ExchangeLine::discardWaitingBytes() {
    std::array<Byte, 256> scratch{};
    bool any = false;
    while (port_.bytesWaiting() > 0) {
        const auto taken = port_.read(scratch);
        if (!taken.ok() || taken.value() == 0) break; // the line's own error reaches the user elsewhere
        any = true;
        if (observer_)
            observer_->frameReceived(std::span<const Byte>(scratch.data(), taken.value()),
                                     translate("LineLog", "bajty, na które nic nie czeka, odrzucone"));
    }
    if (any) lastActivity_ = now_();
}

Outcome<std::optional<ExchangeLine::Reply>> ExchangeLine::receive() {
    if (!deadline_) {
        discardWaitingBytes();
        return std::optional<Reply>();
    }
    // A reply is read only when exactly its length waits: never in pieces, never together
    // with other bytes.
    if (port_.bytesWaiting() != replyLength_) return std::optional<Reply>();
    const std::span<Byte> reply(receiveBuffer_.data(), replyLength_);
    const auto taken = port_.read(reply);
    if (!taken.ok()) return Outcome<std::optional<Reply>>::failure(taken, taken.error());
    if (taken.value() != replyLength_) return std::optional<Reply>();
    // The log sees the reply as it came: accepting a data reply descrambles it in place.
    const auto asReceived = receiveBuffer_;
    const bool acknowledgement = replyLength_ == kAcknowledgementSize;
    std::optional<Reply> accepted;
    if (acknowledgement && acceptAcknowledgement(reply)) accepted = Reply{};
    if (!acknowledgement)
        if (const auto payload = acceptDataReply(reply)) accepted = Reply{*payload};
    if (observer_) {
        const std::span<const Byte> raw(asReceived.data(), replyLength_);
        observer_->frameReceived(raw, replyVerdict(raw, acknowledgement, accepted.has_value()));
    }
    return accepted;
}

} // namespace korvala
