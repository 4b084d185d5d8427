#include "app/userpaths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace korvala {

QString userDocumentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

} // namespace korvala
