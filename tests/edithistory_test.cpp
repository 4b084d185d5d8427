// The history behind "Cofnij" and "Ponów", on the image's bytes alone: what a step keeps,
// when a change joins the step before it, and what the budget lets go.
#include "database/edithistory.h"
#include "support/database.h"

#include <gtest/gtest.h>
#include <string>

namespace korvala {
namespace {

// A step's name as the tests give it: changes of the same `joins` key join, unless 0.
struct TestName {
    std::string what;
    int joins = 0;
    bool takesIn(const TestName& next) const { return joins != 0 && joins == next.joins; }
    void join(const TestName& next) { what += "+" + next.what; }
    std::size_t heldBytes() const { return what.capacity(); }
};

using History = EditHistory<TestName>;

class EditHistoryTest : public ::testing::Test {
protected:
    // Sets `count` bytes from `offset` to `value` as one change named `name`.
    void change(TestName name, std::size_t offset, std::size_t count, Byte value) {
        const DatabaseImage before = image;
        std::fill_n(image.bytes().begin() + static_cast<std::ptrdiff_t>(offset), count, value);
        history.record(name, before, image);
    }

    DatabaseImage image = testing::newDatabase();
    History history;
};

TEST_F(EditHistoryTest, TakesBackAndDoesAgainExactlyTheChangedBytes) {
    const DatabaseImage start = image;
    change({"a"}, 216, 18, 0x11);
    const DatabaseImage afterA = image;
    change({"b"}, 9990, 286, 0x22); // from the flights across the date to the last byte
    const DatabaseImage afterB = image;
    EXPECT_EQ(history.toUndo()->what, "b");

    EXPECT_EQ(history.undo(image)->what, "b");
    EXPECT_TRUE(image == afterA);
    EXPECT_EQ(history.undo(image)->what, "a");
    EXPECT_TRUE(image == start);
    EXPECT_FALSE(history.undo(image).has_value());
    EXPECT_EQ(history.toRedo()->what, "a");
    EXPECT_EQ(history.redo(image)->what, "a");
    EXPECT_EQ(history.redo(image)->what, "b");
    EXPECT_TRUE(image == afterB);
    EXPECT_FALSE(history.redo(image).has_value());
}

TEST_F(EditHistoryTest, AStepKeepsOnlyWhatChanged) {
    change({"one pigeon"}, 216 + 18 * 7, 18, 0x33);
    EXPECT_LT(history.bytesHeld(), 256U) << "a step of 18 bytes must not copy the image";
}

TEST_F(EditHistoryTest, AChangeAfterAnUndoEndsWhatCouldBeDoneAgain) {
    change({"a"}, 300, 1, 1);
    change({"b"}, 400, 1, 2);
    (void)history.undo(image);
    change({"c"}, 500, 1, 3);
    EXPECT_EQ(history.toRedo(), nullptr);
    EXPECT_EQ(history.steps(), 2U);
    EXPECT_EQ(history.undo(image)->what, "c");
    EXPECT_EQ(history.undo(image)->what, "a");
}

// Which changes join the step before them, and which stand alone.
struct JoinCase {
    const char* name;
    bool sealBetween;
    int firstKey, secondKey;
    std::size_t steps;
};

class Joins : public EditHistoryTest, public ::testing::WithParamInterface<JoinCase> {};

TEST_P(Joins, ChangesJoinOnlyWhereTheyBelongTogether) {
    const JoinCase& c = GetParam();
    const DatabaseImage start = image;
    change({"x", c.firstKey}, 10252, 1, 5);
    if (c.sealBetween) history.seal();
    change({"y", c.secondKey}, 10252, 1, 12);
    EXPECT_EQ(history.steps(), c.steps);
    // However they were kept, taking all back gives the start again.
    while (history.undo(image)) {
    }
    EXPECT_TRUE(image == start);
}

INSTANTIATE_TEST_SUITE_P(Keys, Joins,
                         ::testing::Values(JoinCase{"SameKey", false, 1, 1, 1},
                                           JoinCase{"OtherKey", false, 1, 2, 2},
                                           JoinCase{"NoKey", false, 0, 0, 2},
                                           JoinCase{"Sealed", true, 1, 1, 2}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(EditHistoryTest, AJoinedStepNamesBothAndTypedBackToTheStartIsGone) {
    const DatabaseImage start = image;
    change({"x", 1}, 10252, 1, 5);
    change({"y", 1}, 10253, 1, 6);
    EXPECT_EQ(history.toUndo()->what, "x+y");
    history.record({"back", 1}, image, start);
    image = start;
    EXPECT_EQ(history.steps(), 0U);
    // And the next keystroke begins a step of its own.
    change({"z", 1}, 10252, 1, 7);
    EXPECT_EQ(history.toUndo()->what, "z");
}

TEST_F(EditHistoryTest, TheOldestStepsGoOnceTheBudgetIsSpentTheNewestNever) {
    History small(64 * 1024);
    for (int i = 0; i < 40; ++i) {
        const DatabaseImage before = image;
        std::ranges::fill(image.bytes(), static_cast<Byte>(i + 1)); // every byte: ~20 KB a step
        small.record({std::to_string(i)}, before, image);
    }
    EXPECT_LE(small.bytesHeld(), 64U * 1024);
    EXPECT_GE(small.steps(), 2U);
    EXPECT_EQ(small.toUndo()->what, "39");
    std::size_t undone = 0;
    while (small.undo(image))
        ++undone;
    EXPECT_EQ(undone, small.steps());
    EXPECT_EQ(image.bytes()[0], static_cast<Byte>(40 - small.steps()));

    History huge(0); // even a budget too small for one step keeps the last
    huge.record({"only"}, testing::newDatabase(), image);
    EXPECT_EQ(huge.steps(), 1U);
}

} // namespace
} // namespace korvala
