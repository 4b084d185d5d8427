// Texts of the image are Windows-1250 bytes in fixed fields; the rest of the program
// speaks UTF-8. These are the only crossings between the two, and the integer reading
// that every editing field shares.
#pragma once

#include "core/bytes.h"
#include "core/outcome.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvala {

// Windows-1250 bytes to UTF-8. The five unassigned bytes map to the C1 control code points,
// so every byte sequence survives a round trip.
std::string cp1250ToUtf8(std::span<const Byte> bytes);

// Windows-1252 bytes to UTF-8, the five unassigned bytes as C1 control code points.
std::string cp1252ToUtf8(std::span<const Byte> bytes);

// UTF-8 to Windows-1250. Fails, naming the first character that Windows-1250 cannot hold
// (or the malformed UTF-8), instead of replacing it.
Outcome<std::vector<Byte>> utf8ToCp1250(std::string_view text);

// Where the first byte lies that is not part of well-formed UTF-8; nothing for UTF-8.
std::optional<std::size_t> firstInvalidUtf8(std::string_view text);

// Bytes as two hex digits each, a blank between: "01 5A FF".
std::string hexBytes(std::span<const Byte> bytes);

// The text of a fixed field: its bytes up to the first NUL, never past the field's end.
std::string fieldText(std::span<const Byte> field);

// The text without white space (blanks, tabs, line ends) at either end.
std::string_view trimSpace(std::string_view text);
// The text without the blanks that pad a fixed field at its end; every other character,
// white space included, stays.
std::string_view withoutPadding(std::string_view text);
// Equal but for case, by Unicode's full case folding ("PŁOWA" is "płowa", "STRASSE" is
// "straße"). UTF-8 texts; a byte that is not UTF-8 is compared as it stands.
bool sameText(std::string_view a, std::string_view b);
// The text with every letter case-folded, for comparing.
std::string foldCase(std::string_view text);
// Whether `text` is a text of the program in one of the languages it speaks, case aside
// (a CSV header or a colour written in any of them).
bool readsAs(std::string_view text, const char* context, const char* source);
// A text from a file, a file name or the clock as a reader sees it unambiguously, in a
// terminal or a window: as it is, unless it holds a control character (C0, DEL, C1), a
// line or paragraph separator or a mark that turns the direction of what follows. Then the
// whole text is shown escaped ("\x1B", "\u202E", a backslash as "\\") and a note after
// it says so, so that no such character reaches the screen and an escape never reads
// like the same characters typed.
std::string inertText(std::string_view text);

// The Latin letters with their accents taken off ("Płowa" is "Plowa", "Écaillé" is
// "Ecaille"); every other character stays.
std::string withoutAccents(std::string_view text);

// How many characters a UTF-8 text has (a byte that is not UTF-8 counts as one).
std::size_t characterCount(std::string_view text);
// Outside text (a file's cell, a header) as a message may quote it: at most `characters`
// characters, a longer one cut on a character's boundary and ended with "…", so that a
// 10 MB cell never fills a window or a terminal.
inline constexpr std::size_t kExcerptCharacters = 40;
std::string excerpt(std::string_view text, std::size_t characters = kExcerptCharacters);

// A decimal integer as the editing fields accept it: blanks around it are ignored, then
// one or more digits, nothing else, at most `limit`. No value means the text is not an
// integer; `integerError` gives the message that names the text.
std::optional<std::uint64_t> parseInteger(std::string_view text, std::uint64_t limit = UINT32_MAX);
std::string integerError(std::string_view text);

// The same, as an Outcome carrying the message.
Outcome<std::uint64_t> readInteger(std::string_view text, std::uint64_t limit = UINT32_MAX);

} // namespace korvala
