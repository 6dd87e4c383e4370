#pragma once
// The frame every exercise screen stands on: the window and its page box,
// the title, counter and question picture, the page frame with its scroll
// bar, the four buttons, the keys, the mascot and its timers, checking,
// scoring with the score dialog, and the closing.
//
// Adding a screen (ExerciseN):
//  1. Derive from ExerciseFrame, pass N, and set `traits` in the
//     constructor for the numbers in which the screen departs: counter
//     sizes and place, the mascot's place and whether the end mode leaves it
//     alone, scroll keys and steps, the goodbye (no animation and other
//     times for the line-order and halves screens), `marksAtEnd` (marking at
//     the end in both modes, the mascot reacting once to the result).
//     Create the row controls inside QuestionBox(r); move the mascot boxes
//     or buttons when the design differs.
//  2. Override the steps it fills: ResetRows (the per-row reset of the
//     set-up), BuildQuestions, LayoutRows (the rows of LayoutPage: leave
//     Picture2 as high and TextFrame as wide as the page needs and
//     CurrentQuestion on the page's last question), FocusPage, EnterOnPage,
//     PicturePath (a topic's own picture rule) and pageValues (the ShowPage
//     numbers, page_place.h). Measure texts with TextWidth; shrink fonts no
//     lower than kFontFloor.
//  3. Give the marking rule: MarkQuestion (the typed-answer pieces are in
//     marking.h) and HasAnswer (when a question counts as answered at an
//     immediate check); BeforeMarking for what must happen before either
//     mode marks. Call AnswerChanged() after every answer change.
//  4. Screens without rows (one question a page, lines or halves to
//     arrange) override SetUp, ShowPage, pageSpan or the paging handlers and
//     compose them from the pieces below: SetTitle, BeginAttempt, SizeBoxes,
//     ShowIdleMascot, LayoutPageStart, LoadQuestionPicture, PlacePage,
//     PlaceInstructionOverFrame, ScrollRowIntoView, PlayReaction, EndReaction.
//  5. The end of an attempt: OffersReview (never offer " See which ones were
//     wrong"), ViewerLayout (which reading and review screens the dialog
//     opens; by default the layout of the exercise type), ShowScore (the
//     sound and mascot for a result), BeforeScoreDialog and TryAgain (what
//     " Try again" keeps or restarts).
//  6. Add one line to makePlayerWindows (player_windows.cpp).
#include <QString>
#include <array>
#include <map>
#include <utility>

#include "player/rules/checking.h"
#include "player/rules/font_floor.h"
#include "player/rules/page_place.h"
#include "state/shared_state.h"
#include "toolkit/controls.h"
#include "toolkit/inputs.h"
#include "toolkit/timer.h"
#include "windows/goodbye.h"
#include "windows/screens.h"

namespace lx {
class ucAniGIF;
}

namespace lx::player {

// The face the pages' texts are shown in, and measured in (TextWidth, the
// rulers); the colour of the page they stand on.
inline constexpr char kPageFace[] = "Comic Sans MS";
inline constexpr quint32 kPageColour = 0x00FFFFC0;

// The numbers in which screens depart from the frame, set by each screen's
// constructor.
struct FrameTraits {
  // QuestionNumber width and height, and FileNameBox height, for TextSize
  // 12, 14, 16 and 17.
  std::array<std::array<int, 3>, 4> boxSizes{{{1065, 300, 300}, {1275, 330, 330}, {1275, 405, 405}, {1275, 405, 405}}};
  bool counterAtRight = false;      // QuestionNumber's right edge at 11025
  bool mascotByCounter = false;     // immediate mode: TobbinBox 720 below the counter's top
  bool hideMascotAtSetUp = true;    // false: the end mode leaves the mascot as it was
  bool idleBeforeCheck = false;     // an immediate check first ends a running reaction
  bool marksAtEnd = false;          // end-mode marking in both modes
  bool goodbyeAnimation = true;     // the mascot waves on closing
  GoodbyeTimes goodbyeMs = kMascotGoodbyeMs;
  bool scrollKeys = true;
  int pageStep = 4500;
  int lineStep = 675;
  int lineThreshold = 675;  // a line step is taken while more than this remains
};

class ExerciseFrame : public ExerciseScreen {
  Q_OBJECT
 public:
  explicit ExerciseFrame(int number);
  ~ExerciseFrame() override;

