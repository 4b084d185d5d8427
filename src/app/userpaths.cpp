#include "app/userpaths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace korvala {

QString userPortConfigPath() {
#ifdef _WIN32
    // Settings roam with the user's profile (%APPDATA%); Qt's generic folder is the local one.
    if (const QString roaming = qEnvironmentVariable("APPDATA"); !roaming.isEmpty())
        return QDir::fromNativeSeparators(roaming) + QStringLiteral("/pckorvala/port.cfg");
#endif
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/pckorvala/port.cfg");
}

QString userDocumentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

} // namespace korvala
