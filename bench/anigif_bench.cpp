// The animated picture control against Qt's own GIF readers on the same
// files: full load time, memory held after loading, and what a frame tick
// costs once loaded.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QMovie>
#include <QPainter>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "anigif/compositor.h"
#include "anigif/frame_strip.h"
#include "anigif/ucanigif.h"
#include "bench_support.h"
#include "gif_builder.h"

// Counts calls into the allocator (not under the sanitizers, which bring
// their own).
#if defined(__SANITIZE_ADDRESS__)
#define LEXAVO_COUNT_ALLOCS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LEXAVO_COUNT_ALLOCS 0
#endif
#endif
#ifndef LEXAVO_COUNT_ALLOCS
#define LEXAVO_COUNT_ALLOCS 1
#endif

static std::atomic<long> allocations{0};
#if LEXAVO_COUNT_ALLOCS
extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* malloc(size_t n) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_malloc(n);
}
void* calloc(size_t n, size_t m) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_calloc(n, m);
}
void* realloc(void* p, size_t n) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_realloc(p, n);
}
}
#endif

namespace {

using namespace lx::test::gif;

struct Sample {
  std::string name;
  QByteArray bytes;
  int width = 0, height = 0, frames = 0;
};

std::vector<Sample>& samples() {
  static std::vector<Sample> s;
  return s;
}

// Full frames: blocky background, a moving disc and some noise.
Sample generate(int w, int h, int frames) {
  std::vector<Rgb> pal;
  for (int i = 0; i < 256; ++i) pal.push_back({std::uint8_t(i), std::uint8_t(255 - i), std::uint8_t(i * 7)});
  Builder b(w, h, pal);
  b.loops(0);
  std::vector<std::uint8_t> px(size_t(w) * size_t(h));
  const int r = h / 6;
  for (int k = 0; k < frames; ++k) {
    const int cx = r + (w - 2 * r) * k / std::max(1, frames - 1), cy = h / 2;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        std::uint8_t c = std::uint8_t(((x / 4 + y / 4) & 63));
        if ((x - cx) * (x - cx) + (y - cy) * (y - cy) < r * r) c = std::uint8_t(100 + k % 50);
        if ((x * 31 + y * 17 + k * 13) % 97 == 0) c = 255;
        px[size_t(y) * size_t(w) + size_t(x)] = c;
      }
    b.gce(1, 4).image(0, 0, w, h, px);
  }
  return {std::to_string(w) + "x" + std::to_string(h) + "x" + std::to_string(frames), b.bytes(), w, h, frames};
}

// Photo-like frames: smooth shading with a little grain, each frame with a
// colour table of its own, as a video turned into a GIF would be.
Sample photo(int w, int h, int frames) {
  Builder b(w, h);
  b.loops(0);
  std::vector<std::uint8_t> px(size_t(w) * size_t(h));
  std::vector<Rgb> pal(256);
  for (int k = 0; k < frames; ++k) {
    for (int i = 0; i < 256; ++i)
      pal[size_t(i)] = {std::uint8_t(i), std::uint8_t((i * 3 + k * 5) / 4), std::uint8_t(255 - (i + k) % 256)};
    const double phase = k * 0.05;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const double shade = 96 + 80 * std::sin(x * 0.011 + phase) * std::cos(y * 0.013 - phase) + x * 64.0 / w;
        const unsigned grain = (unsigned(x) * 2654435761u ^ unsigned(y) * 40503u ^ unsigned(k) * 97u) >> 29;
        px[size_t(y) * size_t(w) + size_t(x)] = std::uint8_t(std::clamp(int(shade) + int(grain), 0, 255));
      }
    b.gce(1, 4).image(0, 0, w, h, px, pal);
  }
  return {std::to_string(w) + "x" + std::to_string(h) + "x" + std::to_string(frames) + "photo", b.bytes(), w, h, frames};
}

size_t heapInUse() {
  malloc_trim(0);
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
}

void LoadControl(benchmark::State& state, const Sample* s) {
  lx::ucAniGIF box;
  box.setDelayAnimation(0);  // the whole load, not just frame 1
  box.resize(s->width, s->height);
  for (auto _ : state) {
    if (!box.LoadAnimatedGIF_Array(s->bytes)) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(box.FrameCount());
  }
  state.counters["frames"] = box.FrameCount();
}

void LoadQImageReader(benchmark::State& state, const Sample* s) {
  int n = 0;
  for (auto _ : state) {
    QByteArray bytes = s->bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    QImage img;
    n = 0;
    while (reader.read(&img)) ++n;
    benchmark::DoNotOptimize(img.constBits());
  }
  state.counters["frames"] = n;
}

void LoadQMovie(benchmark::State& state, const Sample* s) {
  int n = 0;
  for (auto _ : state) {
    QByteArray bytes = s->bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QMovie movie(&buffer, "gif");
    movie.setCacheMode(QMovie::CacheAll);
    n = 1;
    movie.jumpToFrame(0);
    while (movie.jumpToNextFrame() && movie.currentFrameNumber() != 0) ++n;
    benchmark::DoNotOptimize(movie.currentPixmap().cacheKey());
  }
  state.counters["frames"] = n;
}

// One frame tick: the timer re-armed, the next frame composed, a repaint asked.
void Tick(benchmark::State& state, const Sample* s) {
  lx::ucAniGIF box;
  box.setDelayAnimation(0);
  box.setMinFrameDelay(32700);  // the real timer stays out of the way
  box.resize(s->width, s->height);
  box.LoadAnimatedGIF_Array(s->bytes);
  for (auto _ : state) box.FrameTimerProc();
}

