#pragma once
// What the screens answered by dragging share: the measuring of label texts,
// the row a drop falls in and the place of
// the list's frame under the title box. Positions are twips.
#include <QString>
#include <vector>

#include "player/rules/font_floor.h"

namespace lx::player {

// The line-order and halves screens have labels for this many rows.
inline constexpr int kMaxListRows = 15;

// Measures a text as a label sized to its caption shows it, at a font size.
class TextRuler {
 public:
  virtual ~TextRuler() = default;
  virtual int width(const QString& text, double points) const = 0;
  // The height of a one-line label at that size.
  virtual int height(double points) const = 0;
};

// The row (from 0) under a drop at y in a list of `rows` rows of height h;
// a drop beyond the last row counts for the last row.
int RowOfDrop(int y, int h, int rows);

// The frame that holds the list of the line-order and halves screens,
// centred under the title box, with the instruction above it.
struct ListFrameInput {
  int listWidth = 0;       // the list's own width (its picture box)
  int listHeight = 0;
  int titleBottom = 0;     // title box top + height
  int band = 7380;         // the frame is centred between titleBottom and this
  int bandWithInstruction = 7380;
  bool hasInstruction = false;
  int labelWidth = 0;      // the instruction, after its font was fitted
  int labelHeight = 0;
};

struct ListFrame {
  int left = 0, top = 0, width = 0, height = 0;
  int labelLeft = 0, labelTop = 0, labelWidth = 0;  // when there is an instruction
};

ListFrame PlaceListFrame(const ListFrameInput& in);

// The room the list may take under the title box: up to `limit` less the
// title's bottom, and, with an instruction, less the instruction's height
// and its gaps, so that the instruction always has a place above the frame.
int ListRoom(int limit, int titleBottom, bool hasInstruction, int labelHeight);

}  // namespace lx::player
