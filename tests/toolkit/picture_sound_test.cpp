#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "toolkit/picture.h"
#include "toolkit/services.h"
#include "toolkit/sound.h"

namespace lx::tk {
namespace {

// A 1x1 GIF, green.
const QByteArray kGif = QByteArray::fromHex(
    "4749463839610100010080000000ff000000002c00000000010001000002024401003b");

TEST(PictureTest, LoadsTheFourFormatsAndSavesBmp) {
  QTemporaryDir dir;
  QImage img(8, 6, QImage::Format_RGB32);
  img.fill(QColor(10, 200, 30));
  ASSERT_TRUE(SavePicture(img, dir.filePath("a.bmp")));
  ASSERT_TRUE(img.save(dir.filePath("b.jpg"), "JPEG"));
  ASSERT_TRUE(img.save(dir.filePath("c.ico"), "ICO"));
  QFile g(dir.filePath("d.gif"));
  ASSERT_TRUE(g.open(QIODevice::WriteOnly));
  g.write(kGif);
  g.close();
  for (const char* name : {"a.bmp", "b.jpg", "c.ico"}) EXPECT_EQ(LoadPicture(dir.filePath(name)).size(), QSize(8, 6)) << name;
  const QImage gif = LoadPicture(dir.filePath("d.gif"));
  ASSERT_EQ(gif.size(), QSize(1, 1));
  EXPECT_EQ(QColor(gif.pixel(0, 0)), QColor(0, 255, 0));
  // The saved file really is a BMP, whatever its name says.
  QFile bmp(dir.filePath("a.bmp"));
  ASSERT_TRUE(bmp.open(QIODevice::ReadOnly));
  EXPECT_EQ(bmp.read(2), QByteArray("BM"));
}

TEST(PictureTest, MissingOrForeignFilesGiveNoPicture) {
  QTemporaryDir dir;
  QImage img(4, 4, QImage::Format_RGB32);
  img.fill(Qt::white);
  ASSERT_TRUE(img.save(dir.filePath("e.png"), "PNG"));
  EXPECT_TRUE(LoadPicture(dir.filePath("none.bmp")).isNull());
  EXPECT_TRUE(LoadPicture(dir.filePath("e.png")).isNull());
}

TEST(SoundTest, SystemChannelPlaysQuietlyWithoutADevice) {
  QTemporaryDir dir;
  // A short silent PCM WAV.
  QByteArray wav("RIFF");
  const QByteArray data(800, '\0');
  auto le32 = [](quint32 v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); };
  auto le16 = [](quint16 v) { return QByteArray(reinterpret_cast<const char*>(&v), 2); };
  wav += le32(36 + data.size()) + "WAVEfmt " + le32(16) + le16(1) + le16(1) + le32(8000) + le32(16000) + le16(2) +
         le16(16) + "data" + le32(data.size()) + data;
  QFile f(dir.filePath("s.wav"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(wav);
  f.close();
  auto out = makeSystemSound();
  out->play(dir.filePath("s.wav"));
  out->play(dir.filePath("missing.wav"));  // cuts off the first
  out->play(dir.filePath("s.wav"));
  QTest::qWait(50);
  SUCCEED();
}

}  // namespace
}  // namespace lx::tk
