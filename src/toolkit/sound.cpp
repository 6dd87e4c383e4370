#include "toolkit/sound.h"

#include <QSoundEffect>
#include <QUrl>
#include <memory>

#include "toolkit/program.h"
#include "toolkit/services.h"

namespace lx::tk {
namespace {

// Qt Multimedia behind the channel. Without an audio device the effect only
// reports an error status, which is passed over like every sound error.
class QtSound : public SoundOut {
 public:
  void play(const QString& path) override {
    if (!effect_) effect_ = std::make_unique<Effect>();
    effect_->stop();
    effect_->setSource(QUrl::fromLocalFile(path));
    effect_->play();
  }

 private:
  struct Effect : QSoundEffect, private LiveCount {};
  std::unique_ptr<Effect> effect_;
};

}  // namespace

std::unique_ptr<SoundOut> makeSystemSound() { return std::make_unique<QtSound>(); }

}  // namespace lx::tk
