// An emulated Korvala clock: its two memories and the answers it gives to read and
// write commands. It never trusts the line: any bytes may arrive, in any pieces.
#pragma once

#include "database/image.h"
#include "protocol/frame.h"

#include <cstdint>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace korvala {

// Faults a test can ask for; reply numbers count from 1, 0 means never.
struct ClockFaults {
    int silentFromReply = 0; // this reply and all after it are never sent
    int badCrcReply = 0;     // this reply carries a wrong CRC (an acknowledgement a wrong byte)
    int strayByteReply = 0;  // one stray byte goes out before this reply
    int wrongKindReply = 0;  // this reply has the other kind (data <-> acknowledgement)
    int misstoreReply = 0;   // the write this reply acknowledges was stored with its first byte wrong
};

class ClockDevice {
public:
    static constexpr std::size_t kExternalSize = 65536;
    static constexpr std::size_t kInternalSize = 4096;

    ClockDevice();

    // Takes bytes from the line; gives what the clock sends back.
    std::vector<Byte> receive(std::span<const Byte> bytes);
    // The line has been quiet for a while: a half-received frame is forgotten.
    void lineIdle();

    std::span<Byte> memory(Memory memory);
    std::span<const Byte> memory(Memory memory) const;

    void setFaults(const ClockFaults& faults) { faults_ = faults; }
    int repliesSent() const { return replies_; }
    // A clock that served in another process, brought back with the count it reached there.
    void setRepliesSent(int replies) { replies_ = replies; }

    void setRingsAssigned(bool on);
    void setFlightInProgress(bool on);

    // Lays a database image into the memories where the clock keeps each area, as a clock
    // that was read into that image would hold it.
    void storeImage(const DatabaseImage& image);

    // A clock as a fancier would bring it: breeder, pigeons, flights and settings.
    static ClockDevice sample();
    // The database a complete read of the sample clock gives.
    static DatabaseImage sampleImage();

    // The memories as a file: a short header, then the external and the internal memory.
    std::vector<Byte> serialize() const;
    static std::optional<ClockDevice> deserialize(std::span<const Byte> bytes);

private:
    std::vector<Byte> answer(const ClockCommand& command);
    void applyFaults(std::vector<Byte>& reply, bool isData);

    std::vector<Byte> external_;
    std::vector<Byte> internal_;
    std::vector<Byte> pending_;
    ClockFaults faults_;
    int replies_ = 0;
    std::mt19937 random_;
};

} // namespace korvala
