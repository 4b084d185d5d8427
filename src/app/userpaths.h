// Where an installed program keeps its settings and where its file dialogs start: the
// user's own folders, as the desktop's conventions name them.
#pragma once

#include <QString>

namespace korvala {

// The file of the port settings, wherever it lives.
inline const QString kPortConfigFile = QStringLiteral("port.cfg");

// "port.cfg" in the user's configuration folder (~/.config/pckorvala/port.cfg).
QString userPortConfigPath();
// The user's documents folder, or the home folder where there is none.
QString userDocumentsFolder();

} // namespace korvala
