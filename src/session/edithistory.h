// The steps the user can take back ("Cofnij") and do again ("Ponów"). A step keeps only
// the bytes it changed, as they were and as they became, so an edit of one pigeon costs a
// few dozen bytes, and taking it back writes exactly those bytes again.
#pragma once

#include "core/bytes.h"
#include "database/image.h"
#include "session/databasechange.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace korvala {

class EditHistory {
public:
    // The memory the steps may hold; the oldest go first once they hold more.
    static constexpr std::size_t kBudget = 20 * 1024 * 1024;

    explicit EditHistory(std::size_t budget = kBudget) : budget_(budget) {}

    // The change that turned `before` into `after`, as a step of its own, or as part of the
    // last step when that step takes it in and nothing was sealed since. Whatever was taken
    // back goes. An unchanged image leaves the history as it was.
    void record(const StepName& name, const DatabaseImage& before, const DatabaseImage& after);
    // The next change begins a step of its own.
    void seal() { sealed_ = true; }
    void clear();

    // The step that "Cofnij" takes back and the one "Ponów" does again, or null.
    const StepName* toUndo() const { return done_ > 0 ? &steps_[done_ - 1].name : nullptr; }
    const StepName* toRedo() const { return done_ < steps_.size() ? &steps_[done_].name : nullptr; }
    // Writes the step's bytes into `image`; gives the step, or nothing when none is left.
    std::optional<StepName> undo(DatabaseImage& image);
    std::optional<StepName> redo(DatabaseImage& image);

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
        StepName name;
        std::vector<Run> runs;
        std::vector<Byte> bytes;
        std::size_t size() const;
    };

    static Step difference(const StepName& name, const DatabaseImage& before, const DatabaseImage& after);
    static void write(const Step& step, DatabaseImage& image, bool asBefore);
    void push(Step step);

    std::size_t budget_;
    std::deque<Step> steps_;
    std::size_t done_ = 0; // steps_[0, done_) can be taken back, the rest done again
    std::size_t held_ = 0;
    bool sealed_ = true;
};

} // namespace korvala
