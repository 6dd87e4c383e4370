// The question's picture: shown in its frame stretched or at its own size.
#include "editor/editor.h"
#include "shell/helpers.h"
#include "shell/shared_state.h"
#include "toolkit/dialogs.h"
#include "toolkit/twips.h"

namespace lx {
namespace {

constexpr int kFrameWidth = 3225;
constexpr int kFrameHeight = 2265;

}  // namespace

void Editor::ClearPicture() {
  Image1->clearPicture();
  Image1->setStretch(true);
  tk::place(Image1, 0, 0, kFrameWidth, kFrameHeight);
}

void Editor::FitPicture(const QImage& img, bool stretch) {
  const int q = CurrentQuestion;
  Image1->setStretch(stretch);
  Image1->setPicture(img);
  if (stretch) {
    tk::place(Image1, 0, 0, kFrameWidth, kFrameHeight);
    G.StretchPicture[q] = -1;
    return;
  }
  // At its own size: centred where it is smaller than the frame, from the
  // frame's edge where it is not.
  const int w = tk::twips(img.width());
  const int h = tk::twips(img.height());
  tk::setLeft(Image1, w < kFrameWidth ? (kFrameWidth - w) / 2 : 0);
  tk::setTop(Image1, h < kFrameHeight ? (kFrameHeight - h) / 2 : 0);
  G.StretchPicture[q] = 0;
}

void Editor::ShowPicture() {
  const int q = CurrentQuestion;
  ClearPicture();
  auto noPicture = [this] {
    ComPaste->setVisible(true);
    ComLoadPicture->setVisible(true);
    ComRemovePicture->setVisible(false);
  };
  if (G.HasPicture[q] == 0) {
    Check1->setEnabled(false);
    noPicture();
    return;
  }
  const QImage img = Pictures.picture(q);
  if (img.isNull()) {
    PlayWave("Mistake.wav");
    tk::MsgBox(editor::kPictureNotFound, this);
    G.HasPicture[q] = 0;
    G.StretchPicture[q] = 0;
    noPicture();
    return;
  }
  const bool stretch = G.StretchPicture[q] != 0;
  Check1->setEnabled(true);
  Check1->setChecked(stretch);
  FitPicture(img, stretch);
  ComPaste->setVisible(false);
  ComLoadPicture->setVisible(false);
  ComRemovePicture->setVisible(true);
}

}  // namespace lx
