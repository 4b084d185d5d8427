#include "ports/portconfig.h"

#include "core/translation.h"
#include "ports/portnames.h"

#include "core/text.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace korvala {

namespace {

constexpr std::string_view kSection = "ComPort1";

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

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The keys of the section, in the order they are written.
constexpr std::array<std::string_view, 7> kKeys = {"Port",     "BaudRate", "CustomBaudRate", "StopBits",
                                                   "DataBits", "Parity",   "FlowControl"};

std::optional<std::size_t> keyIndex(std::string_view key) {
    for (std::size_t i = 0; i < kKeys.size(); ++i)
        if (sameText(kKeys[i], key)) return i;
    return std::nullopt;
}

// The values the settings give each key; nothing for a key that is not written.
std::array<std::optional<std::string>, 7> storedValues(const PortSettings& s) {
    return {s.port,
            s.customBaud ? std::string("Custom") : std::to_string(s.baudRate),
            s.customBaud ? std::optional<std::string>(std::to_string(s.customBaudRate)) : std::nullopt,
            std::string(nameOf(kStopBits, s.stopBits)),
            std::to_string(s.dataBits),
            std::string(nameOf(kParities, s.parity)),
            std::string(nameOf(kFlowControls, s.flowControl))};
}

} // namespace

std::optional<std::string> comPortName(std::string_view value, int highest) {
    std::string_view number = value;
    if (value.size() > 3 && sameText(value.substr(0, 3), "COM")) number = value.substr(3);
    const auto n = parseInteger(number);
    if (!n || *n < 1 || *n > static_cast<std::uint64_t>(highest) || trimSpace(number) != number)
        return std::nullopt;
    return "COM" + std::to_string(*n);
}

