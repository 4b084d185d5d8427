#include "session/edithistory.h"

#include <algorithm>

namespace korvala {

namespace {

// Changed bytes this close together make one run: a run's own bookkeeping costs as much.
constexpr std::size_t kJoinGap = sizeof(std::uint16_t) * 2;

} // namespace

bool StepName::takesIn(const StepName& next) const {
    if (act == Act::Read && next.act == Act::Read) return true;
    // Typing into one field is one change; a choice or a tick is a change of its own.
    return act == Act::Setting && next.act == Act::Setting && setting.sameControl(next.setting) &&
           std::holds_alternative<std::string>(setting.value);
}

std::size_t EditHistory::Step::size() const {
    return sizeof(Step) + runs.capacity() * sizeof(Run) + bytes.capacity() +
           name.read.capacity() * sizeof(Area) +
           (std::holds_alternative<std::string>(name.setting.value)
                ? std::get<std::string>(name.setting.value).capacity()
                : 0);
}

EditHistory::Step EditHistory::difference(const StepName& name, const DatabaseImage& before,
                                          const DatabaseImage& after) {
    Step step{name, {}, {}};
    const auto was = before.bytes();
    const auto is = after.bytes();
    for (std::size_t k = 0; k < was.size();) {
        if (was[k] == is[k]) {
            ++k;
            continue;
        }
        std::size_t end = k + 1, lastChanged = k;
        while (end < was.size() && end - lastChanged <= kJoinGap) {
            if (was[end] != is[end]) lastChanged = end;
            ++end;
        }
        const std::size_t length = lastChanged + 1 - k;
        step.runs.push_back({static_cast<std::uint16_t>(k), static_cast<std::uint16_t>(length)});
        step.bytes.insert(step.bytes.end(), was.begin() + static_cast<std::ptrdiff_t>(k),
                          was.begin() + static_cast<std::ptrdiff_t>(k + length));
        step.bytes.insert(step.bytes.end(), is.begin() + static_cast<std::ptrdiff_t>(k),
                          is.begin() + static_cast<std::ptrdiff_t>(k + length));
        k = lastChanged + 1;
    }
    step.runs.shrink_to_fit();
    step.bytes.shrink_to_fit();
    return step;
}

void EditHistory::write(const Step& step, DatabaseImage& image, bool asBefore) {
    auto at = step.bytes.begin();
    for (const Run& run : step.runs) {
        const auto from = asBefore ? at : at + run.length;
        std::copy_n(from, run.length, image.bytes().begin() + run.offset);
        at += 2 * run.length;
    }
}

void EditHistory::record(const StepName& name, const DatabaseImage& before, const DatabaseImage& after) {
    if (before == after) return;
    while (steps_.size() > done_) {
        held_ -= steps_.back().size();
        steps_.pop_back();
    }
    if (!sealed_ && done_ > 0 && steps_.back().name.takesIn(name)) {
        // The step grows: from the image before its first change to the one after this.
        Step last = std::move(steps_.back());
        held_ -= last.size();
        steps_.pop_back();
        --done_;
        DatabaseImage start = before;
        write(last, start, true);
        StepName joined = last.name;
        joined.target = name.target;
        joined.setting = name.setting;
        for (const Area area : name.read)
            if (std::ranges::find(joined.read, area) == joined.read.end()) joined.read.push_back(area);
        // Typed back to what it was: the step is gone, and the next keystroke begins anew.
        if (start == after) return seal();
        push(difference(joined, start, after));
    } else {
        push(difference(name, before, after));
    }
    sealed_ = false;
}

void EditHistory::push(Step step) {
    held_ += step.size();
    steps_.push_back(std::move(step));
    done_ = steps_.size();
    while (held_ > budget_ && steps_.size() > 1) {
        held_ -= steps_.front().size();
        steps_.pop_front();
        --done_;
    }
}

void EditHistory::clear() {
    steps_.clear();
    done_ = 0;
    held_ = 0;
    sealed_ = true;
}

std::optional<StepName> EditHistory::undo(DatabaseImage& image) {
    if (done_ == 0) return std::nullopt;
    const Step& step = steps_[--done_];
    write(step, image, true);
    sealed_ = true;
    return step.name;
}

std::optional<StepName> EditHistory::redo(DatabaseImage& image) {
    if (done_ == steps_.size()) return std::nullopt;
    const Step& step = steps_[done_++];
    write(step, image, false);
    sealed_ = true;
    return step.name;
}

} // namespace korvala
