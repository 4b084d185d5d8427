#include "clocklink/portconfig.h"

#include "database/text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <utility>
#include <vector>

namespace korvala {

namespace {

constexpr std::string_view kSection = "ComPort1";
constexpr int kMaxComPort = 16;

std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

bool sameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

template <typename T, std::size_t N>
std::optional<T> lookup(const std::array<std::pair<std::string_view, T>, N>& table, std::string_view value) {
    for (const auto& [name, v] : table)
        if (sameText(name, value)) return v;
    return std::nullopt;
}

constexpr std::array<std::pair<std::string_view, StopBits>, 3> kStopBits = {
    {{"1", StopBits::One}, {"1.5", StopBits::OneAndHalf}, {"2", StopBits::Two}}};
constexpr std::array<std::pair<std::string_view, Parity>, 5> kParities = {{{"None", Parity::None},
                                                                           {"Odd", Parity::Odd},
                                                                           {"Even", Parity::Even},
                                                                           {"Mark", Parity::Mark},
                                                                           {"Space", Parity::Space}}};
constexpr std::array<std::pair<std::string_view, FlowControl>, 3> kFlowControls = {
    {{"None", FlowControl::None}, {"Hardware", FlowControl::Hardware}, {"Software", FlowControl::Software}}};
constexpr std::array<int, 15> kBaudRates = {110,   300,   600,   1200,  2400,   4800,   9600,  14400,
                                            19200, 38400, 56000, 57600, 115200, 128000, 256000};

template <typename T, std::size_t N>
std::string_view nameOf(const std::array<std::pair<std::string_view, T>, N>& table, T value) {
    for (const auto& [name, v] : table)
        if (v == value) return name;
    return table[0].first;
}

bool isSectionLine(std::string_view line) {
    return line.size() >= 2 && line.front() == '[' && line.back() == ']';
}

// The lines of a text, without their line ends.
std::vector<std::string_view> lines(std::string_view text) {
    std::vector<std::string_view> out;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        out.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return out;
}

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

} // namespace

std::optional<std::string> recognisedPortName(std::string_view value) {
    value = trim(value);
    if (isDevicePath(value) || isDeviceName(value)) return std::string(value);
    std::string_view number = value;
    if (value.size() > 3 && sameText(value.substr(0, 3), "COM")) number = value.substr(3);
    const auto n = parseInteger(number);
    if (n && *n >= 1 && *n <= kMaxComPort && trim(number) == number) return "COM" + std::to_string(*n);
    return std::nullopt;
}

std::string normalisePortName(std::string_view value) {
    return recognisedPortName(value).value_or("COM1");
}

std::string systemPortName(std::string_view port) {
    const std::string name = normalisePortName(port);
#ifdef _WIN32
    return name;
#else
    if (name.starts_with("/dev/")) return name;
    if (name.starts_with("tty")) return "/dev/" + name;
    return "/dev/ttyS" + std::to_string(std::stoi(name.substr(3)) - 1);
#endif
}

void applyPortConfig(PortSettings& s, std::string_view iniText) {
    bool inSection = false;
    std::vector<std::string_view> seen;
    for (std::string_view line : lines(iniText)) {
        line = trim(line);
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (isSectionLine(line)) {
            inSection = sameText(trim(line.substr(1, line.size() - 2)), kSection);
            continue;
        }
        const std::size_t eq = line.find('=');
        if (!inSection || eq == std::string_view::npos) continue;
        const std::string_view key = trim(line.substr(0, eq));
        const std::string_view value = trim(line.substr(eq + 1));
        // As with Windows' own INI reading, the first occurrence of a key counts.
        if (std::ranges::any_of(seen, [&](std::string_view k) { return sameText(k, key); })) continue;
        seen.push_back(key);

        if (sameText(key, "Port")) {
            s.port = normalisePortName(value);
        } else if (sameText(key, "BaudRate")) {
            const auto rate = parseInteger(value);
            s.customBaud = sameText(value, "Custom");
            if (!s.customBaud)
                s.baudRate =
                    rate && std::ranges::find(kBaudRates, static_cast<int>(*rate)) != kBaudRates.end()
                        ? static_cast<int>(*rate)
                        : 9600;
        } else if (sameText(key, "CustomBaudRate")) {
            const auto rate = parseInteger(value, INT32_MAX);
            if (rate) s.customBaudRate = static_cast<int>(*rate);
        } else if (sameText(key, "StopBits")) {
            s.stopBits = lookup(kStopBits, value).value_or(StopBits::One);
        } else if (sameText(key, "DataBits")) {
            const auto bits = parseInteger(value);
            s.dataBits = bits && *bits >= 5 && *bits <= 8 ? static_cast<int>(*bits) : 8;
        } else if (sameText(key, "Parity")) {
            s.parity = lookup(kParities, value).value_or(Parity::None);
        } else if (sameText(key, "FlowControl")) {
            // "Custom" and anything unknown keep the flow settings as they are.
            if (const auto flow = lookup(kFlowControls, value)) s.flowControl = *flow;
        }
    }
}

std::string storePortConfig(std::string_view existingText, const PortSettings& s) {
    std::string section = "[ComPort1]\n";
    section += "Port=" + s.port + "\n";
    section += "BaudRate=" + (s.customBaud ? std::string("Custom") : std::to_string(s.baudRate)) + "\n";
    if (s.customBaud) section += "CustomBaudRate=" + std::to_string(s.customBaudRate) + "\n";
    section += "StopBits=" + std::string(nameOf(kStopBits, s.stopBits)) + "\n";
    section += "DataBits=" + std::to_string(s.dataBits) + "\n";
    section += "Parity=" + std::string(nameOf(kParities, s.parity)) + "\n";
    section += "FlowControl=" + std::string(nameOf(kFlowControls, s.flowControl)) + "\n";

    std::string out;
    bool skipping = false;
    bool written = false;
    for (std::string_view line : lines(existingText)) {
        const std::string_view trimmed = trim(line);
        if (isSectionLine(trimmed)) {
            skipping = sameText(trim(trimmed.substr(1, trimmed.size() - 2)), kSection);
            if (skipping && !written) {
                out += section;
                written = true;
            }
        }
        if (!skipping) (out += line) += '\n';
    }
    if (!written) {
        if (!out.empty() && !out.ends_with("\n\n")) out += '\n';
        out += section;
    }
    return out;
}

} // namespace korvala
