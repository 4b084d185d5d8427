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
// Lists the serial ports with what identifies them.
ExitCode portsCommand(const Request& request);
// Finds the port whose device answers as the clock does.
ExitCode detectCommand(const Request& request);

} // namespace korvala::kvrtool
