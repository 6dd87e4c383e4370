#pragma once
// Where an exercise screen puts its page: the frame onto the page, the
// scroll bar, the question picture and the instruction, from the height and
// width the rows need. Each screen gives its own values; the defaults are
// the gap-sentence screen's.
namespace lx::player {

struct PageValues {
  int minFrameWidth = 6600;
  int scrollAbove = 4540;     // a page taller than this scrolls, or fits under the title
  int scrollMaxWidth = 10275;
  int scrollLeftLess = 0;     // a tall page's frame: left = (background - width - this) / 2
  bool capFittingPage = false;  // the cap above also holds for a page that fits under the title
  // With the question picture.
  int pictureHeight = 4500, pictureHeightWithInstruction = 4245;
  int pictureRightLimit = 10545;  // a frame reaching past it moves to left 240; 0: no rule
  // Without: a page no taller than the fit limit is shown whole, in a frame
  // `fitExtra` taller. The limit is fitBottom - the title box's bottom - 60,
  // or fitBottom itself when not measured from the title.
  int fitBottom = 6855;
  bool fitFromTitle = true;
  int fitExtra = 120;
  int plainHeight = 6015, plainHeightWithInstruction = 5595;
  int plainRightLimit = 10560;
  int maxScroll = 0;  // 0: no cap
  int barGap = 240;   // the scroll bar's distance right of the frame
  // A page no taller than scrollAbove.
  int smallMaxWidth = 0;  // 0: no cap
  int smallExtra = 180;
  int smallLeftOffset = -60;
  // The page inside the frame: left `wideLeft` when the frame is wider than
  // wideLeftAbove, else `narrowLeft`.
  int wideLeftAbove = 6000, wideLeft = 60, narrowLeft = 120;
  // Vertical place: with a picture, top = (pictureBand - height) / 2 +
  // pictureBandTop; without, centred between plainBandTop (0: the title
  // box's bottom) and plainBandBottom.
  int pictureBand = 5355, pictureBandTop = 2190;
  int plainBandBottom = 6855, plainBandTop = 0;
  // The picture stands pictureGap above the frame, at pictureTopFallback
  // when that would be above pictureTopMin.
  int pictureGap = 3000, pictureTopMin = 495, pictureTopFallback = 180;
  // The instruction: its font drops while it is wider than instructionMaxWidth;
  // the frame moves down by `instructionShift` (0: the label's height); a label
  // wider than the frame is centred on the frame, or on instructionMaxWidth.
  int instructionMaxWidth = 11280;
  int instructionShift = 0;
  bool instructionCentredOnFrame = false;
};

struct PageInput {
  int pageHeight = 0;    // the page as high as its rows
  int frameWidth = 0;    // the frame as wide as the rows asked
  bool picture = false;  // the question picture is shown
  bool instruction = false;
  int instructionWidth = 0, instructionHeight = 0;  // after its font was fitted
  int titleBottom = 0;   // FileNameBox top + height
  int backgroundWidth = 11220;
};

struct PagePlace {
  int frameLeft = 0, frameTop = 0, frameWidth = 0, frameHeight = 0;
  bool scroll = false;
  int scrollMax = 0, smallChange = 1, largeChange = 1;
  int barLeft = 0;
  int pageLeft = 0;
  int pictureTop = 0;
  int instructionLeft = 0, instructionTop = 0, instructionWidth = 0;
};

PagePlace PlacePage(const PageValues& v, const PageInput& in);

// The instruction over a frame at (frameLeft, frameTop), `frameWidth` x
// `frameHeight`: as wide as the frame when the frame is wider, else centred
// as `v` says; 30 above the frame when it is taller than 3600, else 240.
struct InstructionPlace {
  int left = 0, top = 0, width = 0;
};
InstructionPlace PlaceInstruction(const PageValues& v, int frameLeft, int frameTop, int frameWidth, int frameHeight,
                                  int labelWidth, int labelHeight);

}  // namespace lx::player
