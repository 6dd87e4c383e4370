// The question's picture, shown in its frame stretched or at its own size,
// loaded from a file or pasted and staged until the exercise is saved; and
// the palette of foreign letters and symbols for the gap fields.
#include "editor/editor.h"
#include "state/helpers.h"
#include "state/shared_state.h"
#include "toolkit/ansi.h"
#include "toolkit/dialogs.h"
#include "toolkit/picture.h"
#include "toolkit/services.h"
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

void Editor::showPictureButtons(bool hasPicture) {
  ComPaste->setVisible(!hasPicture);
  ComLoadPicture->setVisible(!hasPicture);
  ComRemovePicture->setVisible(hasPicture);
}

void Editor::ShowPicture() {
  const int q = CurrentQuestion;
  ClearPicture();
  if (G.HasPicture[q] == 0) {
    Check1->setEnabled(false);
    showPictureButtons(false);
    return;
  }
  const QImage img = Pictures.picture(q);
  if (img.isNull()) {
    MistakeBox(editor::kPictureNotFound, this, QString());
    G.HasPicture[q] = 0;
    G.StretchPicture[q] = 0;
    showPictureButtons(false);
    return;
  }
  const bool stretch = G.StretchPicture[q] != 0;
  Check1->setEnabled(true);
  Check1->setChecked(stretch);
  FitPicture(img, stretch);
  showPictureButtons(true);
}

void Editor::takePicture(const QImage& img) {
  const int q = CurrentQuestion;
  FitPicture(img, Check1->isChecked());
  Pictures.setImage(q, img);
  G.HasPicture[q] = -1;
  showPictureButtons(true);
  Check1->setEnabled(true);
  mnuSave->setEnabled(false);
  mnuSaveAs->setEnabled(false);
  QuestionEdited();
}

void Editor::ComLoadPicture_Click() {
  tk::FileDialogOptions o = exerciseDialog("Load Picture");
  o.filterName = "Picture Files (*.bmp;*.jpg;*.gif;*.ico)";
  o.pattern = "*.bmp;*.jpg;*.gif;*.ico";
  const std::optional<QString> chosen = tk::services().dialogs().openFile(this, o);
  if (!chosen) return;
  const QImage img = tk::LoadPicture(*chosen);
  if (img.isNull()) {
    MistakeBox(" Invalid Picture File! ", this);
    ClearPicture();
    showPictureButtons(false);
    return;
  }
  takePicture(img);
}

void Editor::ComPaste_Click() {
  const QImage img = tk::ClipboardPicture();
  if (img.isNull()) return;
  takePicture(img);
}

void Editor::ComRemovePicture_Click() {
  const int q = CurrentQuestion;
  ClearPicture();
  G.StretchPicture[q] = 0;
  G.HasPicture[q] = 0;
  // The file beside the exercise stays; it is no longer the question's.
  Pictures.remove(q);
  showPictureButtons(false);
  Check1->setEnabled(false);
  mnuSave->setEnabled(false);
  mnuSaveAs->setEnabled(false);
  QuestionEdited();
}

void Editor::Check1_Click() {
  const QImage img = Image1->Picture();
  if (img.isNull()) return;
  FitPicture(img, Check1->isChecked());  // StretchPicture follows
  if (!EditingArmed) return;
  G.FileChanged = -1;
  QuestionEdited();
}

// ---- The palette

namespace {

// The gap field that `field` names: 0..3 Choice, 4 StartText, 5 EndText.
tk::TextBox* gapField(const Editor& e, int field) {
  if (field >= 0 && field <= 3) return e.Choice(field);
  if (field == 4) return e.StartText;
  if (field == 5) return e.EndText;
  return nullptr;
}

}  // namespace

tk::TextBox* Editor::paletteTarget() const {
  if (!shown(GapChoices)) return nullptr;
  tk::TextBox* t = gapField(*this, LastFocusedField);
  return t && shown(t) ? t : nullptr;
}

// One palette opens or closes; while it is open the other one's item is
// off, and closing it gives the gap field its focus back.
void Editor::showPalette(bool foreign, bool open) {
  (foreign ? CharsBox : SymbolsBox)->setVisible(open);
  (foreign ? mnuForeign : mnuSymbols)->setChecked(open);
  ComShowForeign->setVisible(!open);
  ComShowSymbols->setVisible(!open);
  (foreign ? mnuSymbols : mnuForeign)->setEnabled(!open);
  if (open) return;
  if (tk::TextBox* t = paletteTarget()) t->setFocus();
}

void Editor::ComShowForeign_Click() { showPalette(true, true); }
void Editor::ComShowSymbols_Click() { showPalette(false, true); }
void Editor::ComHideForeign_Click() { showPalette(true, false); }
void Editor::ComHideSymbols_Click() { showPalette(false, false); }

void Editor::mnuForeign_Click() { showPalette(true, !shown(CharsBox)); }
void Editor::mnuSymbols_Click() { showPalette(false, !shown(SymbolsBox)); }

void Editor::Char_Click(int i) {
  if (i >= 57 && i <= 62) return;  // the blank buttons under Hide
  tk::TextBox* t = paletteTarget();
  if (!t) return;
  const int code = Char(i)->property("Tag").toString().toInt();
  t->setFocus();
  t->setSelText(QString(tk::ansiChar(code)));
}

}  // namespace lx
