#include "kvrtool/commands.h"
#include "kvrtool/databasefiles.h"
#include "kvrtool/report.h"
#include "session/databasesession.h"

#include <cstdio>

namespace korvala::kvrtool {

ExitCode showCommand(const Request& request) {
    DatabaseSession session;
    if (const auto failed = openDatabase(session, request.path, request, LongerFile::Warn)) return *failed;
    const QByteArray out = request.json ? databaseReportJsonText(session.image(), session.today())
                                        : databaseReportText(session.image(), session.today()).toUtf8();
    std::fwrite(out.constData(), 1, static_cast<std::size_t>(out.size()), stdout);
    return Success;
}

} // namespace korvala::kvrtool
