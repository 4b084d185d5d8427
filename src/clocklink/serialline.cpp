#include "clocklink/serialline.h"

namespace korvala {

Outcome<> SerialLine::notOpen(const QString& name) const {
    return Outcome<>::failure(FailureKind::LineLost,
        QStringLiteral("Port %1 nie jest otwarty. Wybierz port w menu Ustawienia → Komunikacja.")
            .arg(name)
            .toStdString());
}

Outcome<> SerialLine::cannotOpen(FailureKind kind, const QString& name, const QString& reason) {
    const QString message = QStringLiteral("Nie można otworzyć portu %1: %2").arg(name, reason) +
                            (reason.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral("."));
    return Outcome<>::failure(kind, message.toStdString());
}

} // namespace korvala
