// The flight list as a spreadsheet: one row per used slot, as the page shows it.
#pragma once

#include "database/image.h"

#include <string>

namespace korvala {

std::string flightsToCsv(const FlightTable& flights);

} // namespace korvala
