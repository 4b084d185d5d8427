#include "comparison/comparison.h"
#include "kvrtool/clocktransfer.h"
#include "kvrtool/commands.h"
#include "kvrtool/databasefiles.h"
#include "kvrtool/differences.h"
#include "session/databasesession.h"

namespace korvala::kvrtool {

ExitCode compareCommand(const Request& request) {
    DatabaseSession session;
    if (openDatabase(session, request.path, request, LongerFile::Warn)) return Trouble;
    if (const auto log = checkLogPath(request.log, {request.path}); !log.ok()) {
        printError(log.error());
        return Usage;
    }
    DatabaseImage clock = zeroImage();
    const BatchResult read = runBatch(request.port, session, ClockJob::Compare, request.log, &clock);
    if (read.code != Success) return read.code;
    const ExitCode compared = printDifferences(comparison::compare(session.image(), clock), request.json,
                                               {request.path, QStringLiteral("zegar")});
    return read.logSaved || compared != Equal ? compared : LogNotSaved;
}

} // namespace korvala::kvrtool
