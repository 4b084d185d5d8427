// kvrtool: the clock link and the database files from the command line, for backups and
// scripts. Its commands stand in one table, from which the help, the dispatch and the
// checks of each command's options and files come.
#include "kvrtool/commands.h"
#include "platform/consoleoutput.h"
#include "ports/portconfig.h"
#include "session/listformats.h"

#include "platform/translations.h"
#include "version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <algorithm>
#include <memory>
#include <string_view>

namespace {

using namespace korvala::kvrtool;

enum Option : unsigned {
    Port = 1,
    Areas = 2,
    Log = 4,
    Json = 8,
    List = 16,
    Format = 32,
    AcceptLonger = 64,
    NoCheck = 128,
    DryRun = 256,
    SkipUnfit = 512,
    Status = 1024,
    Colour = 2048,
    Columns = 4096,
};

struct Command {
    const char* name;
    const char* synopsis; // after "kvrtool NAME"
    const char* summary;
    qsizetype files;     // how many files follow the name
    unsigned options;    // the options it takes
    unsigned required;   // those it cannot do without
    unsigned repeatable; // those it takes more than once
    ExitCode (*run)(const Request&);
};

constexpr Command kCommands[] = {
    {"read", QT_TRANSLATE_NOOP("kvrtool", "--port URZĄDZENIE [--areas OBSZARY] [--log DZIENNIK] WYJŚCIE.kvr"),
     QT_TRANSLATE_NOOP("kvrtool", "czyta zegar do nowego pliku bazy danych"), 1, Port | Areas | Log, Port, 0,
     readCommand},
    {"write",
     QT_TRANSLATE_NOOP(
         "kvrtool",
         "--port URZĄDZENIE [--areas OBSZARY] [--log DZIENNIK] [--accept-longer] [--no-check] WEJŚCIE.kvr"),
     QT_TRANSLATE_NOOP(
         "kvrtool",
         "zapisuje plik bazy danych do zegara (najpierw zachowuje kopię zegara, po zapisie go sprawdza)"),
     1, Port | Areas | Log | AcceptLonger | NoCheck, Port, 0, writeCommand},
    {"compare", QT_TRANSLATE_NOOP("kvrtool", "--port URZĄDZENIE [--json] [--log DZIENNIK] BAZA.kvr"),
     QT_TRANSLATE_NOOP("kvrtool",
                       "wypisuje różnice między plikiem bazy danych a zegarem (niczego nie zapisuje)"),
     1, Port | Json | Log, Port, 0, compareCommand},
    {"show", QT_TRANSLATE_NOOP("kvrtool", "[--json] PLIK.kvr"),
     QT_TRANSLATE_NOOP("kvrtool", "pokazuje, co zawiera plik bazy danych"), 1, Json, 0, 0, showCommand},
    {"diff", QT_TRANSLATE_NOOP("kvrtool", "[--json] A.kvr B.kvr"),
     QT_TRANSLATE_NOOP("kvrtool", "wypisuje różnice między dwoma plikami bazy danych"), 2, Json, 0, 0,
     diffCommand},
    {"ports", QT_TRANSLATE_NOOP("kvrtool", "[--json]"),
     QT_TRANSLATE_NOOP("kvrtool", "wypisuje porty szeregowe komputera"), 0, Json, 0, 0, portsCommand},
    {"detect", QT_TRANSLATE_NOOP("kvrtool", "[--port URZĄDZENIE]..."),
     QT_TRANSLATE_NOOP("kvrtool", "szuka portu, na którym odpowiada zegar"), 0, Port, 0, Port, detectCommand},
    // %1: the list formats' names.
    {"export", QT_TRANSLATE_NOOP("kvrtool", "--list pigeons|flights [--format %1] BAZA.kvr WYNIK"),
     QT_TRANSLATE_NOOP("kvrtool", "zapisuje spis gołębi albo listę lotów jako CSV albo PDF"), 2,
     List | Format, List, 0, exportCommand},
    {"import",
     QT_TRANSLATE_NOOP("kvrtool",
                       "--list pigeons [--dry-run] [--json] [--skip-unfit] [--status LISTA] "
                       "[--colour TEKST=BARWA]... [--columns MAPA] [--accept-longer] LISTA.csv BAZA.kvr "
                       "WYNIK.kvr"),
     QT_TRANSLATE_NOOP("kvrtool",
                       "wpisuje gołębie z pliku CSV (własnego, Pigeon Planner albo dowolnego arkusza) do "
                       "bazy i zapisuje wynik (WYNIK może być tą samą bazą)"),
     3, List | AcceptLonger | DryRun | Json | SkipUnfit | Status | Colour | Columns, List, Colour,
     importCommand},
};

const char* const kExitCodes = QT_TRANSLATE_NOOP(
    "kvrtool",
    "Kody wyjścia:\n"
    "  0  powodzenie\n"
    "  1  plik: nie można go odczytać ani zapisać albo jego dane są błędne\n"
    "  2  błędne wywołanie\n"
    "  3  przesyłanie udane, ale dziennika (--log) nie zapisano\n"
    "  4  portu nie można otworzyć albo zawiódł w czasie przesyłania\n"
    "  5  zegar nie odpowiedział (detect: żaden zegar nie odpowiedział)\n"
    "  6  zegar odmówił zapisu (obrączki przyporządkowane, trwa lot)\n"
    "  7  zapis sprawdzony: zegar nie zawiera tego, co zapisano (kopia sprzed zapisu jest zachowana)\n"
    "  diff, compare: 0 bazy jednakowe, 1 różnią się, 2 błąd pliku albo wywołania (jak diff);\n"
    "     compare: 4 i 5 jak wyżej\n"
    "  128 + numer sygnału: przesyłanie przerwane sygnałem (130 Ctrl+C, 143 SIGTERM, 129 SIGHUP)");

QString description() {
    QString text = Words::tr("Odczyt i zapis zegara Korvala, wyszukiwanie zegara oraz pliki bazy danych.\n");
    for (const Command& c : kCommands)
        text += QStringLiteral("\n  kvrtool %1 %2\n      %3")
                    .arg(QLatin1String(c.name),
                         Words::tr(c.synopsis)
                             .replace(QStringLiteral("%1"), korvala::listFormatNames(QStringLiteral("|"))),
                         Words::tr(c.summary));
    return text + QStringLiteral("\n\n") + Words::tr(kExitCodes);
}

// The value of --lang (the last one given), read before anything is printed, so that the
// help and the command line's own errors speak it; empty: the system's language.
QString languageAsked(int argc, char** argv) {
    QString language;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--") break;
        if (arg == "--lang" && i + 1 < argc)
            language = QString::fromLocal8Bit(argv[++i]);
        else if (arg.starts_with("--lang="))
            language = QString::fromLocal8Bit(argv[i] + 7);
    }
    return language;
}

} // namespace

