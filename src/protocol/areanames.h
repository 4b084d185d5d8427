// The clock's four areas as every list, heading, sentence and tab of the program names them.
#pragma once

#include "protocol/memorymap.h"

#include <string>

namespace korvala {

// "Spis gołębi": a tab, a list's title, a heading.
std::string areaHeading(Area area);
// "spis gołębi": inside a sentence.
std::string areaName(Area area);
// "listę lotów": what a write overwrites.
std::string areaObject(Area area);

} // namespace korvala
