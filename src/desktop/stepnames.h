// The steps of the history as "Edycja → Cofnij" and "Ponów" name them: "usunięcie gołębia
// 017", "import 36 gołębi", "odczyt z zegara (spis gołębi, lista lotów)".
#pragma once

#include "session/databasechange.h"

#include <QString>

namespace korvala {

QString stepText(const StepName& step);

} // namespace korvala
