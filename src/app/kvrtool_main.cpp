// kvrtool: the clock link and the database files from the command line, for backups and
// scripts. Reads a clock into a database file, writes a database file into a clock, and
// shows what a database holds.
#include "app/databasereport.h"
#include "clocklink/seriallink.h"
#include "database/databasefile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QJsonDocument>
#include <QLocale>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

namespace korvala {
namespace {

// Usage marks a request that cannot be acted on, including a file that names no areas to write;
// Failure marks a file, port or transfer that went wrong.
enum ExitCode { Success = 0, Failure = 1, Usage = 2 };

void printError(const QString& text) {
    std::fprintf(stderr, "kvrtool: %s\n", qUtf8Printable(text));
}

// Reports the engine's progress on standard error and remembers how the transfer ended.
class ConsoleOwner : public TransferOwner {
public:
    void setProgressMaximum(int maximum) override { maximum_ = maximum; }
    // A terminal sees the count move; a log gets one line per completed area.
    void setProgressPosition(int position) override {
        // The carriage return redraws the count on the same line, and the trailing spaces cover
        // digits left over from a longer count.
        if (interactive_) std::fprintf(stderr, "\r%d/%d   ", position, maximum_);
        if (position == maximum_) std::fprintf(stderr, interactive_ ? "\n" : "%d/%d\n", position, maximum_);
    }
    // Nothing is displayed here and the file is saved only after the whole transfer, so a replaced
    // area needs no action.
    void areaReplaced(Area) override {}
    void showMessage(const std::string& text) override {
        std::fprintf(stderr, "%s\n", text.c_str());
        finished = true;
    }
    void showRefusal(const std::string& text) override { fail(text); }
    void showError(const std::string& text) override { fail(text); }

    // The timer in transfer() polls both flags; failed alone decides the exit code.
    bool finished = false;
    bool failed = false;

private:
    // The newline first closes a progress line that may still be open after a carriage return, so
    // that the error starts on a line of its own.
    void fail(const std::string& text) {
        std::fputc('\n', stderr);
        printError(QString::fromStdString(text));
        failed = true;
    }
    int maximum_ = 0;
    bool interactive_ = ::isatty(::fileno(stderr)) != 0;
};

// The areas named on the command line; nothing for an empty or unknown list.
std::optional<Byte> parseAreas(const QString& text) {
    // No value means a list that cannot be used, and main reports it. One unknown name rejects the
    // whole list, so a typing error never shrinks a transfer silently.
    if (text.trimmed().isEmpty()) return std::nullopt;
    Byte bits = 0;
    for (const QString& area : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString a = area.trimmed().toLower();
        // The bits are combined with OR, so order and repetition do not matter: "pigeons,pigeons"
        // equals "pigeons", and "flights,all" equals "all".
        if (a == QLatin1String("pigeons"))
            bits |= SyncOptions::kPigeons;
        else if (a == QLatin1String("flights"))
            bits |= SyncOptions::kFlights;
        else if (a == QLatin1String("settings"))
            bits |= SyncOptions::kSettings;
        else if (a != QLatin1String("all"))
            return std::nullopt;
        else
            bits |= SyncOptions::kPigeons | SyncOptions::kFlights | SyncOptions::kSettings;
    }
    return bits;
}

// Runs one batch transfer to its end.
int transfer(QCoreApplication& app, const QString& device, DatabaseImage& image, bool write) {
    // The owner is declared before the link that reports to it, so it is destroyed after the link.
    ConsoleOwner owner;
    ClockLink link(image, owner);
    const auto port = recognisedPortName(device.toStdString());
    if (!port) {
        printError(QStringLiteral("nieznany port „%1”: podaj nazwę urządzenia (ttyUSB0), ścieżkę /dev/... "
                                  "albo COMn.")
                       .arg(device));
        return Usage;
    }
    PortSettings settings;
    settings.port = *port;
    if (const auto error = link.open(settings)) {
        printError(*error);
        return Failure;
    }
    TransferEngine& engine = link.engine();
    // No areas are passed here: main has already put the choice into image.syncOptions, and the
    // link was built on that same image.
    write ? engine.batchWrite() : engine.batchRead();
    QTimer done;
    // Polling catches a failure reported before exec() starts, when a direct quit() would be lost.
    // The busy and batchRunning test ends the loop for a transfer that stops without any message.
    QObject::connect(&done, &QTimer::timeout, &app, [&] {
        if (owner.failed || owner.finished || (!engine.busy() && !engine.batchRunning())) app.quit();
    });
    done.start(20);
    app.exec();
    return owner.failed ? Failure : Success;
}

QString today() {
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}

} // namespace
} // namespace korvala

