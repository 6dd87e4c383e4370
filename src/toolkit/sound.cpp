#include "toolkit/sound.h"

#include <QSoundEffect>
#include <QUrl>
#include <memory>

#include "toolkit/services.h"

namespace lx::tk {
namespace {

// Qt Multimedia behind the channel. Without an audio device the effect only
// reports an error status, which is passed over like every sound error.
class QtSound : public SoundOut {
 public:
  void play(const QString& path) override {
    if (!effect_) effect_ = std::make_unique<QSoundEffect>();
    effect_->stop();
    effect_->setSource(QUrl::fromLocalFile(path));
    effect_->play();
  }

 private:
  std::unique_ptr<QSoundEffect> effect_;
};

}  // namespace

std::unique_ptr<SoundOut> makeSystemSound() { return std::make_unique<QtSound>(); }

}  // namespace lx::tk
