// The steps the user can take back ("Cofnij") and do again ("Ponów"). A step keeps only
// the bytes it changed, as they were and as they became, so an edit of one pigeon costs a
// few dozen bytes, and taking it back writes exactly those bytes again.
//
// `Name` tells what a step was, for the user: `takesIn(next)` says whether a change that
// follows the step with nothing between belongs to it, `join(next)` makes the name of the
// two together, and `heldBytes()` what the name holds beyond its own size.
#pragma once

#include "core/bytes.h"
#include "database/image.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

namespace korvala {

template <typename Name> class EditHistory {
public:
    // The memory the steps may hold; the oldest go first once they hold more. Even the
    // largest step (a whole read of the clock) leaves room for hundreds.
    static constexpr std::size_t kBudget = 20 * 1024 * 1024;

    explicit EditHistory(std::size_t budget = kBudget) : budget_(budget) {}

    // The change that turned `before` into `after`, as a step of its own, or as part of the
    // last step when that step takes it in and nothing was sealed since. Whatever was taken
    // back goes. An unchanged image leaves the history as it was.
    void record(const Name& name, const DatabaseImage& before, const DatabaseImage& after) {
        if (before == after) return;
        while (steps_.size() > done_)
            drop(false);
        if (!sealed_ && done_ > 0 && steps_.back().name.takesIn(name)) {
            // The step grows: from the image before its first change to the one after this.
            DatabaseImage start = before;
            write(steps_.back(), start, true);
            Name joined = steps_.back().name;
            joined.join(name);
            drop(false);
            // Typed back to what it was: the step is gone, and the next keystroke begins anew.
            if (start == after) return seal();
            push(difference(std::move(joined), start, after));
        } else {
            push(difference(name, before, after));
        }
        sealed_ = false;
    }
    // The next change begins a step of its own.
    void seal() { sealed_ = true; }
    void clear() {
        steps_.clear();
        done_ = 0;
        held_ = 0;
        sealed_ = true;
    }

    // The step that "Cofnij" takes back and the one "Ponów" does again, or null.
    const Name* toUndo() const { return done_ > 0 ? &steps_[done_ - 1].name : nullptr; }
    const Name* toRedo() const { return done_ < steps_.size() ? &steps_[done_].name : nullptr; }
    // Writes the step's bytes into `image`; gives the step, or nothing when none is left.
    std::optional<Name> undo(DatabaseImage& image) {
        if (done_ == 0) return std::nullopt;
        return replay(steps_[--done_], image, true);
    }
    std::optional<Name> redo(DatabaseImage& image) {
        if (done_ == steps_.size()) return std::nullopt;
        return replay(steps_[done_++], image, false);
    }

    std::size_t steps() const { return steps_.size(); }
    // What the steps hold, as near as the allocator lets us count.
    std::size_t bytesHeld() const { return held_; }

private:
    // A run of changed bytes at `offset`: `length` bytes as they were, then as they became,
    // in the step's `bytes`.
    struct Run {
        std::uint16_t offset;
        std::uint16_t length;
    };
    struct Step {
        Name name;
        std::vector<Run> runs;
        std::vector<Byte> bytes;
        std::size_t size() const {
            return sizeof(Step) + runs.capacity() * sizeof(Run) + bytes.capacity() + name.heldBytes();
        }
    };
    // Changed bytes this close together make one run: a run's own bookkeeping costs as much.
    static constexpr std::size_t kJoinGap = sizeof(Run);

    static Step difference(Name name, const DatabaseImage& before, const DatabaseImage& after) {
        Step step{std::move(name), {}, {}};
        const auto was = before.bytes();
        const auto is = after.bytes();
        for (std::size_t k = 0; k < was.size();) {
            if (was[k] == is[k]) {
                ++k;
                continue;
            }
            std::size_t lastChanged = k;
            for (std::size_t at = k + 1; at < was.size() && at - lastChanged <= kJoinGap; ++at)
                if (was[at] != is[at]) lastChanged = at;
            const std::size_t length = lastChanged + 1 - k;
            step.runs.push_back({static_cast<std::uint16_t>(k), static_cast<std::uint16_t>(length)});
            const auto from = static_cast<std::ptrdiff_t>(k), to = static_cast<std::ptrdiff_t>(k + length);
            step.bytes.insert(step.bytes.end(), was.begin() + from, was.begin() + to);
            step.bytes.insert(step.bytes.end(), is.begin() + from, is.begin() + to);
            k = lastChanged + 1;
        }
        step.runs.shrink_to_fit();
        step.bytes.shrink_to_fit();
        return step;
    }

    static void write(const Step& step, DatabaseImage& image, bool asBefore) {
        auto at = step.bytes.begin();
        for (const Run& run : step.runs) {
            std::copy_n(asBefore ? at : at + run.length, run.length, image.bytes().begin() + run.offset);
            at += 2 * run.length;
        }
    }

    Name replay(const Step& step, DatabaseImage& image, bool back) {
        write(step, image, back);
        sealed_ = true;
        return step.name;
    }

    void push(Step step) {
        held_ += step.size();
        steps_.push_back(std::move(step));
        done_ = steps_.size();
        while (held_ > budget_ && steps_.size() > 1)
            drop(true);
    }

    void drop(bool oldest) {
        Step& step = oldest ? steps_.front() : steps_.back();
        held_ -= step.size();
        if (oldest) {
            steps_.pop_front();
            --done_;
        } else {
            steps_.pop_back();
            done_ = std::min(done_, steps_.size());
        }
    }

    std::size_t budget_;
    std::deque<Step> steps_;
    std::size_t done_ = 0; // steps_[0, done_) can be taken back, the rest done again
    std::size_t held_ = 0;
    bool sealed_ = true;
};

} // namespace korvala