int main(int argc, char** argv) {
    using namespace korvala;
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kvrtool"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Odczyt i zapis zegara Korvala oraz podgląd plików bazy danych.\n\n"
                       "  kvrtool read --port URZĄDZENIE [--areas OBSZARY] WYJŚCIE.kvr\n"
                       "  kvrtool write --port URZĄDZENIE [--areas OBSZARY] WEJŚCIE.kvr\n"
                       "  kvrtool show [--json] PLIK.kvr"));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("Port szeregowy zegara (ttyUSB0, /dev/..., COMn)."),
                                        QStringLiteral("URZĄDZENIE"));
    const QCommandLineOption areasOption(
        QStringLiteral("areas"),
        QStringLiteral("Obszary: pigeons, flights, settings, all. Domyślnie read czyta wszystkie, a write "
                       "zapisuje te, które zapisał w pliku odczyt (read)."),
        QStringLiteral("OBSZARY"));
    const QCommandLineOption jsonOption(QStringLiteral("json"), QStringLiteral("Wynik jako obiekt JSON."));
    parser.addOptions({portOption, areasOption, jsonOption});
    parser.addPositionalArgument(QStringLiteral("polecenie"), QStringLiteral("read, write albo show"));
    parser.addPositionalArgument(QStringLiteral("plik"), QStringLiteral("plik bazy danych (.kvr)"));
    parser.process(app);

    const QStringList args = parser.positionalArguments();
    if (args.size() != 2) {
        printError(QStringLiteral("podaj polecenie i plik (kvrtool --help)."));
        return Usage;
    }
    const QString command = args[0];
    const QString path = args[1];
    std::optional<Byte> areas;
    if (parser.isSet(areasOption)) {
        areas = parseAreas(parser.value(areasOption));
        if (!areas) {
            printError(QStringLiteral("nieznane obszary „%1” (pigeons, flights, settings, all).")
                           .arg(parser.value(areasOption)));
            return Usage;
        }
    }

    // A read fills this new database, so areas left out by --areas keep the new database's
    // contents in the saved file.
    DatabaseImage image = zeroImage();
    resetToNewDatabase(image);

    // Handled before the port check, because showing a file needs no clock.
    if (command == QLatin1String("show")) {
        if (const auto error = loadDatabaseFile(path, image)) {
            printError(*error);
            return Failure;
        }
        const QByteArray out =
            parser.isSet(jsonOption)
                ? QJsonDocument(databaseReportJson(image, today())).toJson(QJsonDocument::Indented)
                : databaseReportText(image, today()).toUtf8();
        std::fwrite(out.constData(), 1, static_cast<std::size_t>(out.size()), stdout);
        return Success;
    }
    if (command != QLatin1String("read") && command != QLatin1String("write")) {
        printError(QStringLiteral("nieznane polecenie „%1” (read, write, show).").arg(command));
        return Usage;
    }
    if (!parser.isSet(portOption)) {
        printError(QStringLiteral("podaj port zegara: --port URZĄDZENIE."));
        return Usage;
    }
    const bool write = command == QLatin1String("write");
    if (write) {
        // The file is loaded before the port is opened, so an unreadable file ends the command
        // with the clock untouched.
        if (const auto error = loadDatabaseFile(path, image)) {
            printError(*error);
            return Failure;
        }
    }
    // A write without --areas restores what the file holds: the areas its read stored in
    // the synchronisation choice, never more, so a partial backup cannot wipe the rest.
    constexpr Byte kAllAreas = SyncOptions::kPigeons | SyncOptions::kFlights | SyncOptions::kSettings;
    // An explicit --areas wins. Otherwise a read takes all three areas, and a write takes those
    // marked in the file, with the mask dropping any unrelated bits of the same byte.
    if (!areas) areas = write ? static_cast<Byte>(image.syncOptions.bits & kAllAreas) : kAllAreas;
    // Zero comes from a file whose choice marks no area, or from an --areas value of commas alone,
    // which splits into no names.
    if (*areas == 0) {
        printError(QStringLiteral("plik „%1” nie wskazuje obszarów do zapisu; podaj je: --areas "
                                  "pigeons,flights,settings.")
                       .arg(path));
        return Usage;
    }
    // Only the three area bits are replaced; the other bits of the byte survive. With --areas
    // flights on a file that marks all three, just kFlights stays set. After a read this choice is
    // saved too, which is what a later write without --areas relies on.
    image.syncOptions.bits = static_cast<Byte>((image.syncOptions.bits & ~kAllAreas) | *areas);
    const int result = transfer(app, parser.value(portOption), image, write);
    // A failed read returns before saving, so a file already at that path keeps its contents. A
    // write ends here as well: the narrowed area choice stays in memory and is not stored back
    // into the file.
    if (result != Success || write) return result;
    if (const auto error = saveDatabaseFile(path, image)) {
        printError(*error);
        return Failure;
    }
    // This goes to standard error like the progress, which leaves standard output to the report of
    // show.
    std::fprintf(stderr, "Zapisano %s\n", qUtf8Printable(path));
    return Success;
}
