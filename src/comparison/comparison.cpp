#include "comparison/comparison.h"

#include "breeder/breederview.h"
#include "core/csv.h"
#include "core/translation.h"
#include "database/areas.h"
#include "database/slots.h"
#include "flights/flightrecord.h"
#include "pigeons/pigeonlist.h"
#include "pigeons/ringnumber.h"
#include "settings/clocksettings.h"

#include <algorithm>
#include <array>
#include <functional>
#include <span>

namespace korvala::comparison {

const char* const kUnshownBytes = KORVALA_NOOP("Comparison", "Bajty niewidoczne na stronach");

namespace {

using Text = std::function<std::string(const DatabaseImage& image, std::size_t slot)>;

// `size` bytes from `offset` of a record; `mask` is the bits of each byte the field shows;
// the caption translates in `context`.
struct Field {
    const char* caption;
    std::size_t offset;
    std::size_t size;
    Byte mask;
    Text text;
    const char* context = "Comparison";
};

// `count` records of `size` bytes from `offset` of the image; a record without slots has
// a count of 1.
struct RecordKind {
    Section section;
    std::size_t offset;
    std::size_t size;
    std::size_t count;
    std::vector<Field> fields;
};

// Where a member of a record lies in it: its offset and its size, as a Field takes them.
#define KORVALA_MEMBER(Record, member) offsetof(Record, member), sizeof(Record::member)

const PigeonRecord& pigeon(const DatabaseImage& image, std::size_t slot) {
    return image.pigeons[slot];
}
const FlightRecord& flight(const DatabaseImage& image, std::size_t slot) {
    return image.flights[slot];
}
PigeonAttributes attributes(const DatabaseImage& image, std::size_t slot) {
    return unpackAttributes(pigeon(image, slot).attributes);
}

// The bits of the bytes that a field shows.
std::string maskedHex(std::span<const Byte> bytes, Byte mask) {
    std::vector<Byte> masked(bytes.begin(), bytes.end());
    for (Byte& b : masked)
        b = static_cast<Byte>(b & mask);
    return hexBytes(masked);
}

std::string settingsPin(const ClockSettings& settings, int pin) {
    const SettingsView view = settingsView(settings);
    std::string digits;
    for (const std::string& digit : view.pins[static_cast<std::size_t>(pin)])
        digits += digit;
    return digits;
}

std::string syncChoice(Byte bits) {
    std::string text;
    const std::pair<Byte, Area> areas[] = {{SyncOptions::kPigeons, Area::Pigeons},
                                           {SyncOptions::kFlights, Area::Flights},
                                           {SyncOptions::kSettings, Area::Settings}};
    for (const auto& [bit, area] : areas)
        if ((bits & bit) != 0) text += (text.empty() ? "" : ", ") + areaName(area);
    return text.empty() ? translate("Comparison", "nic") : text;
}

std::vector<Field> breederFields() {
    std::vector<Field> fields;
    for (const BreederField& f : kBreederFields)
        fields.push_back(
            {f.caption, f.offset, f.size, 0xFF,
             [text = f.text](const DatabaseImage& image, std::size_t) { return breederView(image).*text; },
             kBreederContext});
    return fields;
}

const std::vector<RecordKind>& recordKinds() {
    static const std::vector<RecordKind> kinds{
        {Section::Breeder, kBreederOffset, sizeof(BreederRecord), 1, breederFields()},
        {Section::Pigeons,
         kPigeonsOffset,
         sizeof(PigeonRecord),
         kPigeonSlots,
         {
             {KORVALA_NOOP("Comparison", "Wpisany"), KORVALA_MEMBER(PigeonRecord, flags),
              PigeonRecord::kEntered, [](auto& i, auto s) { return yesNo(pigeon(i, s).entered()); }},
             // The ring fills the bytes from the template's index up to the attributes.
             {KORVALA_NOOP("Comparison", "Numer rodowy"), offsetof(PigeonRecord, templateIndex),
              offsetof(PigeonRecord, attributes) - offsetof(PigeonRecord, templateIndex), 0xFF,
              [](auto& i, auto s) { return ringText(pigeon(i, s)); }},
             {pigeonCaption::kSex, KORVALA_MEMBER(PigeonRecord, attributes), PigeonRecord::kSexBit,
              [](auto& i, auto s) { return std::to_string(attributes(i, s).sex); }, kPigeonContext},
             {pigeonCaption::kColour, KORVALA_MEMBER(PigeonRecord, attributes), PigeonRecord::kColourBits,
              [](auto& i, auto s) { return colourName(attributes(i, s).colour); }, kPigeonContext},
             {pigeonCaption::kNominated, KORVALA_MEMBER(PigeonRecord, attributes),
              PigeonRecord::kNominatedBit,
              [](auto& i, auto s) { return yesNo(attributes(i, s).nominated != 0); }, kPigeonContext},
             {pigeonCaption::kChipRing, KORVALA_MEMBER(PigeonRecord, chipRing), 0xFF,
              [](auto& i, auto s) { return hexBytes(pigeon(i, s).chipRing); }, kPigeonContext},
         }},
        {Section::Pigeons,
         offsetof(DatabaseImage, lastModificationDate),
         sizeof(LastModificationDate),
         1,
         {
             {KORVALA_NOOP("Comparison", "Ostatnia modyfikacja"),
              KORVALA_MEMBER(LastModificationDate, length), 0xFF,
              [](auto& i, auto) { return lastModificationText(i, ""); }},
         }},
        {Section::Flights,
         kFlightsOffset,
         sizeof(FlightRecord),
         kFlightSlots,
         {
             {flightCaption::kPlace, KORVALA_MEMBER(FlightRecord, place), 0xFF,
              [](auto& i, auto s) { return placeText(flight(i, s)); }, kFlightContext},
             {flightCaption::kNumber, KORVALA_MEMBER(FlightRecord, number), 0xFF,
              [](auto& i, auto s) { return flightToEdits(flight(i, s)).number; }, kFlightContext},
             {flightCaption::kDate, KORVALA_MEMBER(FlightRecord, date), 0xFF,
              [](auto& i, auto s) { return flightDateText(flightToEdits(flight(i, s))); }, kFlightContext},
             {flightCaption::kBasketed, KORVALA_MEMBER(FlightRecord, basketed), 0xFF,
              [](auto& i, auto s) { return flightToEdits(flight(i, s)).basketed; }, kFlightContext},
         }},
        {Section::Settings,
         kSettingsOffset,
         sizeof(ClockSettings),
         1,
         {
             {settingsCaption::kLineCount, KORVALA_MEMBER(ClockSettings, lineCount), 0xFF,
              [](auto& i, auto) { return settingsView(i.settings).lineCount; }, kSettingsContext},
             {settingsCaption::kPrinterType, KORVALA_MEMBER(ClockSettings, printerType), 0xFF,
              [](auto& i, auto) {
                  const int index = settingsView(i.settings).printerIndex;
                  return index < 0 ? withArgs(translate("Comparison", "nr %1"),
                                              {std::to_string(i.settings.printerType)})
                                   : std::string(kPrinterTypes[static_cast<std::size_t>(index)]);
              },
              kSettingsContext},
             {settingsCaption::kPin1, KORVALA_MEMBER(ClockSettings, pin1), 0xFF,
              [](auto& i, auto) { return settingsPin(i.settings, 0); }, kSettingsContext},
             {settingsCaption::kPin2, KORVALA_MEMBER(ClockSettings, pin2), 0xFF,
              [](auto& i, auto) { return settingsPin(i.settings, 1); }, kSettingsContext},
             {settingsCaption::kSms, KORVALA_MEMBER(ClockSettings, smsEnabled), 0xFF,
              [](auto& i, auto) { return yesNo(settingsView(i.settings).smsEnabled); }, kSettingsContext},
             {settingsCaption::kPhone, KORVALA_MEMBER(ClockSettings, phoneNumber), 0xFF,
              [](auto& i, auto) { return phoneText(i.settings); }, kSettingsContext},
             {settingsCaption::kSmsLimit, KORVALA_MEMBER(ClockSettings, smsLimit), 0xFF,
              [](auto& i, auto) { return settingsView(i.settings).smsLimit; }, kSettingsContext},
             {settingsCaption::kScreenSaver, KORVALA_MEMBER(ClockSettings, screenSaverEnabled), 0xFF,
              [](auto& i, auto) { return yesNo(settingsView(i.settings).screenSaverEnabled); },
              kSettingsContext},
         }},
        {Section::File,
         offsetof(DatabaseImage, syncOptions),
         sizeof(SyncOptions),
         1,
         {
             {KORVALA_NOOP("Comparison", "Synchronizacja"), KORVALA_MEMBER(SyncOptions, bits),
              SyncOptions::kAreas, [](auto& i, auto) { return syncChoice(i.syncOptions.bits); }},
         }},
    };
    return kinds;
}

// The last modification date shows its text: its length byte and as many bytes as that
// says. The stale bytes behind it are shown by no page.
std::size_t shownSize(const RecordKind& kind, const Field& field, const DatabaseImage& image) {
    if (kind.offset == offsetof(DatabaseImage, lastModificationDate))
        return 1 + image.lastModificationDate.length;
    return field.size;
}

// The bits of each byte of a record that some field shows.
std::vector<Byte> shownBits(const RecordKind& kind, const DatabaseImage& a, const DatabaseImage& b) {
    std::vector<Byte> shown(kind.size, 0);
    for (const Field& f : kind.fields) {
        const std::size_t size = std::max(shownSize(kind, f, a), shownSize(kind, f, b));
        for (std::size_t k = f.offset; k < f.offset + size; ++k)
            shown[k] = static_cast<Byte>(shown[k] | f.mask);
    }
    return shown;
}

// At most this many unshown bytes are listed for one record; the rest are counted.
constexpr std::size_t kListedBytes = 16;

std::string unshownText(std::span<const Byte> record, const std::vector<std::size_t>& offsets) {
    std::string text;
    for (std::size_t n = 0; n < offsets.size() && n < kListedBytes; ++n)
        text += (text.empty() ? "" : ", ") +
                withArgs(translate("Comparison", "bajt %1 = %2"),
                         {std::to_string(offsets[n]), hexBytes(record.subspan(offsets[n], 1))});
    if (offsets.size() > kListedBytes) text += moreText(offsets.size() - kListedBytes);
    return text;
}

void compareRecord(const RecordKind& kind, std::size_t slot, const DatabaseImage& ours,
                   const DatabaseImage& theirs, std::vector<Difference>& out) {
    const std::size_t start = kind.offset + kind.size * slot;
    const auto a = ours.bytes().subspan(start, kind.size);
    const auto b = theirs.bytes().subspan(start, kind.size);
    if (std::ranges::equal(a, b)) return;
    const std::optional<std::size_t> slotNumber = kind.count > 1 ? std::optional(slot) : std::nullopt;
    for (const Field& f : kind.fields) {
        const std::size_t size = std::max(shownSize(kind, f, ours), shownSize(kind, f, theirs));
        const auto differs = [&](std::size_t k) { return ((a[k] ^ b[k]) & f.mask) != 0; };
        bool any = false;
        for (std::size_t k = f.offset; k < f.offset + size; ++k)
            any = any || differs(k);
        if (!any) continue;
        Difference d{kind.section, slotNumber, f.caption, f.text(ours, slot), f.text(theirs, slot)};
        // A difference is never hidden behind texts that read the same.
        if (d.ours == d.theirs) {
            d.ours += " [" + maskedHex(a.subspan(f.offset, size), f.mask) + "]";
            d.theirs += " [" + maskedHex(b.subspan(f.offset, size), f.mask) + "]";
        }
        out.push_back(std::move(d));
    }
    const std::vector<Byte> shown = shownBits(kind, ours, theirs);
    std::vector<std::size_t> unshown;
    for (std::size_t k = 0; k < kind.size; ++k)
        if (((a[k] ^ b[k]) & ~shown[k]) != 0) unshown.push_back(k);
    if (!unshown.empty())
        out.push_back(
            {kind.section, slotNumber, kUnshownBytes, unshownText(a, unshown), unshownText(b, unshown)});
}

} // namespace

std::string fieldCaption(const std::string& field) {
    for (const RecordKind& kind : recordKinds())
        for (const Field& f : kind.fields)
            if (field == f.caption) return translate(f.context, f.caption);
    return translate("Comparison", field.c_str());
}

std::string moreText(std::size_t more) {
    return withArgs(translate("Comparison", " i %1 dalszych"), {std::to_string(more)});
}

std::string sectionName(Section section) {
    // The first four sections are the clock's areas, in their order.
    return section == Section::File ? translate("Comparison", "Plik bazy")
                                    : areaHeading(static_cast<Area>(section));
}

std::vector<Difference> compare(const DatabaseImage& ours, const DatabaseImage& theirs) {
    std::vector<Difference> differences;
    for (const Section section : kSections)
        for (const RecordKind& kind : recordKinds())
            if (kind.section == section)
                for (std::size_t slot = 0; slot < kind.count; ++slot)
                    compareRecord(kind, slot, ours, theirs, differences);
    return differences;
}

Place placeOf(std::size_t imageOffset) {
    for (const RecordKind& kind : recordKinds()) {
        if (imageOffset < kind.offset || imageOffset >= kind.offset + kind.size * kind.count) continue;
        const std::size_t slot = (imageOffset - kind.offset) / kind.size;
        const std::size_t within = (imageOffset - kind.offset) % kind.size;
        const auto field = std::ranges::find_if(kind.fields, [within](const Field& f) {
            return within >= f.offset && within < f.offset + f.size;
        });
        return {kind.section, kind.count > 1 ? std::optional(slot) : std::nullopt,
                field == kind.fields.end() ? kUnshownBytes : field->caption};
    }
    return {Section::File, std::nullopt, kUnshownBytes};
}

std::array<std::size_t, std::size(kSections)> countsBySection(const std::vector<Difference>& differences) {
    std::array<std::size_t, std::size(kSections)> counts{};
    for (const Difference& d : differences)
        ++counts[static_cast<std::size_t>(d.section)];
    return counts;
}

std::string summaryText(const std::vector<Difference>& differences) {
    if (differences.empty()) return translate("Comparison", "Bazy są jednakowe.");
    const auto counts = countsBySection(differences);
    std::string bySection;
    for (const Section section : kSections) {
        const std::size_t n = counts[static_cast<std::size_t>(section)];
        if (n == 0) continue;
        bySection += (bySection.empty() ? "" : ", ") + labelled(section == Section::File
                                                                    ? translate("Comparison", "plik bazy")
                                                                    : areaName(static_cast<Area>(section)),
                                                                std::to_string(n));
    }
    return withArgs(translate("Comparison", "Różnice: %1 (%2)."),
                    {std::to_string(differences.size()), bySection});
}

std::array<std::string, 3> placeHeadings() {
    return {translate("Comparison", "Obszar"), translate("Comparison", "Miejsce"),
            translate("Comparison", "Pole")};
}

std::string differencesCsv(const std::vector<Difference>& differences, const std::string& oursTitle,
                           const std::string& theirsTitle, char separator) {
    const auto [area, slot, field] = placeHeadings();
    std::string text = csv::line({area, slot, field, oursTitle, theirsTitle}, separator);
    for (const Difference& d : differences)
        text += csv::line({sectionName(d.section), d.slot ? slotNumber(*d.slot) : "", fieldCaption(d.field),
                           d.ours, d.theirs},
                          separator);
    return text;
}

} // namespace korvala::comparison
