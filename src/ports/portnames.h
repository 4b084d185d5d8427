// What the per-system port names share: "COM3" or "3", up to the system's highest number.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvala {

// "COM<n>" for "COM<n>" (any case) or the number alone, 1 to `highest`; nothing otherwise.
std::optional<std::string> comPortName(std::string_view value, int highest);

} // namespace korvala
