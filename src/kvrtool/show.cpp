#include "kvrtool/commands.h"
#include "kvrtool/report.h"
#include "session/databasesession.h"

#include <cstdio>

namespace korvala::kvrtool {

ExitCode showCommand(const Request& request) {
    DatabaseSession session;
    if (const auto opened = session.open(request.path); !opened.ok()) return failWith(opened.error());
    const QByteArray out = request.json ? databaseReportJsonText(session.image(), session.today())
                                        : databaseReportText(session.image(), session.today()).toUtf8();
    std::fwrite(out.constData(), 1, static_cast<std::size_t>(out.size()), stdout);
    return Success;
}

} // namespace korvala::kvrtool
