#include "clocklink/portconfigfile.h"
#include "platform/files.h"
#include "session/databasefile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace korvala {
namespace {

DatabaseImage patterned() {
    DatabaseImage image = zeroImage();
    std::size_t i = 0;
    for (Byte& b : image.bytes())
        b = static_cast<Byte>(i++ * 7 + 3);
    return image;
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class DatabaseFile : public testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

TEST_F(DatabaseFile, SaveAndLoadGiveBackEveryByte) {
    const DatabaseImage original = patterned();
    ASSERT_TRUE(saveDatabaseFile(path("a.kvr"), original).ok());
    EXPECT_EQ(QFileInfo(path("a.kvr")).size(), 10276);
    DatabaseImage loaded = zeroImage();
    ASSERT_TRUE(loadDatabaseFile(path("a.kvr"), loaded).ok());
    EXPECT_TRUE(loaded == original);
}

TEST_F(DatabaseFile, SavingOverALongerFileLeavesExactlyTheImage) {
    writeBytes(path("long.kvr"), QByteArray(20000, 'x'));
    ASSERT_TRUE(saveDatabaseFile(path("long.kvr"), patterned()).ok());
    EXPECT_EQ(readAll(path("long.kvr")).size(), 10276);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files) ==
                QStringList{"long.kvr"}); // no temporary left behind
}

TEST_F(DatabaseFile, LongerFileIsTakenAsItsFirstImageAndItsSizeIsKnown) {
    const DatabaseImage original = patterned();
    QByteArray bytes(reinterpret_cast<const char*>(original.bytes().data()), 10276);
    writeBytes(path("longer.kvr"), bytes + QByteArray(500, '\x01'));
    DatabaseImage loaded = zeroImage();
    const auto size = loadDatabaseFile(path("longer.kvr"), loaded);
    ASSERT_TRUE(size.ok());
    EXPECT_EQ(size.value(), 10776u);
    EXPECT_TRUE(loaded == original);
    EXPECT_NE(longerFileNote(path("longer.kvr"), size.value()).find("ma 10776 bajtów"), std::string::npos);
}

// The temporary file of a save fits wherever the file's own name fits, and what a killed
// save left behind goes with the next save into the folder; another save's file stays.
TEST_F(DatabaseFile, ALongNameSavesAndLeftoversOfKilledSavesGo) {
    const QString longName = path(QString(250, QLatin1Char('g')) + QStringLiteral(".csv"));
    ASSERT_TRUE(saveFile(longName, "a;b\r\n").ok());
    const pid_t dead = [] {
        const pid_t child = ::fork();
        if (child == 0) ::_exit(0);
        ::waitpid(child, nullptr, 0);
        return child;
    }();
    writeBytes(path(QStringLiteral(".pckorvala-%1-123456.tmp").arg(dead)), "left");
    writeBytes(path(QStringLiteral(".pckorvala-%1-654321.tmp").arg(::getpid())), "running");
    ASSERT_TRUE(saveDatabaseFile(path("a.kvr"), patterned()).ok());
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral(".pckorvala-%1-123456.tmp").arg(dead))));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral(".pckorvala-%1-654321.tmp").arg(::getpid()))));
}

// A port.cfg that cannot be read whole, or that is no text, stays byte for byte as it was.
TEST_F(DatabaseFile, APortConfigThatIsNotReadWholeIsNeverRewritten) {
    QByteArray big = "[ComPort1]\nPort=COM2\n";
    big += QByteArray(16 * 1024 * 1024, ';');
    const QByteArray binary("[ComPort1]\nPort=COM2\n\0\x01\x02", 24);
    for (const QByteArray& content : {big, binary}) {
        writeBytes(path("port.cfg"), content);
        const auto loaded = loadPortConfigFile(path("port.cfg"));
        ASSERT_FALSE(loaded.ok());
        EXPECT_NE(loaded.error().find("Program używa portu COM1"), std::string::npos) << loaded.error();
        EXPECT_FALSE(storePortConfigFile(path("port.cfg"), PortSettings{.port = "COM3"}).ok());
        EXPECT_EQ(readAll(path("port.cfg")), content);
    }
    writeBytes(path("port.cfg"), "[ComPort1]\nPort=/etc/passwd\n");
    const auto named = loadPortConfigFile(path("port.cfg"));
    ASSERT_FALSE(named.ok());
    EXPECT_NE(named.error().find("„/etc/passwd” nie jest portem szeregowym"), std::string::npos)
        << named.error();
}

