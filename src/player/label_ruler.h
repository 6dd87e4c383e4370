#pragma once
// The arrangement rules measure through a hidden label sized to its text,
// in the face of the labels they place.
#include "player/rules/arrangement.h"
#include "toolkit/controls.h"
#include "toolkit/twips.h"

namespace lx::player {

class LabelRuler : public TextRuler {
 public:
  explicit LabelRuler(tk::Label& ruler) : ruler_(ruler) { ruler_.setAutoSize(true); }

  int width(const QString& text, double points) const override {
    ruler_.setFontSize(points);
    ruler_.setCaption(text);
    return tk::width(&ruler_);
  }
  int height(double points) const override {
    width(QString(), points);
    return tk::height(&ruler_);
  }

 private:
  tk::Label& ruler_;
};

}  // namespace lx::player
