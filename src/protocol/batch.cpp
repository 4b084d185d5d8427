#include "protocol/batch.h"

#include <algorithm>

namespace korvala::batch {

namespace {

void addChosen(std::vector<Area>& areas, SyncOptions options) {
    if (options.includes(SyncOptions::kPigeons)) areas.push_back(Area::Pigeons);
    if (options.includes(SyncOptions::kFlights)) areas.push_back(Area::Flights);
    if (options.includes(SyncOptions::kSettings)) areas.push_back(Area::Settings);
}

} // namespace

std::vector<Area> readAreas(SyncOptions options) {
    std::vector<Area> areas{Area::Breeder};
    addChosen(areas, options);
    return areas;
}

std::vector<Area> writeAreas(SyncOptions options) {
    std::vector<Area> areas;
    addChosen(areas, options);
    return areas;
}

std::optional<Area> next(const std::vector<Area>& areas, Area done) {
    // The areas come in a fixed order, so the next one is the first that lies beyond.
    const auto later = std::ranges::find_if(areas, [done](Area a) { return a > done; });
    if (later == areas.end()) return std::nullopt;
    return *later;
}

} // namespace korvala::batch
