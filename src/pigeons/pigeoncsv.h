// The pigeon list as a spreadsheet: one row per entered slot, and back again through the
// same checks and the same stored bytes as "Wprowadź dane".
#pragma once

#include "core/csv.h"
#include "core/outcome.h"
#include "database/image.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvala {

// The whole file: header row, then "000;1;PL-00-00-000000;PL-12-24-123456;0;Nakrapiana;Nie;Tak".
std::string pigeonsToCsv(const PigeonTable& pigeons);

struct PigeonImport {
    PigeonTable table;               // with the file's pigeons entered
    std::vector<std::size_t> filled; // the slots the file filled, in the file's order
    std::vector<std::size_t> rows;   // the line of the file that filled each
    // A filled slot whose ring another slot of the table holds too, and that slot.
    std::vector<std::pair<std::size_t, std::size_t>> alreadyHeld;
};

// The table with the file's pigeons entered. The file begins with a header that names its
// columns (in any order); rows with a slot number go there, rows without one fill the
// first slots that are empty and that no row names. All or nothing: on any bad row (a
// value the template cannot hold, a slot or a ring named twice, more rows than free
// slots) the failure names the row, the column and why, and nothing is returned.
Outcome<PigeonImport> pigeonsFromCsv(const PigeonTable& pigeons, std::string_view csvText,
                                     char separator = csv::kFileSeparator);
// Whether a header row is this program's own (in any of its languages).
bool isOwnPigeonHeader(const std::vector<std::string>& header);

// The first control character of a cell (a byte below 0x20, or 0x7F), as a refusal's reason.
std::optional<std::string> controlCharacter(std::string_view cell);
// Why a cell is longer than any field of a pigeon takes (a ring written whole, and every
// shorter part or word), or nothing. Such a cell is refused before anything reads it, so
// that a 10 MB cell costs no more than a scan.
inline constexpr std::size_t kLongestPigeonCell = 64;
std::optional<std::string> overlongCell(std::string_view cell);

// What an import did, for the user: how many slots were filled and which, and the rings
// that stood elsewhere in the database already.
std::string importSummary(const PigeonImport& result);

} // namespace korvala
