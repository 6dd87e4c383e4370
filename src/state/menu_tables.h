#pragma once
// The menu's fixed tables: its tree of boxes and headings, the 150 topics in
// menu order, and the positions for each text size. The menu lays itself out
// from these instead of measuring texts.
#include <QString>
#include <span>
#include <vector>

namespace lx::menu {

constexpr int kBoxCount = 37;      // ChoicesBox 0..36
constexpr int kHeadingCount = 37;  // ChoicesHeading 1..37
constexpr int kFirstPointer = 6;   // Pointer 6..37
constexpr int kTopicCount = 150;

// Colours of a line: normal and highlighted.
constexpr unsigned kNormalFore = 0x00000000;
constexpr unsigned kNormalBack = 0x00E0E0E0;
constexpr unsigned kHighlightFore = 0x00FFFFFF;
constexpr unsigned kHighlightBack = 0x00800000;
constexpr unsigned kLevel1Fore = 0x00400040;

struct Topic {
  int number;  // the index of its TopicLabel
  const char* title;
  int box;
};

// The topics in menu order (position 0 to 149).
std::span<const Topic> Topics();

// Captions of the headings 1..37.
QString HeadingCaption(int heading);
// The box that holds heading 1..37.
int HeadingBox(int heading);
// True for the top heading of its box, which keeps its design place.
bool FirstInBox(int heading);
// Design top of a first heading within its box.
int FirstHeadingTop(int heading);
// Master box tops (boxes 0..4) at left 360.
int MasterTop(int box);
constexpr int kMasterLeft = 360;

// Lines of boxes 5..36.
int BoxLinesOf(int box);

// Which of the three layout columns a text size uses: 0 for 12, 1 for 14,
// 2 for 16 and 17; -1 for any other value.
int SizeColumn(int textSize);
// Font sizes at a text size: headings and topics, pointers, buttons.
int HeadingFontSize(int textSize);

// The values below take a column 0..2.
int LineHeight(int column);
int PointerLeft(int heading, int column);
int MasterWidth(int column);
int MasterHeight(int column);  // one line, as arranged
int ExpandedHeightOf(int box, int column);  // boxes 1..4
int ComMasterLeft(int column);
int ComMasterTop(int column);
int BoxWidth(int box, int column);  // boxes 5..36
int BoxTop(int box, int column);    // boxes 5..36
// The box whose right edge a flyout box overlaps (1, 5, 8 or 11).
int FlyoutParent(int box);

// The one-line height of a closed master box when boxes open and close:
// 415, 430, 495, 510 for 12, 14, 16, 17; 0 for any other size.
int OneLineHeight(int textSize);

// What hovering heading H shows: the highlighted headings and the boxes
// 1..36 that stand open. Empty for the master headings 1..5.
struct Path {
  std::vector<int> headings;
  std::vector<int> boxes;
};
Path PathOf(int heading);

}  // namespace lx::menu
