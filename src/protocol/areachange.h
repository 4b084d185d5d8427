// What differs between the bytes a write sends and what the clock holds, area by area.
#pragma once

#include "database/areas.h"

#include <cstddef>
#include <string>
#include <vector>

namespace korvala {

// The pigeons' or flights' slots, or the settings' captions, whose written bytes differ.
struct AreaChange {
    Area area;
    std::vector<std::size_t> changedSlots;
    std::vector<std::string> fields;
    bool any() const { return !changedSlots.empty() || !fields.empty(); }
    friend bool operator==(const AreaChange&, const AreaChange&) = default;
};

} // namespace korvala
