#include "core/text.h"
#include "core/translation.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>

namespace korvala {

namespace {

// Unicode code points of the bytes 0x80 to 0xFF.
constexpr std::array<char32_t, 128> kUpperHalf = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039, 0x015A,
    0x0164, 0x017D, 0x0179, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154,
    0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD,
    0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA,
    0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4,
    0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 character at `pos`; returns false on malformed input.
bool nextCodePoint(std::string_view text, std::size_t& pos, char32_t& c) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    int extra = 0;
    if (lead < 0x80) {
        c = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        c = lead & 0x1F;
        extra = 1;
    } else if ((lead & 0xF0) == 0xE0) {
        c = lead & 0x0F;
        extra = 2;
    } else if ((lead & 0xF8) == 0xF0) {
        c = lead & 0x07;
        extra = 3;
    } else {
        return false;
    }
    if (pos + static_cast<std::size_t>(extra) >= text.size()) return false;
    for (int i = 1; i <= extra; ++i) {
        const auto cont = static_cast<unsigned char>(text[pos + static_cast<std::size_t>(i)]);
        if ((cont & 0xC0) != 0x80) return false;
        c = (c << 6) | (cont & 0x3F);
    }
    pos += static_cast<std::size_t>(extra) + 1;
    return true;
}

std::optional<Byte> encodeCp1250(char32_t c) {
    if (c < 0x80) return static_cast<Byte>(c);
    const auto* found = std::find(kUpperHalf.begin(), kUpperHalf.end(), c);
    if (found == kUpperHalf.end()) return std::nullopt;
    return static_cast<Byte>(0x80 + (found - kUpperHalf.begin()));
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

std::string cp1250ToUtf8(std::span<const Byte> bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (Byte b : bytes)
        appendUtf8(out, b < 0x80 ? char32_t{b} : kUpperHalf[b - 0x80]);
    return out;
}

Outcome<std::vector<Byte>> utf8ToCp1250(std::string_view text) {
    std::vector<Byte> out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        char32_t c = 0;
        if (!nextCodePoint(text, pos, c))
            return Outcome<std::vector<Byte>>::failure(
                withArgs(translate("Text", "Tekst \"%1\" zawiera nieprawidłowe znaki."), {text}));
        const auto encoded = encodeCp1250(c);
        if (!encoded)
            return Outcome<std::vector<Byte>>::failure(withArgs(
                translate("Text", "Znaku \"%1\" nie można zapisać (kodowanie Windows-1250 go nie zawiera)."),
                {text.substr(start, pos - start)}));
        out.push_back(*encoded);
    }
    return out;
}

std::string hexBytes(std::span<const Byte> bytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text;
    for (const Byte b : bytes) {
        if (!text.empty()) text += ' ';
        text += kHex[b >> 4];
        text += kHex[b & 0x0F];
    }
    return text;
}

std::string fieldText(std::span<const Byte> field) {
    const auto end = std::find(field.begin(), field.end(), Byte{0});
    return cp1250ToUtf8(std::span<const Byte>(field.begin(), end));
}

std::string_view withoutPadding(std::string_view text) {
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

namespace {
bool continuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
} // namespace

std::size_t characterCount(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(text, [](char c) { return !continuationByte(c); }));
}

std::string excerpt(std::string_view text, std::size_t characters) {
    // The text stands whole up to `characters`; a longer one keeps one character fewer, and "…".
    std::size_t seen = 0;
    std::size_t cut = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (continuationByte(text[at])) continue;
        if (seen + 1 == characters) cut = at;
        if (++seen > characters) return std::string(text.substr(0, cut)) + "…";
    }
    return std::string(text);
}

std::string_view trimSpace(std::string_view text) {
    const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    return text;
}

