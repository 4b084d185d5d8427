#include "clocklink/portlist.h"
#include "kvrtool/commands.h"
#include "platform/consoleoutput.h"
#include "ports/portconfig.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace korvala::kvrtool {

namespace {

QString usbId(const std::optional<quint16>& id) {
    return id ? QStringLiteral("%1").arg(*id, 4, 16, QLatin1Char('0')) : QString();
}

} // namespace

ExitCode portsCommand(const Request& request) {
    const QList<PortEntry> ports = availablePorts();
    if (request.json) {
        QJsonArray array;
        for (const PortEntry& p : ports)
            array.append(QJsonObject{{QStringLiteral("name"), p.name},
                                     {QStringLiteral("device"), p.device},
                                     {QStringLiteral("description"), p.description},
                                     {QStringLiteral("manufacturer"), p.manufacturer},
                                     {QStringLiteral("serialNumber"), p.serialNumber},
                                     {QStringLiteral("vendorId"), usbId(p.vendorId)},
                                     {QStringLiteral("productId"), usbId(p.productId)},
                                     {QStringLiteral("problem"), p.problem}});
        writeText(Stream::Out, QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented)));
        return Success;
    }
    if (ports.isEmpty()) printNote(Words::tr("Nie znaleziono portów szeregowych."));
    for (const PortEntry& p : ports) {
        QString line = p.label();
        // "COM1" alone would not say which device it is on Linux.
        if (!deviceAddsNothing(p.name.toStdString(), p.device.toStdString()))
            line.insert(p.name.size(), QStringLiteral(" (%1)").arg(p.device));
        if (!p.serialNumber.isEmpty()) line += Words::tr(", nr seryjny %1").arg(p.serialNumber);
        if (p.vendorId && p.productId)
            line += Words::tr(", USB %1:%2").arg(usbId(p.vendorId), usbId(p.productId));
        printLine(line);
    }
    return Success;
}

} // namespace korvala::kvrtool
