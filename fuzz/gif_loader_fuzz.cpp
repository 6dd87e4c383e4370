// Feeds arbitrary bytes to the animated picture control's byte-array loader,
// then steps through and draws every frame.
#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <cstddef>
#include <cstdint>

#include "anigif/frame_strip.h"
#include "anigif/ucanigif.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(*argc, *argv);
  // Large pictures are refused the same way at any cap; a small one keeps runs fast.
  lx::anigif::SetMemoryCap(std::int64_t(4) << 20);
  QImageReader::setAllocationLimit(16);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static lx::ucAniGIF* box = [] {
    auto* b = new lx::ucAniGIF;
    b->setDelayAnimation(0);
    return b;
  }();
  static QImage target(64, 64, QImage::Format_ARGB32_Premultiplied);
  box->setStretch(int(size % 5));
  box->setMirrored(int(size / 5 % 4));
  box->resize(48, 40);
  const bool loaded = box->LoadAnimatedGIF_Array(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
  if (loaded != (box->FrameCount() > 0)) __builtin_trap();
  const int steps = std::min(box->FrameCount(), 64) + 1;
  for (int k = 0; k < steps; ++k) {
    box->render(&target);
    box->setAction(3);
  }
  return 0;
}
