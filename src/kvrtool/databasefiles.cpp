#include "kvrtool/databasefiles.h"

#include "platform/qtstrings.h"
#include "session/databasesession.h"
#include "wording/transferwords.h"

namespace korvala::kvrtool {

std::optional<ExitCode> openDatabase(DatabaseSession& session, const QString& path, const Request& request,
                                     LongerFile longer) {
    if (const auto opened = session.open(path); !opened.ok())
        return failWith(messages::notOpened(opened.kind(), opened.error(), kCommandLineWords));
    const auto note = session.longerFileNote();
    if (!note) return std::nullopt;
    if (longer == LongerFile::NeedsConsent && !request.acceptLonger)
        return failWith(
            *note + Words::tr(" Polecenie nie używa takiego pliku bez opcji --accept-longer.").toStdString());
    printError(Words::tr("ostrzeżenie: %1").arg(q(*note)));
    return std::nullopt;
}

Outcome<> saveDatabase(DatabaseSession& session, const QString& path, const FileStamp& before) {
    if (stampOf(path) != before)
        return Outcome<>::failure(
            Words::tr("plik „%1” zmienił się w czasie pracy polecenia (zapisał go inny program); nie został "
                      "nadpisany.")
                .arg(path)
                .toStdString());
    return session.saveAs(path);
}

} // namespace korvala::kvrtool
