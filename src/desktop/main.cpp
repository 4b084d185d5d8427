// pckorvala: the PC companion program of the Korvala pigeon-racing clock.
#include "clocklink/demoline.h"
#include "desktop/dialogs/userdialogs.h"
#include "desktop/mainwindow.h"
#include "desktop/programstyle.h"
#include "platform/translations.h"
#include "platform/userpaths.h"
#include "session/databasefile.h"
#include "version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <cstdio>
#include <exception>
#include <optional>

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#endif

namespace {

// The program's own words outside any window.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(pckorvala)
};

// The id under which the desktop entry, the icon and the metainfo are installed.
const QString kDesktopId = QStringLiteral("pl.korvala.PCKorvala");

// The language the user chose under "Ustawienia → Język"; empty: the system's.
QString chosenLanguage() {
    return QSettings(korvala::userSettingsPath(), QSettings::IniFormat)
        .value(korvala::kLanguageKey)
        .toString();
}

struct CommandLine {
    bool userConfig = false;
    bool demo = false;
    QString database;
};

// Reads the command line before any window exists, so that --help and --version work
// without a display. Nothing when the program is to end with `exitCode`.
std::optional<CommandLine> readCommandLine(int argc, char** argv, int& exitCode) {
#ifdef _WIN32
    // A windowed Windows program has no console of its own: --help, --version and the
    // command line's errors go to the console it was started from, if any.
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        (void)std::freopen("CONOUT$", "w", stdout);
        (void)std::freopen("CONOUT$", "w", stderr);
    }
#endif
    QCoreApplication probe(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("pckorvala"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KORVALA_VERSION));
    korvala::installLanguage(probe, chosenLanguage());
    QCommandLineParser parser;
    parser.setApplicationDescription(Words::tr("Program do odczytu, edycji i zapisu danych zegara gołębiego "
                                               "Korvala."));
    // Qt's own help and version options describe themselves in English.
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("CommandLine", "Wyświetla ten opis i kończy pracę."));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("CommandLine", "Wyświetla numer wersji i kończy pracę."));
    parser.addOptions({help, version});
    // The folder as this system names it; a portable copy keeps its settings beside itself.
    const QString configFolder =
        korvala::portableFolder().value_or(QFileInfo(korvala::userPortConfigPath()).absolutePath());
    const QCommandLineOption userConfig(
        QStringLiteral("user-config"),
        Words::tr("Ustawienia portu (port.cfg) w folderze użytkownika (%1) zamiast w "
                  "bieżącym folderze; okna plików zaczynają w folderze dokumentów.")
            .arg(QDir::toNativeSeparators(configFolder + QLatin1Char('/'))));
    parser.addOption(userConfig);
    const QCommandLineOption demo(
        QStringLiteral("demo"),
        Words::tr("Demo: program rozmawia z wbudowanym, emulowanym zegarem zamiast z portem szeregowym; "
                  "pamięć zegara zostaje w folderze danych użytkownika."));
    parser.addOption(demo);
    parser.addPositionalArgument(Words::tr("plik"), Words::tr("baza danych (.kvr) do otwarcia"),
                                 Words::tr("[plik.kvr]"));
    if (!parser.parse(QCoreApplication::arguments())) {
        std::fprintf(stderr, "pckorvala: %s\n", qUtf8Printable(parser.errorText()));
        exitCode = 2;
        return std::nullopt;
    }
    if (parser.isSet(help) || parser.isSet(version)) {
        const QString text = parser.isSet(help)
                                 ? parser.helpText()
                                 : QStringLiteral("pckorvala %1\n").arg(QStringLiteral(KORVALA_VERSION));
        std::fputs(qUtf8Printable(text), stdout);
        exitCode = 0;
        return std::nullopt;
    }
    if (parser.positionalArguments().size() > 1) {
        std::fprintf(stderr, "pckorvala: %s\n",
                     qUtf8Printable(Words::tr("podaj najwyżej jeden plik bazy danych.")));
        exitCode = 2;
        return std::nullopt;
    }
    return CommandLine{parser.isSet(userConfig), parser.isSet(demo), parser.positionalArguments().value(0)};
}

} // namespace

int main(int argc, char** argv) {
    int exitCode = 0;
    const auto commandLine = readCommandLine(argc, argv, exitCode);
    if (!commandLine) return exitCode;

    QApplication app(argc, argv);
    QApplication::setApplicationName(korvala::kApplicationTitle);
    QApplication::setApplicationVersion(QStringLiteral(KORVALA_VERSION));
    QGuiApplication::setDesktopFileName(kDesktopId);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/pckorvala.png")));
    korvala::applyProgramStyle(app);
    const korvala::LanguageSetup language = korvala::installLanguage(app, chosenLanguage());
    try {
        korvala::QtUserDialogs dialogs;
        // Installed from a package, the settings live in the user's configuration folder;
        // run from a folder, they are that folder's own "port.cfg"; a portable copy keeps
        // them beside its programs.
        QString portConfig = korvala::kPortConfigFile;
        if (const auto portable = korvala::portableFolder()) {
            portConfig = *portable + QLatin1Char('/') + korvala::kPortConfigFile;
            dialogs.setStartFolder(korvala::userDocumentsFolder());
        } else if (commandLine->userConfig) {
            portConfig = korvala::userPortConfigPath();
            dialogs.setStartFolder(korvala::userDocumentsFolder());
        }
        korvala::MainWindow window(
            dialogs, {portConfig, korvala::systemToday, korvala::ClockSession::kReplyTimeout,
                      commandLine->database, QString(), QString(),
                      [](int code, const QString& transferEnd) {
                          if (!transferEnd.isEmpty())
                              std::fprintf(stderr, "pckorvala: %s\n", qUtf8Printable(transferEnd));
                          QApplication::exit(code);
                      },
                      commandLine->demo ? std::optional(korvala::demoClockMemoryPath()) : std::nullopt,
                      language.language, language.unreadable, language.userTranslation, std::nullopt});
        dialogs.setParent(&window);
        if (const QScreen* screen = window.screen())
            window.move(screen->availableGeometry().center() - window.rect().center());
        window.show();
        return QApplication::exec();
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, korvala::kApplicationTitle, QString::fromLocal8Bit(e.what()));
        return 1;
    }
}
