// What may change the open database, each as a value that the session carries out with the
// core functions of its page, and the name of the step it makes in the history, for the
// front end to word ("usunięcie gołębia 017").
#pragma once

#include "core/bytes.h"
#include "database/areas.h"
#include "database/image.h"
#include "database/slots.h"
#include "flights/flightrecord.h"
#include "pigeons/pigeonimport.h"
#include "pigeons/pigeonlist.h"
#include "settings/clocksettings.h"

#include <cstddef>
#include <span>
#include <variant>
#include <vector>

namespace korvala {

namespace change {

// A whole-record button of a list page on a slot: erase, move up or down, or paste the
// page's copied record. A copy changes nothing and never comes here.
template <typename Record> struct OnSlot {
    SlotOperation operation;
    std::size_t slot;
    Record pasted{};
};
using PigeonSlot = OnSlot<PigeonRecord>;
using FlightSlot = OnSlot<FlightRecord>;

// "Wprowadź dane" of a list page: the editing fields into the slot.
struct PigeonEntered {
    std::size_t slot;
    PigeonEntry entry;
};
struct FlightEntered {
    std::size_t slot;
    FlightEdits edits;
};

// One control of the settings page.
struct Setting {
    SettingEdit edit;
};

// The "Synchronizacja" dialog's "OK", or kvrtool's choice of areas.
struct Sync {
    SyncOptions options;
};

// A planned import carried out, all or nothing (`skipUnfit`: the rows that do not fit left
// out). The plan outlives the call.
struct Import {
    const ImportPlan* plan;
    bool skipUnfit = false;
};

// An area read whole from the clock: the bytes of its region.
struct AreaRead {
    Area area;
    std::span<const Byte> region;
};

} // namespace change

using DatabaseChange =
    std::variant<change::PigeonSlot, change::FlightSlot, change::PigeonEntered, change::FlightEntered,
                 change::Setting, change::Sync, change::Import, change::AreaRead>;

// One step of the history, as the user thinks of it: what was done, and where.
struct StepName {
    enum class Act { Erase, MoveUp, MoveDown, Paste, Entry, Import, Read, Setting, Sync };

    Act act = Act::Entry;
    Area area = Area::Pigeons;
    std::size_t slot = 0;   // the slot acted on: selected again after an undo
    std::size_t target = 0; // where the record stands after the act: selected after a redo
    std::size_t count = 0;  // an import: the pigeons it brought in
    std::vector<Area> read; // a read: the areas it replaced, in order
    SettingEdit setting{SettingField::LineCount, 0};

    // Whether a change named `next`, following this step with nothing between, belongs to
    // it: the areas of one read, the keystrokes of one visit to a field.
    bool takesIn(const StepName& next) const;
    // This step with `next` taken in.
    void join(const StepName& next);
    // What the name holds beyond its own size, for the history's budget.
    std::size_t heldBytes() const;
};

} // namespace korvala