namespace {

struct Folding {
    char32_t from;
    char32_t to[3]; // zero-padded
};

constexpr Folding kFoldings[] =
#include "casefolding.inc"
    ;

bool isAscii(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

std::optional<std::size_t> firstInvalidUtf8(std::string_view text) {
    std::size_t pos = 0;
    char32_t c = 0;
    while (pos < text.size())
        if (!nextCodePoint(text, pos, c)) return pos;
    return std::nullopt;
}

std::string cp1252ToUtf8(std::span<const Byte> bytes) {
    // 0x80 to 0x9F; from 0xA0 on the byte is its own code point.
    constexpr std::array<char32_t, 32> kControlsHalf = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    std::string out;
    out.reserve(bytes.size());
    for (const Byte b : bytes)
        appendUtf8(out, b >= 0x80 && b < 0xA0 ? kControlsHalf[b - 0x80] : char32_t{b});
    return out;
}

namespace {

// Each code point of the text through `map` (which appends what stands for it); a byte
// that is not UTF-8 stays as it is.
template <typename Map> std::string eachCodePoint(std::string_view text, Map map) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        std::size_t length = 0;
        char32_t cp = 0;
        if (!nextCodePoint(text, length, cp)) {
            out += text.front();
            text.remove_prefix(1);
            continue;
        }
        text.remove_prefix(length);
        map(out, cp);
    }
    return out;
}

} // namespace

namespace {

// Characters that act on the screen instead of showing: controls, line and paragraph
// separators, and the marks that turn the direction of what follows.
bool actsOnScreen(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

} // namespace

std::string inertText(std::string_view text) {
    std::size_t pos = 0;
    char32_t c = 0;
    bool plain = true;
    while (plain && pos < text.size())
        if (nextCodePoint(text, pos, c))
            plain = !actsOnScreen(c);
        else
            ++pos;
    if (plain) return std::string(text);
    std::string out = eachCodePoint(text, [](std::string& shown, char32_t cp) {
        if (cp == U'\\') {
            shown += "\\\\";
        } else if (actsOnScreen(cp)) {
            char escape[8];
            std::snprintf(escape, sizeof escape, cp <= 0xFF ? "\\x%02X" : "\\u%04X",
                          static_cast<unsigned>(cp));
            shown += escape;
        } else {
            appendUtf8(shown, cp);
        }
    });
    return out + ' ' + translate("Text", "(znaki sterujące zapisano jako \\x…, \\u…, a ukośnik jako \\\\)");
}

std::string withoutAccents(std::string_view text) {
    // The base letter of each code point from U+00C0 to U+017F ('*' and '/' stand for × and ÷).
    constexpr std::string_view kBases = "AAAAAAACEEEEIIIIDNOOOOO*OUUUUYTsaaaaaaaceeeeiiiidnooooo/ouuuuyty"
                                        "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIiIiJjKkkLlLlLlLlLl"
                                        "NnNnNnnNnOoOoOoOoRrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";
    static_assert(kBases.size() == 0x180 - 0xC0);
    return eachCodePoint(text, [&](std::string& out, char32_t cp) {
        if (cp >= 0xC0 && cp < 0x180 && cp != 0xD7 && cp != 0xF7)
            out += kBases[cp - 0xC0];
        else
            appendUtf8(out, cp);
    });
}

std::string foldCase(std::string_view text) {
    return eachCodePoint(text, [](std::string& out, char32_t cp) {
        const auto* folding = std::lower_bound(std::begin(kFoldings), std::end(kFoldings), cp,
                                               [](const Folding& f, char32_t c) { return f.from < c; });
        if (folding == std::end(kFoldings) || folding->from != cp) return appendUtf8(out, cp);
        for (const char32_t to : folding->to)
            if (to != 0) appendUtf8(out, to);
    });
}

bool sameText(std::string_view a, std::string_view b) {
    if (isAscii(a) && isAscii(b))
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) ==
                          std::tolower(static_cast<unsigned char>(y));
               });
    return foldCase(a) == foldCase(b);
}

bool readsAs(std::string_view text, const char* context, const char* source) {
    return std::ranges::any_of(everyTranslation(context, source),
                               [&](const std::string& word) { return sameText(word, text); });
}

std::optional<std::uint64_t> parseInteger(std::string_view text, std::uint64_t limit) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        if (digit > limit || value > (limit - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

std::string integerError(std::string_view text) {
    return withArgs(translate("Text", "'%1' nie jest prawidłową liczbą całkowitą."), {text});
}

Outcome<std::uint64_t> readInteger(std::string_view text, std::uint64_t limit) {
    if (auto value = parseInteger(text, limit)) return *value;
    return Outcome<std::uint64_t>::failure(integerError(text));
}

} // namespace korvala
