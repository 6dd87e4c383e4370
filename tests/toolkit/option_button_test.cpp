#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "toolkit/controls.h"
#include "toolkit/twips.h"

namespace lx::tk {
namespace {

// The darkest grey in the caption's part of the button.
int darkestCaptionGrey(OptionButton& o) {
  const QImage img = o.grab().toImage();
  int darkest = 255;
  for (int y = 0; y < img.height(); ++y)
    for (int x = img.width() / 4; x < img.width(); ++x) darkest = std::min(darkest, qGray(img.pixel(x, y)));
  return darkest;
}

TEST(OptionButtonTest, ADisabledCaptionStaysLegibleOnTheDialogsGreys) {
  for (quint32 back : {0x00C0C0C0u, 0x00E0E0E0u}) {
    SCOPED_TRACE(back);
    QWidget w;
    setBackColor(&w, back);
    OptionButton o(&w, " See which ones were wrong");
    o.setFontSpec("Arial", 12, true);
    setBackColor(&o, back);
    o.resize(300, 30);
    w.show();
    o.setEnabled(false);
    EXPECT_LT(darkestCaptionGrey(o), qGray(vbColor(back).rgb()) - 48) << "greyed, not gone";
    o.setEnabled(true);
    EXPECT_LT(darkestCaptionGrey(o), 64);
  }
}

}  // namespace
}  // namespace lx::tk
