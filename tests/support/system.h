// What the tests expect of the system they run on (the Windows build runs under wine).
#pragma once

#include <csignal>

namespace korvala::testing {

#ifdef _WIN32
inline constexpr bool kOnWindows = true;
// Under wine the tests' Qt finds no fonts on the offscreen platform (nor, in a test process,
// on wine's own): what depends on a text's width is measured on Linux, and Windows' drawing
// of the program's font by glyph_check and the screenshot in scripts/windows/test.sh.
inline constexpr bool kFontsMeasured = false;
// How the line names a port that the system does not have.
inline constexpr const char* kNoSuchPort = "nie ma takiego portu";
// A port name that the system takes for a port and that no machine has.
inline constexpr const char* kMissingPort = "COM199";
// The variable that names the folder of the user's settings.
inline constexpr const char* kConfigHome = "APPDATA";
// The desktop ending the session: SIGTERM. A Windows console's Ctrl+C and closing come as
// console events, which wine gives no process that runs without a terminal: there the test
// cannot send one (0).
inline int stopAsTheDesktopDoes() {
    return 0;
}
#else
inline constexpr bool kOnWindows = false;
inline constexpr bool kFontsMeasured = true;
inline constexpr const char* kNoSuchPort = "nie ma takiego urządzenia";
inline constexpr const char* kMissingPort = "/dev/korvala-test-no-such-port";
inline constexpr const char* kConfigHome = "XDG_CONFIG_HOME";
inline int stopAsTheDesktopDoes() {
    std::raise(SIGTERM);
    return SIGTERM;
}
#endif

} // namespace korvala::testing
