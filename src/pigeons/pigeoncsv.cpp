#include "pigeons/pigeoncsv.h"

#include "core/csv.h"
#include "core/text.h"
#include "core/translation.h"
#include "database/slots.h"
#include "pigeons/pigeonlist.h"
#include "pigeons/ringnumber.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>

namespace korvala {

namespace {

enum Column { Slot, TemplateNumber, TemplateText, Ring, Sex, Colour, Nominated, ChipRing, kColumns };

// The header's names, in the user's language; a file's header may name the columns in any
// of the program's languages.
constexpr TableText kHeader[kColumns] = {{kSlotContext, kSlotCaption},
                                         {kPigeonContext, pigeonCaption::kTemplateNumber},
                                         {kPigeonContext, pigeonCaption::kTemplate},
                                         {kPigeonContext, pigeonCaption::kRing},
                                         {kPigeonContext, pigeonCaption::kSex},
                                         {kPigeonContext, pigeonCaption::kColour},
                                         {kPigeonContext, pigeonCaption::kNominated},
                                         {kPigeonContext, pigeonCaption::kChipRing}};

std::string columnName(Column column) {
    return translate(kHeader[column].context, kHeader[column].source);
}

// Whether a cell reads as the text in any of the program's languages, without regard to case.
// The index of a name in a table, compared without regard to case (in any of the program's
// languages, for a table it translates under `context`), or of a number.
std::optional<int> pick(const std::string& value, const auto& names, const char* context = nullptr) {
    if (const auto number = parseInteger(value); number && *number < names.size())
        return static_cast<int>(*number);
    for (std::size_t i = 0; i < names.size(); ++i)
        if (context ? readsAs(value, context, names[i]) : sameText(names[i], value))
            return static_cast<int>(i);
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
        return withArgs(translate("PigeonCsv", "Wiersz %1, kolumna „%2”: %3"),
                        {std::to_string(row_), columnName(column_), why_});
    }

private:
    std::size_t row_;
    Column column_;
    std::string why_;
};

// Where each column of the file's header is, by name; the header must name every column
// that a pigeon needs, each once, and nothing else.
using ColumnPlaces = std::array<std::optional<std::size_t>, kColumns>;

Outcome<ColumnPlaces> readHeader(const csv::Row& header) {
    using Result = Outcome<ColumnPlaces>;
    std::string expected;
    for (int c = Slot; c < ChipRing; ++c)
        expected += (expected.empty() ? "" : ";") + columnName(static_cast<Column>(c));
    if (header.size() == 1 && header[0].find(',') != std::string::npos)
        return Result::failure(
            FailureKind::BadData,
            translate("PigeonCsv",
                      "Komórki pliku są rozdzielone przecinkami; program czyta pliki CSV, w których "
                      "komórki rozdziela średnik (;), jak zapisuje je polski arkusz kalkulacyjny."));
    ColumnPlaces places;
    for (std::size_t i = 0; i < header.size(); ++i) {
        const std::string name(trimSpace(header[i]));
        const auto* known = std::ranges::find_if(
            kHeader, [&](const TableText& h) { return readsAs(name, h.context, h.source); });
        if (known == std::end(kHeader)) {
            if (i == 0)
                return Result::failure(
                    FailureKind::BadData,
                    withArgs(translate("PigeonCsv", "Pierwszy wiersz pliku musi być nagłówkiem "
                                                    "z nazwami kolumn (%1), a jest w nim „%2”."),
                             {expected, excerpt(name)}));
            return Result::failure(
                FailureKind::BadData,
                withArgs(
                    translate("PigeonCsv", "Nagłówek, kolumna %1: nieznana kolumna „%2”. Znane kolumny: %3."),
                    {std::to_string(i + 1), excerpt(name), expected + ";" + columnName(ChipRing)}));
        }
        auto& place = places[static_cast<std::size_t>(known - std::begin(kHeader))];
        if (place)
            return Result::failure(
                FailureKind::BadData,
                withArgs(
                    translate("PigeonCsv", "Nagłówek, kolumna %1: kolumna „%2” jest w nagłówku drugi raz."),
                    {std::to_string(i + 1), excerpt(name)}));
        place = i;
    }
    for (const Column required : {Ring, Sex, Colour, Nominated})
        if (!places[required])
            return Result::failure(
                FailureKind::BadData,
                withArgs(translate("PigeonCsv", "W nagłówku brakuje kolumny „%1”."), {columnName(required)}));
    if (!places[TemplateNumber] && !places[TemplateText])
        return Result::failure(FailureKind::BadData,
                               withArgs(translate("PigeonCsv", "W nagłówku brakuje kolumny „%1” albo „%2”."),
                                        {columnName(TemplateNumber), columnName(TemplateText)}));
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
        return Result::failure(
            FailureKind::BadData,
            withArgs(
                translate("PigeonCsv", "Wiersz %1: ma komórek %2, a nagłówek ma kolumn %3."),
                {std::to_string(record.line), std::to_string(record.cells.size()), std::to_string(columns)}));
    std::array<std::string, kColumns> cell;
    for (std::size_t c = 0; c < kColumns; ++c) {
        if (!places[c]) continue;
        const std::string& raw = record.cells[*places[c]];
        if (const auto control = controlCharacter(raw)) return fail(static_cast<Column>(c), *control);
        if (const auto overlong = overlongCell(raw)) return fail(static_cast<Column>(c), *overlong);
        cell[c] = std::string(trimSpace(raw));
    }
    ImportedRow row{record.line, std::nullopt, {}};
    if (!cell[Slot].empty()) {
        const auto value = parseInteger(cell[Slot]);
        if (!value || *value >= kPigeonSlots)
            return fail(Slot, translate("PigeonCsv", "pozycja musi być liczbą od 000 do 499."));
        row.slot = static_cast<std::size_t>(*value);
    }
    std::optional<int> templateIndex;
    if (!cell[TemplateNumber].empty()) {
        const auto value = parseInteger(cell[TemplateNumber]);
        if (!value || !isKnownTemplate(static_cast<int>(*value)))
            return fail(TemplateNumber, withArgs(translate("PigeonCsv", "nie ma szablonu o numerze „%1”."),
                                                 {excerpt(cell[TemplateNumber])}));
        templateIndex = static_cast<int>(*value);
    }
    if (!cell[TemplateText].empty()) {
        const auto named = pick(cell[TemplateText], kTemplateTexts);
        if (!named)
            return fail(TemplateText, withArgs(translate("PigeonCsv", "nie ma szablonu „%1”."),
                                               {excerpt(cell[TemplateText])}));
        if (templateIndex && *named != *templateIndex)
            return fail(TemplateText,
                        withArgs(translate("PigeonCsv", "szablon „%1” nie zgadza się z numerem szablonu %2."),
                                 {cell[TemplateText], cell[TemplateNumber]}));
        templateIndex = named;
    }
    if (!templateIndex) return fail(TemplateText, translate("PigeonCsv", "podaj szablon albo jego numer."));
    const std::string pattern = kTemplateTexts[static_cast<std::size_t>(*templateIndex)];
    const auto edits = ringEdits(*templateIndex, cell[Ring]);
    if (!edits)
        return fail(Ring, withArgs(translate("PigeonCsv", "„%1” nie jest numerem obrączki szablonu %2."),
                                   {excerpt(cell[Ring]), pattern}));
    const auto sex = parseInteger(cell[Sex]);
    if (!sex || *sex > 1) return fail(Sex, translate("PigeonCsv", "płeć to 0 albo 1."));
    const auto colour = pick(cell[Colour], kColourNames, kColourContext);
    if (!colour)
        return fail(Colour, withArgs(translate("PigeonCsv", "nie ma barwy „%1”."), {excerpt(cell[Colour])}));
    const bool nominated = readsAs(cell[Nominated], kYesNoContext, kYes);
    if (!nominated && !readsAs(cell[Nominated], kYesNoContext, kNo))
        return fail(Nominated,
                    withArgs(translate("PigeonCsv", "wpisz „%1” albo „%2”."), {yesNo(true), yesNo(false)}));
    row.entry = {*templateIndex, *edits, static_cast<int>(*sex), *colour, nominated ? 1 : 0};
    // The ring must come back as it was written: a group too long or too short for the
    // template would otherwise be stored as another number.
    const auto record0 = enterPigeon(PigeonRecord{}, row.entry);
    if (!record0.ok()) return fail(Ring, record0.error());
    if (!sameText(trimSpace(ringText(record0.value())), cell[Ring]))
        return fail(
            Ring, withArgs(translate("PigeonCsv", "„%1” nie pasuje do szablonu %2 (każda grupa cyfr i liter "
                                                  "musi mieć tyle znaków, ile w szablonie)."),
                           {excerpt(cell[Ring]), pattern}));
    return row;
}

} // namespace

