#pragma once
// One sound channel: a new sound cuts off the one still playing.
#include <QString>
#include <QStringList>

namespace lx::tk {

class SoundOut {
 public:
  virtual ~SoundOut() = default;
  // Starts the WAV file at `path` and returns at once.
  virtual void play(const QString& path) = 0;
};

// Records what was played, for tests.
class RecordingSound : public SoundOut {
 public:
  void play(const QString& path) override { played.append(path); }
  QStringList played;
};

}  // namespace lx::tk
