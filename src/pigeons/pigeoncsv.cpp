#include "pigeons/pigeoncsv.h"

#include "database/csv.h"
#include "database/slots.h"
#include "database/text.h"
#include "pigeons/pigeonlist.h"
#include "pigeons/ringnumber.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>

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

// The three editing fields that a ring text of the template's layout fills: after the
// country code and a dash, the layout's groups with its separator between them.
std::optional<std::array<std::string, 3>> ringEdits(int templateIndex, const std::string& ring) {
    const std::string_view code = trimSpace(kTemplateCodes[static_cast<std::size_t>(templateIndex)].data());
    if (ring.size() <= code.size() || !sameText(std::string_view(ring).substr(0, code.size()), code) ||
        ring[code.size()] != '-')
        return std::nullopt;
    const int layout = layoutOfTemplate(templateIndex);
    std::array<std::string, 3> edits;
    std::size_t group = 0;
    for (const char c : ring.substr(code.size() + 1)) {
        if (c != layoutSeparator(layout)) {
            edits[group] += c;
        } else if (static_cast<int>(++group) == layoutFieldCount(layout)) {
            return std::nullopt;
        }
    }
    return edits;
}

class RowFailure {
public:
    RowFailure(std::size_t row, Column column, std::string why)
        : row_(row), column_(column), why_(std::move(why)) {}
    std::string text() const {
        return "Wiersz " + std::to_string(row_) + ", kolumna „" + kHeader[column_] + "”: " + why_;
    }

private:
    std::size_t row_;
    Column column_;
    std::string why_;
};

// The first control character of a cell, as a refusal's reason.
std::optional<std::string> controlCharacter(std::string_view cell) {
    for (const char c : cell) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            char code[8];
            std::snprintf(code, sizeof code, "0x%02X", byte);
            return std::string("niedozwolony znak sterujący (kod ") + code + ").";
        }
    }
    return std::nullopt;
}

// "000–004, 010" for the slots 0 to 4 and 10.
std::string slotRanges(std::vector<std::size_t> slots) {
    std::ranges::sort(slots);
    std::string text;
    for (std::size_t i = 0; i < slots.size();) {
        std::size_t j = i;
        while (j + 1 < slots.size() && slots[j + 1] == slots[j] + 1)
            ++j;
        text += (text.empty() ? "" : ", ") + slotNumber(slots[i]);
        if (j > i) text += "–" + slotNumber(slots[j]);
        i = j + 1;
    }
    return text;
}

// Where each column of the file's header is, by name; the header must name every column
// that a pigeon needs, each once, and nothing else.
using ColumnPlaces = std::array<std::optional<std::size_t>, kColumns>;

Outcome<ColumnPlaces> readHeader(const csv::Row& header) {
    using Result = Outcome<ColumnPlaces>;
    const std::string expected = "Pozycja;Nr szablonu;Szablon;Obrączka;Płeć;Barwa;Typowany";
    if (header.size() == 1 && header[0].find(',') != std::string::npos)
        return Result::failure(FailureKind::BadData,
                               "Komórki pliku są rozdzielone przecinkami; program czyta pliki CSV, w których "
                               "komórki rozdziela średnik (;), jak zapisuje je polski arkusz kalkulacyjny.");
    ColumnPlaces places;
    for (std::size_t i = 0; i < header.size(); ++i) {
        const std::string name(trimSpace(header[i]));
        const auto* known = std::ranges::find_if(kHeader, [&](const char* h) { return sameText(h, name); });
        if (known == std::end(kHeader)) {
            if (i == 0)
                return Result::failure(FailureKind::BadData,
                                       "Pierwszy wiersz pliku musi być nagłówkiem z nazwami kolumn (" +
                                           expected + "), a jest w nim „" + name + "”.");
            return Result::failure(FailureKind::BadData,
                                   "Nagłówek, kolumna " + std::to_string(i + 1) + ": nieznana kolumna „" +
                                       name + "”. Znane kolumny: " + expected + ";Obrączka elektroniczna.");
        }
        auto& place = places[static_cast<std::size_t>(known - std::begin(kHeader))];
        if (place)
            return Result::failure(FailureKind::BadData, "Nagłówek, kolumna " + std::to_string(i + 1) +
                                                             ": kolumna „" + name +
                                                             "” jest w nagłówku drugi raz.");
        place = i;
    }
    for (const Column required : {Ring, Sex, Colour, Nominated})
        if (!places[required])
            return Result::failure(FailureKind::BadData,
                                   std::string("W nagłówku brakuje kolumny „") + kHeader[required] + "”.");
    if (!places[TemplateNumber] && !places[TemplateText])
        return Result::failure(FailureKind::BadData,
                               "W nagłówku brakuje kolumny „Nr szablonu” albo „Szablon”.");
    return places;
}

