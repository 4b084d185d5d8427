// Any text as "./port.cfg": the reader takes what it knows, and what it writes reads back
// to the same settings.
#include "ports/portconfig.h"

#include <cstdlib>
#include <string>

using namespace korvala;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    PortSettings settings;
    applyPortConfig(settings, text);
    (void)portDevice(settings.port);
    const std::string stored = storePortConfig(text, settings);
    PortSettings back;
    applyPortConfig(back, stored);
    // The custom rate is written only when it is in use, so compare what the line gets.
    back.customBaudRate = settings.customBaud ? back.customBaudRate : settings.customBaudRate;
    if (!(back == settings)) std::abort();
    return 0;
}
