#include "database/csv.h"

#include "database/text.h"

namespace korvala::csv {

namespace {

constexpr char kSeparator = ';';

bool needsQuotes(std::string_view cell) {
    return cell.find_first_of(";\"\r\n") != std::string_view::npos ||
           (!cell.empty() && (cell.front() == ' ' || cell.back() == ' '));
}

bool validUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t n = c < 0x80           ? 1
                              : (c >> 5) == 0x6  ? 2
                              : (c >> 4) == 0xE  ? 3
                              : (c >> 3) == 0x1E ? 4
                                                 : 0;
        if (n == 0 || i + n > text.size()) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return false;
        i += n;
    }
    return true;
}

} // namespace

std::string line(const Row& cells) {
    std::string out;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) out += kSeparator;
        if (!needsQuotes(cells[i])) {
            out += cells[i];
            continue;
        }
        out += '"';
        for (const char c : cells[i])
            out += c == '"' ? std::string("\"\"") : std::string(1, c);
        out += '"';
    }
    return out + "\r\n";
}

Outcome<std::vector<Row>> parse(std::string_view raw) {
    if (raw.starts_with(kByteOrderMark)) raw.remove_prefix(kByteOrderMark.size());
    std::string converted;
    if (!validUtf8(raw)) {
        converted = cp1250ToUtf8(std::span(reinterpret_cast<const Byte*>(raw.data()), raw.size()));
        raw = converted;
    }
    std::vector<Row> rows;
    Row row;
    std::string cell;
    bool quoted = false;
    bool rowHasContent = false;
    const auto endCell = [&] {
        row.push_back(cell);
        cell.clear();
    };
    const auto endRow = [&] {
        endCell();
        if (rowHasContent) rows.push_back(row);
        row.clear();
        rowHasContent = false;
    };
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (quoted) {
            if (c == '"' && i + 1 < raw.size() && raw[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell += c;
            }
            continue;
        }
        if (c == '"') {
            quoted = true;
            rowHasContent = true;
        } else if (c == kSeparator) {
            endCell();
            rowHasContent = true;
        } else if (c == '\n') {
            endRow();
        } else if (c != '\r') {
            cell += c;
            rowHasContent = true;
        }
    }
    if (quoted) return Outcome<std::vector<Row>>::failure("w pliku brakuje zamykającego cudzysłowu");
    if (rowHasContent || !cell.empty()) endRow();
    return rows;
}

} // namespace korvala::csv
