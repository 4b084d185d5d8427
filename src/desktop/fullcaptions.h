// A caption shortened to fit the fixed room of its control ("N° concours -" for "Numéro du
// concours") carries its full form, in the user's language, as its tool tip and accessible
// description, and the control it names gets the description too.
#pragma once

#include <QString>
#include <initializer_list>
#include <utility>

class QWidget;

namespace korvala {

// Every label under `top` whose text is not the full name of the control beside it (that
// control's accessible name), and every caption given here with its full form.
void showFullCaptions(QWidget& top, std::initializer_list<std::pair<QWidget*, QString>> fullForms = {});

} // namespace korvala
