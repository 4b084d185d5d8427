#include "clocklink/portlist.h"

#include <algorithm>
#include <tuple>

#include <QCoreApplication>

namespace korvala {

QString PortEntry::label() const {
    QString text = name;
    if (!description.isEmpty()) text += QStringLiteral(" — ") + description;
    if (!manufacturer.isEmpty() && manufacturer != description)
        text += QStringLiteral(" (%1)").arg(manufacturer);
    if (!problem.isEmpty()) text += QCoreApplication::translate("Line", " — nie działa: ") + problem;
    return text;
}

namespace {

// "COM3" before "COM10", "ttyUSB2" before "ttyUSB10": the name's trailing number counts as a number.
std::tuple<QString, qsizetype, QString> sortKey(const QString& name) {
    qsizetype digits = name.size();
    while (digits > 0 && name[digits - 1].isDigit())
        --digits;
    return {name.left(digits), name.size() - digits, name.mid(digits)};
}

} // namespace

void sortPorts(QList<PortEntry>& ports) {
    std::ranges::sort(
        ports, [](const PortEntry& a, const PortEntry& b) { return sortKey(a.name) < sortKey(b.name); });
}

} // namespace korvala
