#include "session/databasechange.h"

#include <algorithm>

namespace korvala {

bool StepName::takesIn(const StepName& next) const {
    if (act == Act::Read && next.act == Act::Read) return true;
    // Typing into one field is one change; a choice or a tick is a change of its own.
    return act == Act::Setting && next.act == Act::Setting && setting.sameControl(next.setting) &&
           std::holds_alternative<std::string>(setting.value);
}

void StepName::join(const StepName& next) {
    target = next.target;
    setting = next.setting;
    for (const Area more : next.read)
        if (std::ranges::find(read, more) == read.end()) read.push_back(more);
}

std::size_t StepName::heldBytes() const {
    const auto* text = std::get_if<std::string>(&setting.value);
    return read.capacity() * sizeof(Area) + (text != nullptr ? text->capacity() : 0);
}

} // namespace korvala
