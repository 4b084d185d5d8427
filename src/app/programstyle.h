// The look of the program: one style and one font with the Polish letters, at a size at
// which every caption fits its control.
#pragma once

class QApplication;

namespace korvala {

void applyProgramStyle(QApplication& app);

} // namespace korvala
