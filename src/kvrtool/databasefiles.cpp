#include "kvrtool/databasefiles.h"

#include "session/databasesession.h"

namespace korvala::kvrtool {

std::optional<ExitCode> openDatabase(DatabaseSession& session, const QString& path, const Request& request,
                                     LongerFile longer) {
    if (const auto opened = session.open(path, kCommandLineWords); !opened.ok())
        return failWith(opened.error());
    const auto note = session.longerFileNote();
    if (!note) return std::nullopt;
    if (longer == LongerFile::NeedsConsent && !request.acceptLonger)
        return failWith(*note + " Polecenie nie używa takiego pliku bez opcji --accept-longer.");
    printError("ostrzeżenie: " + *note);
    return std::nullopt;
}

Outcome<> saveDatabase(DatabaseSession& session, const QString& path, const FileStamp& before) {
    if (stampOf(path) != before)
        return Outcome<>::failure(
            "plik „" + path.toStdString() +
            "” zmienił się w czasie pracy polecenia (zapisał go inny program); nie został "
            "nadpisany.");
    return session.saveAs(path);
}

} // namespace korvala::kvrtool
