// The history behind "Edycja → Cofnij": 10,000 single edits through the session's door
// (a pigeon pasted into a slot each), the memory the history then holds and how many steps
// it keeps, and the time of one edit, one undo and one redo; then the largest steps there
// are (whole reads of the clock, all 10,276 bytes changed each), which the budget bounds.
#include "session/databasesession.h"
#include "support/database.h"
#include "timing.h"

#include <QCoreApplication>
#include <cstdio>

namespace korvala {
namespace {

PigeonRecord pigeon(int i) {
    PigeonRecord record{};
    record.flags = PigeonRecord::kEntered;
    record.templateIndex = 2;
    record.year = static_cast<Byte>(i % 100);
    record.setLongGroup(static_cast<std::uint32_t>(100000 + i));
    return record;
}

void pasteInto(DatabaseSession& session, int i) {
    const auto slot = static_cast<std::size_t>(i) % kPigeonSlots;
    (void)session.apply(change::PigeonSlot{SlotOperation::Paste, slot, pigeon(i)});
}

} // namespace
} // namespace korvala

int main(int argc, char** argv) {
    using namespace korvala;
    QCoreApplication app(argc, argv);
    constexpr int kEdits = 10000;

    DatabaseSession session;
    session.reset();
    const double edit = medianMs(kEdits, [&](int i) { pasteInto(session, i); });
    const EditHistory<StepName>& history = session.history();
    std::printf("%d single edits: the history keeps %zu steps in %.1f KB (%.0f bytes a step)\n", kEdits,
                history.steps(), static_cast<double>(history.bytesHeld()) / 1024,
                static_cast<double>(history.bytesHeld()) / static_cast<double>(history.steps()));
    std::printf("one edit through the door: %.2f µs (median)\n", edit * 1000);
    const double undo = medianMs(1000, [&](int) { (void)session.undo(); });
    const double redo = medianMs(1000, [&](int) { (void)session.redo(); });
    std::printf("one undo: %.2f µs, one redo: %.2f µs (median of 1000)\n", undo * 1000, redo * 1000);

    // Whole reads, each changing every byte of the four areas.
    DatabaseSession reads;
    reads.reset();
    DatabaseImage clock = testing::newDatabase();
    const double read = medianMs(3000, [&](int i) {
        reads.endStep();
        std::ranges::fill(clock.bytes(), static_cast<Byte>(i));
        for (const Area area : {Area::Breeder, Area::Pigeons, Area::Flights, Area::Settings}) {
            const AreaRegion region = regionOf(area);
            (void)reads.apply(change::AreaRead{area, clock.bytes().subspan(region.offset, region.size)});
        }
    });
    std::printf("3000 whole reads: the history keeps %zu steps in %.1f MB (budget %.0f MB); one read's "
                "step: %.3f ms\n",
                reads.history().steps(), static_cast<double>(reads.history().bytesHeld()) / (1024 * 1024),
                static_cast<double>(EditHistory<StepName>::kBudget) / (1024 * 1024), read);
    const double undoRead = medianMs(200, [&](int) { (void)reads.undo(); });
    std::printf("one undo of a whole read: %.2f µs (median of 200)\n", undoRead * 1000);
    return 0;
}
