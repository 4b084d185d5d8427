// What the four pages would show of a database, as text for a terminal and as JSON.
#pragma once

#include "database/image.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace korvala {

QString databaseReportText(const DatabaseImage& image, const QString& today);
QJsonObject databaseReportJson(const DatabaseImage& image, const QString& today);
// The same as text, with the version of its shape first: "format" grows when a key
// changes its meaning.
inline constexpr int kReportFormat = 1;
QByteArray databaseReportJsonText(const DatabaseImage& image, const QString& today);

} // namespace korvala
