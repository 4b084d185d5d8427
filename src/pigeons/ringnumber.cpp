#include "pigeons/ringnumber.h"

#include <cctype>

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
    "Nakrapiana",
    "Niebieska",
    "Ciemna",
    "Nakrapiana Pstra",
    "Niebieska Pstra",
    "Ciemna Pstra",
    "Czerwona",
    "Czerwona Nakrapiana",
    "Płowa",
    "Czarna",
    "Biała",
    "Szpak",
    "Czerwona Pstra",
    "Niebieska Nakrapiana",
    "Schali",
    "Jasna Pstra",
    "Czerwona Nakrapiana Pstra",
    "Płowa Pstra",
    "Czarna Pstra",
    "Schali Pstra",
    "Niebieska Nakrapiana Pstra",
};

namespace {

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

// The letters of layouts 4 and 5, letter 1 first.
std::string letters(const PigeonRecord& r, int count) {
    const std::uint16_t s = r.shortGroupValue();
    std::string out;
    out += letter((r.longGroupValue() >> 17) & 0x1F);
    out += letter((s >> 10) & 0x1F);
    out += letter((s >> 5) & 0x1F);
    if (count == 4) out += letter(s & 0x1F);
    return out;
}

// The letter group of layouts 4 and 5 as alphabet indexes; lower case counts as upper case.
Outcome<std::array<Byte, 4>> readLetters(std::string_view text, int count) {
    const auto failure = Outcome<std::array<Byte, 4>>::failure(
        "'" + std::string(text) + "' nie jest prawidłową grupą liter: należy wpisać " +
        std::to_string(count) + " litery od A do Z.");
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

std::string ringText(const PigeonRecord& r) {
    if (!isKnownTemplate(r.templateIndex))
        return "[nieznany szablon " + std::to_string(r.templateIndex) + "]";
    std::string out(kTemplateCodes[r.templateIndex].data());
    out += '-';
    const std::string year = digits(r.year, 2);
    switch (templateLayout[r.templateIndex]) {
    case 0:
        return out + digits(r.shortGroupValue(), 2) + "-" + year + "-" + digits(r.longGroupValue(), 6);
    case 1:
        return out + digits(r.shortGroupValue(), 3) + "-" + year + "-" + digits(r.longGroupValue(), 5);
    case 2:
        return out + year + "-" + digits(r.longGroupValue(), 7);
    case 3:
        return out + digits(r.longGroupValue(), 5) + "." + year + "." + digits(r.shortGroupValue(), 4);
    default: {
        const int count = templateLayout[r.templateIndex] == 4 ? 4 : 3;
        return out + letters(r, count) + "-" + year + "-" + digits(r.longGroupValue() & kLetterNumberMask, 5);
    }
    }
}

RingEdits ringEditSetup(int layout) {
    switch (layout) {
    case 0:
        return {{"00", "00", "000000"}, {2, 2, 6}, true};
    case 1:
        return {{"000", "00", "00000"}, {3, 2, 5}, true};
    case 2:
        return {{"00", "0000000", ""}, {2, 7, 0}, false};
    case 3:
        return {{"00000", "00", "0000"}, {5, 2, 4}, true};
    case 4:
        return {{"AAAA", "00", "00000"}, {4, 2, 5}, true};
    default:
        return {{"AAA", "00", "00000"}, {3, 2, 5}, true};
    }
}

RingEdits ringToEdits(const PigeonRecord& r) {
    const int layout = layoutOfTemplate(r.templateIndex);
    RingEdits edits = ringEditSetup(layout);
    const std::string year = digits(r.year, 2);
    const std::uint16_t s = r.shortGroupValue();
    const std::uint32_t l = r.longGroupValue();
    switch (layout) {
    case 0:
        edits.texts = {digits(s, 2), year, digits(l, 6)};
        break;
    case 1:
        edits.texts = {digits(s, 3), year, digits(l, 5)};
        break;
    case 2:
        edits.texts = {year, digits(l, 7), ""};
        break;
    case 3:
        edits.texts = {digits(l, 5), year, digits(s, 4)};
        break;
    default:
        edits.texts = {letters(r, layout == 4 ? 4 : 3), year, digits(l & kLetterNumberMask, 5)};
        break;
    }
    return edits;
}

Outcome<PigeonRecord> editsToRing(PigeonRecord r, int templateIndex, std::string_view text1,
                                  std::string_view text2, std::string_view text3) {
    if (!isKnownTemplate(templateIndex))
        return Outcome<PigeonRecord>::failure("Wybierz szablon numeru rodowego.");
    const int layout = templateLayout[static_cast<std::size_t>(templateIndex)];

    // Every group is read before anything is stored, in the order the groups are stored.
    std::string_view shortText, yearText, longText;
    switch (layout) {
    case 0:
    case 1:
        shortText = text1, yearText = text2, longText = text3;
        break;
    case 2:
        yearText = text1, longText = text2;
        break;
    case 3:
        shortText = text3, yearText = text2, longText = text1;
        break;
    default:
        yearText = text2, longText = text3;
        break;
    }
    std::optional<Outcome<std::uint64_t>> shortValue;
    if (layout <= 1 || layout == 3) {
        shortValue = readInteger(shortText);
        if (!shortValue->ok()) return Outcome<PigeonRecord>::failure(shortValue->error());
    }
    const auto yearValue = readInteger(yearText);
    if (!yearValue.ok()) return Outcome<PigeonRecord>::failure(yearValue.error());
    const auto longValue = readInteger(longText);
    if (!longValue.ok()) return Outcome<PigeonRecord>::failure(longValue.error());
    std::array<Byte, 4> letterValues{};
    if (layout >= 4) {
        const auto read = readLetters(text1, layout == 4 ? 4 : 3);
        if (!read.ok()) return Outcome<PigeonRecord>::failure(read.error());
        letterValues = read.value();
    }

    r.flags |= PigeonRecord::kEntered;
    r.templateIndex = static_cast<Byte>(templateIndex);
    if (shortValue) r.setShortGroup(static_cast<std::uint16_t>(shortValue->value()));
    r.year = static_cast<Byte>(yearValue.value() % 100);
    r.setLongGroup(static_cast<std::uint32_t>(longValue.value() & 0xFFFFFF));
    if (layout >= 4) {
        r.longGroup[0] = static_cast<Byte>((letterValues[0] * 2) | (r.longGroup[0] & 0x01));
        r.shortGroup[0] = static_cast<Byte>((letterValues[1] * 4) | (r.shortGroup[0] & 0x03));
        r.shortGroup[0] = static_cast<Byte>((r.shortGroup[0] & 0xFC) | (letterValues[2] >> 3));
        r.shortGroup[1] = static_cast<Byte>((letterValues[2] * 32) | (r.shortGroup[1] & 0x1F));
        if (layout == 4) r.shortGroup[1] = static_cast<Byte>(letterValues[3] | (r.shortGroup[1] & 0xE0));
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
    if (colour >= 0 && colour < kColourCount) return kColourNames[static_cast<std::size_t>(colour)];
    return "Barwa nr " + std::to_string(colour);
}

} // namespace korvala
