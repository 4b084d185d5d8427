// kvrtool: the clock link and the database files from the command line, for backups and
// scripts. Reads a clock into a database file, writes a database file into a clock, and
// shows what a database holds.
#include "kvrtool/commands.h"

#include "ui/translations.h"
#include "version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    using namespace korvala::kvrtool;
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kvrtool"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KORVALA_VERSION));
    korvala::installPolishTranslations(app);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Odczyt i zapis zegara Korvala, wyszukiwanie zegara oraz podgląd plików bazy danych.\n\n"
        "  kvrtool read --port URZĄDZENIE [--areas OBSZARY] [--log DZIENNIK] WYJŚCIE.kvr\n"
        "  kvrtool write --port URZĄDZENIE [--areas OBSZARY] [--log DZIENNIK] WEJŚCIE.kvr\n"
        "  kvrtool show [--json] PLIK.kvr\n"
        "  kvrtool ports [--json]\n"
        "  kvrtool detect [--port URZĄDZENIE]..."));
    // Qt's own help and version options describe themselves in English.
    const QCommandLineOption helpOption({QStringLiteral("h"), QStringLiteral("help")},
                                        QStringLiteral("Wyświetla ten opis i kończy pracę."));
    const QCommandLineOption versionOption({QStringLiteral("v"), QStringLiteral("version")},
                                           QStringLiteral("Wyświetla numer wersji i kończy pracę."));
    const QCommandLineOption portOption(
        QStringLiteral("port"),
        QStringLiteral("Port szeregowy zegara (ttyUSB0, /dev/..., COMn); dla detect może się powtarzać."),
        QStringLiteral("URZĄDZENIE"));
    const QCommandLineOption areasOption(
        QStringLiteral("areas"),
        QStringLiteral("Obszary: pigeons, flights, settings, all. Domyślnie read czyta wszystkie, a write "
                       "zapisuje te, które zapisał w pliku odczyt (read)."),
        QStringLiteral("OBSZARY"));
    const QCommandLineOption logOption(
        QStringLiteral("log"),
        QStringLiteral("Dziennik łącza: każda ramka przesłana w obie strony, z czasem."),
        QStringLiteral("DZIENNIK"));
    const QCommandLineOption jsonOption(QStringLiteral("json"), QStringLiteral("Wynik w formacie JSON."));
    parser.addOptions({helpOption, versionOption, portOption, areasOption, logOption, jsonOption});
    parser.addPositionalArgument(QStringLiteral("polecenie"),
                                 QStringLiteral("read, write, show, ports albo detect"));
    parser.addPositionalArgument(QStringLiteral("plik"), QStringLiteral("plik bazy danych (.kvr)"));
    if (!parser.parse(QCoreApplication::arguments())) {
        printError(parser.errorText());
        return Usage;
    }
    if (parser.isSet(helpOption)) {
        std::fputs(qUtf8Printable(parser.helpText()), stdout);
        return Success;
    }
    if (parser.isSet(versionOption)) {
        std::printf("kvrtool %s\n", KORVALA_VERSION);
        return Success;
    }

    const QStringList args = parser.positionalArguments();
    const QString command = args.value(0);
    Request request;
    request.ports = parser.values(portOption);
    request.port = request.ports.value(0);
    if (parser.isSet(areasOption)) request.areas = parser.value(areasOption);
    request.log = parser.value(logOption);
    request.json = parser.isSet(jsonOption);

    const bool withoutFile = command == QLatin1String("ports") || command == QLatin1String("detect");
    if (args.size() != (withoutFile ? 1 : 2)) {
        printError(args.isEmpty() ? QStringLiteral("podaj polecenie (kvrtool --help).")
                   : withoutFile  ? QStringLiteral("polecenie %1 nie przyjmuje pliku.").arg(command)
                                  : QStringLiteral("podaj polecenie i plik (kvrtool --help)."));
        return Usage;
    }
    if (command == QLatin1String("ports")) return portsCommand(request);
    if (command == QLatin1String("detect")) return detectCommand(request);
    request.path = args[1];
    if (command == QLatin1String("show")) return showCommand(request);
    if (command != QLatin1String("read") && command != QLatin1String("write")) {
        printError(
            QStringLiteral("nieznane polecenie „%1” (read, write, show, ports, detect).").arg(command));
        return Usage;
    }
    if (!parser.isSet(portOption)) {
        printError(QStringLiteral("podaj port zegara: --port URZĄDZENIE."));
        return Usage;
    }
    return command == QLatin1String("read") ? readCommand(request) : writeCommand(request);
}
