// Serves an emulated clock on a pseudo-terminal, as a serial cable would carry it.
#pragma once

#include "emulator/clockdevice.h"

#include <chrono>
#include <memory>
#include <span>
#include <string>

namespace korvala {

struct LineOptions {
    bool lineTime = false;               // answer no faster than 38400 baud allows
    bool replyInPieces = false;          // send each reply in small pieces with pauses between
    int vanishAfterReplies = 0;          // close the line after this many replies (0: never)
    int lateReply = 0;                   // this reply (counted from 1) comes late ...
    std::chrono::milliseconds lateBy{0}; // ... by this long
};

// On Linux the clock answers on a thread of this process. A Windows build (the tests under
// wine) has no pseudo-terminals: it runs the Linux build's korvala-clock, which maps its line
// as a COM port of wine's prefix and takes this class's calls as commands.
class PtyClock {
public:
    // Opens the pseudo-terminal; throws std::runtime_error when the system refuses one.
    PtyClock(ClockDevice clock, LineOptions options = {});
    ~PtyClock();
    PtyClock(const PtyClock&) = delete;
    PtyClock& operator=(const PtyClock&) = delete;

    // The device a program opens to talk to the clock.
    const std::string& devicePath() const;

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
    struct Line;
    std::unique_ptr<Line> line_;
};

} // namespace korvala
