#include "kvrtool/clocktransfer.h"

#include "clocklink/portconfig.h"
#include "clocklink/seriallink.h"
#include "clocklink/transfermessages.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

namespace korvala::kvrtool {

namespace {

// Reports the engine's progress on standard error and remembers how the transfer ended.
class ConsoleOwner : public TransferOwner {
public:
    void areaStarted(Area area, bool) override { title_ = messages::areaHeading(area); }
    void setProgressMaximum(int maximum) override { maximum_ = maximum; }
    // A terminal sees the count move; a log gets one line per completed area.
    void setProgressPosition(int position) override {
        if (interactive_) std::fprintf(stderr, "\r%s %d/%d   ", title_.c_str(), position, maximum_);
        if (position == maximum_)
            interactive_ ? std::fputc('\n', stderr)
                         : std::fprintf(stderr, "%s %d/%d\n", title_.c_str(), position, maximum_);
    }
    void areaReplaced(Area) override {}
    void showMessage(const std::string& text) override {
        std::fprintf(stderr, "%s\n", text.c_str());
        finished = true;
    }
    void showRefusal(const std::string& text) override { fail(text); }
    void showError(const std::string& text) override { fail(text); }

    bool finished = false;
    bool failed = false;

private:
    void fail(const std::string& text) {
        std::fputc('\n', stderr);
        printError(text);
        failed = true;
    }
    std::string title_;
    int maximum_ = 0;
    bool interactive_ = ::isatty(::fileno(stderr)) != 0;
};

} // namespace

std::optional<Byte> parseAreas(const QString& text) {
    if (text.trimmed().isEmpty()) return std::nullopt;
    Byte bits = 0;
    for (const QString& area : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString a = area.trimmed().toLower();
        if (a == QLatin1String("pigeons"))
            bits |= SyncOptions::kPigeons;
        else if (a == QLatin1String("flights"))
            bits |= SyncOptions::kFlights;
        else if (a == QLatin1String("settings"))
            bits |= SyncOptions::kSettings;
        else if (a == QLatin1String("all"))
            bits |= SyncOptions::kPigeons | SyncOptions::kFlights | SyncOptions::kSettings;
        else
            return std::nullopt;
    }
    return bits;
}

ExitCode runBatch(const QString& device, DatabaseImage& image, bool write, const QString& logPath) {
    const auto port = recognisedPortName(device.toStdString());
    if (!port) {
        printError(QStringLiteral("nieznany port „%1”: podaj nazwę urządzenia (ttyUSB0), ścieżkę /dev/... "
                                  "albo COMn.")
                       .arg(device));
        return Usage;
    }
    ConsoleOwner owner;
    QFile log(logPath); // outlives the link that writes to it
    ClockLink link(image, owner);
    if (!logPath.isEmpty()) {
        if (!log.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
            printError(
                QStringLiteral("nie można zapisać dziennika „%1”: %2.").arg(logPath, log.errorString()));
            return Failure;
        }
        link.log().setSink([&log](const std::string& line) {
            log.write(QByteArray::fromStdString(line + '\n'));
            log.flush();
        });
    }
    PortSettings settings;
    settings.port = *port;
    if (const auto opened = link.open(settings); !opened.ok()) {
        printError(opened.error());
        return Failure;
    }
    TransferEngine& engine = link.engine();
    write ? engine.batchWrite() : engine.batchRead();
    QTimer done;
    QObject::connect(&done, &QTimer::timeout, QCoreApplication::instance(), [&] {
        if (owner.failed || owner.finished || (!engine.busy() && !engine.batchRunning()))
            QCoreApplication::quit();
    });
    done.start(20);
    QCoreApplication::exec();
    return owner.failed ? Failure : Success;
}

} // namespace korvala::kvrtool
