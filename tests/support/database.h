// Databases that tests start from.
#pragma once

#include "database/image.h"
#include "emulator/clockdevice.h"
#include "protocol/memorymap.h"

#include <algorithm>

namespace korvala::testing {

// What "Nowy" gives.
inline DatabaseImage newDatabase() {
    DatabaseImage image = zeroImage();
    resetToNewDatabase(image);
    return image;
}

// What a whole read of the clock brings into `base`: each area's region as the clock's
// memory holds it, bytes that no exchange carries as 0.
inline DatabaseImage readBack(const ClockDevice& clock, DatabaseImage base = ClockDevice::sampleImage()) {
    for (const Area area : {Area::Breeder, Area::Pigeons, Area::Flights, Area::Settings}) {
        const AreaRegion region = regionOf(area);
        std::fill_n(base.bytes().begin() + static_cast<std::ptrdiff_t>(region.offset), region.size, Byte{0});
        for (const clockmap::Exchange& e : clockmap::readPlan(area).exchanges)
            for (const clockmap::Placement& p : e.placements)
                std::copy_n(clock.memory(e.memory).begin() + e.address + p.payload, p.count,
                            base.bytes().begin() + p.image);
    }
    return base;
}

} // namespace korvala::testing
