// The toolkit's own texts (file dialogs, Yes and No, command-line help) in Polish, like
// the rest of the program.
#pragma once

class QCoreApplication;

namespace korvala {

void installPolishTranslations(QCoreApplication& app);

} // namespace korvala
