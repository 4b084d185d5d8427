// The clock's memory map: for each area, the exchanges that read it and write it back, in
// order, and where each exchange's bytes lie in the database image. The transfer engine
// and the emulated clock both walk these tables; no clock address is written anywhere else.
#pragma once

#include "database/areas.h"
#include "protocol/frame.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace korvala {

namespace clockmap {

// `count` bytes at offset `payload` of the exchange's data and at `image` of the image.
struct Placement {
    std::uint16_t payload;
    std::uint16_t image;
    std::uint16_t count;
};

// A byte that a write always sends, whatever the image holds.
struct FixedByte {
    std::uint16_t payload;
    Byte value;
};

// One command and its reply: `length` bytes of `memory` from `address` on.
struct Exchange {
    Memory memory;
    std::uint32_t address;
    Byte length;
    std::vector<Placement> placements;
    std::optional<FixedByte> fixed;
    // The progress position once this exchange is done; 0: the position stays.
    int progress;
};

struct AreaPlan {
    std::vector<Exchange> exchanges;
    int progressMaximum;
};

const AreaPlan& readPlan(Area area);
// The breeder data are never written: its plan is empty.
const AreaPlan& writePlan(Area area);

// The two status flags of the internal memory, each the first byte of an 18-byte read.
const Exchange& ringsAssignedCheck();
const Exchange& flightInProgressCheck();

} // namespace clockmap
} // namespace korvala
