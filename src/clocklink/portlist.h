// The serial ports of this computer, each once, under the name the program uses for it,
// with what identifies it: "ttyUSB0 — FT232R USB UART (FTDI)".
#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace korvala {

struct PortEntry {
    QString name;   // as "port.cfg" stores it: "COM1", "ttyUSB0", "/dev/..."
    QString device; // what the system opens: "/dev/ttyS0"
    QString description;
    QString manufacturer;
    QString serialNumber;
    std::optional<quint16> vendorId;
    std::optional<quint16> productId;
    // Why a port that the system knows cannot work (its driver failed), in Polish; empty
    // for a working port.
    QString problem;

    // What a list shows: the name, then the description and the maker where known.
    QString label() const;
};

// The ports the system lists, sorted by name.
QList<PortEntry> availablePorts();
// Sorts by name, the trailing number as a number ("COM3" before "COM10").
void sortPorts(QList<PortEntry>& ports);

} // namespace korvala
