// Where an installed program keeps its settings and where its file dialogs start: the
// user's own folders, as the desktop's conventions name them.
#pragma once

#include <QString>
#include <optional>

namespace korvala {

// The file of the port settings, wherever it lives.
inline const QString kPortConfigFile = QStringLiteral("port.cfg");

// "port.cfg" in the user's configuration folder (~/.config/pckorvala/port.cfg).
QString userPortConfigPath();
// The user's documents folder, or the home folder where there is none.
QString userDocumentsFolder();

// The folder of a portable copy of the programs: the one they were started from, when a
// file "przenosny.txt" lies there. Such a copy keeps port.cfg, its settings, the kept reads
// and the demo's clock in that folder. Nothing for an installed program.
std::optional<QString> portableFolder();

// Where a copy of every read from the clock is kept: ~/.local/share/pckorvala/odczyty (the
// portable folder's "odczyty").
QString readCopiesFolder();

// Where a user puts a translation of his own (pckorvala_LL.qm): ~/.local/share/pckorvala/
// tlumaczenia (the portable folder's "tlumaczenia").
QString userTranslationsFolder();

// Where the demo keeps its emulated clock's memory between runs.
QString demoClockMemoryPath();

// The user's own settings of the program ("Nie pytaj więcej", the language): an INI file in
// the user's configuration folder (the portable folder's "pckorvala.ini").
QString userSettingsPath();

} // namespace korvala
