#include "player/three_part_rows.h"

#include "player/rules/viewer_rules.h"
#include "toolkit/twips.h"

namespace lx::player {

void ThreePartRows::makeRows(tk::PictureBox* page) {
  for (int r = 0; r < kViewerRows; ++r) {
    auto* box = new tk::PictureBox(page);
    box->setBackColor(kWhite);
    box->hide();
    // A click on the box moves the focus on; one on a part leaves it.
    QObject::connect(box, &tk::PictureBox::clicked, box, [this, r] { clicked(r, true); });
    QuestionBox.set(r, box);
    tk::ControlArray<tk::Label>* parts[] = {&Label1, &Label2, &Label3};
    for (tk::ControlArray<tk::Label>* part : parts) {
      auto* l = new tk::Label(box);
      l->setAutoSize(true);
      l->setColors(kBlack, kWhite);
      QObject::connect(l, &tk::Label::clicked, l, [this, r] { clicked(r, false); });
      part->set(r, l);
    }
  }
}

void ThreePartRows::reset(int textSize) {
  textSize_ = textSize;
  const int h = viewer::RowHeight(3, textSize);
  for (const auto& [r, box] : QuestionBox) {
    box->hide();
    tk::setHeight(box, h);
    Label1(r)->setFontSpec(kRowFace, textSize);
    Label2(r)->setFontSpec(kRowFace, textSize, false, true);
    Label3(r)->setFontSpec(kRowFace, textSize);
  }
}

void ThreePartRows::setRed(int r, bool red) {
  for (tk::Label* l : {Label1(r), Label2(r), Label3(r)}) l->setForeColor(red ? kRed : kBlack);
}

void ThreePartRows::setPartsSize(int r, double points) {
  for (tk::Label* l : {Label1(r), Label2(r), Label3(r)}) l->setFontSize(points);
}

void ThreePartRows::placeParts(int r, int q) {
  tk::Label* before = Label1(r);
  tk::Label* target = Label2(r);
  tk::Label* after = Label3(r);
  before->setCaption(G.TextBefore[q]);
  tk::setLeft(before, 0);
  before->setVisible(!G.TextBefore[q].isEmpty());
  tk::setLeft(target, before->isHidden() ? 0 : tk::width(before) + viewer::kPartGap);
  target->setCaption(G.Sentence[q]);
  tk::setLeft(after, tk::left(target) + tk::width(target) + viewer::GapBeforeTextAfter(G.TextAfter[q]));
  after->setCaption(G.TextAfter[q]);
}

// The parts shrink together and keep the places they had at the larger size.
void ThreePartRows::showReadingRow(int r, int q, int pageWidth) {
  placeParts(r, q);
  setPartsSize(r, fit(viewer::ThreePartText(G, q), pointsOf(Label1(r)), pageWidth - 600));
  tk::setWidth(QuestionBox(r), tk::width(ruler_) + 600);
}

int ThreePartRows::buildReviewRow(int r, int q) {
  placeParts(r, q);
  const int w = measure(viewer::ThreePartText(G, q), textSize_) + 600;
  tk::setWidth(QuestionBox(r), w);
  return w;
}

void ThreePartRows::fitReviewRow(int r, int frameWidth) {
  if (tk::width(QuestionBox(r)) <= frameWidth) return;
  const QString text = Label1(r)->Caption() + Label2(r)->Caption() + Label3(r)->Caption();
  setPartsSize(r, shrink(text, pointsOf(Label1(r)), frameWidth - 600));
  tk::setWidth(QuestionBox(r), tk::width(ruler_) + 600);
}

void ThreePartRows::clearRows() {
  for (const auto& [r, box] : QuestionBox)
    for (tk::Label* l : {Label1(r), Label2(r), Label3(r)}) l->setCaption({});
}

}  // namespace lx::player
