// The line to the clock as the transfer engine sees it: a serial port, a pseudo-terminal
// or an in-memory clock all serve.
#pragma once

#include "core/outcome.h"
#include "database/image.h"

#include <cstddef>
#include <span>

namespace korvala {

class ClockPort {
public:
    virtual ~ClockPort() = default;
    // Hands the whole buffer to the line.
    virtual Outcome<> write(std::span<const Byte> bytes) = 0;
    // How many received bytes wait to be read.
    virtual std::size_t bytesWaiting() = 0;
    // Takes at most bytes.size() of the waiting bytes; gives how many it took.
    virtual Outcome<std::size_t> read(std::span<Byte> bytes) = 0;
    // Discards the waiting bytes of both directions.
    virtual Outcome<> clear() = 0;
    // The next reply has this many bytes (0: none is awaited). A line whose every wake-up
    // is costly (Windows) reads the whole reply in one go; the others need not listen.
    virtual void expect(std::size_t /*replyLength*/) {}
};

} // namespace korvala
