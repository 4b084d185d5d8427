// The clock's four areas: the database's four pages, each a region of the image, as every
// list, heading, sentence and tab of the program names them.
#pragma once

#include <cstddef>
#include <string>

namespace korvala {

enum class Area { Breeder, Pigeons, Flights, Settings };

// Where an area lies in the image. A read from the clock replaces its whole region.
struct AreaRegion {
    std::size_t offset;
    std::size_t size;
};
AreaRegion regionOf(Area area);

// "Spis gołębi": a tab, a list's title, a heading.
std::string areaHeading(Area area);
// "spis gołębi": inside a sentence.
std::string areaName(Area area);
// "listę lotów": what a write overwrites.
std::string areaObject(Area area);

} // namespace korvala
