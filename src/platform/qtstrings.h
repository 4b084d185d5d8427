// The core speaks UTF-8 std::string, the widgets QString: the one crossing.
#pragma once

#include "platform/files.h"

#include <QString>
#include <QStringList>
#include <string>

namespace korvala {

inline QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// A path as a message shows it: in quotes, with the system's own separators.
inline QString shownPath(const QString& path) {
    return q(quotedPath(path));
}

// A table of the core (templates, colours, printer types) as the items of a box.
template <typename Table> QStringList qList(const Table& texts) {
    QStringList list;
    for (const char* text : texts)
        list << QString::fromUtf8(text);
    return list;
}

} // namespace korvala
