// Feeds arbitrary bytes to the animated picture control's byte-array loader
// with the delayed load on or off, runs the delayed load and the frame
// timer's ticks, steps and draws every frame, and takes frames as pictures.
#include <QApplication>
#include <QImage>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "anigif/frame_strip.h"
#include "anigif/ucanigif.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(*argc, *argv);
  // Large pictures are refused the same way at any cap; a small one keeps runs fast.
  lx::anigif::SetMemoryCap(std::int64_t(4) << 20);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static lx::ucAniGIF* box = new lx::ucAniGIF;
  static QImage target(64, 64, QImage::Format_ARGB32_Premultiplied);
  // The last byte, not part of any GIF that matters, picks the settings.
  const unsigned knobs = size ? data[size - 1] : 0;
  box->setDelayAnimation(int(knobs & 3));
  box->setStretch(int(knobs >> 2) % 5);
  box->setMirrored(int(knobs >> 4) & 3);
  box->setMinFrameDelay(10);
  box->resize(48, 40);
  const bool loaded = box->LoadAnimatedGIF_Array(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
  if (loaded != (box->FrameCount() > 0)) __builtin_trap();
  box->render(&target);
  if (knobs & 0x40) box->setAction(3);  // a step decodes the rest at once
  box->DelayedLoadProc();
  const int steps = std::min(box->FrameCount(), 64) + 1;
  for (int k = 0; k < steps; ++k) {
    box->FrameTimerProc();
    box->render(&target);
  }
  if (loaded) {
    std::vector<std::uint32_t> entries;
    if (box->GetPalette(1, entries) || box->GetPalette(0, entries)) {
      for (auto& e : entries) e ^= 0x00FFFFFF;
      box->SetPalette(0, entries);
    }
    (void)box->AnimatedGIF();
    for (int k = 0; k < steps; ++k) {
      box->setAction(3);
      box->render(&target);
    }
  }
  return 0;
}
