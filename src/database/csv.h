// Spreadsheet files as Polish spreadsheets expect them: UTF-8 with a byte-order mark, ";"
// between cells, and cells quoted as RFC 4180 says.
#pragma once

#include "database/outcome.h"

#include <string>
#include <string_view>
#include <vector>

namespace korvala::csv {

using Row = std::vector<std::string>;

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// One line, ended by CR LF.
std::string line(const Row& cells);

// The rows of a file, the byte-order mark and blank lines left out. A file that is not
// UTF-8 is read as Windows-1250, as older spreadsheets write it.
Outcome<std::vector<Row>> parse(std::string_view text);

} // namespace korvala::csv