// A paint of the control at scale 1 into a screen-sized surface.
void Paint(benchmark::State& state, const Sample* s) {
  lx::ucAniGIF box;
  box.setDelayAnimation(0);
  box.resize(s->width, s->height);
  box.LoadAnimatedGIF_Array(s->bytes);
  QImage target(s->width, s->height, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    box.render(&target);
    benchmark::DoNotOptimize(target.constBits());
  }
}

// The least a repaint costs in Qt: a widget drawing one ready image.
class PlainPicture : public QWidget {
 public:
  explicit PlainPicture(QSize size) : image_(size, QImage::Format_ARGB32_Premultiplied) { resize(size); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.drawImage(0, 0, image_);
  }

 private:
  QImage image_;
};

// Allocations made by 1000 runs of `step`.
template <class Step>
long allocationsPer1000(Step step) {
  const long before = allocations.load();
  for (int i = 0; i < 1000; ++i) step(i);
  return allocations.load() - before;
}

void memoryAndAllocations(const Sample& s) {
  const double mib = 1024.0 * 1024.0;
  size_t before = heapInUse();
  size_t control = 0, movie = 0;
  long perTick = 0, perCompose = 0, perShownTick = 0, perPlainRepaint = 0;
  {
    lx::ucAniGIF box;
    box.setDelayAnimation(0);
    box.setMinFrameDelay(32700);
    box.resize(s.width, s.height);
    box.LoadAnimatedGIF_Array(s.bytes);
    control = heapInUse() - before;
    box.FrameTimerProc();
    perTick = allocationsPer1000([&](int) { box.FrameTimerProc(); });
    // On screen: each tick also asks for a repaint, which Qt then paints.
    box.show();
    QCoreApplication::processEvents();
    perShownTick = allocationsPer1000([&](int) {
      box.FrameTimerProc();
      QCoreApplication::processEvents();
    });
  }
  {
    PlainPicture plain(QSize(s.width, s.height));
    plain.show();
    QCoreApplication::processEvents();
    perPlainRepaint = allocationsPer1000([&](int) {
      plain.update();
      QCoreApplication::processEvents();
    });
  }
  {
    lx::anigif::FrameStrip strip;
    lx::anigif::Compositor compositor;
    strip.Load(s.bytes, {0, false});
    compositor.Create(strip);
    perCompose = allocationsPer1000([&](int i) { compositor.ShowFrame(strip, i % strip.FrameCount() + 1); });
  }
  before = heapInUse();
  {
    QByteArray bytes = s.bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QMovie m(&buffer, "gif");
    m.setCacheMode(QMovie::CacheAll);
    m.jumpToFrame(0);
    while (m.jumpToNextFrame() && m.currentFrameNumber() != 0) {
    }
    movie = heapInUse() - before;
  }
  const double strip = double(s.frames) * s.width * s.height, canvas = 3.0 * s.width * s.height,
               mask = s.width * s.height / 8.0;
  std::printf("%-14s memory after load: control %.2f MiB (strip %.2f + canvas %.2f + mask %.2f = %.2f MiB), "
              "QMovie CacheAll %.2f MiB (N*W*H*4 = %.2f MiB)\n",
              s.name.c_str(), control / mib, strip / mib, canvas / mib, mask / mib, (strip + canvas + mask) / mib,
              movie / mib, 4.0 * s.frames * s.width * s.height / mib);
  if (LEXAVO_COUNT_ALLOCS)
    std::printf("%-14s allocations per 1000 frames: composition %ld, tick (timer, composition, repaint request) %ld, "
                "tick shown and painted by Qt %ld (a bare widget repainting one image: %ld)\n",
                s.name.c_str(), perCompose, perTick, perShownTick, perPlainRepaint);
}

}  // namespace

int main(int argc, char** argv) {
  UseOffscreenPlatform();
  QApplication app(argc, argv);
  samples().push_back(generate(240, 240, 30));
  samples().push_back(generate(640, 480, 100));
  samples().push_back(photo(800, 600, 200));
  QFile mascot(QStringLiteral(LEXAVO_DATA_DIR "/Animations/TobbinBlink.gif"));
  if (mascot.open(QIODevice::ReadOnly)) {
    QImageReader r(&mascot);
    Sample s{"TobbinBlink", {}, r.size().width(), r.size().height(), r.imageCount()};
    mascot.seek(0);
    s.bytes = mascot.readAll();
    samples().push_back(s);
  }
  for (const Sample& s : samples()) {
    benchmark::RegisterBenchmark(("load/control/" + s.name).c_str(), LoadControl, &s)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("load/QImageReader/" + s.name).c_str(), LoadQImageReader, &s)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("load/QMovieCacheAll/" + s.name).c_str(), LoadQMovie, &s)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("tick/control/" + s.name).c_str(), Tick, &s)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("paint/control/" + s.name).c_str(), Paint, &s)->Unit(benchmark::kMicrosecond);
  }
  RunAndReport(argc, argv, [](Times& t) {
    std::printf("\n");
    for (const Sample& s : samples()) {
      const double c = t["load/control/" + s.name], r = t["load/QImageReader/" + s.name],
                   m = t["load/QMovieCacheAll/" + s.name];
      if (c > 0 && r > 0 && m > 0)
        std::printf("%-14s full load: control / QImageReader = %.2f, control / QMovie CacheAll = %.2f\n",
                    s.name.c_str(), c / r, c / m);
    }
    for (const Sample& s : samples()) memoryAndAllocations(s);
  });
  return 0;
}
