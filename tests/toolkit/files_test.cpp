#include "toolkit/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <unistd.h>
#include <sys/stat.h>

#include "test_support.h"

namespace lx::tk {
namespace {

class FilesTest : public test::AppTest {};

TEST_F(FilesTest, OnlyRegularFilesWithinTheLimitAreRead) {
  const QString file = path("a.txt");
  writeFile(file, "abc");
  QDir().mkpath(path("folder"));
  ASSERT_EQ(mkfifo(QFile::encodeName(path("pipe")).constData(), 0600), 0);
  struct Case {
    QString path;
    qint64 limit;
    ReadFailure failure;
  } cases[] = {
      {file, 3, ReadFailure::None},          {file, 2, ReadFailure::TooLarge},
      {path("none"), 9, ReadFailure::Missing}, {path("none/x"), 9, ReadFailure::Missing},
      {path("folder"), 9, ReadFailure::NotRegular}, {path("pipe"), 9, ReadFailure::NotRegular},
      {"/dev/zero", 9, ReadFailure::NotRegular},
  };
  for (const Case& c : cases) {
    const FileBytes got = ReadWholeFile(c.path, c.limit);
    EXPECT_EQ(got.failure, c.failure) << c.path.toStdString();
    EXPECT_EQ(got.bytes, c.failure == ReadFailure::None ? QByteArray("abc") : QByteArray());
  }
}

TEST_F(FilesTest, WritesReplaceTheWholeFile) {
  const QString file = path("b.txt");
  writeFile(file, "a much longer old content");
  EXPECT_TRUE(WriteWholeFile(file, "new"));
  EXPECT_EQ(readFile(file), "new");
  EXPECT_FALSE(WriteWholeFile(path("no/folder/c.txt"), "x"));
  EXPECT_EQ(QDir(path("")).entryList(QDir::Files), QStringList{"b.txt"});
}

// A link planted where a data file belongs: refused by the reads that refuse
// links, and never written through.
TEST_F(FilesTest, LinksAreRefusedWhereAskedAndNeverWrittenThrough) {
  const QString outside = path("outside.txt");
  writeFile(outside, "not yours");
  ASSERT_TRUE(QFile::link(outside, path("link.txt")));
  ASSERT_TRUE(QFile::link(path("nowhere.txt"), path("dangle.txt")));

  EXPECT_EQ(ReadWholeFile(path("link.txt"), 99).bytes, "not yours") << "followed unless refused";
  EXPECT_EQ(ReadWholeFile(path("link.txt"), 99, Links::Refuse).failure, ReadFailure::NotRegular);
  EXPECT_EQ(ReadWholeFile(path("dangle.txt"), 99, Links::Refuse).failure, ReadFailure::NotRegular);
  EXPECT_EQ(ReadWholeFile(outside, 99, Links::Refuse).bytes, "not yours") << "a regular file reads";

  EXPECT_TRUE(NameTaken(path("dangle.txt"))) << "a link that leads nowhere takes its name";
  EXPECT_TRUE(NameTaken(path("link.txt")));
  EXPECT_FALSE(NameTaken(path("free.txt")));

  // The link itself is replaced; what it led to stays as it was, or unmade.
  EXPECT_TRUE(WriteWholeFile(path("link.txt"), "mine"));
  EXPECT_TRUE(WriteWholeFile(path("dangle.txt"), "mine"));
  EXPECT_EQ(readFile(outside), "not yours");
  EXPECT_FALSE(QFileInfo::exists(path("nowhere.txt")));
  for (const char* name : {"link.txt", "dangle.txt"}) {
    EXPECT_FALSE(QFileInfo(path(name)).isSymLink()) << name;
    EXPECT_EQ(readFile(path(name)), "mine") << name;
  }
}

// A folder that takes no new file: the file in place, but never a link.
TEST_F(FilesTest, InAFolderThatTakesNoNewFileOnlyARegularFileIsWrittenInPlace) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes in any folder";
  const QString outside = path("outside.txt");
  writeFile(outside, "not yours");
  QDir().mkpath(path("shut"));
  writeFile(path("shut/own.txt"), "old");
  ASSERT_TRUE(QFile::link(outside, path("shut/link.txt")));
  ASSERT_EQ(chmod(QFile::encodeName(path("shut")).constData(), 0555), 0);
  EXPECT_TRUE(WriteWholeFile(path("shut/own.txt"), "new"));
  EXPECT_FALSE(WriteWholeFile(path("shut/link.txt"), "mine"));
  chmod(QFile::encodeName(path("shut")).constData(), 0755);
  EXPECT_EQ(readFile(path("shut/own.txt")), "new");
  EXPECT_EQ(readFile(outside), "not yours");
}

TEST_F(FilesTest, AReplacedFileKeepsItsPermissions) {
  const QString file = path("kept.txt");
  writeFile(file, "old");
  ASSERT_EQ(chmod(QFile::encodeName(file).constData(), 0640), 0);
  ASSERT_TRUE(WriteWholeFile(file, "new"));
  struct stat st {};
  ASSERT_EQ(stat(QFile::encodeName(file).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(QDir(path("")).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.txt"}) << "no temporary file left";
}

}  // namespace
}  // namespace lx::tk
