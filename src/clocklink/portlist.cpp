#include "clocklink/portlist.h"

#include "clocklink/portconfig.h"

#include <QSerialPortInfo>
#include <algorithm>

namespace korvala {

QString PortEntry::label() const {
    QString text = name;
    if (!description.isEmpty()) text += QStringLiteral(" — ") + description;
    if (!manufacturer.isEmpty() && manufacturer != description)
        text += QStringLiteral(" (%1)").arg(manufacturer);
    return text;
}

QList<PortEntry> availablePorts() {
    QList<PortEntry> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        PortEntry entry;
#ifdef _WIN32
        entry.name = info.portName();
#else
        entry.name = QString::fromStdString(portName(info.systemLocation().toStdString()).value_or(
            info.systemLocation().toStdString()));
#endif
        if (std::ranges::any_of(ports, [&](const PortEntry& e) { return e.name == entry.name; })) continue;
        entry.device = info.systemLocation();
        entry.description = info.description();
        entry.manufacturer = info.manufacturer();
        entry.serialNumber = info.serialNumber();
        if (info.hasVendorIdentifier()) entry.vendorId = info.vendorIdentifier();
        if (info.hasProductIdentifier()) entry.productId = info.productIdentifier();
        ports << entry;
    }
    std::ranges::sort(ports, [](const PortEntry& a, const PortEntry& b) { return a.name < b.name; });
    return ports;
}

} // namespace korvala
