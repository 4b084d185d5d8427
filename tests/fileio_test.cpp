// Whole files, safely, on every operating system the program runs on: these tests also run
// as a Windows program under wine.
#include "core/fileio.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace korvala {
namespace {

namespace fs = std::filesystem;

// A path as the file functions take it: UTF-8 on Windows, the same bytes elsewhere.
std::string utf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::span<const std::uint8_t> bytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

class FileIo : public testing::Test {
protected:
    FileIo() : dir(fs::temp_directory_path() / ("korvala-fileio-" + std::to_string(std::random_device()()))) {
        fs::create_directories(dir);
    }
    ~FileIo() override {
        std::error_code ignored;
        fs::permissions(dir / "tylko.kvr", fs::perms::owner_all, ignored);
        fs::remove_all(dir, ignored);
    }
    fs::path dir;
};

TEST_F(FileIo, ASaveReplacesTheFileWholeAndLeavesNothingBeside) {
    const fs::path file = dir / u8"zażółć gęślą jaźń.kvr"; // Polish letters in the name
    ASSERT_TRUE(writeFileSafely(utf8(file), bytesOf("pierwszy")).ok());
    ASSERT_TRUE(writeFileSafely(utf8(file), bytesOf("drugi")).ok());
    EXPECT_EQ(contents(file), "drugi");
    const auto read = readRegularFile(utf8(file), 100);
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(std::string(read.value().begin(), read.value().end()), "drugi");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    EXPECT_FALSE(fileMissing(utf8(file)));
    EXPECT_TRUE(fileMissing(utf8(dir / "nie-ma.kvr")));
}

#ifdef _WIN32
// Names that Windows takes for a device, a data stream or another name: refused before
// anything is written (kvrtool read checks them before the clock is touched).
TEST_F(FileIo, WindowsDevicesStreamsAndTrailingDotsAreRefused) {
    for (const char* name :
         {"CON.kvr", "nul", "com3.csv", "Lpt1 .txt", "baza:strumien.kvr", "baza.kvr.", "baza "}) {
        EXPECT_EQ(checkWritable(utf8(dir / name)).kind(), FailureKind::BadData) << name;
        EXPECT_FALSE(writeFileSafely(utf8(dir / name), bytesOf("x")).ok()) << name;
    }
    // Windows takes the superscript digits for devices too.
    for (const char8_t* name : {u8"COM¹.kvr", u8"lpt³.txt", u8"COM².csv", u8"LPT0.kvr"}) {
        EXPECT_EQ(checkWritable(utf8(dir / name)).kind(), FailureKind::BadData) << utf8(name);
        EXPECT_FALSE(writeFileSafely(utf8(dir / name), bytesOf("x")).ok()) << utf8(name);
    }
    for (const char* name : {"CONSOLE.kvr", "COM10.kvr", "baza.kvr"})
        EXPECT_TRUE(writeFileSafely(utf8(dir / name), bytesOf("x")).ok()) << name;
}

TEST_F(FileIo, APathLongerThanWindowsOldLimitSavesAndReads) {
    std::string deep = utf8(dir);
    while (deep.size() < 300)
        deep += "/folder_gołębi_" + std::to_string(deep.size());
    std::error_code error;
    fs::create_directories(fs::path(std::u8string(deep.begin(), deep.end())), error);
    const std::string file = deep + "/baza.kvr";
    ASSERT_GT(file.size(), 260u);
    const auto saved = writeFileSafely(file, bytesOf("dane"));
    ASSERT_TRUE(saved.ok()) << saved.error();
    const auto read = readRegularFile(file, 100);
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read.value().size(), 4u);
}
#endif

TEST_F(FileIo, AReadStopsAtItsLimit) {
    ASSERT_TRUE(writeFileSafely(utf8(dir / "a.csv"), bytesOf("0123456789")).ok());
    const auto read = readRegularFile(utf8(dir / "a.csv"), 4);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value().size(), 4u);
}

TEST_F(FileIo, RefusalsNameTheirReasonAndKindAndChangeNothing) {
    std::ofstream(dir / "tylko.kvr") << "stare";
    fs::permissions(dir / "tylko.kvr",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::create_directory(dir / "folder");
    struct Case {
        fs::path path;
        FailureKind kind;
        const char* reason;
    };
    const Case cases[] = {
        {dir / "tylko.kvr", FailureKind::ReadOnly, "plik jest tylko do odczytu"},
        {dir / "folder", FailureKind::Failed, "to jest folder"},
        {dir / "nie-ma" / "baza.kvr", FailureKind::NotFound, "plik lub folder nie istnieje"},
        // Longer than a file system takes: refused before anything is made (a read from the
        // clock checks its output so before it starts).
        {dir / (std::string(300, 'g') + ".kvr"), FailureKind::Failed, "za długa nazwa pliku"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(c.path));
        const auto checked = checkWritable(utf8(c.path));
        ASSERT_FALSE(checked.ok());
        EXPECT_EQ(checked.kind(), c.kind);
        const auto saved = writeFileSafely(utf8(c.path), bytesOf("nowe"));
        ASSERT_FALSE(saved.ok());
        EXPECT_EQ(saved.error(), c.reason);
        EXPECT_EQ(saved.kind(), c.kind);
    }
    EXPECT_EQ(contents(dir / "tylko.kvr"), "stare");
    EXPECT_TRUE(checkWritable(utf8(dir / "nowa.kvr")).ok());
    const auto folder = readRegularFile(utf8(dir / "folder"), 10);
    ASSERT_FALSE(folder.ok());
    EXPECT_EQ(folder.error(), "to jest folder");
}

} // namespace
} // namespace korvala
