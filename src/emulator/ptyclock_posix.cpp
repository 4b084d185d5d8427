#include "emulator/ptyclock.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <stdexcept>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace korvala {

namespace {

constexpr int kBaud = 38400;
constexpr int kBitsPerByte = 10;
constexpr std::size_t kPieceSize = 5;
constexpr auto kPiecePause = std::chrono::milliseconds(1);
// A frame whose bytes stop coming for this long is forgotten, as the clock's own
// receiver does, so that garbage never swallows the next good command.
constexpr int kIdleMilliseconds = 100;
constexpr auto kSpinMargin = std::chrono::microseconds(300);

[[noreturn]] void systemFailure(const char* what) {
    throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

void writeAll(int fd, const Byte* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return; // the line is gone; the program will notice on its side
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}

} // namespace

// The clock's end of the pseudo-terminal and the thread that answers on it.
struct PtyClock::Line {
    Line(ClockDevice clock, LineOptions options);
    ~Line();

    void stop();
    void closeLine();
    void answerUntilStopped();
    void sendReply(const std::vector<Byte>& reply, std::size_t commandBytes,
                   std::chrono::steady_clock::time_point arrival);

    int master_ = -1;
    int slave_ = -1;
    std::string path_;
    LineOptions options_;
    mutable std::mutex mutex_;
    ClockDevice clock_;
    std::atomic<bool> running_{false};
    std::thread thread_;
};

PtyClock::PtyClock(ClockDevice clock, LineOptions options)
    : line_(std::make_unique<Line>(std::move(clock), options)) {}

PtyClock::~PtyClock() = default;

const std::string& PtyClock::devicePath() const {
    return line_->path_;
}

PtyClock::Line::Line(ClockDevice clock, LineOptions options) : options_(options), clock_(std::move(clock)) {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0) systemFailure("posix_openpt");
    if (::grantpt(master_) != 0 || ::unlockpt(master_) != 0) systemFailure("grantpt/unlockpt");
    const char* name = ::ptsname(master_);
    if (name == nullptr) systemFailure("ptsname");
    path_ = name;
    // Holding the other end open keeps the line up between the program's sessions, and
    // a raw line never echoes the program's commands back to it.
    slave_ = ::open(path_.c_str(), O_RDWR | O_NOCTTY);
    if (slave_ < 0) systemFailure("open pseudo-terminal");
    termios raw{};
    if (::tcgetattr(slave_, &raw) == 0) {
        ::cfmakeraw(&raw);
        ::tcsetattr(slave_, TCSANOW, &raw);
    }
}

PtyClock::Line::~Line() {
    stop();
    closeLine();
}

void PtyClock::Line::closeLine() {
    if (master_ >= 0) ::close(master_);
    if (slave_ >= 0) ::close(slave_);
    master_ = slave_ = -1;
}

ClockDevice PtyClock::clock() const {
    std::lock_guard lock(line_->mutex_);
    return line_->clock_;
}

void PtyClock::setFaults(const ClockFaults& faults) {
    std::lock_guard lock(line_->mutex_);
    line_->clock_.setFaults(faults);
}

void PtyClock::start() {
    // Set before the thread runs, so that a stop() right after start() is never lost.
    line_->running_ = true;
    line_->thread_ = std::thread([line = line_.get()] { line->answerUntilStopped(); });
}

void PtyClock::Line::stop() {
    running_ = false;
    if (thread_.joinable()) thread_.join();
}

void PtyClock::stop() {
    line_->stop();
}

void PtyClock::hangUp() {
    line_->stop();
    line_->closeLine();
}

void PtyClock::inject(std::span<const Byte> bytes) {
    writeAll(line_->master_, bytes.data(), bytes.size());
}

void PtyClock::Line::sendReply(const std::vector<Byte>& reply, std::size_t commandBytes,
                               std::chrono::steady_clock::time_point arrival) {
    if (options_.lineTime) {
        // The reply's last byte leaves when the command and the reply have both crossed the
        // line. A sleep overshoots by tens of microseconds, so the last stretch is waited out.
        const auto lineTime =
            std::chrono::microseconds((commandBytes + reply.size()) * kBitsPerByte * 1'000'000 / kBaud);
        const auto due = arrival + lineTime;
        std::this_thread::sleep_until(due - kSpinMargin);
        while (std::chrono::steady_clock::now() < due) {
        }
    }
    if (!options_.replyInPieces) {
        writeAll(master_, reply.data(), reply.size());
        return;
    }
    for (std::size_t at = 0; at < reply.size(); at += kPieceSize) {
        writeAll(master_, reply.data() + at, std::min(kPieceSize, reply.size() - at));
        std::this_thread::sleep_for(kPiecePause);
    }
}

void PtyClock::serve() {
    line_->running_ = true;
    line_->answerUntilStopped();
}

void PtyClock::Line::answerUntilStopped() {
    std::array<Byte, 4096> buffer{};
    while (running_ && master_ >= 0) {
        pollfd fd{master_, POLLIN, 0};
        const int ready = ::poll(&fd, 1, kIdleMilliseconds);
        if (ready == 0) {
            std::lock_guard lock(mutex_);
            clock_.lineIdle();
            continue;
        }
        if (ready < 0) {
            if (errno == EINTR) continue;
            break;
        }
        const auto arrival = std::chrono::steady_clock::now();
        const ssize_t n = ::read(master_, buffer.data(), buffer.size());
        if (n <= 0) {
            if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            // EIO: no one holds the line open at the moment; wait for the program.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        std::vector<Byte> reply;
        int replies = 0;
        {
            std::lock_guard lock(mutex_);
            reply = clock_.receive(std::span<const Byte>(buffer.data(), static_cast<std::size_t>(n)));
            replies = clock_.repliesSent();
        }
        if (!reply.empty() && replies == options_.lateReply) std::this_thread::sleep_for(options_.lateBy);
        if (!reply.empty()) sendReply(reply, static_cast<std::size_t>(n), arrival);
        if (options_.vanishAfterReplies > 0 && replies >= options_.vanishAfterReplies) {
            closeLine();
            break;
        }
    }
    running_ = false;
}

} // namespace korvala