  // Controls (twips; all but the window picture and the two mascot boxes
  // stand in Background).
  tk::PictureBox* Background;
  tk::Label* FileNameBox;
  tk::Label* QuestionNumber;
  tk::PictureBox* Picture1;
  tk::Image* Image1;
  tk::Label* InstructionsLabel;
  tk::PictureBox* TextFrame;
  tk::PictureBox* Picture2;
  tk::ControlArray<tk::PictureBox> QuestionBox;  // 0..19
  tk::VScrollBar* VScroll1;
  tk::CommandButton* ComMenu;
  tk::CommandButton* ComBack;
  tk::CommandButton* ComNext;
  tk::CommandButton* ComCheck;
  tk::Label* HiddenLabel;
  ucAniGIF* TobbinBox;
  ucAniGIF* HappyBox;
  tk::Timer TimerTobbinStop;
  tk::Timer TimerTobbinStop2;
  tk::Timer TimerEnd;

  // Screen state.
  int CurrentQuestion = 1;
  int FirstOfPage = 1;
  int FocusedRow = 0;
  bool RestartAfterReview = false;
  CheckState checks;

  // Handlers.
  void Timer1_Timer();
  void Timer2_Timer();
  void TimerReport_Timer();
  void TimerTobbinStop_Timer();
  void TimerTobbinStop2_Timer();
  void TimerEnd_Timer();
  virtual void ComNext_Click();
  virtual void ComBack_Click();
  void ComCheck_Click();
  void ComMenu_Click();
  void VScroll1_Change(int value);
  void KeyDown(int& keyCode, int shift) override;
  void KeyPress(int& ascii) override;
  bool QueryUnload() override;
  void Resized() override;
  void Placing() override;

  // The steps of a check and of the end of an attempt.
  void CheckAllAnswers();
  void CheckPageAnswers();
  void RecordScore();
  // Check re-evaluated after an answer changed.
  void AnswerChanged();

  // The questions on the page shown.
  virtual PageSpan pageSpan() const;
  // The animation file (name only) each mascot box loaded last.
  QString tobbinAnimation() const { return tobbinFile_; }
  QString happyAnimation() const { return happyFile_; }

 protected:
  FrameTraits traits;

  // The set-up, run by Timer1 and by a restart.
  virtual void SetUp();
  virtual void ResetRows() {}
  virtual void BuildQuestions() {}
  virtual void ShowPage();
  virtual void LayoutRows() {}
  virtual PageValues pageValues() const { return {}; }
  // The instruction's starting size (it shrinks to fit).
  virtual double InstructionPoints() const { return G.TextSize - 1; }
  // Focus after the page is shown (default: Background).
  virtual void FocusPage();
  // The screen's part of Enter; true when it moved the focus.
  virtual bool EnterOnPage() { return false; }
  virtual QString PicturePath(int q) const;

  virtual Mark MarkQuestion(int q) const = 0;
  virtual bool HasAnswer(int q) const = 0;
  // Runs before every marking, in both modes.
  virtual void BeforeMarking() {}

  virtual bool OffersReview() const { return true; }
  // The row layout (1..3) of the reading and review screens it opens.
  virtual int ViewerLayout() const;
  // The sound and show that greet the score.
  virtual void ShowScore(bool fullMarks);
  virtual void BeforeScoreDialog() {}
  // " Try again".
  virtual void TryAgain();

  // Pieces of the set-up and the page.
  void SetTitle();
  void BeginAttempt();
  void SizeBoxes();
  void ShowIdleMascot();
  void LayoutPageStart();
  void LoadQuestionPicture(int q);
  void PlacePage(const PagePlace& p);
  // `caption` fitted from InstructionPoints() and placed over TextFrame as
  // it stands (centred on the frame when wider); hidden when empty.
  void PlaceInstructionOverFrame(const QString& caption);
  void ScrollRowIntoView(int row);
  // QuestionNumber: "q of QuestionCount".
  void ShowCounter(int q);
  // The mascot plays `animation` with `sound`; TimerTobbinStop brings the
  // idle mascot back.
  void PlayReaction(const QString& animation, const QString& sound);
  void LoadMascot(ucAniGIF* box, const QString& name);
  // Width of `text` in the ruler at `points` (kPageFace).
  int TextWidth(const QString& text, double points);
  // Height of one line in the ruler at `points`.
  int LineHeight(double points) const;
  void EndReaction();

 private:
  void openViewer(SentenceViewer* viewer, bool review);
  void scrollTo(int value);

  std::map<std::pair<int, QString>, int> widths_;  // measured since the set-up
  QString tobbinFile_, happyFile_;
};

}  // namespace lx::player
