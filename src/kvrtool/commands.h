// kvrtool's commands, one file each.
#pragma once

#include "kvrtool/console.h"

namespace korvala::kvrtool {

// Reads the clock into a new database file.
ExitCode readCommand(const Request& request);
// Writes a database file into the clock.
ExitCode writeCommand(const Request& request);
// Prints what the four pages would show of a database file.
ExitCode showCommand(const Request& request);
// Writes a list of a database file as a spreadsheet (CSV) or a printable PDF.
ExitCode exportCommand(const Request& request);
// Enters the pigeons of a spreadsheet into a database file and saves the result.
ExitCode importCommand(const Request& request);
// Lists the differences between two database files.
ExitCode diffCommand(const Request& request);
// Lists the differences between a database file and what the clock holds.
ExitCode compareCommand(const Request& request);
// Lists the serial ports with what identifies them.
ExitCode portsCommand(const Request& request);
// Finds the port whose device answers as the clock does.
ExitCode detectCommand(const Request& request);

} // namespace korvala::kvrtool
