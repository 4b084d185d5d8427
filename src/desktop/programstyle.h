// The look of the program: one style, one font with the Polish letters at a size at which
// every caption fits its control, and the toolkit's own texts in Polish.
#pragma once

class QApplication;

namespace korvala {

void applyProgramStyle(QApplication& app);

} // namespace korvala