// A row of the file as a pigeon, before it has a slot.
struct ImportedRow {
    std::size_t line;
    std::optional<std::size_t> slot;
    PigeonEntry entry;
};

Outcome<ImportedRow> readRow(const csv::Record& record, const ColumnPlaces& places, std::size_t columns) {
    using Result = Outcome<ImportedRow>;
    const auto fail = [&](Column column, const std::string& why) {
        return Result::failure(FailureKind::BadData, RowFailure(record.line, column, why).text());
    };
    if (record.cells.size() != columns)
        return Result::failure(FailureKind::BadData,
                               "Wiersz " + std::to_string(record.line) + ": ma komórek " +
                                   std::to_string(record.cells.size()) + ", a nagłówek ma kolumn " +
                                   std::to_string(columns) + ".");
    std::array<std::string, kColumns> cell;
    for (std::size_t c = 0; c < kColumns; ++c) {
        if (!places[c]) continue;
        const std::string& raw = record.cells[*places[c]];
        if (const auto control = controlCharacter(raw)) return fail(static_cast<Column>(c), *control);
        cell[c] = std::string(trimSpace(raw));
    }
    ImportedRow row{record.line, std::nullopt, {}};
    if (!cell[Slot].empty()) {
        const auto value = parseInteger(cell[Slot]);
        if (!value || *value >= kPigeonSlots) return fail(Slot, "pozycja musi być liczbą od 000 do 499.");
        row.slot = static_cast<std::size_t>(*value);
    }
    std::optional<int> templateIndex;
    if (!cell[TemplateNumber].empty()) {
        const auto value = parseInteger(cell[TemplateNumber]);
        if (!value || !isKnownTemplate(static_cast<int>(*value)))
            return fail(TemplateNumber, "nie ma szablonu o numerze „" + cell[TemplateNumber] + "”.");
        templateIndex = static_cast<int>(*value);
    }
    if (!cell[TemplateText].empty()) {
        const auto named = pick(cell[TemplateText], kTemplateTexts);
        if (!named) return fail(TemplateText, "nie ma szablonu „" + cell[TemplateText] + "”.");
        if (templateIndex && *named != *templateIndex)
            return fail(TemplateText, "szablon „" + cell[TemplateText] +
                                          "” nie zgadza się z numerem szablonu " + cell[TemplateNumber] +
                                          ".");
        templateIndex = named;
    }
    if (!templateIndex) return fail(TemplateText, "podaj szablon albo jego numer.");
    const std::string pattern = kTemplateTexts[static_cast<std::size_t>(*templateIndex)];
    const auto edits = ringEdits(*templateIndex, cell[Ring]);
    if (!edits) return fail(Ring, "„" + cell[Ring] + "” nie jest numerem obrączki szablonu " + pattern + ".");
    const auto sex = parseInteger(cell[Sex]);
    if (!sex || *sex > 1) return fail(Sex, "płeć to 0 albo 1.");
    const auto colour = pick(cell[Colour], kColourNames);
    if (!colour) return fail(Colour, "nie ma barwy „" + cell[Colour] + "”.");
    const bool nominated = sameText(cell[Nominated], "tak");
    if (!nominated && !sameText(cell[Nominated], "nie")) return fail(Nominated, "wpisz „Tak” albo „Nie”.");
    row.entry = {*templateIndex, *edits, static_cast<int>(*sex), *colour, nominated ? 1 : 0};
    // The ring must come back as it was written: a group too long or too short for the
    // template would otherwise be stored as another number.
    const auto record0 = enterPigeon(PigeonRecord{}, row.entry);
    if (!record0.ok()) return fail(Ring, record0.error());
    if (!sameText(trimSpace(ringText(record0.value())), cell[Ring]))
        return fail(Ring, "„" + cell[Ring] + "” nie pasuje do szablonu " + pattern +
                              " (każda grupa cyfr i liter musi mieć tyle znaków, ile w szablonie).");
    return row;
}

} // namespace

