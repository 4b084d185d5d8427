#include "platform/userpaths.h"

#include <QDir>
#include <QStandardPaths>

namespace korvala {

// Settings roam with the user's profile (%APPDATA%); Qt's generic folder is the local one.
QString userPortConfigPath() {
    if (const QString roaming = qEnvironmentVariable("APPDATA"); !roaming.isEmpty())
        return QDir::fromNativeSeparators(roaming) + QStringLiteral("/pckorvala/") + kPortConfigFile;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/pckorvala/") + kPortConfigFile;
}

} // namespace korvala
