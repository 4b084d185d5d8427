#include "kvrtool/commands.h"
#include "kvrtool/databasefiles.h"
#include "session/databasesession.h"
#include "session/listformats.h"

namespace korvala::kvrtool {

ExitCode exportCommand(const Request& request) {
    const bool pigeons = request.list == QLatin1String("pigeons");
    if (!pigeons && request.list != QLatin1String("flights")) {
        printError(Words::tr("podaj listę: --list pigeons albo --list flights."));
        return Usage;
    }
    const ListFormatEntry* format = listFormatNamed(request.format);
    if (format == nullptr) {
        printError(Words::tr("nieznany format „%1” (%2).").arg(request.format, listFormatNames()));
        return Usage;
    }
    if (const auto same = sameAsInput(request.files[1], {request.files[0]})) {
        printError(*same);
        return Usage;
    }
    DatabaseSession session;
    if (const auto failed = openDatabase(session, request.files[0], request, LongerFile::Warn))
        return *failed;
    const auto written =
        session.exportList(pigeons ? ListKind::Pigeons : ListKind::Flights, format->format, request.files[1]);
    return written.ok() ? Success : failWith(written.error());
}

} // namespace korvala::kvrtool
