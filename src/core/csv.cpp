#include "core/csv.h"

#include "core/text.h"
#include "core/translation.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>

namespace korvala::csv {

namespace {

// A spreadsheet takes a cell that begins with one of these for a formula (or, for a tab
// or a line end, mangles it); such a cell is written behind an apostrophe, as text.
constexpr std::string_view kFormulaStarts = "=+-@\t\r";
constexpr char kTextMark = '\'';

bool needsQuotes(std::string_view cell, char separator) {
    const char special[] = {separator, '"', '\r', '\n'};
    return cell.find_first_of(std::string_view(special, sizeof special)) != std::string_view::npos ||
           (!cell.empty() && (cell.front() == ' ' || cell.back() == ' '));
}

// The apostrophe also goes before a cell that begins with one, so that reading it back
// removes exactly what writing added.
bool needsTextMark(std::string_view cell) {
    return !cell.empty() &&
           (kFormulaStarts.find(cell.front()) != std::string_view::npos || cell.front() == kTextMark);
}

// Whether the text holds a character that only UTF-8 writes so: a lead byte followed by
// the continuation bytes it announces. Windows-1250 text almost never does.
bool hasUtf8Sequence(std::string_view text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t n = (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (n == 0 || i + n > text.size()) continue;
        bool whole = true;
        for (std::size_t k = 1; k < n; ++k)
            whole = whole && (static_cast<unsigned char>(text[i + k]) >> 6) == 0x2;
        if (whole) return true;
    }
    return false;
}

// The row and the column (both counted from 1) in which a byte of the file lies.
std::pair<std::size_t, std::size_t> placeOf(std::string_view text, std::size_t offset,
                                            char separator = kFileSeparator) {
    std::size_t row = 1;
    std::size_t column = 1;
    bool quoted = false;
    for (std::size_t i = 0; i < offset; ++i) {
        const char c = text[i];
        if (c == '"') quoted = !quoted;
        if (quoted && c != '\n' && c != '\r') continue;
        if (c == separator && !quoted) ++column;
        // CR LF, LF, CR and CR CR LF each end one row.
        const bool crBeforeLineEnd =
            i + 1 < text.size() && (text[i + 1] == '\n' || text.substr(i + 1).starts_with("\r\n"));
        if (c == '\n' || (c == '\r' && !crBeforeLineEnd)) {
            ++row;
            if (!quoted) column = 1;
        }
    }
    return {row, column};
}

std::string onLine(std::size_t line, const std::string& why) {
    return withArgs(translate("Csv", "wiersz %1: %2"), {std::to_string(line), why});
}

} // namespace

std::string line(const Row& cells, char separator) {
    std::string out;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) out += separator;
        const std::string cell = needsTextMark(cells[i]) ? kTextMark + cells[i] : cells[i];
        if (!needsQuotes(cell, separator)) {
            out += cell;
            continue;
        }
        out += '"';
        for (const char c : cell)
            out += c == '"' ? std::string("\"\"") : std::string(1, c);
        out += '"';
    }
    return out + "\r\n";
}

