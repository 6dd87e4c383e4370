#include "toolkit/files.h"

#include <QDir>
#include <QFile>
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

}  // namespace
}  // namespace lx::tk
