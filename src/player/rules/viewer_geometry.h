#pragma once
// Where the reading and review screens put their page: the frame's size and
// place for a page height and width, the scroll bar's range and steps, and
// the two scroll rules of Next and Back. Twips throughout.
#include <array>
#include <optional>

namespace lx::viewer {

// How high the frame is when the page does not scroll.
struct UnscrolledHeight {
  enum Kind { RowsPlus, PagePlus, Fixed } kind;
  int extra = 0;                  // RowsPlus, PagePlus
  std::array<int, 4> fixed{};     // by text size 12, 14, 16, 17
};

// The numbers in which the six windows differ.
struct ViewerConstants {
  int backgroundWidth;
  std::array<int, 3> buttonLeft;  // Back, Next, Close
  int buttonTop;
  UnscrolledHeight unscrolled;
  std::array<int, 4> scrollingWithPicture;
  std::array<int, 4> scrollingWithoutPicture;
  int base;         // top of a frame without picture: (7010 - H) / 2 + base
  int scrollCap;    // widest frame beside a scroll bar
  int centre;       // a frame with a scroll bar is centred on centre / 2
  int gap;          // between frame and scroll bar
  int shift;        // a frame without a scroll bar sits this much left of centre
  int backTolerance;
};

// The constants of ShowText1..3 (review false) and ShowWrongAnswers1..3.
const ViewerConstants& ConstantsOf(bool review, int layout);

// Index 0..3 of a text size in the tables above.
int SizeIndex(int textSize);

struct FrameInput {
  int pageHeight;    // PH, the height of the page with its rows
  int width;         // W, the frame width the rows want
  bool picture;      // the question picture is shown
  int textSize;
  int unscaledRows;  // rows x row height, before the text-size correction
};

struct FrameFit {
  int height;        // TextFrame
  int top;
  int left;
  int width;
  int pageLeft;      // Picture2
  int pageWidth;
  bool scrollBar;    // shown beside the frame
  int scrollMax = 0;
  int smallChange = 0;
  int largeChange = 0;
  int scrollLeft = 0;
};

// The frame for a page. A scroll bar with nothing to scroll (a maximum of 0
// or less) is left out, and the frame then stands as one without a bar.
FrameFit FitSentenceFrame(const ViewerConstants& c, const FrameInput& in);

// The page's place after Next or Back. `rowTop` is the current row's top in
// the page, `rowHeight` its height, `frameHeight` the frame's, `pageTop` the
// page's top in the frame; `value` and `max` those of the scroll bar.
struct ScrollStep {
  std::optional<int> pageTop;  // set when the page moves
  int value;                   // the scroll bar's new value
};
ScrollStep ScrollForward(int rowTop, int rowHeight, int frameHeight, int pageTop, int value, int max,
                         bool atLast);
ScrollStep ScrollBack(int rowTop, int rowHeight, int tolerance, int pageTop, int value, bool atFirst);

}  // namespace lx::viewer