namespace {

// A value as a message shows it: control characters as "\x1B" and the like.
std::string shownValue(std::string_view value) {
    std::string out;
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            constexpr char kHex[] = "0123456789ABCDEF";
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

// The first value of a key in the ComPort1 section, as the reader takes it.
std::optional<std::string_view> sectionValue(std::string_view iniText, std::string_view wanted,
                                             bool& sectionSeen) {
    if (iniText.starts_with(kByteOrderMark)) iniText.remove_prefix(kByteOrderMark.size());
    bool inSection = false;
    for (std::string_view line : lines(iniText)) {
        line = trimSpace(line);
        if (isSectionLine(line)) {
            inSection = sameText(trimSpace(line.substr(1, line.size() - 2)), kSection);
            sectionSeen = sectionSeen || inSection;
            continue;
        }
        const std::size_t eq = line.find('=');
        if (inSection && eq != std::string_view::npos && !line.starts_with(';') && !line.starts_with('#') &&
            sameText(trimSpace(line.substr(0, eq)), wanted))
            return trimSpace(line.substr(eq + 1));
    }
    return std::nullopt;
}

} // namespace

bool isPortConfigText(std::string_view iniText) {
    // A text file never holds a NUL byte; binary files nearly always do.
    return iniText.find('\0') == std::string_view::npos;
}

std::optional<std::string> portConfigProblem(std::string_view iniText) {
    if (!isPortConfigText(iniText))
        return translate("Ports", "to nie jest plik tekstowy ustawień (są w nim bajty zerowe)");
    bool sectionSeen = false;
    const auto port = sectionValue(iniText, "Port", sectionSeen);
    if (!sectionSeen) return translate("Ports", "nie ma w nim sekcji [ComPort1]");
    if (port && !portName(*port))
        return withArgs(translate("Ports", "„%1” nie jest portem szeregowym (port to %2)"),
                        {shownValue(*port), portForms()});
    return std::nullopt;
}

void applyPortConfig(PortSettings& s, std::string_view iniText) {
    if (iniText.starts_with(kByteOrderMark)) iniText.remove_prefix(kByteOrderMark.size());
    bool inSection = false;
    // As with Windows' own INI reading, the first occurrence of a key counts.
    std::array<bool, kKeys.size()> seen{};
    for (std::string_view line : lines(iniText)) {
        line = trimSpace(line);
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (isSectionLine(line)) {
            inSection = sameText(trimSpace(line.substr(1, line.size() - 2)), kSection);
            continue;
        }
        const std::size_t eq = line.find('=');
        if (!inSection || eq == std::string_view::npos) continue;
        const auto index = keyIndex(trimSpace(line.substr(0, eq)));
        if (!index || seen[*index]) continue;
        seen[*index] = true;
        const std::string_view value = trimSpace(line.substr(eq + 1));

        switch (*index) {
        case 0:
            s.port = portName(value).value_or(PortSettings{}.port);
            break;
        case 1: {
            const auto rate = parseInteger(value);
            s.customBaud = sameText(value, "Custom");
            if (!s.customBaud)
                s.baudRate =
                    rate && std::ranges::find(kBaudRates, static_cast<int>(*rate)) != kBaudRates.end()
                        ? static_cast<int>(*rate)
                        : 9600;
            break;
        }
        case 2:
            if (const auto rate = parseInteger(value, INT32_MAX)) s.customBaudRate = static_cast<int>(*rate);
            break;
        case 3:
            s.stopBits = lookup(kStopBits, value).value_or(StopBits::One);
            break;
        case 4: {
            const auto bits = parseInteger(value);
            s.dataBits = bits && *bits >= 5 && *bits <= 8 ? static_cast<int>(*bits) : 8;
            break;
        }
        case 5:
            s.parity = lookup(kParities, value).value_or(Parity::None);
            break;
        default:
            // "Custom" and anything unknown keep the flow settings as they are.
            if (const auto flow = lookup(kFlowControls, value)) s.flowControl = *flow;
            break;
        }
    }
}

std::string storePortConfig(std::string_view existingText, const PortSettings& s) {
    const auto values = storedValues(s);
    std::array<bool, kKeys.size()> written{};
    std::string out;
    out.reserve(existingText.size() + 160);
    // Every byte of the file stays, but for the values of the section's keys; keys it
    // lacks are added after the last key line of the section's first appearance.
    bool inSection = false;
    bool inFirstSection = false;
    std::optional<std::size_t> insertAt;
    std::string_view rest = existingText;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view raw = rest.substr(0, end == std::string_view::npos ? rest.size() : end + 1);
        rest.remove_prefix(raw.size());
        std::string_view body = raw;
        if (body.ends_with('\n')) body.remove_suffix(1);
        if (body.ends_with('\r')) body.remove_suffix(1);
        const std::string_view lineEnd = raw.substr(body.size());
        std::string_view trimmed = trimSpace(body);
        if (out.empty() && trimmed.starts_with(kByteOrderMark))
            trimmed = trimSpace(trimmed.substr(kByteOrderMark.size()));

        if (isSectionLine(trimmed)) {
            inSection = sameText(trimSpace(trimmed.substr(1, trimmed.size() - 2)), kSection);
            inFirstSection = inSection && !insertAt;
            out += raw;
            if (inFirstSection) insertAt = out.size();
            continue;
        }
        const std::size_t eq = body.find('=');
        const bool keyLine = inSection && eq != std::string_view::npos && !trimmed.starts_with(';') &&
                             !trimmed.starts_with('#');
        const auto index = keyLine ? keyIndex(trimSpace(body.substr(0, eq))) : std::nullopt;
        if (index && !written[*index] && values[*index]) {
            std::size_t valueStart = eq + 1;
            while (valueStart < body.size() && (body[valueStart] == ' ' || body[valueStart] == '\t'))
                ++valueStart;
            out.append(body.substr(0, valueStart)).append(*values[*index]).append(lineEnd);
            written[*index] = true;
        } else {
            out += raw;
        }
        if (keyLine && inFirstSection) insertAt = out.size();
    }
    std::string missing;
    for (std::size_t i = 0; i < kKeys.size(); ++i)
        if (!written[i] && values[i]) missing.append(kKeys[i]).append("=").append(*values[i]).append("\n");
    if (!insertAt) {
        if (!out.empty() && !out.ends_with('\n')) out += '\n';
        if (!out.empty() && !out.ends_with("\n\n")) out += '\n';
        return out + "[ComPort1]\n" + missing;
    }
    if (!missing.empty() && out[*insertAt - 1] != '\n') missing.insert(0, "\n"); // the file's last line
    out.insert(*insertAt, missing);
    return out;
}

} // namespace korvala
