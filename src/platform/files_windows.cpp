// A path as the Windows file functions of the program take it: UTF-8, which they open
// through the wide API.
#include "platform/files.h"

namespace korvala {

std::string fileSystemPath(const QString& path) {
    return path.toStdString();
}

} // namespace korvala
