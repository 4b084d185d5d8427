// Qt trusts the inner lengths and offsets of a translation file (.qm) and reads past its
// end when one is wrong. Every translation is read whole and checked here before Qt sees
// it: a file that fails is treated like a missing one.
#pragma once

#include <cstddef>
#include <span>

namespace korvala {

// The largest translation the program accepts; its own are under 100 KB, Qt's about 200 KB.
inline constexpr std::size_t kMaxTranslationSize = 4 * 1024 * 1024;

// Whether `file` is a translation whose every block, message, length and offset lies
// within it, whose hash table points only at the starts of messages with that hash, and
// which names no other file to load.
bool wellFormedTranslation(std::span<const unsigned char> file);

} // namespace korvala
