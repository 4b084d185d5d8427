#include "clocklink/serialline.h"

#include <algorithm>

#include <QCoreApplication>

namespace korvala {

Outcome<> SerialLine::notOpen(const QString& name) const {
    const QString message = QCoreApplication::translate("Line", "Port %1 nie jest otwarty.").arg(name);
    return Outcome<>::failure(
        FailureKind::LineLost,
        (advice_.isEmpty() ? message : message + QLatin1Char(' ') + advice_).toStdString());
}

Outcome<std::size_t> SerialLine::takeReceived(std::vector<Byte>& received, std::span<Byte> out,
                                              const QString& name) const {
    if (!isOpen()) {
        const auto closed = notOpen(name);
        return Outcome<std::size_t>::failure(closed, closed.error());
    }
    const std::size_t n = std::min(out.size(), received.size());
    std::copy_n(received.begin(), n, out.begin());
    received.erase(received.begin(), received.begin() + static_cast<std::ptrdiff_t>(n));
    return n;
}

Outcome<> SerialLine::cannotOpen(FailureKind kind, const QString& name, const QString& reason) {
    const QString message =
        QCoreApplication::translate("Line", "Nie można otworzyć portu %1: %2").arg(name, reason) +
        (reason.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral("."));
    return Outcome<>::failure(kind, message.toStdString());
}

} // namespace korvala
