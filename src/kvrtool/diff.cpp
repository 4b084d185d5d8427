#include "comparison/comparison.h"
#include "kvrtool/commands.h"
#include "kvrtool/databasefiles.h"
#include "kvrtool/differences.h"
#include "session/databasesession.h"

namespace korvala::kvrtool {

ExitCode diffCommand(const Request& request) {
    DatabaseSession first;
    DatabaseSession second;
    // A file that cannot be compared is trouble, never "they differ".
    if (openDatabase(first, request.files.value(0), request, LongerFile::Warn) ||
        openDatabase(second, request.files.value(1), request, LongerFile::Warn))
        return Trouble;
    return printDifferences(comparison::compare(first.image(), second.image()), request.json,
                            {request.files.value(0), request.files.value(1)});
}

} // namespace korvala::kvrtool
