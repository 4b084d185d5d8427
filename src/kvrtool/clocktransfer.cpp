#include "kvrtool/clocktransfer.h"

#include "comparison/changes.h"
#include "core/fileio.h"
#include "platform/consoleoutput.h"
#include "platform/files.h"
#include "platform/qtstrings.h"
#include "platform/stopsignals.h"
#include "ports/portconfig.h"
#include "session/clocksession.h"
#include "wording/transferwords.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <utility>

namespace korvala::kvrtool {

namespace {

// Shows the clock session's progress on standard error and remembers how the transfer ended.
class ConsoleProgress {
public:
    explicit ConsoleProgress(ClockSession& clock) {
        QObject::connect(&clock, &ClockSession::areaStarted, [this](Area area, TransferEnd::Phase phase) {
            title_ = q(messages::progressTitle(area, phase));
        });
        QObject::connect(&clock, &ClockSession::progressMaximum, [this](int maximum) { maximum_ = maximum; });
        QObject::connect(&clock, &ClockSession::progressPosition, [this](int position) { show(position); });
        QObject::connect(&clock, &ClockSession::ended, [this, &clock](const TransferEnd& end) {
            last = end;
            QString text = q(messages::endText(end, kCommandLineWords));
            if (end.checked) text += QStringLiteral(" (") + q(messages::checkedNote()) + QStringLiteral(")");
            if (end.succeeded()) {
                printNote(text);
                // A script's user sees what the write changed, in the window's words.
                if (end.what == TransferEnd::What::BatchWritten && !clock.writeChanges().empty())
                    printNote(Words::tr("W zegarze zmieniono: %1.")
                                  .arg(q(comparison::changesText(clock.writeChanges()))));
                finished = true;
                return;
            }
            fail(text);
        });
        QObject::connect(&clock, &ClockSession::lineTrouble, [this](const QString& text) { fail(text); });
    }

    bool finished = false;
    bool failed = false;
    TransferEnd last;

private:
    void fail(const QString& text) {
        // A count on its way is ended first, so that the error stands on a line of its own.
        if (std::exchange(countOpen_, false)) writeText(Stream::Err, QStringLiteral("\n"));
        printError(text);
        failed = true;
    }

    // A terminal sees the count move, ten times a second (a console's every write costs
    // time the line would wait for); a log gets one line per completed area.
    void show(int position) {
        const auto now = std::chrono::steady_clock::now();
        const QString count = QStringLiteral("%1 %2/%3").arg(title_).arg(position).arg(maximum_);
        if (interactive_ && (position == maximum_ || now - shown_ >= kProgressInterval)) {
            writeText(Stream::Err, QLatin1Char('\r') + count + QStringLiteral("   "));
            shown_ = now;
            countOpen_ = true;
        }
        if (position == maximum_) {
            writeText(Stream::Err, interactive_ ? QStringLiteral("\n") : count + QLatin1Char('\n'));
            countOpen_ = false;
        }
    }

    static constexpr std::chrono::milliseconds kProgressInterval{100};
    QString title_;
    int maximum_ = 0;
    std::chrono::steady_clock::time_point shown_;
    bool interactive_ = watched(Stream::Err);
    bool countOpen_ = false; // a terminal's count waits for the end of its line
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
            bits |= SyncOptions::kAreas;
        else
            return std::nullopt;
    }
    return bits;
}

Outcome<> checkLogPath(const QString& logPath, const QStringList& databaseFiles) {
    if (logPath.isEmpty()) return {};
    for (const QString& file : databaseFiles)
        if (sameFile(logPath, file))
            return Outcome<>::failure(Words::tr("dziennik „%1” to ten sam plik co baza danych „%2”; podaj "
                                                "dla dziennika inny plik.")
                                          .arg(logPath, file)
                                          .toStdString());
    if (const auto writable = checkWritable(fileSystemPath(logPath)); !writable.ok())
        return Outcome<>::failure(Words::tr("nie można zapisać dziennika „%1”: %2.")
                                      .arg(logPath, q(writable.error()))
                                      .toStdString());
    return {};
}

BatchResult runBatch(const QString& device, DatabaseSession& database, ClockJob job, const QString& logPath,
                     DatabaseImage* clockImage) {
    const auto port = portName(device.toStdString());
    if (!port) {
        printError(Words::tr("nieznany port „%1”; port to %2.").arg(device, q(portForms())));
        return {Usage, true, {}};
    }
    ClockSession clock(database);
    ConsoleProgress progress(clock);
    clock.setReconnectAdvice(Words::tr("Podłącz zegar i uruchom polecenie ponownie (port wskazuje opcja "
                                       "--port)."));
    // The log is kept in memory and saved once the transfer has ended, through the safe
    // save: a port that never opens leaves whatever file the log names untouched.
    std::string logText;
    if (!logPath.isEmpty())
        clock.copyLineLogTo([&logText](const std::string& line) { logText += line + '\n'; });
    PortSettings settings;
    settings.port = *port;
    if (const auto opened = clock.open(settings); !opened.ok()) {
        printError(opened.error());
        return {PortFailed, true, {}};
    }
    StopSignals stopSignals;
    QObject::connect(&stopSignals, &StopSignals::arrived, [&] {
        writeText(Stream::Err, QStringLiteral("\n"));
        clock.stopAfterRecord(); // the engine then says how far it got
    });
    clock.setCheckAfterWrite(job != ClockJob::WriteAllUnchecked);
    switch (job) {
    case ClockJob::ReadAll:
        clock.readAll();
        break;
    case ClockJob::Compare:
        clock.compareWithClock();
        break;
    default:
        clock.writeAll();
    }
    // The job has ended when the session says so; one that ended at once (nothing chosen,
    // the clock refused) needs no waiting at all.
    const auto over = [&] { return progress.failed || progress.finished || !clock.running(); };
    const auto quitWhenOver = [&] {
        if (over()) QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    };
    QObject::connect(&clock, &ClockSession::ended, qApp, quitWhenOver);
    QObject::connect(&clock, &ClockSession::lineTrouble, qApp, quitWhenOver);
    QObject::connect(&clock, &ClockSession::runningChanged, qApp, quitWhenOver);
    if (!over()) QCoreApplication::exec();
    BatchResult result{Success, true, {}};
    result.readCopy = clock.lastReadCopy();
    if (progress.failed) result.code = transferExitCode(progress.last);
    if (clockImage != nullptr) *clockImage = clock.clockImage();
    if (stopSignals.received() != 0) result.code = static_cast<ExitCode>(stopSignals.exitCode());
    if (!logPath.isEmpty()) {
        if (const auto saved = saveFile(logPath, logText); !saved.ok()) {
            printError(
                Words::tr("ostrzeżenie: dziennik łącza nie został zapisany. %1").arg(q(saved.error())));
            result.logSaved = false;
        }
    }
    return result;
}

} // namespace korvala::kvrtool
