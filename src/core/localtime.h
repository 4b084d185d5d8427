// The local time of a moment, as each system's C library gives it safely for threads.
#pragma once

#include <ctime>

namespace korvala {

std::tm localTimeOf(std::time_t seconds);

} // namespace korvala