Encoding detectEncoding(std::string_view raw) {
    // A file that is UTF-8 elsewhere stays UTF-8 for a damaged byte (decode names it).
    if (raw.starts_with(kByteOrderMark) || !firstInvalidUtf8(raw) || hasUtf8Sequence(raw))
        return Encoding::Utf8;
    const auto letters = [&](std::string (*decoded)(std::span<const Byte>)) {
        std::string upper;
        for (const char c : raw)
            if (static_cast<unsigned char>(c) >= 0x80) upper += c;
        const std::string text =
            decoded(std::span(reinterpret_cast<const Byte*>(upper.data()), upper.size()));
        // Letters come out as two-byte sequences that withoutAccents turns into one ASCII letter.
        const std::string plain = withoutAccents(text);
        return std::ranges::count_if(plain,
                                     [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
    };
    // Where both read letters, the letters that only one of the two languages' groups use.
    const auto own = [&](std::string (*decoded)(std::span<const Byte>), std::string_view ownLetters) {
        const std::string text = decoded(std::span(reinterpret_cast<const Byte*>(raw.data()), raw.size()));
        std::ptrdiff_t count = 0;
        for (std::size_t at = 0; (at = text.find_first_of("\xC3\xC4\xC5", at)) != std::string::npos; ++at)
            if (at + 1 < text.size() && ownLetters.find(text.substr(at, 2)) != std::string_view::npos)
                ++count;
        return count;
    };
    const auto western = letters(cp1252ToUtf8), central = letters(cp1250ToUtf8);
    if (western != central) return western > central ? Encoding::Windows1252 : Encoding::Windows1250;
    return own(cp1252ToUtf8, "àèêìòùâîôûãõñåæøÀÈÊÌÒÙÂÎÔÛÃÕÑÅÆØ") >
                   own(cp1250ToUtf8, "ąćęłńśźżĄĆĘŁŃŚŹŻčďěňřšťůžČĎĚŇŘŠŤŮŽ")
               ? Encoding::Windows1252
               : Encoding::Windows1250;
}

Outcome<std::string> decode(std::string_view raw, Encoding encoding, char separator) {
    const auto bytes = [](std::string_view text) {
        return std::span(reinterpret_cast<const Byte*>(text.data()), text.size());
    };
    switch (encoding) {
    case Encoding::Windows1250:
        return cp1250ToUtf8(bytes(raw));
    case Encoding::Windows1252:
        return cp1252ToUtf8(bytes(raw));
    case Encoding::Utf8:
        break;
    }
    if (raw.starts_with(kByteOrderMark)) raw.remove_prefix(kByteOrderMark.size());
    if (const auto bad = firstInvalidUtf8(raw)) {
        const auto [row, column] = placeOf(raw, *bad, separator);
        char code[8];
        std::snprintf(code, sizeof code, "0x%02X", static_cast<unsigned char>(raw[*bad]));
        return Outcome<std::string>::failure(
            FailureKind::BadData,
            onLine(row, withArgs(translate("Csv", "kolumna %1: bajt %2 nie jest znakiem UTF-8"),
                                 {std::to_string(column), code})));
    }
    return std::string(raw);
}

char detectSeparator(std::string_view text) {
    std::size_t counts[std::size(kSeparators)] = {};
    bool quoted = false;
    for (const char c : text) {
        if (c == '"') quoted = !quoted;
        if (!quoted && (c == '\n' || c == '\r')) break;
        for (std::size_t k = 0; k < std::size(kSeparators); ++k)
            if (!quoted && c == kSeparators[k]) ++counts[k];
    }
    const std::size_t most = static_cast<std::size_t>(std::ranges::max_element(counts) - std::begin(counts));
    return counts[most] == 0 ? kFileSeparator : kSeparators[most];
}

const char* encodingName(Encoding encoding) {
    switch (encoding) {
    case Encoding::Windows1250:
        return "Windows-1250";
    case Encoding::Windows1252:
        return "Windows-1252";
    case Encoding::Utf8:
        break;
    }
    return "UTF-8";
}

std::string separatorName(char separator) {
    switch (separator) {
    case ',':
        return translate("Csv", "przecinek");
    case '\t':
        return translate("Csv", "tabulator");
    default:
        return translate("Csv", "średnik");
    }
}

Outcome<> parseEach(std::string_view raw, char separator, const std::function<void(Record&&)>& onRecord) {
    using Result = Outcome<>;
    if (raw.starts_with("\xFF\xFE") || raw.starts_with("\xFE\xFF"))
        return Result::failure(FailureKind::BadData,
                               translate("Csv", "plik jest zapisany w kodowaniu UTF-16; zapisz go jako CSV w "
                                                "UTF-8 albo Windows-1250"));
    const bool marked = raw.starts_with(kByteOrderMark);
    if (marked) raw.remove_prefix(kByteOrderMark.size());
    std::string converted;
    if (const auto bad = firstInvalidUtf8(raw)) {
        // A file that is UTF-8 elsewhere is not guessed to be Windows-1250 because of a
        // damaged byte: its letters would come out as other letters.
        if (marked || hasUtf8Sequence(raw)) {
            const auto [row, column] = placeOf(raw, *bad);
            char code[8];
            std::snprintf(code, sizeof code, "0x%02X", static_cast<unsigned char>(raw[*bad]));
            return Result::failure(
                FailureKind::BadData,
                onLine(row,
                       withArgs(translate("Csv",
                                          "kolumna %1: bajt %2 nie jest znakiem UTF-8, a reszta pliku jest "
                                          "w UTF-8 (plik jest uszkodzony albo zapisany w dwóch "
                                          "kodowaniach)"),
                                {std::to_string(column), code})));
        }
        converted = cp1250ToUtf8(std::span(reinterpret_cast<const Byte*>(raw.data()), raw.size()));
        raw = converted;
    }
    Record record{1, {}};
    std::size_t line = 1;
    std::string cell;
    bool cellStarted = false; // the cell has a character, or began with a quote
    bool rowHasContent = false;
    const auto endCell = [&] {
        if (cell.starts_with(kTextMark)) cell.erase(0, 1);
        record.cells.push_back(std::move(cell));
        cell.clear();
        cellStarted = false;
    };
    const auto endRow = [&] {
        endCell();
        if (rowHasContent) onRecord(std::move(record));
        record = Record{line + 1, {}};
        rowHasContent = false;
    };
    // Any of CR LF, LF and CR ends a row, and CR CR LF too.
    const auto lineEndAt = [&](std::size_t i) -> std::size_t {
        if (raw.substr(i).starts_with("\r\r\n")) return 3;
        if (raw[i] == '\r') return i + 1 < raw.size() && raw[i + 1] == '\n' ? 2 : 1;
        return raw[i] == '\n' ? 1 : 0;
    };
    for (std::size_t i = 0; i < raw.size();) {
        const char c = raw[i];
        if (c == '"') {
            if (cellStarted)
                return Result::failure(
                    FailureKind::BadData,
                    onLine(line, translate("Csv", "cudzysłów w środku komórki (komórkę z cudzysłowem "
                                                  "należy całą ująć w cudzysłów, a cudzysłów w niej "
                                                  "podwoić)")));
            // A quoted cell: up to the quote that is not doubled; line ends inside belong to it.
            const std::size_t opened = line;
            ++i;
            for (;;) {
                if (i >= raw.size())
                    return Result::failure(
                        FailureKind::BadData,
                        onLine(opened, translate("Csv", "cudzysłów otwarty tu nie jest nigdzie "
                                                        "zamknięty")));
                if (raw[i] == '"' && i + 1 < raw.size() && raw[i + 1] == '"') {
                    cell += '"';
                    i += 2;
                } else if (raw[i] == '"') {
                    ++i;
                    break;
                } else {
                    if (const std::size_t end = lineEndAt(i); end != 0 && (raw[i] == '\n' || end == 1))
                        ++line;
                    cell += raw[i++];
                }
            }
            cellStarted = true;
            rowHasContent = true;
            if (i < raw.size() && raw[i] != separator && lineEndAt(i) == 0)
                return Result::failure(
                    FailureKind::BadData,
                    onLine(line, withArgs(translate("Csv", "po zamykającym cudzysłowie musi być %1 albo "
                                                           "koniec wiersza"),
                                          {separatorName(separator)})));
            continue;
        }
        if (c == separator) {
            endCell();
            rowHasContent = true;
            ++i;
        } else if (const std::size_t end = lineEndAt(i); end != 0) {
            endRow();
            ++line;
            i += end;
        } else {
            cell += c;
            cellStarted = true;
            rowHasContent = true;
            ++i;
        }
    }
    if (rowHasContent || cellStarted) endRow();
    return {};
}

Outcome<std::vector<Record>> parse(std::string_view raw, char separator) {
    std::vector<Record> records;
    if (const auto parsed = parseEach(raw, separator, [&](Record&& r) { records.push_back(std::move(r)); });
        !parsed.ok())
        return Outcome<std::vector<Record>>::failure(parsed, parsed.error());
    return records;
}

} // namespace korvala::csv
