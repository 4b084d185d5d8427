// Port names on Windows: a port is its COM name, COM1 to COM256 (Windows numbers a
// plugged-in adapter's port as it likes, beyond COM16 too), opened through the device
// namespace.
#include "core/text.h"
#include "ports/portconfig.h"
#include "ports/portnames.h"

namespace korvala {

namespace {

constexpr int kMaxComPort = 256;

} // namespace

std::optional<std::string> portName(std::string_view value) {
    value = trimSpace(value);
    // The device namespace's spelling of a port, \\.\COM12, names it too.
    if (value.starts_with("\\\\.\\")) value.remove_prefix(4);
    return comPortName(value, kMaxComPort);
}

std::string portForms() {
    return "COM1–COM" + std::to_string(kMaxComPort);
}

bool deviceAddsNothing(std::string_view, std::string_view) {
    return true;
}

std::string portDevice(std::string_view name) {
    // "COM10" and above open only through the device namespace; every COM name may.
    if (name.size() > 3 && sameText(name.substr(0, 3), "COM")) return "\\\\.\\" + std::string(name);
    return std::string(name);
}

} // namespace korvala
