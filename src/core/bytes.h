// A byte, and a fixed run of them: what the clock's memory, its frames and the database
// files are made of.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace korvala {

using Byte = std::uint8_t;

template <std::size_t N> using Bytes = std::array<Byte, N>;

} // namespace korvala
