#include "pigeons/pigeoncsv.h"

#include "database/csv.h"
#include "database/slots.h"
#include "database/text.h"
#include "pigeons/pigeonlist.h"
#include "pigeons/ringnumber.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace korvala {

namespace {

enum Column { Slot, TemplateNumber, TemplateText, Ring, Sex, Colour, Nominated, ChipRing, kColumns };

constexpr const char* kHeader[kColumns] = {"Pozycja", "Nr szablonu", "Szablon",  "Obrączka",
                                           "Płeć",    "Barwa",       "Typowany", "Obrączka elektroniczna"};

// The index of a name in a table, compared without regard to case, or of a number.
std::optional<int> pick(const std::string& value, const auto& names) {
    if (const auto number = parseInteger(value); number && *number < names.size())
        return static_cast<int>(*number);
    for (std::size_t i = 0; i < names.size(); ++i)
        if (sameText(names[i], value)) return static_cast<int>(i);
    return std::nullopt;
}

// The three editing fields that a ring text of the template's layout fills.
std::optional<std::array<std::string, 3>> ringEdits(int templateIndex, const std::string& ring) {
    const std::string_view code = trimSpace(kTemplateCodes[static_cast<std::size_t>(templateIndex)].data());
    if (ring.size() <= code.size() || !sameText(std::string_view(ring).substr(0, code.size()), code) ||
        ring[code.size()] != '-')
        return std::nullopt;
    std::array<std::string, 3> edits;
    std::size_t group = 0;
    for (const char c : ring.substr(code.size() + 1)) {
        if (c == '-' || c == '.') {
            if (++group == edits.size()) return std::nullopt;
        } else {
            edits[group] += c;
        }
    }
    return edits;
}

struct RowFailure {
    std::size_t row;
    Column column;
    std::string why;
};

std::string describe(const RowFailure& f) {
    return "Wiersz " + std::to_string(f.row) + ", kolumna „" + kHeader[f.column] + "”: " + f.why;
}

} // namespace

std::string pigeonsToCsv(const PigeonTable& pigeons) {
    std::string out(csv::kByteOrderMark);
    out += csv::line(csv::Row(std::begin(kHeader), std::end(kHeader)));
    for (std::size_t i = 0; i < pigeons.size(); ++i) {
        const PigeonRecord& r = pigeons[i];
        if (!r.entered()) continue;
        const PigeonAttributes a = unpackAttributes(r.attributes);
        const bool known = isKnownTemplate(r.templateIndex);
        out += csv::line({slotNumber(i), std::to_string(r.templateIndex),
                          known ? kTemplateTexts[r.templateIndex] : "", ringText(r), std::to_string(a.sex),
                          colourName(a.colour), a.nominated != 0 ? "Tak" : "Nie",
                          r.hasChipRing() ? "Tak" : "Nie"});
    }
    return out;
}

Outcome<PigeonTable> pigeonsFromCsv(const PigeonTable& pigeons, std::string_view csvText) {
    using Result = Outcome<PigeonTable>;
    const auto parsed = csv::parse(csvText);
    if (!parsed.ok()) return Result::failure("Nie można odczytać pliku: " + parsed.error() + ".");
    std::vector<csv::Row> rows = parsed.value();
    std::size_t firstRow = 1;
    if (!rows.empty() && !rows.front().empty() && sameText(trimSpace(rows.front().front()), kHeader[Slot])) {
        rows.erase(rows.begin());
        firstRow = 2;
    }
    if (rows.empty()) return Result::failure("W pliku nie ma żadnego gołębia.");

    PigeonTable table = pigeons;
    std::vector<bool> taken(table.size(), false);
    for (std::size_t i = 0; i < table.size(); ++i)
        taken[i] = table[i].entered();
    const std::size_t freeSlots = static_cast<std::size_t>(std::ranges::count(taken, false));
    const std::size_t withoutSlot = static_cast<std::size_t>(
        std::ranges::count_if(rows, [](const csv::Row& r) { return r.empty() || trimSpace(r[0]).empty(); }));
    if (withoutSlot > freeSlots)
        return Result::failure("Plik ma " + std::to_string(withoutSlot) +
                               " gołębi bez pozycji, a wolnych pozycji jest " + std::to_string(freeSlots) +
                               ". Nic nie zmieniono.");

    for (std::size_t k = 0; k < rows.size(); ++k) {
        csv::Row row = rows[k];
        row.resize(kColumns);
        for (std::string& cell : row)
            cell = std::string(trimSpace(cell));
        const std::size_t number = firstRow + k;
        const auto fail = [&](Column column, const std::string& why) {
            return Result::failure(describe({number, column, why}) + " Nic nie zmieniono.");
        };
        std::size_t slot = 0;
        if (row[Slot].empty()) {
            const auto free = std::ranges::find(taken, false);
            slot = static_cast<std::size_t>(free - taken.begin());
        } else {
            const auto value = parseInteger(row[Slot]);
            if (!value || *value >= table.size()) return fail(Slot, "pozycja musi być liczbą od 000 do 499.");
            slot = static_cast<std::size_t>(*value);
        }
        std::optional<int> templateIndex;
        if (!row[TemplateNumber].empty()) {
            const auto value = parseInteger(row[TemplateNumber]);
            if (!value || !isKnownTemplate(static_cast<int>(*value)))
                return fail(TemplateNumber, "nie ma szablonu o numerze „" + row[TemplateNumber] + "”.");
            templateIndex = static_cast<int>(*value);
        } else {
            templateIndex = pick(row[TemplateText], kTemplateTexts);
            if (!templateIndex) return fail(TemplateText, "nie ma szablonu „" + row[TemplateText] + "”.");
        }
        const auto edits = ringEdits(*templateIndex, row[Ring]);
        if (!edits)
            return fail(Ring, "„" + row[Ring] + "” nie jest numerem obrączki szablonu " +
                                  kTemplateTexts[static_cast<std::size_t>(*templateIndex)] + ".");
        const auto sex = parseInteger(row[Sex]);
        if (!sex || *sex > 1) return fail(Sex, "płeć to 0 albo 1.");
        const auto colour = pick(row[Colour], kColourNames);
        if (!colour) return fail(Colour, "nie ma barwy „" + row[Colour] + "”.");
        const bool nominated = sameText(row[Nominated], "tak");
        if (!nominated && !sameText(row[Nominated], "nie")) return fail(Nominated, "wpisz „Tak” albo „Nie”.");
        const PigeonEntry entry{*templateIndex, *edits, static_cast<int>(*sex), *colour, nominated ? 1 : 0};
        const auto record = enterPigeon(table[slot], entry);
        if (!record.ok()) return fail(Ring, record.error());
        table[slot] = record.value();
        taken[slot] = true;
    }
    return table;
}

} // namespace korvala