std::string importSummary(const PigeonImport& result) {
    std::string text = withArgs(translate("PigeonCsv", "Zaimportowano gołębi: %1 (pozycje %2)."),
                                {std::to_string(result.filled.size()), slotRanges(result.filled)});
    if (result.alreadyHeld.empty()) return text;
    text += translate("PigeonCsv", " Te same obrączki są już w bazie w innych pozycjach:");
    for (std::size_t k = 0; k < result.alreadyHeld.size(); ++k) {
        const auto& [slot, other] = result.alreadyHeld[k];
        text += (k == 0 ? " " : ", ") +
                withArgs(translate("PigeonCsv", "%1 (pozycje %2 i %3)"),
                         {ringText(result.table[slot]), slotNumber(slot), slotNumber(other)});
    }
    return text + ".";
}

std::string pigeonsToCsv(const PigeonTable& pigeons) {
    std::string out(csv::kByteOrderMark);
    csv::Row header;
    for (int c = Slot; c < kColumns; ++c)
        header.push_back(columnName(static_cast<Column>(c)));
    out += csv::line(header);
    const std::string yes = yesNo(true), no = yesNo(false);
    for (std::size_t i = 0; i < pigeons.size(); ++i) {
        const PigeonRecord& r = pigeons[i];
        if (!r.entered()) continue;
        const PigeonAttributes a = unpackAttributes(r.attributes);
        const bool known = isKnownTemplate(r.templateIndex);
        out += csv::line({slotNumber(i), std::to_string(r.templateIndex),
                          known ? kTemplateTexts[r.templateIndex] : "", ringText(r), std::to_string(a.sex),
                          colourName(a.colour), a.nominated != 0 ? yes : no, r.hasChipRing() ? yes : no});
    }
    return out;
}

