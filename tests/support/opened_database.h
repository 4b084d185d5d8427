// A test's database put into a session the way a user puts one there: opened from its file.
#pragma once

#include "session/databasefile.h"
#include "session/databasesession.h"

#include <QTemporaryDir>

namespace korvala::testing {

inline Outcome<> openImage(DatabaseSession& session, const DatabaseImage& image) {
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("baza.kvr"));
    if (auto saved = saveDatabaseFile(path, image); !saved.ok()) return saved;
    return session.open(path);
}

} // namespace korvala::testing
