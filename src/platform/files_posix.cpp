// A path as the POSIX file functions take it: the file system's own bytes.
#include "platform/files.h"

#include <QFile>

namespace korvala {

std::string fileSystemPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

} // namespace korvala
