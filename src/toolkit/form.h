#pragma once
// A window of the program: loaded once and kept, shown modeless or modal,
// placed in twips, optionally seeing every key before its controls.
#include <QImage>
#include <QWidget>

#include "toolkit/program.h"

class QEventLoop;

namespace lx::tk {

enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };

class Form : public QWidget, private LiveCount {
  Q_OBJECT
 public:
  explicit Form(QWidget* owner = nullptr);
  ~Form() override;

  // Shows the window and returns at once.
  void ShowModeless();
  // Shows the window modal: returns once the window has hidden itself. Other
  // windows' timers keep firing meanwhile.
  void ShowModal();
  void Hide();
  bool isModalShowing() const { return loop_ != nullptr; }

  WindowState State() const;
  void setState(WindowState s);
  // The hand-over rule: maximised stays maximised, normal stays normal, a
  // minimised source leaves this window as it is.
  void takeStateFrom(const Form& other);

  // Outer place and size in twips.
  void Move(int left, int top, int width, int height);
  void MoveTo(int left, int top);
  int Left() const;
  int Top() const;
  void CentreOnScreen();
  // Centres on the window `owner` (or on the screen when it is not shown).
  void CentreOn(const QWidget* owner);
  void CentreOnOwner();

  // Fixed dialog: no title bar, not in the task bar, not resizable.
  void makeFixedDialog(bool inTaskBar = false);
  // A normal window with a caption; `maximise` offers the maximise button.
  // Unless `sizable`, the window manager cannot resize it or maximise it:
  // only the program does, through setState.
  void makeMainWindow(const QString& caption, bool maximise, bool sizable = false);

  // The window's own picture, drawn at its top-left corner over the back
  // colour; a null image leaves the plain colour.
  void setPicture(const QImage& img);

  void setKeyPreview(bool on);
  bool previewsKeys() const { return keyPreview_; }
  // A key press sent to one of this window's controls, seen first by the
  // window; true when it was dealt with here.
  bool filterKey(QWidget* receiver, QKeyEvent* key);
  void setHourglass(bool on);
  // The hourglass over every window of the program, for work that keeps
  // the event loop waiting.
  static void setScreenHourglass(bool on);

  // Handlers a window overrides.
  // A character typed anywhere in the window (key preview) or on the window
  // itself. Set `ascii` to 0 to discard it, or to another code to replace it.
  virtual void KeyPress(int& ascii) { (void)ascii; }
  // Key down with the key code (the Qt key) and shift state (1 shift, 2 ctrl, 4 alt).
  virtual void KeyDown(int& keyCode, int shift) { (void)keyCode, (void)shift; }
  // The close box: return false to refuse.
  virtual bool QueryUnload() { return true; }
  virtual void Resized() {}
  // Before the window goes on screen, each time it is shown: where it is to
  // stand. A window placed only once it is showing lands, on its first show
  // under a window manager, where its inner area should have been, because
  // the size of the manager's frame is not known yet.
  virtual void Placing() {}
  virtual void Shown() {}

  // The character code a key event stands for (Ctrl+letter 1..26, Enter 13,
  // Backspace 8, Escape 27), 0 when none.
  static int asciiOf(const class QKeyEvent* e);

 signals:
  void hidden();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  bool previewKey(QObject* receiver, QKeyEvent* e);

  QImage picture_;
  // Holds a fixed-border window to its size in the normal state.
  void holdSize();

  QEventLoop* loop_ = nullptr;
  bool fixedBorder_ = false;
  QSize normalSize_;
  bool keyPreview_ = false;
  bool replaying_ = false;
};

}  // namespace lx::tk