int main(int argc, char** argv) {
    // A PDF needs fonts, and so the GUI part of Qt; with no screen, its off-screen platform
    // (Windows always has its desktop).
    const bool pdf = std::any_of(argv + 1, argv + argc, [](const char* a) {
        return std::ranges::any_of(korvala::listFormats(), [a](const korvala::ListFormatEntry& f) {
            return f.needsFonts && (std::string_view(a) == f.name ||
                                    std::string_view(a) == std::string("--format=") + f.name);
        });
    });
#ifndef _WIN32
    if (pdf && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    std::unique_ptr<QCoreApplication> application =
        pdf ? std::make_unique<QGuiApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication& app = *application;
    QCoreApplication::setApplicationName(QStringLiteral("kvrtool"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KORVALA_VERSION));
    const QString language = languageAsked(argc, argv);
    const korvala::LanguageSetup spoken = korvala::installLanguage(app, language);
    if (!spoken.unreadable.isEmpty())
        printError(Words::tr("nie udało się wczytać tłumaczenia %1; komunikaty są po polsku.")
                       .arg(spoken.unreadable));
    else if (!spoken.userTranslation.isEmpty())
        printError(Words::tr("komunikaty są według tłumaczenia %1 dodanego przez użytkownika, nie tego, "
                             "które przyszło z programem.")
                       .arg(spoken.userTranslation));

    QCommandLineParser parser;
    parser.setApplicationDescription(description());
    // Qt's own help and version options describe themselves in English.
    const QCommandLineOption helpOption(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("CommandLine", "Wyświetla ten opis i kończy pracę."));
    const QCommandLineOption versionOption(
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("CommandLine", "Wyświetla numer wersji i kończy pracę."));
    const std::pair<Option, QCommandLineOption> options[] = {
        {Port, QCommandLineOption(QStringLiteral("port"),
                                  Words::tr("Port szeregowy zegara (%1); dla detect może się powtarzać.")
                                      .arg(QString::fromStdString(korvala::portForms())),
                                  Words::tr("URZĄDZENIE"))},
        {Areas,
         QCommandLineOption(QStringLiteral("areas"),
                            Words::tr("Obszary: pigeons, flights, settings, all. Domyślnie read czyta "
                                      "wszystkie, a write zapisuje te, które zapisał w pliku odczyt (read)."),
                            Words::tr("OBSZARY"))},
        {Log, QCommandLineOption(QStringLiteral("log"),
                                 Words::tr("Dziennik łącza: każda ramka przesłana w obie strony, z czasem; "
                                           "zapisywany po zakończeniu przesyłania."),
                                 Words::tr("DZIENNIK"))},
        {Json, QCommandLineOption(QStringLiteral("json"), Words::tr("Wynik w formacie JSON."))},
        {List, QCommandLineOption(QStringLiteral("list"),
                                  Words::tr("Lista: pigeons (spis gołębi) albo flights (lista lotów)."),
                                  Words::tr("LISTA"))},
        {Format, QCommandLineOption(
                     QStringLiteral("format"),
                     Words::tr("Format eksportu: %1 (domyślnie %2).")
                         .arg(korvala::listFormatNames(), QLatin1String(korvala::defaultListFormat().name)),
                     Words::tr("FORMAT"), QLatin1String(korvala::defaultListFormat().name))},
        {NoCheck, QCommandLineOption(QStringLiteral("no-check"),
                                     Words::tr("Zapis bez odczytu sprawdzającego; kopia zegara sprzed zapisu "
                                               "powstaje zawsze."))},
        {DryRun, QCommandLineOption(QStringLiteral("dry-run"),
                                    Words::tr("Pokazuje, co import by zrobił, i niczego nie zapisuje."))},
        {SkipUnfit,
         QCommandLineOption(QStringLiteral("skip-unfit"),
                            Words::tr("Importuje gołębie mimo wierszy, które nie pasują; te wiersze "
                                      "pomija i wymienia."))},
        {Status,
         QCommandLineOption(QStringLiteral("status"),
                            Words::tr("Pigeon Planner: gołębie o tych statusach (dead, active, sold, lost, "
                                      "breeder, loan, widowhood albo 0–6; domyślnie active,widowhood)."),
                            Words::tr("LISTA"))},
        {Colour,
         QCommandLineOption(QStringLiteral("colour"),
                            Words::tr("Barwa zapisana w pliku jako TEKST to BARWA programu (w dowolnym jego "
                                      "języku); może się powtarzać."),
                            Words::tr("TEKST=BARWA"))},
        {Columns,
         QCommandLineOption(QStringLiteral("columns"),
                            Words::tr("Kolumny pliku: ring=, country=, letters=, number=, year=, colour=, "
                                      "sex=, nominated= z nazwą albo numerem kolumny (od 1), po przecinku."),
                            Words::tr("MAPA"))},
        {AcceptLonger, QCommandLineOption(QStringLiteral("accept-longer"),
                                          Words::tr("Przyjmuje plik bazy dłuższy niż baza danych (10276 "
                                                    "bajtów): liczy się jego początek, reszta przepada."))},
    };
    parser.addOptions({helpOption, versionOption});
    for (const auto& [bit, option] : options)
        parser.addOption(option);
    const QCommandLineOption langOption(QStringLiteral("lang"),
                                        Words::tr("Język komunikatów: %1 (domyślnie język systemu).")
                                            .arg(korvala::programLanguages().join(QLatin1Char('|'))),
                                        Words::tr("JĘZYK"));
    parser.addOption(langOption);
    parser.addPositionalArgument(Words::tr("polecenie"), Words::tr("jedno z poleceń powyżej"));
    parser.addPositionalArgument(Words::tr("pliki"), Words::tr("pliki, których polecenie potrzebuje"));
    if (!parser.parse(QCoreApplication::arguments())) {
        printError(parser.errorText());
        return Usage;
    }
    // The language was taken from the command line before the parser; here it is checked.
    if (parser.values(langOption).size() > 1 ||
        (parser.isSet(langOption) && !korvala::programLanguages().contains(language))) {
        printError(parser.values(langOption).size() > 1
                       ? Words::tr("opcja --lang podana %1 razy; podaj ją raz.")
                             .arg(parser.values(langOption).size())
                       : Words::tr("nieznany język „%1”; kvrtool mówi: %2.")
                             .arg(language, korvala::programLanguages().join(QStringLiteral(", "))));
        return Usage;
    }
    if (parser.isSet(helpOption)) {
        korvala::writeText(korvala::Stream::Out, parser.helpText());
        return Success;
    }
    if (parser.isSet(versionOption)) {
        printLine(QStringLiteral("kvrtool " KORVALA_VERSION));
        return Success;
    }

    const QStringList args = parser.positionalArguments();
    const QString name = args.value(0);
    const auto* command =
        std::ranges::find_if(kCommands, [&](const Command& c) { return name == QLatin1String(c.name); });
    if (command == std::end(kCommands)) {
        printError(args.isEmpty() ? Words::tr("podaj polecenie (kvrtool --help).")
                                  : Words::tr("nieznane polecenie „%1” (kvrtool --help).").arg(name));
        return Usage;
    }
    const QString usage = Words::tr(" Użycie: kvrtool %1 %2").arg(name, Words::tr(command->synopsis));
    if (args.size() - 1 != command->files) {
        printError(Words::tr("polecenie %1 przyjmuje plików: %2.").arg(name).arg(command->files) + usage);
        return Usage;
    }
    for (const auto& [bit, option] : options) {
        const QString optionName = QStringLiteral("--") + option.names().constFirst();
        if (parser.isSet(option) && !(command->options & bit)) {
            printError(Words::tr("polecenie %1 nie przyjmuje opcji %2.").arg(name, optionName) + usage);
            return Usage;
        }
        if ((command->required & bit) && !parser.isSet(option)) {
            printError(Words::tr("polecenie %1 wymaga opcji %2.").arg(name, optionName) + usage);
            return Usage;
        }
        // Which of two values was meant is not guessed.
        const qsizetype given = option.valueName().isEmpty()
                                    ? parser.optionNames().count(option.names().constFirst())
                                    : parser.values(option).size();
        if (given > 1 && !(command->repeatable & bit)) {
            printError(Words::tr("opcja %1 podana %2 razy; podaj ją raz.").arg(optionName).arg(given) +
                       usage);
            return Usage;
        }
    }

    const auto value = [&](Option bit) {
        return std::ranges::find_if(options, [bit](const auto& o) { return o.first == bit; })->second;
    };
    Request request;
    request.ports = parser.values(value(Port));
    request.port = request.ports.value(0);
    if (parser.isSet(value(Areas))) request.areas = parser.value(value(Areas));
    request.log = parser.value(value(Log));
    request.json = parser.isSet(value(Json));
    request.list = parser.value(value(List));
    request.format = parser.value(value(Format));
    request.acceptLonger = parser.isSet(value(AcceptLonger));
    request.noCheck = parser.isSet(value(NoCheck));
    request.dryRun = parser.isSet(value(DryRun));
    request.skipUnfit = parser.isSet(value(SkipUnfit));
    if (parser.isSet(value(Status))) request.statuses = parser.value(value(Status));
    request.colours = parser.values(value(Colour));
    if (parser.isSet(value(Columns))) request.columns = parser.value(value(Columns));
    request.files = args.mid(1);
    request.path = request.files.value(0);
    return command->run(request);
}
