#include "platform/userpaths.h"

#include <QStandardPaths>

namespace korvala {

QString userPortConfigPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/pckorvala/") + kPortConfigFile;
}

} // namespace korvala
