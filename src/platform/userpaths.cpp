#include "platform/userpaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace korvala {

namespace {

// The program's own folder among the user's data (~/.local/share/pckorvala), or the
// portable copy's folder.
QString dataFolder() {
    if (const auto portable = portableFolder()) return *portable;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/pckorvala");
}

} // namespace

std::optional<QString> portableFolder() {
    const QString folder = QCoreApplication::applicationDirPath();
    if (folder.isEmpty() || !QFileInfo(folder + QStringLiteral("/przenosny.txt")).isFile())
        return std::nullopt;
    return folder;
}

QString readCopiesFolder() {
    return dataFolder() + QStringLiteral("/odczyty");
}

QString userTranslationsFolder() {
    return dataFolder() + QStringLiteral("/tlumaczenia");
}

QString demoClockMemoryPath() {
    return dataFolder() + QStringLiteral("/zegar-demo.mem");
}

QString userSettingsPath() {
    if (const auto portable = portableFolder()) return *portable + QStringLiteral("/pckorvala.ini");
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("pckorvala"),
                     QStringLiteral("pckorvala"))
        .fileName();
}

QString userDocumentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

} // namespace korvala
