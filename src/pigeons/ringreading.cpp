#include "pigeons/ringreading.h"

#include "core/text.h"
#include "core/translation.h"
#include "pigeons/ringnumber.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <tuple>
#include <vector>

namespace korvala {

namespace {

// Each template's own code first, then the national and ring organisations' usual ones.
constexpr RingCountry kCountries[] = {
    {"RP", {0, -1, -1}},   {"PL", {1, 2, -1}},   {"PD", {3, -1, -1}},  {"CZ", {4, -1, -1}},
    {"DV", {5, -1, -1}},   {"D", {5, -1, -1}},   {"DE", {5, -1, -1}},  {"F", {6, -1, -1}},
    {"FR", {6, -1, -1}},   {"H", {7, -1, -1}},   {"B", {8, -1, -1}},   {"BE", {8, -1, -1}},
    {"BELG", {8, -1, -1}}, {"US", {9, -1, -1}},  {"USA", {9, -1, -1}}, {"L", {10, -1, -1}},
    {"LU", {10, -1, -1}},  {"N", {11, -1, -1}},  {"NO", {11, -1, -1}}, {"UK", {12, -1, -1}},
    {"GB", {12, -1, -1}},  {"P", {13, -1, -1}},  {"PT", {13, -1, -1}}, {"S", {14, -1, -1}},
    {"SE", {14, -1, -1}},  {"T", {15, -1, -1}},  {"CH", {16, -1, -1}}, {"NL", {17, -1, -1}},
    {"DK", {18, -1, -1}},  {"AU", {19, 20, -1}}, {"SK", {21, -1, -1}}, {"UA", {22, -1, -1}},
    {"BY", {23, -1, -1}},  {"RU", {24, -1, -1}}, {"MD", {25, -1, -1}}, {"LT", {26, -1, -1}},
    {"RO", {27, -1, -1}},  {"YU", {28, -1, -1}}, {"YV", {28, -1, -1}}, {"HR", {29, -1, -1}},
    {"HU", {30, -1, -1}},
};

// What each layout holds before the year (digits or letters, and how many) and after it.
struct Groups {
    int first;         // 0: no group before the year
    bool firstLetters; // the group before the year is letters
    int number;
};
constexpr Groups kLayoutGroups[] = {{2, false, 6}, {3, false, 5}, {0, false, 7},
                                    {5, false, 4}, {4, true, 5},  {3, true, 5}};

constexpr std::size_t kLongestText = 64;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
std::string upper(std::string_view text) {
    std::string out(text);
    std::ranges::transform(out, out.begin(), [](char c) { return upper(c); });
    return out;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// The digits of a group at `width`, leading zeros not counted; nothing when the group is not
// all digits or its value is wider.
std::optional<std::string> digitsAt(std::string_view group, int width) {
    if (group.empty() || !std::ranges::all_of(group, isDigit)) return std::nullopt;
    const std::size_t firstSignificant = std::min(group.find_first_not_of('0'), group.size());
    const std::string_view value = group.substr(firstSignificant);
    if (value.size() > static_cast<std::size_t>(width)) return std::nullopt;
    return std::string(static_cast<std::size_t>(width) - value.size(), '0') + std::string(value);
}

Outcome<std::string> twoDigitYear(std::string_view year) {
    if ((year.size() != 2 && year.size() != 4) || !std::ranges::all_of(year, isDigit))
        return Outcome<std::string>::failure(
            FailureKind::BadData,
            withArgs(translate("RingReading", "rok „%1” nie ma dwóch ani czterech cyfr"), {excerpt(year)}));
    if (year.size() == 4 && (year < "1950" || year > "2049"))
        return Outcome<std::string>::failure(
            FailureKind::BadData,
            withArgs(translate("RingReading", "rok %1 jest spoza lat 1950–2049"), {year}));
    return std::string(year.substr(year.size() - 2));
}

// How near a ring's writing comes to a template's layout, by the widths of its groups as
// written and never by their digits' values, so that one way of writing always chooses one
// template: the number written as wide as the layout's first, then the group before the
// year, then the fewest characters apart. Greater is nearer.
std::tuple<bool, bool, int> nearness(int templateIndex, const WrittenRing& ring) {
    const Groups groups = kLayoutGroups[layoutOfTemplate(templateIndex)];
    const auto apart = [](std::size_t written, int width) {
        return std::abs(static_cast<int>(written) - width);
    };
    return {ring.number.size() == static_cast<std::size_t>(groups.number),
            ring.letters.size() == static_cast<std::size_t>(groups.first),
            -apart(ring.number.size(), groups.number) - apart(ring.letters.size(), groups.first)};
}

// The edits of a template's layout that hold the ring; nothing when the ring does not fit.
std::optional<RingReading> fit(int templateIndex, const WrittenRing& ring, const std::string& year) {
    const int layout = layoutOfTemplate(templateIndex);
    const Groups groups = kLayoutGroups[layout];
    const auto number = digitsAt(ring.number, groups.number);
    if (!number) return std::nullopt;
    std::string first;
    if (groups.first == 0) {
        if (!ring.letters.empty()) return std::nullopt; // no room for them
    } else if (groups.firstLetters) {
        if (ring.letters.size() != static_cast<std::size_t>(groups.first) ||
            !std::ranges::all_of(ring.letters, isLetter))
            return std::nullopt;
        first = upper(ring.letters);
    } else {
        const auto digits = digitsAt(ring.letters, groups.first);
        if (!digits) return std::nullopt;
        first = *digits;
    }
    RingReading reading{templateIndex, {}};
    reading.edits = groups.first == 0 ? std::array<std::string, 3>{year, *number, std::string()}
                                      : std::array<std::string, 3>{first, year, *number};
    return reading;
}

Outcome<RingReading> unfit(const std::string& why) {
    return Outcome<RingReading>::failure(FailureKind::BadData, why);
}

} // namespace

std::span<const RingCountry> ringCountries() {
    return kCountries;
}

Outcome<RingReading> readRing(const WrittenRing& written) {
    WrittenRing ring{trimmed(written.country), trimmed(written.letters), trimmed(written.number),
                     trimmed(written.year)};
    const std::string code = upper(ring.country);
    const auto country =
        std::ranges::find_if(kCountries, [&](const RingCountry& c) { return code == c.code; });
    if (country == std::end(kCountries))
        return unfit(ring.country.empty() ? translate("RingReading", "brak kodu kraju")
                                          : withArgs(translate("RingReading", "nieznany kod kraju „%1”"),
                                                     {excerpt(ring.country)}));
    const auto year = twoDigitYear(ring.year);
    if (!year.ok()) return unfit(year.error());
    int chosen = -1;
    for (const int t : country->templates)
        if (t >= 0 && (chosen < 0 || nearness(t, ring) > nearness(chosen, ring))) chosen = t;
    const auto reading = fit(chosen, ring, year.value());
    if (!reading)
        return unfit(withArgs(translate("RingReading", "obrączka nie mieści się w szablonie %1"),
                              {kTemplateTexts[static_cast<std::size_t>(chosen)]}));
    return *reading;
}

Outcome<RingReading> readRingText(std::string_view text) {
    const std::string_view ring = trimmed(text);
    if (ring.size() > kLongestText) return unfit(translate("RingReading", "za długi numer obrączki"));
    const std::size_t codeEnd =
        std::min(ring.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"), ring.size());
    std::vector<std::string_view> groups;
    std::size_t at = codeEnd;
    while (at < ring.size()) {
        const std::size_t start = ring.find_first_not_of("-./ \t", at);
        if (start == std::string_view::npos) break;
        const std::size_t end = std::min(ring.find_first_of("-./ \t", start), ring.size());
        groups.push_back(ring.substr(start, end - start));
        at = end;
    }
    if (codeEnd == 0 || (groups.size() != 2 && groups.size() != 3))
        return unfit(
            withArgs(translate("RingReading",
                               "„%1” nie jest numerem obrączki (kod kraju, rok i numer, np. NL-24-1234567)"),
                     {excerpt(ring)}));
    const bool withFirst = groups.size() == 3;
    return readRing({ring.substr(0, codeEnd), withFirst ? groups[0] : std::string_view(), groups.back(),
                     groups[withFirst ? 1 : 0]});
}

} // namespace korvala
