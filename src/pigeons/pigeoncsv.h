// The pigeon list as a spreadsheet: one row per entered slot, and back again through the
// same checks and the same stored bytes as "Wprowadź dane".
#pragma once

#include "database/image.h"
#include "database/outcome.h"

#include <string>
#include <string_view>

namespace korvala {

// The whole file: header row, then "000;1;PL-00-00-000000;PL-12-24-123456;0;Nakrapiana;Nie;Tak".
std::string pigeonsToCsv(const PigeonTable& pigeons);

// The table with the file's pigeons entered: rows with a slot number go there, rows
// without one fill the first empty slots in order. All or nothing: on any bad row the
// failure names the row, the column and why, and the table is not returned.
Outcome<PigeonTable> pigeonsFromCsv(const PigeonTable& pigeons, std::string_view csvText);

} // namespace korvala
