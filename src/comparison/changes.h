// What a write changes in the clock: only the bytes the write sends count, so what the
// question before a write names and what the check after it finds are the same thing.
#pragma once

#include "database/image.h"
#include "protocol/memorymap.h"

#include <cstddef>
#include <string>
#include <vector>

namespace korvala::comparison {

// The pigeons' or flights' slots, or the settings' captions, whose written bytes differ.
struct AreaChange {
    Area area;
    std::vector<std::size_t> changedSlots;
    std::vector<std::string> fields;
    bool any() const { return !changedSlots.empty() || !fields.empty(); }
    friend bool operator==(const AreaChange&, const AreaChange&) = default;
};

// What writing `area` of `written` changes in a clock that holds `clock`.
AreaChange writeChange(const DatabaseImage& written, const DatabaseImage& clock, Area area);
// The same for each area, leaving out those that change nothing.
std::vector<AreaChange> writeChanges(const DatabaseImage& written, const DatabaseImage& clock,
                                     const std::vector<Area>& areas);

// "3 gołębie (004, 016, 229)", "1 lot (003)", "ustawienia: liczba wierszy, SMS"; at most
// `listed` slots are named, the rest counted.
std::string changeText(const AreaChange& change, std::size_t listed = 12);
// The changes of several areas, joined: "3 gołębie (004, 016, 229), 1 lot (003)".
std::string changesText(const std::vector<AreaChange>& changes);

} // namespace korvala::comparison
