// The serial ports as Qt Serial Port lists them (Linux).
#include "clocklink/portlist.h"

#include "ports/portconfig.h"

#include <QSerialPortInfo>
#include <algorithm>

namespace korvala {

QList<PortEntry> availablePorts() {
    QList<PortEntry> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        PortEntry entry;
        entry.name = QString::fromStdString(
            portName(info.systemLocation().toStdString()).value_or(info.systemLocation().toStdString()));
        if (std::ranges::any_of(ports, [&](const PortEntry& e) { return e.name == entry.name; })) continue;
        entry.device = info.systemLocation();
        entry.description = info.description();
        entry.manufacturer = info.manufacturer();
        entry.serialNumber = info.serialNumber();
        if (info.hasVendorIdentifier()) entry.vendorId = info.vendorIdentifier();
        if (info.hasProductIdentifier()) entry.productId = info.productIdentifier();
        ports << entry;
    }
    sortPorts(ports);
    return ports;
}

} // namespace korvala
