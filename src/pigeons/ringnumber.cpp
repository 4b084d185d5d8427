#include "pigeons/ringnumber.h"

#include "core/translation.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

namespace korvala {

const std::array<const char*, kTemplateCount> kTemplateTexts = {
    "RP-00-00-000000",  "PL-00-00-000000",  "Pl-000-00-00000",  "PD-00-0000000",    "CZ-000-00-00000",
    "DV-00000.00.0000", "F-00-0000000",     "H-00-0000000",     "B-00-0000000",     "US-00000.00.0000",
    "L-00000.00.0000",  "N-00-0000000",     "UK-00000.00.0000", "P-00-0000000",     "S-00000.00.0000",
    "T-00000.00.0000",  "CH-00000.00.0000", "NL-00-0000000",    "DK-00000.00.0000", "AU-AAAA-00-00000",
    "AU-AAA-00-00000",  "SK-00000.00.0000", "UA-00-0000000",    "BY-00-0000000",    "RU-00-0000000",
    "MD-00-0000000",    "LT-00-0000000",    "RO-00-0000000",    "YU-00-0000000",    "HR-00-0000000",
    "HU-00-0000000",
};

const std::array<std::array<char, 3>, kTemplateCount> kTemplateCodes = {{
    {"RP"}, {"PL"}, {"Pl"}, {"PD"}, {"CZ"}, {"DV"}, {" F"}, {" H"}, {" B"}, {"US"}, {" L"},
    {" N"}, {"UK"}, {" P"}, {" S"}, {" T"}, {"CH"}, {"NL"}, {"DK"}, {"AU"}, {"AU"}, {"SK"},
    {"UA"}, {"BY"}, {"RU"}, {"MD"}, {"LT"}, {"RO"}, {"YV"}, {"HR"}, {"HU"},
}};

const std::array<Byte, kTemplateCount> templateLayout = {
    0, 0, 1, 2, 1, 3, 2, 2, 2, 3, 3, 2, 3, 2, 3, 3, 3, 2, 3, 4, 5, 3, 2, 2, 2, 2, 2, 2, 2, 2, 2,
};

const std::array<const char*, kColourCount> kColourNames = {
    KORVALA_NOOP("Colours", "Nakrapiana"),
    KORVALA_NOOP("Colours", "Niebieska"),
    KORVALA_NOOP("Colours", "Ciemna"),
    KORVALA_NOOP("Colours", "Nakrapiana Pstra"),
    KORVALA_NOOP("Colours", "Niebieska Pstra"),
    KORVALA_NOOP("Colours", "Ciemna Pstra"),
    KORVALA_NOOP("Colours", "Czerwona"),
    KORVALA_NOOP("Colours", "Czerwona Nakrapiana"),
    KORVALA_NOOP("Colours", "Płowa"),
    KORVALA_NOOP("Colours", "Czarna"),
    KORVALA_NOOP("Colours", "Biała"),
    KORVALA_NOOP("Colours", "Szpak"),
    KORVALA_NOOP("Colours", "Czerwona Pstra"),
    KORVALA_NOOP("Colours", "Niebieska Nakrapiana"),
    KORVALA_NOOP("Colours", "Schali"),
    KORVALA_NOOP("Colours", "Jasna Pstra"),
    KORVALA_NOOP("Colours", "Czerwona Nakrapiana Pstra"),
    KORVALA_NOOP("Colours", "Płowa Pstra"),
    KORVALA_NOOP("Colours", "Czarna Pstra"),
    KORVALA_NOOP("Colours", "Schali Pstra"),
    KORVALA_NOOP("Colours", "Niebieska Nakrapiana Pstra"),
};

namespace {

// The groups a ring number stores, in the order they are read and stored.
enum class Group { Short, Year, Long, Letters };

struct Field {
    Group group;
    int width; // digits, or letters for the letter group
};

// The six layouts of a ring number after its country code: the fields of the three edits
// in the order they are shown, and the character between them. Every conversion between
// a record, its text and its edits walks this table.
struct Layout {
    std::array<Field, 3> fields;
    int count; // the fields in use; the third edit is unused when it is 2
    char separator;
};

constexpr Layout kLayouts[] = {
    {{{{Group::Short, 2}, {Group::Year, 2}, {Group::Long, 6}}}, 3, '-'},   // PL-12-24-123456
    {{{{Group::Short, 3}, {Group::Year, 2}, {Group::Long, 5}}}, 3, '-'},   // CZ-045-23-11223
    {{{{Group::Year, 2}, {Group::Long, 7}, {Group::Long, 0}}}, 2, '-'},    // F-24-1234567
    {{{{Group::Long, 5}, {Group::Year, 2}, {Group::Short, 4}}}, 3, '.'},   // DV-01234.24.0056
    {{{{Group::Letters, 4}, {Group::Year, 2}, {Group::Long, 5}}}, 3, '-'}, // AU-ABCD-24-00123
    {{{{Group::Letters, 3}, {Group::Year, 2}, {Group::Long, 5}}}, 3, '-'}, // AU-KLM-23-54321
};

// A layout number beyond the table counts as the last layout, as the edits always did.
const Layout& layoutAt(int layout) {
    return kLayouts[std::clamp<std::size_t>(static_cast<std::size_t>(std::max(layout, 0)), 0,
                                            std::size(kLayouts) - 1)];
}

// The letter layouts keep their first letter in the long group's top bits.
constexpr std::uint32_t kLetterNumberMask = 0x1FFFF;

std::string digits(std::uint32_t value, int count) {
    std::string out(static_cast<std::size_t>(count), '0');
    for (int k = count - 1; k >= 0; --k) {
        out[static_cast<std::size_t>(k)] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    return out;
}

char letter(unsigned value) {
    return static_cast<char>('A' + value % 26);
}

// The letters of the letter layouts, letter 1 first.
std::string letters(const PigeonRecord& r, int count) {
    const std::uint16_t s = r.shortGroupValue();
    std::string out;
    out += letter((r.longGroupValue() >> 17) & 0x1F);
    out += letter((s >> 10) & 0x1F);
    out += letter((s >> 5) & 0x1F);
    if (count == 4) out += letter(s & 0x1F);
    return out;
}

bool hasLetters(const Layout& layout) {
    return layout.fields[0].group == Group::Letters;
}

// One field of the record as its edit shows it.
std::string fieldText(const PigeonRecord& r, const Layout& layout, const Field& field) {
    switch (field.group) {
    case Group::Short:
        return digits(r.shortGroupValue(), field.width);
    case Group::Year:
        return digits(r.year, field.width);
    case Group::Long:
        return digits(hasLetters(layout) ? r.longGroupValue() & kLetterNumberMask : r.longGroupValue(),
                      field.width);
    case Group::Letters:
        return letters(r, field.width);
    }
    return {};
}

// The letter group as alphabet indexes; lower case counts as upper case.
Outcome<std::array<Byte, 4>> readLetters(std::string_view text, int count) {
    const auto failure = Outcome<std::array<Byte, 4>>::failure(withArgs(
        translate("Rings", "'%1' nie jest prawidłową grupą liter: należy wpisać %2 litery od A do Z."),
        {text, std::to_string(count)}));
    if (text.size() != static_cast<std::size_t>(count)) return failure;
    std::array<Byte, 4> values{};
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int c = std::toupper(static_cast<unsigned char>(text[i]));
        if (c < 'A' || c > 'Z') return failure;
        values[i] = static_cast<Byte>(c - 'A');
    }
    return values;
}

} // namespace

bool isKnownTemplate(int templateIndex) {
    return templateIndex >= 0 && templateIndex < kTemplateCount;
}

int layoutOfTemplate(int templateIndex) {
    return isKnownTemplate(templateIndex) ? templateLayout[static_cast<std::size_t>(templateIndex)] : 0;
}

char layoutSeparator(int layout) {
    return layoutAt(layout).separator;
}

int layoutFieldCount(int layout) {
    return layoutAt(layout).count;
}

std::string ringText(const PigeonRecord& r) {
    if (!isKnownTemplate(r.templateIndex))
        return withArgs(translate("Rings", "[nieznany szablon %1]"), {std::to_string(r.templateIndex)});
    const Layout& layout = layoutAt(templateLayout[r.templateIndex]);
    std::string out(kTemplateCodes[r.templateIndex].data());
    for (int k = 0; k < layout.count; ++k)
        out += (k == 0 ? '-' : layout.separator) +
               fieldText(r, layout, layout.fields[static_cast<std::size_t>(k)]);
    return out;
}

RingEdits ringEditSetup(int layoutNumber) {
    const Layout& layout = layoutAt(layoutNumber);
    RingEdits edits{{}, {0, 0, 0}, layout.count == 3};
    for (std::size_t k = 0; k < static_cast<std::size_t>(layout.count); ++k) {
        const Field& f = layout.fields[k];
        edits.texts[k] =
            std::string(static_cast<std::size_t>(f.width), f.group == Group::Letters ? 'A' : '0');
        edits.maxLengths[k] = f.width;
    }
    return edits;
}

RingEdits ringToEdits(const PigeonRecord& r) {
    const int number = layoutOfTemplate(r.templateIndex);
    const Layout& layout = layoutAt(number);
    RingEdits edits = ringEditSetup(number);
    for (std::size_t k = 0; k < static_cast<std::size_t>(layout.count); ++k)
        edits.texts[k] = fieldText(r, layout, layout.fields[k]);
    return edits;
}

Outcome<PigeonRecord> editsToRing(PigeonRecord r, int templateIndex, std::string_view text1,
                                  std::string_view text2, std::string_view text3) {
    if (!isKnownTemplate(templateIndex))
        return Outcome<PigeonRecord>::failure(translate("Rings", "Wybierz szablon numeru rodowego."));
    const Layout& layout = layoutAt(templateLayout[static_cast<std::size_t>(templateIndex)]);
    const std::array<std::string_view, 3> texts = {text1, text2, text3};
    const auto textOf = [&](Group group) -> std::optional<std::pair<std::string_view, const Field*>> {
        for (std::size_t k = 0; k < static_cast<std::size_t>(layout.count); ++k)
            if (layout.fields[k].group == group) return std::pair(texts[k], &layout.fields[k]);
        return std::nullopt;
    };

    // Every group is read before anything is stored, in the order the groups are stored.
    std::optional<std::uint64_t> shortValue;
    if (const auto field = textOf(Group::Short)) {
        const auto read = readInteger(field->first);
        if (!read.ok()) return Outcome<PigeonRecord>::failure(read.error());
        shortValue = read.value();
    }
    const auto yearValue = readInteger(textOf(Group::Year)->first);
    if (!yearValue.ok()) return Outcome<PigeonRecord>::failure(yearValue.error());
    const auto longValue = readInteger(textOf(Group::Long)->first);
    if (!longValue.ok()) return Outcome<PigeonRecord>::failure(longValue.error());
    std::optional<std::array<Byte, 4>> letterValues;
    if (const auto field = textOf(Group::Letters)) {
        const auto read = readLetters(field->first, field->second->width);
        if (!read.ok()) return Outcome<PigeonRecord>::failure(read.error());
        letterValues = read.value();
    }

    r.flags |= PigeonRecord::kEntered;
    r.templateIndex = static_cast<Byte>(templateIndex);
    if (shortValue) r.setShortGroup(static_cast<std::uint16_t>(*shortValue));
    r.year = static_cast<Byte>(yearValue.value() % 100);
    r.setLongGroup(static_cast<std::uint32_t>(longValue.value() & 0xFFFFFF));
    if (letterValues) {
        const std::array<Byte, 4>& v = *letterValues;
        r.longGroup[0] = static_cast<Byte>((v[0] * 2) | (r.longGroup[0] & 0x01));
        r.shortGroup[0] = static_cast<Byte>((v[1] * 4) | (r.shortGroup[0] & 0x03));
        r.shortGroup[0] = static_cast<Byte>((r.shortGroup[0] & 0xFC) | (v[2] >> 3));
        r.shortGroup[1] = static_cast<Byte>((v[2] * 32) | (r.shortGroup[1] & 0x1F));
        if (textOf(Group::Letters)->second->width == 4)
            r.shortGroup[1] = static_cast<Byte>(v[3] | (r.shortGroup[1] & 0xE0));
    }
    return r;
}

PigeonAttributes unpackAttributes(Byte a) {
    return {(a & 0x0F) | ((a >> 2) & 0x10), (a >> 4) & 1, (a >> 5) & 1};
}

Byte packAttributes(Byte a, int colour, int sex, int nominated) {
    a = static_cast<Byte>(sex != 0 ? a | 0x10 : a & ~0x10);
    if (colour >= 0) a = static_cast<Byte>((colour & 0x0F) | (a & 0xB0) | ((colour << 2) & 0x40));
    return static_cast<Byte>(nominated != 0 ? a | 0x20 : a & ~0x20);
}

std::string colourName(int colour) {
    if (colour >= 0 && colour < kColourCount)
        return translate(kColourContext, kColourNames[static_cast<std::size_t>(colour)]);
    return withArgs(translate("Rings", "Barwa nr %1"), {std::to_string(colour)});
}

} // namespace korvala
