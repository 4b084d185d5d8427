// Alt and a letter opens a menu, and a letter opens an item of an open menu, as on every
// desktop. The letters come from each caption as the user's language writes it, so that
// Alt+F opens "Fichier" and Alt+P "Plik"; the captions themselves are never changed.
#pragma once

class QMenuBar;

namespace korvala {

// Marks one letter of each menu's title and of each item's text under `bar` as its access
// key, no letter twice among the titles of the bar nor among the items of one menu: the
// first letter of a word that is still free, else any free letter, else none. Call it again
// when a caption changes.
void assignAccessKeys(QMenuBar& bar);

} // namespace korvala
