// The serial port settings and their file "port.cfg": an INI file with the section
// ComPort1. Each key present replaces the current setting; a value the reader does not
// know gives that key's fallback.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvala {

enum class StopBits { One, OneAndHalf, Two };
enum class Parity { None, Odd, Even, Mark, Space };
enum class FlowControl { None, Hardware, Software };

struct PortSettings {
    std::string port = "COM1"; // as the file names it: "COM3", "ttyUSB0" or "/dev/..."
    bool customBaud = false;
    int baudRate = 38400;
    int customBaudRate = 9600;
    int dataBits = 8;
    StopBits stopBits = StopBits::One;
    Parity parity = Parity::None;
    FlowControl flowControl = FlowControl::None;

    int effectiveBaudRate() const { return customBaud ? customBaudRate : baudRate; }
    friend bool operator==(const PortSettings&, const PortSettings&) = default;
};

// Applies the ComPort1 section of an INI text to the settings.
void applyPortConfig(PortSettings& settings, std::string_view iniText);

// Why the settings cannot be taken from an INI text as it stands, or nothing: it is not a
// text at all (it holds NUL bytes), it has no ComPort1 section, or its Port names
// no port of this system (control characters shown as "\x1B").
std::optional<std::string> portConfigProblem(std::string_view iniText);
// Whether the text is one that the program may rewrite (a text, not some binary file).
bool isPortConfigText(std::string_view iniText);

// The INI text with the ComPort1 section written from the settings; every other section
// of `existingText` is kept as it stands.
std::string storePortConfig(std::string_view existingText, const PortSettings& settings);

// A port's way from "port.cfg" (or the command line, or the system's list) to the open
// call goes through these two, each once.
//
// The one name under which the program shows, stores and reports a port, from any way of
// writing it ("COM1" to "COM16" or the number alone, a device name such as "ttyUSB0", a
// /dev path, a character device anywhere): "COM1" to "COM16" for the built-in ports
// /dev/ttyS0 to /dev/ttyS15, the device name for any other port directly under /dev
// ("ttyUSB0"), the path for the rest. Nothing for anything else. On Windows a port is its
// COM name alone, "COM1" to "COM256".
std::optional<std::string> portName(std::string_view value);

// How a port may be named on this system, for a message's advice: "nazwa urządzenia
// (ttyUSB0), ścieżka /dev/... albo COM1–COM16" on Linux, "COM1–COM256" on Windows.
std::string portForms();

// The device that a port's name stands for on this system ("COM3" is /dev/ttyS2 on Linux,
// \\.\COM3 on Windows).
std::string portDevice(std::string_view name);
// Whether a listed port's device says no more than its name ("/dev/ttyUSB0" for "ttyUSB0";
// on Windows the name is how the device is opened).
bool deviceAddsNothing(std::string_view name, std::string_view device);

} // namespace korvala
