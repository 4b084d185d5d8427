// The list pages share their slot rules: a fixed number of slots, one line per slot
// starting with the zero-based slot number, and whole-record moves between neighbours.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

namespace korvala {

// "000: " to "499: ".
std::string slotLinePrefix(std::size_t slot);

extern const char* const kEmptySlotText; // "<Puste>"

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

} // namespace korvala
