#include "protocol/frame.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace korvala {
namespace {

std::vector<Byte> hex(const std::string& text) {
    std::istringstream in(text);
    std::vector<Byte> out;
    unsigned value = 0;
    while (in >> std::hex >> value)
        out.push_back(static_cast<Byte>(value));
    return out;
}

template <typename Container> std::vector<Byte> bytes(const Container& c) {
    return std::vector<Byte>(c.begin(), c.end());
}

TEST(Crc16, ModbusCheckValueAndEmpty) {
    const std::string check = "123456789";
    EXPECT_EQ(CRC16(reinterpret_cast<const Byte*>(check.data()), 9), 0x4B37);
    EXPECT_EQ(CRC16(nullptr, 0), 0xFFFF);
}

TEST(Keystream, Vectors) {
    struct Case {
        Seed seed;
        const char* stream;
    };
    for (const Case& c : {Case{{0x01, 0x02, 0x03, 0x04, 0x05}, "80 40 C0 20 A0 40 54 64"},
                          Case{{0x12, 0x34, 0x56, 0x78, 0x9A}, "48 2C 6A 1E 59 A2 94 0E"}}) {
        KeystreamRegister reg{c.seed};
        std::vector<Byte> stream;
        for (int i = 0; i < 8; ++i)
            stream.push_back(NextKeystreamByte(reg));
        EXPECT_EQ(stream, hex(c.stream));
    }
}

TEST(Scramble, TwiceRestores) {
    std::vector<Byte> data = hex("00 11 22 33 44 55 66 77 88 99");
    const std::vector<Byte> original = data;
    const Seed seed = {9, 8, 7, 6, 5};
    ScrambleBuffer(data.data(), data.size(), seed.data());
    EXPECT_NE(data, original);
    ScrambleBuffer(data.data(), data.size(), seed.data());
    EXPECT_EQ(data, original);
}

TEST(ReadCommand, VectorAndPlainBytes) {
    const Seed seed = {0x12, 0x34, 0x56, 0x78, 0x9A};
    const ReadCommand frame = buildReadCommand(Memory::External, 700, 18, seed);
    EXPECT_EQ(bytes(frame), hex("FF 01 3C 12 34 56 78 9A 49 2C 6A 1C E5 B0 C4 C9"));
    ReadCommand plain = frame;
    ScrambleBuffer(&plain[8], 8, seed.data());
    EXPECT_EQ(std::vector<Byte>(plain.begin() + 8, plain.end()), hex("01 00 00 02 BC 12 50 C7"));
}

TEST(WriteCommand, VectorAndCrcOverTheWholeDataArea) {
    const Seed seed = {0x12, 0x34, 0x56, 0x78, 0x9A};
    const Byte data = 0x3A;
    const WriteCommand frame = buildWriteCommand(Memory::Internal, 1083, std::span(&data, 1), seed);
    EXPECT_EQ(bytes(frame),
              hex("FF 01 46 12 34 56 78 9A 48 2C 6A 1A 62 A3 AE 0E CC 6F 34 BA 2D 91 1B 25 D2 F3 5F 18 "
                  "94 E0 8B 92 A5 E3 B8 5C 92 E4 30 F1 6C B1 9F D4 70 AA A9 35"));
    const auto decoded = decodeCommand(frame);
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(decoded->write);
    EXPECT_EQ(decoded->address, 1083u);
    EXPECT_EQ(decoded->length, 1);
    EXPECT_EQ(decoded->data[0], 0x3A);
}

TEST(DataReply, VectorIsAcceptedAndGivesThePayload) {
    std::vector<Byte> payload;
    for (int i = 1; i <= 18; ++i)
        payload.push_back(static_cast<Byte>(i));
    const Seed seed = {0xA1, 0xB2, 0xC3, 0xD4, 0xE5};
    std::vector<Byte> reply = buildDataReply(payload, seed, 0);
    EXPECT_EQ(reply,
              hex("55 03 A1 B2 C3 D4 E5 85 4C C1 28 A3 6B 67 0F 40 4D CD BC AF 0D 0F 17 8A C6 CD C0 41"));
    const auto accepted = acceptDataReply(reply);
    ASSERT_TRUE(accepted);
    EXPECT_EQ(bytes(*accepted), payload);
}

TEST(DataReply, RejectedForWrongHeaderKindOrCrc) {
    const std::vector<Byte> payload(18, 0x42);
    const Seed seed = {1, 2, 3, 4, 5};
    const std::vector<Byte> good = buildDataReply(payload, seed, 7);

    auto wrongKind = good;
    wrongKind[1] = 0x07;
    EXPECT_FALSE(acceptDataReply(wrongKind));
    auto wrongHeader = good;
    wrongHeader[0] = 0x54;
    EXPECT_FALSE(acceptDataReply(wrongHeader));
    auto wrongCrc = good;
    wrongCrc.back() ^= 1;
    EXPECT_FALSE(acceptDataReply(wrongCrc));

    // A clock that leaves its seed out of the CRC is not accepted.
    std::vector<Byte> seedless(28, 0x42);
    const std::array<Byte, 8> head = {0x55, 0x03, 1, 2, 3, 4, 5, 7};
    std::ranges::copy(head, seedless.begin());
    const std::uint16_t crc = CRC16(&seedless[7], 19);
    seedless[26] = static_cast<Byte>(crc);
    seedless[27] = static_cast<Byte>(crc >> 8);
    ScrambleBuffer(&seedless[7], 21, seed.data());
    EXPECT_FALSE(acceptDataReply(seedless));
}

TEST(Acknowledgement, OnlyExactly5507) {
    EXPECT_TRUE(acceptAcknowledgement(hex("55 07")));
    EXPECT_FALSE(acceptAcknowledgement(hex("55 03")));
    EXPECT_FALSE(acceptAcknowledgement(hex("54 07")));
    EXPECT_FALSE(acceptAcknowledgement(hex("55 07 00")));
}

TEST(DecodeCommand, RejectsDamagedFrames) {
    const Seed seed = {3, 1, 4, 1, 5};
    ReadCommand frame = buildReadCommand(Memory::Internal, 87, 18, seed);
    ASSERT_TRUE(decodeCommand(frame));
    for (std::size_t i = 0; i < frame.size(); ++i) {
        ReadCommand damaged = frame;
        damaged[i] ^= 0x10;
        if (i >= 3 && i < 8) continue; // a different seed descrambles to different bytes
        EXPECT_FALSE(decodeCommand(damaged)) << i;
    }
    EXPECT_FALSE(decodeCommand(std::span<const Byte>(frame).first(15)));
}

} // namespace
} // namespace korvala
