// A batch transfer with the clock on a serial port, run to its end, with its progress and
// its messages on standard error.
#pragma once

#include "database/image.h"
#include "database/outcome.h"
#include "kvrtool/console.h"

#include <QStringList>
#include <optional>

namespace korvala {
class DatabaseSession;
}

namespace korvala::kvrtool {

// The areas named on the command line ("pigeons,flights"); nothing for an empty or
// unknown list.
std::optional<Byte> parseAreas(const QString& text);

// Whether a log may go to `logPath`: never onto one of the command's database files, and
// only where a file can be written. Nothing is written.
Outcome<> checkLogPath(const QString& logPath, const QStringList& databaseFiles);

struct BatchResult {
    ExitCode code;        // Success, Failure, Usage, or 128 + the signal that stopped it
    bool logSaved = true; // the log, when one was asked for, is on the disk
    // After a read that ended whole: the copy kept of it (its path), or why none was kept.
    std::optional<Outcome<QString>> readCopy;
};

// Runs "PC -> Zegar" (`write`) or "Zegar -> PC" on the session's database, with the areas
// that its synchronisation choice names. Ctrl+C, SIGTERM and SIGHUP stop it after the record
// in flight. With a log path, every frame that crosses the line is saved there at the end.
BatchResult runBatch(const QString& port, DatabaseSession& database, bool write, const QString& logPath);

} // namespace korvala::kvrtool
