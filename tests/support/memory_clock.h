// An emulated clock wired straight to the engine's port interface, with a hand on the
// clock so that tests can decide when and how the bytes arrive.
#pragma once

#include "emulator/clockdevice.h"
#include "protocol/clockport.h"
#include "protocol/transfer.h"
#include "support/recording_observer.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace korvala::testing {

class MemoryClockPort : public ClockPort {
public:
    explicit MemoryClockPort(ClockDevice device) : clock(std::move(device)) {}

    Outcome<> write(std::span<const Byte> bytes) override {
        if (broken) return Outcome<>::failure(kClosed);
        const std::vector<Byte> reply = clock.receive(bytes);
        inFlight.insert(inFlight.end(), reply.begin(), reply.end());
        return {};
    }
    std::size_t bytesWaiting() override { return waiting.size(); }
    Outcome<std::size_t> read(std::span<Byte> bytes) override {
        if (broken) return Outcome<std::size_t>::failure(kClosed);
        const std::size_t n = std::min(bytes.size(), waiting.size());
        std::copy_n(waiting.begin(), n, bytes.begin());
        waiting.erase(waiting.begin(), waiting.begin() + static_cast<std::ptrdiff_t>(n));
        return n;
    }
    Outcome<> clear() override {
        if (broken) return Outcome<>::failure(kClosed);
        waiting.clear();
        inFlight.clear();
        return {};
    }

    static constexpr const char* kClosed = "Port jest zamknięty.";

    // Moves what the clock sent onto the line, `pieceSize` bytes at a time, telling the
    // engine after each piece, until nothing more moves or `maxPieces` have moved.
    void pump(TransferEngine& engine, std::size_t maxPieces = SIZE_MAX) {
        for (std::size_t piece = 0; piece < maxPieces && !inFlight.empty(); ++piece) {
            const std::size_t n = std::min(pieceSize, inFlight.size());
            waiting.insert(waiting.end(), inFlight.begin(),
                           inFlight.begin() + static_cast<std::ptrdiff_t>(n));
            inFlight.erase(inFlight.begin(), inFlight.begin() + static_cast<std::ptrdiff_t>(n));
            engine.onBytesReceived();
        }
    }

    ClockDevice clock;
    std::deque<Byte> inFlight;
    std::deque<Byte> waiting;
    std::size_t pieceSize = 1000;
    bool broken = false;
};

} // namespace korvala::testing
