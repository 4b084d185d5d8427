// The core speaks UTF-8 std::string, the widgets QString: the one crossing.
#pragma once

#include "core/text.h"
#include "core/translation.h"
#include "platform/files.h"

#include <QString>
#include <QStringList>
#include <string>

namespace korvala {

inline QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// A text from a file, a file name or the clock as the window and kvrtool show it: inert,
// as inertText says.
inline QString inert(const QString& text) {
    return q(inertText(text.toStdString()));
}

// A text of a table, in the user's language.
inline QString translated(const char* context, const char* source) {
    return q(translate(context, source));
}

// A path as a message shows it: in quotes, with the system's own separators.
inline QString shownPath(const QString& path) {
    return q(quotedPath(path));
}

// A table of the core (templates, colours, printer types) as the items of a box; a table
// whose texts the core translates under `context`, in the user's language.
template <typename Table> QStringList qList(const Table& texts, const char* context = nullptr) {
    QStringList list;
    for (const char* text : texts)
        list << (context ? q(translate(context, text)) : QString::fromUtf8(text));
    return list;
}

} // namespace korvala
