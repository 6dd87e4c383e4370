#pragma once
// A ruler for the arrangement rules without fonts: every character is
// 10 twips a point wide, and a line is 30 twips a point high.
#include "player/rules/arrangement.h"

namespace lx::test {

struct FakeRuler : player::TextRuler {
  int width(const QString& text, double points) const override { return int(text.size() * points * 10); }
  int height(double points) const override { return int(points * 30); }
};

}  // namespace lx::test
