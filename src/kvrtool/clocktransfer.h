// A batch transfer with the clock on a serial port, run to its end, with its progress and
// its messages on standard error.
#pragma once

#include "core/outcome.h"
#include "database/image.h"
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

// What a command asks of the clock.
enum class ClockJob {
    ReadAll,  // "Zegar -> PC" into the session's database
    WriteAll, // "PC -> Zegar", the clock read and kept first, read back after unless told not to
    WriteAllUnchecked,
    Compare, // the clock read into an image of its own, the database left as it is
};

struct BatchResult {
    ExitCode code;        // Success, Failure, Usage, or 128 + the signal that stopped it
    bool logSaved = true; // the log, when one was asked for, is on the disk
    // After a read that ended whole: the copy kept of it (its path), or why none was kept.
    std::optional<Outcome<QString>> readCopy;
};

// Runs the job on the session's database, with the areas that its synchronisation choice
// names; `clockImage`, when given, receives what a comparison read. Ctrl+C, SIGTERM and
// SIGHUP stop it after the record in flight. With a log path, every frame that crosses the
// line is saved there at the end.
BatchResult runBatch(const QString& port, DatabaseSession& database, ClockJob job, const QString& logPath,
                     DatabaseImage* clockImage = nullptr);

} // namespace korvala::kvrtool
