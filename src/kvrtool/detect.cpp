#include "clocklink/clockprobe.h"
#include "clocklink/portlist.h"
#include "kvrtool/commands.h"
#include "platform/qtstrings.h"
#include "ports/portconfig.h"

#include <QCoreApplication>

namespace korvala::kvrtool {

ExitCode detectCommand(const Request& request) {
    // The ports given first, then those the system lists; each once.
    QStringList candidates;
    for (const QString& port : request.ports) {
        const auto name = portName(port.toStdString());
        if (!name) {
            printError(Words::tr("nieznany port „%1”; port to %2.").arg(port, q(portForms())));
            return Usage;
        }
        candidates << QString::fromStdString(*name);
    }
    for (const PortEntry& entry : availablePorts())
        candidates << entry.name;
    candidates.removeDuplicates();

    ClockProbe probe;
    QString found;
    QObject::connect(&probe, &ClockProbe::trying,
                     [](const QString& port) { printNote(Words::tr("Sprawdzam %1...").arg(port)); });
    QObject::connect(&probe, &ClockProbe::portTried, [](const ProbeResult& result) {
        if (!result.clock()) printNote(q(labelled(result.port.toStdString(), result.reason.toStdString())));
    });
    QObject::connect(&probe, &ClockProbe::finished, [&found](const QString& port) {
        found = port;
        QCoreApplication::quit();
    });
    probe.start(candidates);
    if (probe.running()) QCoreApplication::exec();
    if (found.isEmpty()) {
        printError(Words::tr("żaden zegar nie odpowiedział."));
        return NoAnswer;
    }
    printLine(found);
    return Success;
}

} // namespace korvala::kvrtool
