// Port names on Linux: COM1 to COM16 are the built-in ports /dev/ttyS0 to /dev/ttyS15;
// other ports go by their device name or path.
#include "core/text.h"
#include "core/translation.h"
#include "ports/portconfig.h"
#include "ports/portnames.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace korvala {

namespace {

// The built-in ports, /dev/ttyS0 to /dev/ttyS15.
constexpr int kMaxComPort = 16;

bool isDeviceName(std::string_view value) {
    return value.size() > 3 && value.substr(0, 3) == "tty" &&
           std::ranges::all_of(value,
                               [](char c) {
                                   return std::isalnum(static_cast<unsigned char>(c)) || c == '_' ||
                                          c == '.' || c == '-';
                               }) &&
           value.find("..") == std::string_view::npos;
}

bool isDevicePath(std::string_view value) {
    return value.size() > 5 && value.substr(0, 5) == "/dev/" &&
           value.find("/../") == std::string_view::npos && !value.ends_with("/..");
}

// Any absolute path of a character device, or of a link to one (/dev/serial/by-id/...,
// a link that an emulated clock leaves).
bool isCharacterDevice(std::string_view value) {
    if (value.empty() || value.front() != '/') return false;
    std::error_code error;
    return std::filesystem::is_character_file(std::filesystem::path(value), error);
}

} // namespace

std::optional<std::string> portName(std::string_view value) {
    value = trimSpace(value);
    if (isDevicePath(value) || isDeviceName(value) || isCharacterDevice(value)) {
        // A built-in port is its COM name; any other device directly under /dev its own name.
        std::string name(value);
        if (name.starts_with("ttyS")) name = "/dev/" + name;
        constexpr std::string_view kBuiltIn = "/dev/ttyS";
        if (name.starts_with(kBuiltIn)) {
            const auto n = parseInteger(std::string_view(name).substr(kBuiltIn.size()));
            if (n && *n < kMaxComPort && name.size() - kBuiltIn.size() == std::to_string(*n).size())
                return "COM" + std::to_string(*n + 1);
        }
        if (name.starts_with("/dev/tty") && name.find('/', 5) == std::string::npos) return name.substr(5);
        return name;
    }
    return comPortName(value, kMaxComPort);
}

std::string portForms() {
    return withArgs(translate("Ports", "nazwa urządzenia (ttyUSB0), ścieżka /dev/... albo COM1–COM%1"),
                    {std::to_string(kMaxComPort)});
}

bool deviceAddsNothing(std::string_view name, std::string_view device) {
    return device.empty() || device == name || device == "/dev/" + std::string(name);
}

std::string portDevice(std::string_view name) {
    if (name.starts_with("/")) return std::string(name);
    if (name.starts_with("tty")) return "/dev/" + std::string(name);
    const auto n = parseInteger(name.substr(std::min<std::size_t>(3, name.size())));
    return "/dev/ttyS" + std::to_string(n && *n >= 1 ? *n - 1 : 0);
}

} // namespace korvala
