// "Zegar -> PC" and "PC -> Zegar" are chains of the single transfers: which areas a chain
// holds, and which comes next, by the synchronisation choice as it stands at each step.
#pragma once

#include "database/areas.h"
#include "database/image.h"

#include <optional>
#include <vector>

namespace korvala::batch {

// A batch read always begins with the breeder data; the breeder data are never written.
std::vector<Area> readAreas(SyncOptions options);
std::vector<Area> writeAreas(SyncOptions options);

// The area after `done` in the chain, or nothing when the chain is complete.
std::optional<Area> next(const std::vector<Area>& areas, Area done);

} // namespace korvala::batch
