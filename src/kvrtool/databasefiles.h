// The database files of kvrtool's commands: opened with a word about a file longer than a
// database, and written back only when nothing else wrote them meanwhile.
#pragma once

#include "kvrtool/console.h"
#include "session/databasefile.h"

#include <optional>

namespace korvala {
class DatabaseSession;
}

namespace korvala::kvrtool {

// How a command uses a file longer than a database: it may read its first bytes with a
// warning, or it hands them on (to the clock, or back into the same file) and then needs
// --accept-longer, for it must not guess.
enum class LongerFile { Warn, NeedsConsent };

// Opens the file into the session; the exit code of the failure, or nothing.
std::optional<ExitCode> openDatabase(DatabaseSession& session, const QString& path, const Request& request,
                                     LongerFile longer);

// Saves the session's image to `path`, refusing when the file is no longer as `before`
// found it (another program wrote it while the command ran).
Outcome<> saveDatabase(DatabaseSession& session, const QString& path, const FileStamp& before);

} // namespace korvala::kvrtool
