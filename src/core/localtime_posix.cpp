/*
 * Converts through localtime_r, which fills this call's own tm instead of shared storage.
 */
#include "core/localtime.h"

namespace korvala {

std::tm localTimeOf(std::time_t seconds) {
    std::tm local{};
    ::localtime_r(&seconds, &local);
    return local;
}

} // namespace korvala
