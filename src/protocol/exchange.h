// One exchange at a time on the line: a command goes out, and exactly its reply is taken,
// whole, checked and descrambled, or the reply is given up when it is overdue. After an
// exchange that ended early the line must fall quiet before the next command, so that a
// late reply is never taken for the answer to another command.
#pragma once

#include "protocol/clockport.h"
#include "protocol/linelog.h"
#include "protocol/memorymap.h"

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <random>
#include <span>

namespace korvala {

class ExchangeLine {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    using Now = std::function<TimePoint()>;

    ExchangeLine(ClockPort& port, Now now, std::chrono::milliseconds replyTimeout);

    // Sends the exchange's command: a read, or a write of `data`. Its reply is awaited.
    Outcome<> sendRead(const clockmap::Exchange& exchange);
    Outcome<> sendWrite(const clockmap::Exchange& exchange, std::span<const Byte> data);

    // What the received bytes give: the awaited reply's payload (empty for an
    // acknowledgement) once exactly the reply's bytes wait and pass their checks. Bytes
    // that no command waits for are discarded as they come.
    struct Reply {
        std::span<const Byte> payload;
    };
    Outcome<std::optional<Reply>> receive();

    bool awaiting() const { return deadline_.has_value(); }
    bool overdue() const { return deadline_ && now_() >= *deadline_; }

    // The exchange is over: its reply came, or it never will (`early`).
    void stop(bool early);
    // Whether a new transfer may send its first command now: true unless an exchange
    // ended early and bytes have come since, too recently.
    bool quiet() const;
    Outcome<> clear() { return port_.clear(); }

    // Everything that crosses the line is told to the observer, when there is one.
    void setObserver(LineObserver* observer) { observer_ = observer; }
    void note(const std::string& text);
    // How many bytes wait unread (a reply of the wrong length, noise).
    std::size_t bytesWaiting() { return port_.bytesWaiting(); }

private:
    Outcome<> transmit(std::span<const Byte> frame, std::size_t replyLength);
    void discardWaitingBytes();
    Seed nextSeed();

    ClockPort& port_;
    Now now_;
    std::chrono::milliseconds replyTimeout_;
    std::chrono::milliseconds settleTime_;
    std::optional<TimePoint> deadline_;
    std::size_t replyLength_ = 0;
    bool unsettled_ = false;
    TimePoint lastActivity_{};
    std::array<Byte, kReplyOverhead + 19> receiveBuffer_{}; // the longest reply: a flight half
    std::mt19937 random_;
    LineObserver* observer_ = nullptr;
};

} // namespace korvala
