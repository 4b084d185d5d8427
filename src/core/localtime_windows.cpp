/*
 * Converts through Microsoft's localtime_s, which takes the result first and the time second.
 */
#include "core/localtime.h"

namespace korvala {

std::tm localTimeOf(std::time_t seconds) {
    std::tm local{};
    ::localtime_s(&local, &seconds);
    return local;
}

} // namespace korvala
