// Text for a person at a console, or for whatever reads kvrtool's output. A file or a pipe
// gets UTF-8; a Windows console gets wide characters, since it would show UTF-8 bytes in its
// own code page (852 in Poland) as other letters.
#pragma once

#include <QString>

namespace korvala {

enum class Stream { Out, Err };

// Writes `text` as it stands (no line end is added).
void writeText(Stream stream, const QString& text);
// Whether a person watches the stream (a terminal or a console), so that a count may move.
bool watched(Stream stream);

} // namespace korvala