std::optional<std::string> controlCharacter(std::string_view cell) {
    for (const char c : cell) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            char code[8];
            std::snprintf(code, sizeof code, "0x%02X", byte);
            return withArgs(translate("PigeonCsv", "niedozwolony znak sterujący (kod %1)."), {code});
        }
    }
    return std::nullopt;
}

std::optional<std::string> overlongCell(std::string_view cell) {
    const std::size_t length = characterCount(cell);
    if (length <= kLongestPigeonCell) return std::nullopt;
    return withArgs(translate("PigeonImport", "komórka ma znaków %1, a pole mieści najwyżej %2"),
                    {std::to_string(length), std::to_string(kLongestPigeonCell)});
}

bool isOwnPigeonHeader(const std::vector<std::string>& header) {
    return readHeader(header).ok();
}

Outcome<PigeonImport> pigeonsFromCsv(const PigeonTable& pigeons, std::string_view csvText, char separator) {
    using Result = Outcome<PigeonImport>;
    const std::string unchanged = translate("PigeonCsv", " Nic nie zmieniono.");
    const auto parsed = csv::parse(csvText, separator);
    if (!parsed.ok())
        return Result::failure(
            FailureKind::BadData,
            withArgs(translate("PigeonCsv", "Nie można odczytać pliku: %1."), {parsed.error()}) + unchanged);
    const std::vector<csv::Record>& records = parsed.value();
    const std::string noPigeon = translate("PigeonCsv", "W pliku nie ma żadnego gołębia.");
    if (records.empty()) return Result::failure(FailureKind::BadData, noPigeon);
    const auto places = readHeader(records.front().cells);
    if (!places.ok()) return Result::failure(FailureKind::BadData, places.error() + unchanged);
    if (records.size() == 1) return Result::failure(FailureKind::BadData, noPigeon);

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
                return Result::failure(
                    FailureKind::BadData,
                    RowFailure(r.line, Slot,
                               withArgs(translate("PigeonCsv", "pozycja %1 jest już w wierszu %2."),
                                        {slotNumber(*r.slot), std::to_string(*named)}))
                            .text() +
                        unchanged);
            slotRow[*r.slot] = r.line;
        }
        const std::string ring = ringText(enterPigeon(PigeonRecord{}, r.entry).value());
        if (const auto twice =
                std::ranges::find_if(rings, [&](const auto& seen) { return seen.first == ring; });
            twice != rings.end())
            return Result::failure(
                FailureKind::BadData,
                RowFailure(r.line, Ring,
                           withArgs(translate("PigeonCsv", "obrączka %1 jest już w wierszu %2."),
                                    {trimSpace(ring), std::to_string(twice->second)}))
                        .text() +
                    unchanged);
        rings.emplace_back(ring, r.line);
        rows.push_back(row.value());
    }

    // Rows without a slot take the first slots that are empty and that no row names.
    std::vector<std::size_t> freeSlots;
    for (std::size_t i = 0; i < kPigeonSlots; ++i)
        if (isFreeSlot(pigeons[i]) && !slotRow[i]) freeSlots.push_back(i);
    const auto withoutSlot =
        static_cast<std::size_t>(std::ranges::count_if(rows, [](const ImportedRow& r) { return !r.slot; }));
    if (withoutSlot > freeSlots.size()) {
        // The first row without a slot that finds none free.
        const ImportedRow* first = nullptr;
        std::size_t seen = 0;
        for (const ImportedRow& r : rows)
            if (!r.slot && seen++ == freeSlots.size()) first = &r;
        return Result::failure(
            FailureKind::BadData,
            withArgs(translate("PigeonCsv", "Plik ma %1 gołębi bez pozycji, a wolnych pozycji jest "
                                            "%2; pierwszy, który się nie mieści, jest w wierszu %3."),
                     {std::to_string(withoutSlot), std::to_string(freeSlots.size()),
                      std::to_string(first->line)}) +
                unchanged);
    }

    PigeonImport result{pigeons, {}, {}, {}};
    std::size_t nextFree = 0;
    for (const ImportedRow& r : rows) {
        const std::size_t slot = r.slot ? *r.slot : freeSlots[nextFree++];
        result.table[slot] = enterPigeon(result.table[slot], r.entry).value();
        result.filled.push_back(slot);
        result.rows.push_back(r.line);
    }
    for (const std::size_t slot : result.filled)
        if (const auto other = sameRingElsewhere(result.table, slot))
            result.alreadyHeld.emplace_back(slot, *other);
    return result;
}

} // namespace korvala
