#include "shell/settings.h"

#include "shell/shared_state.h"
#include "test_support.h"

namespace lx {
namespace {

class SettingsTest : public test::AppTest {};

TEST_F(SettingsTest, NumberLineForm) {
  EXPECT_EQ(NumberLine(14), QByteArray(" 14 \r\n"));
  EXPECT_EQ(NumberLine(-1), QByteArray("-1 \r\n"));
  EXPECT_EQ(NumberLine(0), QByteArray(" 0 \r\n"));
}

}  // namespace
}  // namespace lx
