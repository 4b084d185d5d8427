#include "database/databasefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
    ASSERT_FALSE(saveDatabaseFile(path("a.kvr"), original));
    EXPECT_EQ(QFileInfo(path("a.kvr")).size(), 10276);
    DatabaseImage loaded = zeroImage();
    ASSERT_FALSE(loadDatabaseFile(path("a.kvr"), loaded));
    EXPECT_TRUE(loaded == original);
}

TEST_F(DatabaseFile, SavingOverALongerFileLeavesExactlyTheImage) {
    writeBytes(path("long.kvr"), QByteArray(20000, 'x'));
    ASSERT_FALSE(saveDatabaseFile(path("long.kvr"), patterned()));
    EXPECT_EQ(readAll(path("long.kvr")).size(), 10276);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files) ==
                QStringList{"long.kvr"}); // no temporary left behind
}

TEST_F(DatabaseFile, LongerFileIsTakenAsItsFirstImage) {
    const DatabaseImage original = patterned();
    QByteArray bytes(reinterpret_cast<const char*>(original.bytes().data()), 10276);
    writeBytes(path("longer.kvr"), bytes + QByteArray(500, '\x01'));
    DatabaseImage loaded = zeroImage();
    ASSERT_FALSE(loadDatabaseFile(path("longer.kvr"), loaded));
    EXPECT_TRUE(loaded == original);
}

TEST_F(DatabaseFile, RefusedFilesLeaveTheImageUnchanged) {
    writeBytes(path("short.kvr"), QByteArray(10275, '\x05'));
    writeBytes(path("empty.kvr"), QByteArray());
    QDir(dir.path()).mkdir("folder.kvr");
    const DatabaseImage original = patterned();
    for (const char* name : {"short.kvr", "empty.kvr", "missing.kvr", "folder.kvr"}) {
        DatabaseImage image = original;
        const auto error = loadDatabaseFile(path(name), image);
        ASSERT_TRUE(error) << name;
        EXPECT_TRUE(error->contains(path(name))) << error->toStdString();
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
    ASSERT_FALSE(saveDatabaseFile(file, patterned()));
    EXPECT_TRUE(QFileInfo::exists(file));
}

TEST_F(DatabaseFile, FailedSaveIsReportedWithThePath) {
    const QString file = path("nie-ma/baza.kvr");
    const auto error = saveDatabaseFile(file, patterned());
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->contains(file));
}

} // namespace
} // namespace korvala