TEST_F(DatabaseFile, AStampChangesWithAnyWriteAndSameFileSeesThroughLinks) {
    ASSERT_TRUE(saveDatabaseFile(path("a.kvr"), patterned()).ok());
    const FileStamp before = stampOf(path("a.kvr"));
    EXPECT_TRUE(before.exists);
    EXPECT_EQ(stampOf(path("a.kvr")), before);
    // The same size and, set back, the same time: the content still tells.
    DatabaseImage other = patterned();
    other.bytes()[5] ^= 1;
    ASSERT_TRUE(saveDatabaseFile(path("a.kvr"), other).ok());
    QFile file(path("a.kvr"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(before.modified, QFileDevice::FileModificationTime));
    file.close();
    EXPECT_NE(stampOf(path("a.kvr")), before);
    EXPECT_FALSE(stampOf(path("brak.kvr")).exists);

    ASSERT_TRUE(QFile::link(path("a.kvr"), path("link.kvr")));
    ASSERT_EQ(
        ::link(QFile::encodeName(path("a.kvr")).constData(), QFile::encodeName(path("hard.kvr")).constData()),
        0);
    EXPECT_TRUE(sameFile(path("a.kvr"), path("link.kvr")));
    EXPECT_TRUE(sameFile(path("a.kvr"), path("hard.kvr")));
    EXPECT_TRUE(sameFile(path("a.kvr"), dir.path() + "/../" + QDir(dir.path()).dirName() + "/a.kvr"));
    EXPECT_TRUE(sameFile(path("nowy.kvr"), path("./nowy.kvr")));
    EXPECT_FALSE(sameFile(path("a.kvr"), path("b.kvr")));
    EXPECT_FALSE(sameFile(path("a.kvr"), QString()));
}

TEST_F(DatabaseFile, RefusedFilesLeaveTheImageUnchanged) {
    writeBytes(path("short.kvr"), QByteArray(10275, '\x05'));
    writeBytes(path("empty.kvr"), QByteArray());
    QDir(dir.path()).mkdir("folder.kvr");
    // A FIFO has no writer: opening it the ordinary way would wait forever.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo.kvr")).constData(), 0600), 0);
    const DatabaseImage original = patterned();
    for (const char* name : {"short.kvr", "empty.kvr", "missing.kvr", "folder.kvr", "fifo.kvr"}) {
        DatabaseImage image = original;
        const auto error = loadDatabaseFile(path(name), image);
        ASSERT_FALSE(error.ok()) << name;
        EXPECT_TRUE(QString::fromStdString(error.error()).contains(path(name))) << error.error();
        EXPECT_TRUE(image == original) << name;
    }
}

TEST_F(DatabaseFile, LongPathsAreUsedWhole) {
    QString deep = dir.path();
    while (deep.size() < 300)
        deep += QStringLiteral("/katalog_gołębi_%1").arg(deep.size());
    ASSERT_TRUE(QDir().mkpath(deep));
    const QString file = deep + "/baza.kvr";
    ASSERT_GT(file.size(), 255);
    ASSERT_TRUE(saveDatabaseFile(file, patterned()).ok());
    EXPECT_TRUE(QFileInfo::exists(file));
}

// A disk that fills up half-way through a save: the old file stays byte for byte as it
// was, no temporary file is left, and the message names the file and the reason.
class FullDisk : public DatabaseFile {
protected:
    void SetUp() override {
        folder = path("mala-partycja");
        ASSERT_TRUE(QDir().mkpath(folder));
        // 16 KiB: room for one database file (three pages) and one more page.
        if (::geteuid() != 0 ||
            ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=16k") != 0)
            GTEST_SKIP() << "a small tmpfs cannot be mounted here; FileSizeLimit covers the same path";
        mounted = true;
    }
    void TearDown() override {
        if (mounted) ::umount(QFile::encodeName(folder).constData());
    }
    QString folder;
    bool mounted = false;
};

TEST_F(FullDisk, SaveFailsAndTheOldFileStays) {
    const QString file = folder + "/sezon.kvr";
    ASSERT_TRUE(saveDatabaseFile(file, patterned()).ok());
    const QByteArray good = readAll(file);
    DatabaseImage other = patterned();
    other.bytes()[5000] ^= 0xFF;
    const auto error = saveDatabaseFile(file, other);
    ASSERT_FALSE(error.ok());
    EXPECT_TRUE(QString::fromStdString(error.error()).contains(file)) << error.error();
    EXPECT_TRUE(QString::fromStdString(error.error()).contains("brak miejsca na dysku")) << error.error();
    EXPECT_EQ(readAll(file), good);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"sezon.kvr"});
}

// The same failure without a mount: the kernel refuses to let a file grow past a limit.
TEST_F(DatabaseFile, FileSizeLimitFailsTheSaveAndKeepsTheOldFile) {
    const QString file = path("sezon.kvr");
    writeBytes(file, QByteArray(300, 'k'));
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto error = saveDatabaseFile(file, patterned());
    ::setrlimit(RLIMIT_FSIZE, &old);
    ASSERT_FALSE(error.ok());
    EXPECT_TRUE(QString::fromStdString(error.error()).contains(file)) << error.error();
    EXPECT_EQ(readAll(file), QByteArray(300, 'k'));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"sezon.kvr"});
}

TEST_F(DatabaseFile, SavingThroughALinkReplacesTheFileItPointsTo) {
    writeBytes(path("prawdziwa.kvr"), QByteArray(10, 'x'));
    ASSERT_TRUE(QFile::link(path("prawdziwa.kvr"), path("link.kvr")));
    ASSERT_TRUE(saveDatabaseFile(path("link.kvr"), patterned()).ok());
    EXPECT_TRUE(QFileInfo(path("link.kvr")).isSymLink());
    EXPECT_EQ(readAll(path("prawdziwa.kvr")).size(), 10276);
}