std::string importSummary(const PigeonImport& result) {
    std::string text = "Zaimportowano gołębi: " + std::to_string(result.filled.size()) + " (pozycje " +
                       slotRanges(result.filled) + ").";
    if (result.alreadyHeld.empty()) return text;
    text += " Te same obrączki są już w bazie w innych pozycjach:";
    for (std::size_t k = 0; k < result.alreadyHeld.size(); ++k) {
        const auto& [slot, other] = result.alreadyHeld[k];
        text += (k == 0 ? " " : ", ") + ringText(result.table[slot]) + " (pozycje " + slotNumber(slot) +
                " i " + slotNumber(other) + ")";
    }
    return text + ".";
}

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

Outcome<PigeonImport> pigeonsFromCsv(const PigeonTable& pigeons, std::string_view csvText) {
    using Result = Outcome<PigeonImport>;
    const std::string unchanged = " Nic nie zmieniono.";
    const auto parsed = csv::parse(csvText);
    if (!parsed.ok())
        return Result::failure(FailureKind::BadData,
                               "Nie można odczytać pliku: " + parsed.error() + "." + unchanged);
    const std::vector<csv::Record>& records = parsed.value();
    if (records.empty()) return Result::failure(FailureKind::BadData, "W pliku nie ma żadnego gołębia.");
    const auto places = readHeader(records.front().cells);
    if (!places.ok()) return Result::failure(FailureKind::BadData, places.error() + unchanged);
    if (records.size() == 1) return Result::failure(FailureKind::BadData, "W pliku nie ma żadnego gołębia.");

    // Every row is read and checked before any slot changes.
    std::vector<ImportedRow> rows;
    std::array<std::optional<std::size_t>, kPigeonSlots> slotRow; // the line that names each slot
    std::vector<std::pair<std::string, std::size_t>> rings;       // each ring with its line
    for (std::size_t k = 1; k < records.size(); ++k) {
        auto row = readRow(records[k], places.value(), records.front().cells.size());
        if (!row.ok()) return Result::failure(FailureKind::BadData, row.error() + unchanged);
        const ImportedRow& r = row.value();
        if (r.slot) {
            if (auto& named = slotRow[*r.slot])
                return Result::failure(FailureKind::BadData,
                                       RowFailure(r.line, Slot,
                                                  "pozycja " + slotNumber(*r.slot) + " jest już w wierszu " +
                                                      std::to_string(*named) + ".")
                                               .text() +
                                           unchanged);
            slotRow[*r.slot] = r.line;
        }
        const std::string ring = ringText(enterPigeon(PigeonRecord{}, r.entry).value());
        if (const auto twice =
                std::ranges::find_if(rings, [&](const auto& seen) { return seen.first == ring; });
            twice != rings.end())
            return Result::failure(FailureKind::BadData,
                                   RowFailure(r.line, Ring,
                                              "obrączka " + std::string(trimSpace(ring)) +
                                                  " jest już w wierszu " + std::to_string(twice->second) +
                                                  ".")
                                           .text() +
                                       unchanged);
        rings.emplace_back(ring, r.line);
        rows.push_back(row.value());
    }

    // Rows without a slot take the first slots that are empty and that no row names.
    std::vector<std::size_t> freeSlots;
    for (std::size_t i = 0; i < kPigeonSlots; ++i)
        if (!pigeons[i].entered() && !slotRow[i]) freeSlots.push_back(i);
    const auto withoutSlot =
        static_cast<std::size_t>(std::ranges::count_if(rows, [](const ImportedRow& r) { return !r.slot; }));
    if (withoutSlot > freeSlots.size()) {
        // The first row without a slot that finds none free.
        const ImportedRow* first = nullptr;
        std::size_t seen = 0;
        for (const ImportedRow& r : rows)
            if (!r.slot && seen++ == freeSlots.size()) first = &r;
        return Result::failure(FailureKind::BadData, "Plik ma " + std::to_string(withoutSlot) +
                                                         " gołębi bez pozycji, a wolnych pozycji jest " +
                                                         std::to_string(freeSlots.size()) +
                                                         "; pierwszy, który się nie mieści, jest w wierszu " +
                                                         std::to_string(first->line) + "." + unchanged);
    }

    PigeonImport result{pigeons, {}, {}};
    std::size_t nextFree = 0;
    for (const ImportedRow& r : rows) {
        const std::size_t slot = r.slot ? *r.slot : freeSlots[nextFree++];
        result.table[slot] = enterPigeon(result.table[slot], r.entry).value();
        result.filled.push_back(slot);
    }
    for (const std::size_t slot : result.filled)
        if (const auto other = sameRingElsewhere(result.table, slot))
            result.alreadyHeld.emplace_back(slot, *other);
    return result;
}

} // namespace korvala
