// Opening a serial port for the clock, and the port's errors in Polish.
#pragma once

#include "clocklink/portconfig.h"
#include "database/outcome.h"

#include <QSerialPort>
#include <QString>

namespace korvala {

// Opens the port the settings name with their line settings, in low-latency mode where the
// driver offers it. The failure names the port and the reason in Polish: a port that
// another program holds is called busy, a port the user may not open names its group.
Outcome<> openClockPort(QSerialPort& port, const PortSettings& settings);

// The port's last error as a Polish sentence; Qt's own text follows only as a detail.
QString polishPortError(const QSerialPort& port);

} // namespace korvala
