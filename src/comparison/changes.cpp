#include "comparison/changes.h"

#include "comparison/comparison.h"
#include "core/translation.h"
#include "database/slots.h"
#include "protocol/memorymap.h"

#include <algorithm>

namespace korvala::comparison {

namespace {

// "Liczba wierszy" reads "liczba wierszy" inside a Polish sentence; "SMS" stays as it is. A
// translation keeps its own capitals (German nouns keep theirs).
std::string inSentence(const std::string& field) {
    std::string caption = fieldCaption(field);
    if (caption == field && caption.size() > 1 && caption[0] >= 'A' && caption[0] <= 'Z' &&
        caption[1] >= 'a' && caption[1] <= 'z')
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
        return withArgs(translate("Comparison", "ustawienia: %1"), {fields});
    }
    const std::size_t n = change.changedSlots.size();
    const int count = static_cast<int>(n);
    std::string text = change.area == Area::Pigeons
                           ? translate("Comparison", "%n gołębi", "%n gołąb|%n gołębie", count)
                           : translate("Comparison", "%n lotów", "%n lot|%n loty", count);
    std::string slots;
    for (std::size_t k = 0; k < n && k < listed; ++k)
        slots += (slots.empty() ? "" : ", ") + slotNumber(change.changedSlots[k]);
    if (n > listed) slots += moreText(n - listed);
    return text + " (" + slots + ")";
}

std::string changesText(const std::vector<AreaChange>& changes) {
    std::string text;
    for (const AreaChange& change : changes)
        text += (text.empty() ? "" : ", ") + changeText(change);
    return text;
}

} // namespace korvala::comparison
