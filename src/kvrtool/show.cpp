#include "kvrtool/commands.h"
#include "kvrtool/databasefiles.h"
#include "kvrtool/report.h"
#include "session/databasesession.h"

#include "platform/consoleoutput.h"

namespace korvala::kvrtool {

ExitCode showCommand(const Request& request) {
    DatabaseSession session;
    if (const auto failed = openDatabase(session, request.path, request, LongerFile::Warn)) return *failed;
    writeText(Stream::Out, request.json
                               ? QString::fromUtf8(databaseReportJsonText(session.image(), session.today()))
                               : databaseReportText(session.image(), session.today()));
    return Success;
}

} // namespace korvala::kvrtool
