#include "toolkit/ansi.h"

#include <gtest/gtest.h>

namespace lx::tk {
namespace {

TEST(AnsiTest, CodePageBytesRoundTrip) {
  QByteArray all;
  for (int i = 1; i < 256; ++i) all.append(char(i));
  EXPECT_EQ(toAnsi(fromAnsi(all)), all);
  EXPECT_EQ(fromAnsi("\x80\x93\xA5\xE9"), QString::fromUtf8("\u20ac\u201c\u00a5\u00e9"));
  EXPECT_EQ(toAnsi(QString::fromUtf8("\u4e2d")), QByteArray("?"));
}

}  // namespace
}  // namespace lx::tk
