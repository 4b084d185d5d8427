#include "clocklink/portconfig.h"

#include <gtest/gtest.h>

namespace korvala {
namespace {

struct PortCase {
    const char* value;
    const char* port;
    const char* device;
};

void PrintTo(const PortCase& c, std::ostream* os) {
    *os << '"' << c.value << '"';
}

class PortNames : public testing::TestWithParam<PortCase> {};

TEST_P(PortNames, FileValueToPortAndDevice) {
    PortSettings s;
    applyPortConfig(s, std::string("[ComPort1]\nPort=") + GetParam().value + "\n");
    EXPECT_EQ(s.port, GetParam().port);
    EXPECT_EQ(systemPortName(s.port), GetParam().device);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PortNames,
    testing::Values(PortCase{"COM3", "COM3", "/dev/ttyS2"}, PortCase{"com5", "COM5", "/dev/ttyS4"},
                    PortCase{"7", "COM7", "/dev/ttyS6"}, PortCase{"COM16", "COM16", "/dev/ttyS15"},
                    PortCase{"COM20", "COM1", "/dev/ttyS0"}, PortCase{"COM0", "COM1", "/dev/ttyS0"},
                    PortCase{"abc", "COM1", "/dev/ttyS0"}, PortCase{"", "COM1", "/dev/ttyS0"},
                    PortCase{"ttyUSB0", "ttyUSB0", "/dev/ttyUSB0"},
                    PortCase{"ttyACM1", "ttyACM1", "/dev/ttyACM1"},
                    PortCase{"/dev/pts/4", "/dev/pts/4", "/dev/pts/4"},
                    PortCase{"/dev/../etc", "COM1", "/dev/ttyS0"},
                    PortCase{"tty../x", "COM1", "/dev/ttyS0"}));

TEST(PortConfig, MissingFileOrKeysKeepTheLineSettings) {
    PortSettings s;
    applyPortConfig(s, "");
    EXPECT_EQ(s, PortSettings{});
    EXPECT_EQ(s.effectiveBaudRate(), 38400);
    applyPortConfig(s, "[Other]\nPort=COM4\n");
    EXPECT_EQ(s.port, "COM1");
}

TEST(PortConfig, ValuesAndTheirFallbacks) {
    PortSettings s;
    applyPortConfig(
        s, "; comment\r\n[comport1]\r\nbaudrate = 19200\r\nStopBits=2\r\nDataBits=7\r\nParity=even\r\n"
           "FlowControl=Hardware\r\n");
    EXPECT_EQ(s.effectiveBaudRate(), 19200);
    EXPECT_EQ(s.stopBits, StopBits::Two);
    EXPECT_EQ(s.dataBits, 7);
    EXPECT_EQ(s.parity, Parity::Even);
    EXPECT_EQ(s.flowControl, FlowControl::Hardware);

    applyPortConfig(s,
                    "[ComPort1]\nBaudRate=12345\nStopBits=3\nDataBits=9\nParity=weird\nFlowControl=Custom\n");
    EXPECT_EQ(s.effectiveBaudRate(), 9600);
    EXPECT_EQ(s.stopBits, StopBits::One);
    EXPECT_EQ(s.dataBits, 8);
    EXPECT_EQ(s.parity, Parity::None);
    EXPECT_EQ(s.flowControl, FlowControl::Hardware); // Custom keeps the flow settings

    applyPortConfig(s, "[ComPort1]\nBaudRate=Custom\n");
    EXPECT_EQ(s.effectiveBaudRate(), 9600);
    applyPortConfig(s, "[ComPort1]\nBaudRate=Custom\nCustomBaudRate=1000000\n");
    EXPECT_EQ(s.effectiveBaudRate(), 1000000);
}

TEST(PortConfig, StoredFileHoldsEveryKeyAndReadsBack) {
    PortSettings s;
    s.port = "COM3";
    const std::string text = storePortConfig("", s);
    EXPECT_EQ(
        text,
        "[ComPort1]\nPort=COM3\nBaudRate=38400\nStopBits=1\nDataBits=8\nParity=None\nFlowControl=None\n");
    PortSettings back;
    applyPortConfig(back, text);
    EXPECT_EQ(back, s);
}

TEST(PortConfig, StoringKeepsOtherSections) {
    PortSettings s;
    const std::string text = storePortConfig("[Mine]\na=1\n[ComPort1]\nPort=COM9\nJunk=1\n[After]\nb=2\n", s);
    EXPECT_EQ(text,
              "[Mine]\na=1\n[ComPort1]\nPort=COM1\nBaudRate=38400\nStopBits=1\nDataBits=8\nParity=None\n"
              "FlowControl=None\n[After]\nb=2\n");
}

} // namespace
} // namespace korvala
