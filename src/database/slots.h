// The list pages share their slot rules: a fixed number of slots, one line per slot
// starting with the zero-based slot number, and whole-record moves between neighbours.
#pragma once

#include "core/translation.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace korvala {

// "000" to "499".
std::string slotNumber(std::size_t slot);
// The slot's column in the lists' files: "Pozycja".
inline constexpr const char* kSlotContext = "Slot";
inline constexpr const char* kSlotCaption = KORVALA_NOOP("Slot", "Pozycja");
// "000–004, 010" for the slots 0 to 4 and 10.
std::string slotRanges(std::vector<std::size_t> slots);
// "000: " to "499: ".
std::string slotLinePrefix(std::size_t slot);

extern const char* const kEmptySlotText; // "<Puste>", in Polish: emptySlotText() translates it
// What a list shows for an empty slot, in the user's language.
std::string emptySlotText();

// Exchanges slot i with its neighbour above; gives the slot the record moved to, or
// nothing when there is no neighbour (or no such slot).
template <typename Record, std::size_t N>
std::optional<std::size_t> moveSlotUp(std::array<Record, N>& table, std::size_t i) {
    if (i == 0 || i >= N) return std::nullopt;
    std::swap(table[i - 1], table[i]);
    return i - 1;
}

template <typename Record, std::size_t N>
std::optional<std::size_t> moveSlotDown(std::array<Record, N>& table, std::size_t i) {
    if (i + 1 >= N) return std::nullopt;
    std::swap(table[i], table[i + 1]);
    return i + 1;
}

// The whole-record buttons of a list page, in the order the pages lay them out.
enum class SlotOperation { Erase, MoveUp, MoveDown, Copy, Paste };

// The whole-record buttons of a list page on its table, with the page's one-slot copy
// buffer. Each gives the slot to show afterwards, or nothing when the table did not change
// (and the page is not refreshed).
template <typename Record, std::size_t N> class SlotCommands {
public:
    using Table = std::array<Record, N>;

    SlotCommands(Table& table, Record emptyRecord) : table_(table), empty_(emptyRecord) {}

    std::optional<std::size_t> apply(SlotOperation operation, std::size_t i) {
        switch (operation) {
        case SlotOperation::Erase:
            return erase(i);
        case SlotOperation::MoveUp:
            return moveUp(i);
        case SlotOperation::MoveDown:
            return moveDown(i);
        case SlotOperation::Copy:
            return copy(i);
        default:
            return paste(i);
        }
    }

    std::optional<std::size_t> erase(std::size_t i) {
        table_[i] = empty_;
        return i;
    }
    std::optional<std::size_t> moveUp(std::size_t i) { return moveSlotUp(table_, i); }
    std::optional<std::size_t> moveDown(std::size_t i) { return moveSlotDown(table_, i); }
    std::optional<std::size_t> copy(std::size_t i) {
        buffer = table_[i];
        return std::nullopt;
    }
    // The buffer keeps its record, so it can be pasted again; before any copy it is zeros.
    std::optional<std::size_t> paste(std::size_t i) {
        table_[i] = buffer;
        return i;
    }

    Record buffer{};

private:
    Table& table_;
    Record empty_;
};

} // namespace korvala
