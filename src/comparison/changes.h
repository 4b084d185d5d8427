// What a write changes in the clock: only the bytes the write sends count, so what the
// question before a write names and what the check after it finds are the same thing.
#pragma once

#include "database/image.h"
#include "protocol/areachange.h"

#include <cstddef>
#include <string>
#include <vector>

namespace korvala::comparison {

using korvala::AreaChange;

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
