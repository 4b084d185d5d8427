#include "comparison/changes.h"

#include "comparison/comparison.h"
#include "database/slots.h"

#include <algorithm>

namespace korvala::comparison {

namespace {

// "1 gołąb", "3 gołębie", "5 gołębi", "22 gołębie".
std::string counted(std::size_t n, const char* one, const char* few, const char* many) {
    const std::size_t tens = n % 100;
    const std::size_t units = n % 10;
    const char* word = n == 1 ? one : (units >= 2 && units <= 4 && (tens < 12 || tens > 14)) ? few : many;
    return std::to_string(n) + " " + word;
}

// "Liczba wierszy" reads "liczba wierszy" inside a sentence; "SMS" stays as it is.
std::string inSentence(std::string caption) {
    if (caption.size() > 1 && caption[0] >= 'A' && caption[0] <= 'Z' && caption[1] >= 'a' &&
        caption[1] <= 'z')
        caption[0] = static_cast<char>(caption[0] - 'A' + 'a');
    return caption;
}

} // namespace

AreaChange writeChange(const DatabaseImage& written, const DatabaseImage& clock, Area area) {
    AreaChange change{area, {}, {}};
    std::vector<std::pair<std::size_t, std::string>> fields; // by where they lie, as the page orders them
    for (const clockmap::Exchange& e : clockmap::writePlan(area).exchanges)
        for (const clockmap::Placement& p : e.placements)
            for (std::size_t k = p.image; k < std::size_t{p.image} + p.count; ++k) {
                if (written.bytes()[k] == clock.bytes()[k]) continue;
                const Place place = placeOf(k);
                if (place.slot) {
                    if (std::ranges::find(change.changedSlots, *place.slot) == change.changedSlots.end())
                        change.changedSlots.push_back(*place.slot);
                } else if (std::ranges::find(fields, place.field,
                                             &std::pair<std::size_t, std::string>::second) == fields.end()) {
                    fields.emplace_back(k, place.field);
                }
            }
    std::ranges::sort(change.changedSlots);
    std::ranges::sort(fields);
    for (auto& [offset, field] : fields)
        change.fields.push_back(std::move(field));
    return change;
}

std::vector<AreaChange> writeChanges(const DatabaseImage& written, const DatabaseImage& clock,
                                     const std::vector<Area>& areas) {
    std::vector<AreaChange> changes;
    for (const Area area : areas)
        if (AreaChange change = writeChange(written, clock, area); change.any())
            changes.push_back(std::move(change));
    return changes;
}

std::string changeText(const AreaChange& change, std::size_t listed) {
    if (change.area == Area::Settings || change.changedSlots.empty()) {
        std::string fields;
        for (const std::string& field : change.fields)
            fields += (fields.empty() ? "" : ", ") + inSentence(field);
        return "ustawienia: " + fields;
    }
    const std::size_t n = change.changedSlots.size();
    std::string text = change.area == Area::Pigeons ? counted(n, "gołąb", "gołębie", "gołębi")
                                                    : counted(n, "lot", "loty", "lotów");
    std::string slots;
    for (std::size_t k = 0; k < n && k < listed; ++k)
        slots += (slots.empty() ? "" : ", ") + slotNumber(change.changedSlots[k]);
    if (n > listed) slots += " i " + std::to_string(n - listed) + " dalszych";
    return text + " (" + slots + ")";
}

std::string changesText(const std::vector<AreaChange>& changes) {
    std::string text;
    for (const AreaChange& change : changes)
        text += (text.empty() ? "" : ", ") + changeText(change);
    return text;
}

} // namespace korvala::comparison
