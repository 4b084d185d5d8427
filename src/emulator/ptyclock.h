// Serves an emulated clock on a pseudo-terminal, as a serial cable would carry it.
#pragma once

#include "emulator/clockdevice.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>

namespace korvala {

struct LineOptions {
    bool lineTime = false;               // answer no faster than 38400 baud allows
    bool replyInPieces = false;          // send each reply in small pieces with pauses between
    int vanishAfterReplies = 0;          // close the line after this many replies (0: never)
    int lateReply = 0;                   // this reply (counted from 1) comes late ...
    std::chrono::milliseconds lateBy{0}; // ... by this long
};

class PtyClock {
public:
    // Opens the pseudo-terminal; throws std::runtime_error when the system refuses one.
    PtyClock(ClockDevice clock, LineOptions options = {});
    ~PtyClock();
    PtyClock(const PtyClock&) = delete;
    PtyClock& operator=(const PtyClock&) = delete;

    // The device a program opens to talk to the clock.
    const std::string& devicePath() const { return path_; }

    // Answers commands until stop() (or until the line vanishes).
    void serve();
    // Serves on a thread of its own.
    void start();
    void stop();
    // The clock's end of the line goes away, as when a cable is pulled out.
    void hangUp();
    // Bytes on the line that no command asked for (noise, a clock talking to itself).
    void inject(std::span<const Byte> bytes);

    // A copy of the clock as it stands (its memories, its reply count).
    ClockDevice clock() const;
    void setFaults(const ClockFaults& faults);

private:
    void answerUntilStopped();
    void sendReply(const std::vector<Byte>& reply, std::size_t commandBytes,
                   std::chrono::steady_clock::time_point arrival);
    void closeLine();

    int master_ = -1;
    int slave_ = -1;
    std::string path_;
    LineOptions options_;
    mutable std::mutex mutex_;
    ClockDevice clock_;
    std::atomic<bool> running_{false};
    std::thread thread_;
};

} // namespace korvala
