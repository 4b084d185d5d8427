// kvrtool: the clock link and the database files from the command line, for backups and
// scripts. Reads a clock into a database file, writes a database file into a clock, and
// shows what a database holds.
#include "kvrtool/commands.h"

#include "ui/translations.h"
#include "version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string_view>

int main(int argc, char** argv) {
    using namespace korvala::kvrtool;
    // A PDF needs fonts, and so the GUI part of Qt; with no screen, its off-screen platform.
    const bool pdf = std::any_of(argv + 1, argv + argc, [](const char* a) {
        return std::string_view(a) == "pdf" || std::string_view(a) == "--format=pdf";
    });
    if (pdf && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> application =
        pdf ? std::make_unique<QGuiApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication& app = *application;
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
    const QCommandLineOption listOption(
        QStringLiteral("list"), QStringLiteral("Lista: pigeons (spis gołębi) albo flights (lista lotów)."),
        QStringLiteral("LISTA"));
    const QCommandLineOption formatOption(QStringLiteral("format"),
                                          QStringLiteral("Format eksportu: csv (domyślnie) albo pdf."),
                                          QStringLiteral("FORMAT"), QStringLiteral("csv"));
    parser.addOptions({helpOption, versionOption, portOption, areasOption, logOption, jsonOption, listOption,
                       formatOption});
    parser.addPositionalArgument(QStringLiteral("polecenie"),
                                 QStringLiteral("read, write, show, ports, detect, export albo import"));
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
    request.list = parser.value(listOption);
    request.format = parser.value(formatOption);

    // How many files each command takes after its name.
    const std::pair<const char*, qsizetype> files[] = {
        {"read", 1}, {"write", 1}, {"show", 1}, {"ports", 0}, {"detect", 0}, {"export", 2}, {"import", 3}};
    const auto known =
        std::ranges::find_if(files, [&](const auto& f) { return command == QLatin1String(f.first); });
    if (known == std::end(files)) {
        printError(args.isEmpty() ? QStringLiteral("podaj polecenie (kvrtool --help).")
                                  : QStringLiteral("nieznane polecenie „%1” (kvrtool --help).").arg(command));
        return Usage;
    }
    if (args.size() - 1 != known->second) {
        printError(QStringLiteral("polecenie %1 przyjmuje plików: %2 (kvrtool --help).")
                       .arg(command)
                       .arg(known->second));
        return Usage;
    }
    request.files = args.mid(1);
    request.path = request.files.value(0);
    if (command == QLatin1String("ports")) return portsCommand(request);
    if (command == QLatin1String("detect")) return detectCommand(request);
    if (command == QLatin1String("export")) return exportCommand(request);
    if (command == QLatin1String("import")) return importCommand(request);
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
