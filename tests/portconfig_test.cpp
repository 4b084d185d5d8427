/*
 * Checks how "port.cfg" text becomes serial port settings and how settings are written back into
 * such text. Values are read by applyPortConfig into a PortSettings that keeps its state between
 * calls, and portName and portDevice translate between a port's name and the device to open.
 * storePortConfig edits existing text in place, so its results are compared byte for byte and then
 * read again. Expected port names differ between Windows and other systems, which is why some
 * cases depend on the platform.
 */
#include "ports/portconfig.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace korvala {
namespace {

// The port a "port.cfg" value stands for, and its device, on Linux and on Windows.
struct PortCase {
    const char* value;
    const char* port;
    const char* device;
    const char* windowsPort;
    const char* windowsDevice;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PortCase. Failures then show the tested value instead of the struct's raw bytes.
void PrintTo(const PortCase& c, std::ostream* os) {
    *os << '"' << c.value << '"';
}

class PortNames : public testing::TestWithParam<PortCase> {};

TEST_P(PortNames, FileValueToPortAndDevice) {
    // Fresh settings for each case, so a refused value shows the default COM1 and not a port left
    // by an earlier case.
    PortSettings s;
    applyPortConfig(s, std::string("[ComPort1]\nPort=") + GetParam().value + "\n");
#ifdef _WIN32
    EXPECT_EQ(s.port, GetParam().windowsPort);
    EXPECT_EQ(portDevice(s.port), GetParam().windowsDevice);
#else
    EXPECT_EQ(s.port, GetParam().port);
    EXPECT_EQ(portDevice(s.port), GetParam().device);
#endif
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PortNames,
    testing::Values(PortCase{"COM3", "COM3", "/dev/ttyS2", "COM3", R"(\\.\COM3)"},
                    PortCase{"com5", "COM5", "/dev/ttyS4", "COM5", R"(\\.\COM5)"},
                    PortCase{"7", "COM7", "/dev/ttyS6", "COM7", R"(\\.\COM7)"},
                    PortCase{"COM16", "COM16", "/dev/ttyS15", "COM16", R"(\\.\COM16)"},
                    PortCase{"COM20", "COM1", "/dev/ttyS0", "COM20", R"(\\.\COM20)"},
                    PortCase{"COM257", "COM1", "/dev/ttyS0", "COM1", R"(\\.\COM1)"},
                    PortCase{"COM0", "COM1", "/dev/ttyS0", "COM1", R"(\\.\COM1)"},
                    PortCase{"abc", "COM1", "/dev/ttyS0", "COM1", R"(\\.\COM1)"},
                    PortCase{"", "COM1", "/dev/ttyS0", "COM1", R"(\\.\COM1)"},
                    PortCase{"ttyUSB0", "ttyUSB0", "/dev/ttyUSB0", "COM1", R"(\\.\COM1)"},
                    PortCase{"ttyACM1", "ttyACM1", "/dev/ttyACM1", "COM1", R"(\\.\COM1)"},
                    PortCase{"/dev/pts/4", "/dev/pts/4", "/dev/pts/4", "COM1", R"(\\.\COM1)"},
                    PortCase{"/dev/../etc", "COM1", "/dev/ttyS0", "COM1", R"(\\.\COM1)"},
                    PortCase{"tty../x", "COM1", "/dev/ttyS0", "COM1", R"(\\.\COM1)"}));

TEST(PortConfig, EachPortHasOneName) {
    // ttyS15 becomes COM16, the last COM name on Linux, so ttyS16 keeps its own name. ttyS01 is
    // not folded into COM2, because its leading zero makes it a different device file.
    const std::pair<const char*, const char*> cases[] = {
#ifdef _WIN32
        {"COM1", "COM1"}, {"com12", "COM12"}, {"200", "COM200"}, {"ttyUSB0", "COM1"}, {"abc", "COM1"},
#else
        {"COM1", "COM1"},          {"/dev/ttyS0", "COM1"},       {"ttyS0", "COM1"},
        {"ttyS15", "COM16"},       {"/dev/ttyS16", "ttyS16"},    {"/dev/ttyUSB0", "ttyUSB0"},
        {"ttyUSB0", "ttyUSB0"},    {"/dev/pts/4", "/dev/pts/4"}, {"abc", "COM1"},
        {"/dev/ttyS01", "ttyS01"},
#endif
    };
    for (const auto& [value, name] : cases) {
        // A refused value gives no name; value_or stands in the same COM1 that reading the file
        // falls back to.
        EXPECT_EQ(portName(value).value_or("COM1"), name) << value;
        // The device of a name gives the same name back.
        EXPECT_EQ(portName(portDevice(name)), name) << value;
    }
}

TEST(PortConfig, MissingFileOrKeysKeepTheLineSettings) {
    PortSettings s;
    applyPortConfig(s, "");
    EXPECT_EQ(s, PortSettings{});
    EXPECT_EQ(s.effectiveBaudRate(), 38400);
    // The Port key is in another section, so it must not be taken.
    applyPortConfig(s, "[Other]\nPort=COM4\n");
    EXPECT_EQ(s.port, "COM1");
}

TEST(PortConfig, ValuesAndTheirFallbacks) {
    PortSettings s;
    // Section and key names match in any case, and spaces around "=" and the carriage returns are
    // dropped from the values.
    applyPortConfig(
        s, "; comment\r\n[comport1]\r\nbaudrate = 19200\r\nStopBits=2\r\nDataBits=7\r\nParity=even\r\n"
           "FlowControl=Hardware\r\n");
    EXPECT_EQ(s.effectiveBaudRate(), 19200);
    EXPECT_EQ(s.stopBits, StopBits::Two);
    EXPECT_EQ(s.dataBits, 7);
    EXPECT_EQ(s.parity, Parity::Even);
    EXPECT_EQ(s.flowControl, FlowControl::Hardware);

    // The same settings are read into again, so bad values replace the earlier ones with
    // fallbacks: 12345 gives 9600, neither the previous 19200 nor the initial 38400.
    applyPortConfig(s,
                    "[ComPort1]\nBaudRate=12345\nStopBits=3\nDataBits=9\nParity=weird\nFlowControl=Custom\n");
    EXPECT_EQ(s.effectiveBaudRate(), 9600);
    EXPECT_EQ(s.stopBits, StopBits::One);
    EXPECT_EQ(s.dataBits, 8);
    EXPECT_EQ(s.parity, Parity::None);
    EXPECT_EQ(s.flowControl, FlowControl::Hardware); // Custom keeps the flow settings

    // Custom without a CustomBaudRate key also ends at 9600.
    applyPortConfig(s, "[ComPort1]\nBaudRate=Custom\n");
    EXPECT_EQ(s.effectiveBaudRate(), 9600);
    applyPortConfig(s, "[ComPort1]\nBaudRate=Custom\nCustomBaudRate=1000000\n");
    EXPECT_EQ(s.effectiveBaudRate(), 1000000);
}

TEST(PortConfig, StoredFileHoldsEveryKeyAndReadsBack) {
    PortSettings s;
    s.port = "COM3";
    // Storing into empty text adds no blank line before the section, and no CustomBaudRate is
    // written for a standard rate.
    const std::string text = storePortConfig("", s);
    EXPECT_EQ(
        text,
        "[ComPort1]\nPort=COM3\nBaudRate=38400\nStopBits=1\nDataBits=8\nParity=None\nFlowControl=None\n");
    PortSettings back;
    applyPortConfig(back, text);
    EXPECT_EQ(back, s);
}

TEST(PortConfig, StoringChangesOnlyTheValuesOfItsKeys) {
    PortSettings s;
    s.port = "COM9";
    struct Case {
        const char* name;
        std::string before, after;
    };
    // Missing keys go after the section's last key and before the blank line that follows it. The
    // Windows-1250 literals are split before "d" because it is a hex digit and would otherwise be
    // read as part of \xF3.
    const Case cases[] = {
        {"other sections, unknown keys, comments and blank lines stay",
         "[Mine]\na=1\n\n; port of the clock\n[ComPort1]\nPort=COM9\nJunk=1\n\n[After]\nb=2\n",
         "[Mine]\na=1\n\n; port of the clock\n[ComPort1]\nPort=COM9\nJunk=1\nBaudRate=38400\nStopBits=1\n"
         "DataBits=8\nParity=None\nFlowControl=None\n\n[After]\nb=2\n"},
        {"Windows-1250 bytes, line ends and spacing stay",
         "[Klub]\r\nNazwa=\xA3\xF3"
         "d\x9F\r\n[ComPort1]\r\nport = COM2\r\nBaudRate=38400\r\nStopBits=1\r\n"
         "DataBits=8\r\nParity=None\r\nFlowControl=None\r\n",
         "[Klub]\r\nNazwa=\xA3\xF3"
         "d\x9F\r\n[ComPort1]\r\nport = COM9\r\nBaudRate=38400\r\nStopBits=1\r\n"
         "DataBits=8\r\nParity=None\r\nFlowControl=None\r\n"},
        {"a section missing is added after a blank line", "[Mine]\na=1",
         "[Mine]\na=1\n\n[ComPort1]\nPort=COM9\nBaudRate=38400\nStopBits=1\nDataBits=8\n"
         "Parity=None\nFlowControl=None\n"},
        {"only the first of a repeated key changes; a custom rate that is not in use stays",
         "\xEF\xBB\xBF[ComPort1]\nPort=COM2\nPort=COM3\nCustomBaudRate=777\nBaudRate=38400\nStopBits=1\n"
         "DataBits=8\nParity=None\nFlowControl=None",
         "\xEF\xBB\xBF[ComPort1]\nPort=COM9\nPort=COM3\nCustomBaudRate=777\nBaudRate=38400\nStopBits=1\n"
         "DataBits=8\nParity=None\nFlowControl=None"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(storePortConfig(c.before, s), c.after);
        PortSettings back;
        applyPortConfig(back, c.after);
        // In the repeated-key case this also shows that reading takes the first Port, as COM3
        // still follows the changed COM9.
        EXPECT_EQ(back.port, s.port);
        EXPECT_EQ(back.effectiveBaudRate(), s.effectiveBaudRate());
    }
    // The header has no line end, so one must be added or the first key would run into it.
    EXPECT_EQ(storePortConfig("[ComPort1]", s),
              "[ComPort1]\nPort=COM9\nBaudRate=38400\nStopBits=1\nDataBits=8\n"
              "Parity=None\nFlowControl=None\n");
}

TEST(PortConfig, AByteOrderMarkIsSkipped) {
    PortSettings s;
    // Left in place, the three mark bytes would stand before "[" and hide the section header,
    // leaving the port at COM1.
    applyPortConfig(s, "\xEF\xBB\xBF[ComPort1]\nPort=COM4\n");
    EXPECT_EQ(s.port, "COM4");
}

#ifndef _WIN32
TEST(PortConfig, AnyCharacterDeviceOrALinkToOneIsAPort) {
    const auto link = std::filesystem::temp_directory_path() / "korvala-test-port-link";
    // A link left by an interrupted run would make create_symlink throw; removing a path that does
    // not exist is no error.
    std::filesystem::remove(link);
    std::filesystem::create_symlink("/dev/null", link);
    // The link's own path is kept as the name and the device, not the /dev/null it points to.
    EXPECT_EQ(portName(link.string()), link.string());
    EXPECT_EQ(portDevice(link.string()), link.string());
    std::filesystem::remove(link);
    EXPECT_EQ(portName("/etc/passwd"), std::nullopt); // a regular file is no port
}
#endif

TEST(PortConfig, WhatCannotBeTakenAsItStandsIsNamed) {
    // The control byte in COM1\x1B[2J must appear escaped in the message. The binary case gives
    // its length, 22, so that the string includes the NUL; a plain literal would end before it.
    const std::pair<std::string, const char*> cases[] = {
        {"[ComPort1]\nPort=../../etc/passwd\n", "„../../etc/passwd” nie jest portem szeregowym"},
        {"[ComPort1]\nPort=/etc/passwd\n", "„/etc/passwd” nie jest portem szeregowym"},
        {"[ComPort1]\nPort=COM300\n", "„COM300” nie jest portem szeregowym"},
        {"[ComPort1]\nPort=COM1\x1B[2J\n", "„COM1\\x1B[2J” nie jest portem szeregowym"},
        {std::string("[ComPort1]\nPort=COM1\n\0\x01\x02", 22), "to nie jest plik tekstowy"},
        {"[Inne]\nPort=COM2\n", "nie ma w nim sekcji [ComPort1]"},
        {"", "nie ma w nim sekcji [ComPort1]"},
    };
    for (const auto& [text, problem] : cases) {
        const auto found = portConfigProblem(text);
        // Stops here when nothing was reported, since the next line dereferences the result.
        ASSERT_TRUE(found.has_value()) << text;
        EXPECT_NE(found->find(problem), std::string::npos) << *found;
    }
    // A Port key is not required: a section with just a baud rate is accepted.
    for (const char* good : {"[ComPort1]\r\nPort=COM3\r\n", "[comport1]\nBaudRate=9600\n",
                             "\xEF\xBB\xBF[ComPort1]\nPort=COM2\n"})
        EXPECT_FALSE(portConfigProblem(good).has_value()) << good;
}

TEST(PortConfig, ManyKeysAreReadInLinearTime) {
    std::string text = "[ComPort1]\n";
    for (int i = 0; i < 80000; ++i)
        text += "Key" + std::to_string(i) + "=" + std::to_string(i) + "\n";
    // Port comes last, so all 80000 unknown keys are passed before it is found, both in reading
    // and in storing.
    text += "Port=COM2\n";
    PortSettings s;
    applyPortConfig(s, text); // quadratic reading took close to a minute
    EXPECT_EQ(s.port, "COM2");
    EXPECT_NE(storePortConfig(text, s).find("Port=COM2\n"), std::string::npos);
}

} // namespace
} // namespace korvala