TEST_F(DatabaseFile, ADanglingLinkCreatesItsTarget) {
    ASSERT_TRUE(QFile::link(QStringLiteral("nowa.kvr"), path("link.kvr"))); // relative, not there yet
    ASSERT_TRUE(saveDatabaseFile(path("link.kvr"), patterned()).ok());
    EXPECT_TRUE(QFileInfo(path("link.kvr")).isSymLink());
    EXPECT_EQ(readAll(path("nowa.kvr")).size(), 10276);
}

// A read-only file is refused as such, even for root, and stays as it was.
TEST_F(DatabaseFile, AReadOnlyFileIsNotReplaced) {
    writeBytes(path("archiwum.kvr"), QByteArray(10, 'x'));
    ASSERT_EQ(::chmod(QFile::encodeName(path("archiwum.kvr")).constData(), 0444), 0);
    const auto error = saveDatabaseFile(path("archiwum.kvr"), patterned());
    ASSERT_FALSE(error.ok());
    EXPECT_NE(error.error().find("plik jest tylko do odczytu"), std::string::npos) << error.error();
    EXPECT_EQ(readAll(path("archiwum.kvr")), QByteArray(10, 'x'));
}

TEST_F(DatabaseFile, AReplacedFileKeepsItsModeAndGroup) {
    writeBytes(path("sezon.kvr"), QByteArray(10, 'x'));
    const QByteArray file = QFile::encodeName(path("sezon.kvr"));
    // A group of the user's own other than the folder's default, where there is one.
    gid_t groups[64];
    const int count = ::getgroups(64, groups);
    const gid_t group = ::geteuid() == 0 ? 1 : count > 1 ? groups[1] : ::getegid();
    ASSERT_EQ(::chmod(file.constData(), 0640), 0);
    if (::chown(file.constData(), static_cast<uid_t>(-1), group) != 0) GTEST_SKIP() << "no group to choose";
    ASSERT_TRUE(saveDatabaseFile(path("sezon.kvr"), patterned()).ok());
    struct stat info {};
    ASSERT_EQ(::stat(file.constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(info.st_gid, group);
}

TEST_F(DatabaseFile, TwoReadsInOneSecondKeepTwoCopies) {
    const QDateTime when(QDate(2026, 5, 15), QTime(12, 3, 4));
    const auto first = keepReadCopy(patterned(), path("odczyty"), when);
    const auto second = keepReadCopy(zeroImage(), path("odczyty"), when);
    ASSERT_TRUE(first.ok() && second.ok());
    EXPECT_EQ(QFileInfo(first.value()).fileName(), "2026-05-15_120304.kvr");
    EXPECT_EQ(QFileInfo(second.value()).fileName(), "2026-05-15_120304-2.kvr");
    EXPECT_EQ(readAll(first.value()).at(0), static_cast<char>(patterned().bytes()[0]));
}

// The newest copies are those written last: with the PC's clock set back, the copy just
// made has the oldest name and still stays, and the oldest written goes.
TEST_F(DatabaseFile, KeptCopiesAreChosenByWhenTheyWereWritten) {
    const QDateTime now = QDateTime::currentDateTime();
    for (int k = 0; k < 3; ++k) {
        const auto kept = keepReadCopy(patterned(), path("odczyty"), now.addDays(k), 3);
        ASSERT_TRUE(kept.ok());
        QFile f(kept.value());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.setFileTime(now.addSecs(-3600 + 60 * k), QFileDevice::FileModificationTime);
    }
    const auto setBack = keepReadCopy(zeroImage(), path("odczyty"), now.addYears(-5), 3);
    ASSERT_TRUE(setBack.ok());
    EXPECT_TRUE(QFileInfo::exists(setBack.value()));
    QStringList names = QDir(path("odczyty")).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(names.size(), 3);
    EXPECT_FALSE(names.contains(now.toString("yyyy-MM-dd_HHmmss") + ".kvr")); // the oldest written
}

// A list file over the limit is refused as too large, never cut to the limit.
TEST_F(DatabaseFile, AFileOverTheLimitIsRefusedWhole) {
    writeBytes(path("spis.csv"), QByteArray(11, 'a'));
    const auto refused = readFile(path("spis.csv"), 10);
    ASSERT_FALSE(refused.ok());
    EXPECT_NE(refused.error().find("jest za duży"), std::string::npos) << refused.error();
    const auto fits = readFile(path("spis.csv"), 11);
    ASSERT_TRUE(fits.ok());
    EXPECT_EQ(fits.value().size(), 11u);
}

TEST_F(DatabaseFile, FailedSaveIsReportedWithThePath) {
    const QString file = path("nie-ma/baza.kvr");
    const auto error = saveDatabaseFile(file, patterned());
    ASSERT_FALSE(error.ok());
    EXPECT_TRUE(QString::fromStdString(error.error()).contains(file));
}

} // namespace
} // namespace korvala
