// Any bytes as a spreadsheet of pigeons, imported into a new database and into the sample
// clock's: either a refusal that leaves the table as it was, or every row's slot holding
// exactly what the row says and every other slot as it was.
#include "core/csv.h"
#include "core/text.h"
#include "emulator/clockdevice.h"
#include "pigeons/pigeoncsv.h"
#include "pigeons/ringnumber.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

using namespace korvala;

namespace {

void check(bool holds) {
    if (!holds) std::abort();
}

std::size_t columnOf(const csv::Row& header, std::string_view name) {
    for (std::size_t i = 0; i < header.size(); ++i)
        if (sameText(trimSpace(header[i]), name)) return i;
    return header.size();
}

void importInto(const PigeonTable& base, std::string_view text) {
    const PigeonTable before = base;
    const auto imported = pigeonsFromCsv(base, text);
    check(before == base);
    if (!imported.ok()) return;
    const PigeonImport& result = imported.value();
    // The file parses, and each of its rows filled one slot, in order, each a different one.
    const auto records = csv::parse(text);
    check(records.ok() && records.value().size() == result.filled.size() + 1);
    std::vector<std::size_t> slots = result.filled;
    std::ranges::sort(slots);
    check(std::ranges::adjacent_find(slots) == slots.end());
    const csv::Row& header = records.value().front().cells;
    const std::size_t ring = columnOf(header, "Obrączka"), sex = columnOf(header, "Płeć");
    const std::size_t nominated = columnOf(header, "Typowany");
    check(ring < header.size() && sex < header.size() && nominated < header.size());
    for (std::size_t k = 0; k < result.filled.size(); ++k) {
        const csv::Row& row = records.value()[k + 1].cells;
        const PigeonRecord& r = result.table[result.filled[k]];
        check(r.entered());
        check(sameText(trimSpace(ringText(r)), trimSpace(row[ring])));
        const PigeonAttributes a = unpackAttributes(r.attributes);
        check(parseInteger(row[sex]) == static_cast<std::uint64_t>(a.sex));
        check(sameText(trimSpace(row[nominated]), a.nominated != 0 ? "Tak" : "Nie"));
    }
    for (std::size_t i = 0; i < kPigeonSlots; ++i)
        if (!std::ranges::binary_search(slots, i)) check(result.table[i] == base[i]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const PigeonTable empty = [] {
        DatabaseImage image = zeroImage();
        resetToNewDatabase(image);
        return image.pigeons;
    }();
    static const PigeonTable sample = ClockDevice::sampleImage().pigeons;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    importInto(empty, text);
    importInto(sample, text);
    return 0;
}
