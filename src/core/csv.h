// Spreadsheet files as Polish spreadsheets expect them: UTF-8 with a byte-order mark, ";"
// between cells, and cells quoted as RFC 4180 says.
#pragma once

#include "core/outcome.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace korvala::csv {

using Row = std::vector<std::string>;

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A row of a file, with the line of the file where it begins (counted from 1).
struct Record {
    std::size_t line;
    Row cells;
};

// The separator of files; the clipboard takes a tab, on which spreadsheets split a paste.
inline constexpr char kFileSeparator = ';';
inline constexpr char kPasteSeparator = '\t';

// One line, ended by CR LF. A cell that a spreadsheet would take for a formula (it begins
// with "=", "+", "-", "@", a tab or a carriage return) is written behind an apostrophe, as
// text; so is a cell that begins with an apostrophe.
std::string line(const Row& cells, char separator = kFileSeparator);

// The rows of a file, the byte-order mark and blank lines left out; CR LF, LF and CR each
// end a line (and CR CR LF, as some programs write it on Windows). The apostrophe that
// `line` puts before a cell is taken off again. A file that is not UTF-8 is read as
// Windows-1250, as older spreadsheets write it; a UTF-16 file, a quote that is never closed
// or one in the middle of a cell is refused, naming the line.
Outcome<std::vector<Record>> parse(std::string_view text, char separator = kFileSeparator);
// The same, each row handed on as it is read, for files too long to hold as rows; a
// failure ends the reading, the rows before it handed on already.
Outcome<> parseEach(std::string_view text, char separator, const std::function<void(Record&&)>& onRecord);

// The separators and encodings a spreadsheet's file comes in.
inline constexpr char kSeparators[] = {kFileSeparator, ',', kPasteSeparator};
enum class Encoding { Utf8, Windows1250, Windows1252 };
inline constexpr Encoding kEncodings[] = {Encoding::Utf8, Encoding::Windows1250, Encoding::Windows1252};
// "UTF-8", "Windows-1250", "Windows-1252".
const char* encodingName(Encoding encoding);
// UTF-8 (with or without a byte-order mark) when the bytes are UTF-8; otherwise the code
// page in which more of the bytes above 127 read as letters, Windows-1250 when as many.
Encoding detectEncoding(std::string_view raw);
// The file's text in UTF-8, without a byte-order mark. A byte that is not UTF-8 in a file
// read as UTF-8 is refused, naming its line and its column between `separator`s.
Outcome<std::string> decode(std::string_view raw, Encoding encoding, char separator = kFileSeparator);
// Of ';', ',' and a tab, the one that the first row (outside quotes) holds most; ';' when
// none. The file's bytes in any of the encodings above, or its text.
char detectSeparator(std::string_view text);
// "średnik", "przecinek", "tabulator", in the user's language.
std::string separatorName(char separator);

} // namespace korvala::csv
