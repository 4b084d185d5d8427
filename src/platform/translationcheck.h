// Qt trusts the inner lengths and offsets of a translation file (.qm) and reads past its
// end when one is wrong, and a changed byte of a text reads as a wrong word. Every
// translation is read whole and checked here before Qt sees it: one the program ships
// against the digest the build wrote, any other for its form. A file that fails is treated
// like a missing one.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace korvala {

// The largest translation the program accepts; its own are under 100 KB, Qt's about 200 KB.
inline constexpr std::size_t kMaxTranslationSize = 4 * 1024 * 1024;

// Whether `file` is a translation whose every block, message, length and offset lies
// within it, whose hash table points only at the starts of messages with that hash, and
// which names no other file to load.
bool wellFormedTranslation(std::span<const unsigned char> file);

// A translation file the program ships, as the build made it.
struct ShippedTranslation {
    std::string_view name;   // "pckorvala_de.qm", "qtbase_de.qm"
    std::string_view sha256; // of its bytes, in lower-case hex
};

// Every file the build puts into the program's translations folder (written by the build).
std::span<const ShippedTranslation> shippedTranslations();

// The SHA-256 of the file of that name as shipped; nothing for a name the program does not ship.
std::optional<std::string_view> shippedDigest(std::string_view name);

} // namespace korvala
