// POSIX error numbers in Polish, for code that meets them in another library's words.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvala {

// The C library's own text of an error (as Qt Serial Port reports it) as the Polish reason
// of the number it belongs to; a number the program has no words for is given as the number.
// Nothing for a text that is no C library's error (Qt's own words).
std::optional<std::string> errnoTextOf(std::string_view systemText);

} // namespace korvala
