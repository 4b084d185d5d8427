// What the four pages would show of a database, as text for a terminal and as JSON.
#pragma once

#include "database/image.h"

#include <QJsonObject>
#include <QString>

namespace korvala {

QString databaseReportText(const DatabaseImage& image, const QString& today);
QJsonObject databaseReportJson(const DatabaseImage& image, const QString& today);

} // namespace korvala
