#include "state/helpers.h"

#include <QFile>

#include "state/shared_state.h"
#include "toolkit/dialogs.h"
#include "toolkit/services.h"
#include "toolkit/sound.h"

namespace lx {

namespace {
constexpr char16_t kQuoteCode = 165;
}

void PlayWave(const QString& name) { tk::services().sound().play(G.SoundPath + name); }

void PlayWaveFile(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return;
  f.close();
  tk::services().sound().play(path);
}

void MistakeBox(const QString& text, QWidget* owner, const QString& title) {
  PlayWave("Mistake.wav");
  tk::MsgBox(text, owner, title);
}

QString EncodeQuotes(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (QChar c : text) out += (c == u'"') ? QChar(kQuoteCode) : c;
  qsizetype b = 0, e = out.size();
  while (b < e && out[b] == u' ') ++b;
  while (e > b && out[e - 1] == u' ') --e;
  G.ConvertedText = out.mid(b, e - b);
  return G.ConvertedText;
}

QString DecodeQuotes(const QString& text) {
  QString out = text;
  out.replace(QChar(kQuoteCode), QChar(u'"'));
  G.ConvertedText = out;
  return G.ConvertedText;
}

}  // namespace lx
