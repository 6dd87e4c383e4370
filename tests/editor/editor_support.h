#pragma once
// Driving the editor in tests: it is shown and reset as the menu shows it,
// modal dialogs are answered as they come up, and the form is typed into
// with real key clicks.
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>

#include "app/forms.h"
#include "editor/editor.h"
#include "editor/editor_windows.h"
#include "state/shared_state.h"
#include "test_support.h"

namespace lx::test {

// A picture of one colour.
inline QImage solid(QColor c, int w = 8, int h = 6) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(c);
  return img;
}

class EditorTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    makeProgramFolder();
    Editor& e = ed();
    e.ShowModeless();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&e));
    e.Reset();
    modalTimer.setInterval(10);
    QObject::connect(&modalTimer, &QTimer::timeout, [this] { answerModal(); });
    modalTimer.start();
  }
  void TearDown() override {
    modalTimer.stop();
    EXPECT_TRUE(modalActs.empty()) << modalActs.size() << " dialog(s) never came up";
    AppTest::TearDown();
  }

  static Editor& ed() { return editor::editorWindow(); }
  // The editor has the keys again after a dialog, as the window manager
  // would see to.
  static void settle() {
    ed().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ed()));
  }

  // The next modal window that comes up gets `act`, in order.
  void whenModal(std::function<void(QWidget*)> act) { modalActs.push_back(std::move(act)); }

  static void click(QWidget* w) {
    ASSERT_TRUE(w->isVisible() && w->isEnabled()) << w->metaObject()->className();
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
  }
  static void type(QWidget* w, const QString& text) {
    w->setFocus();
    QTest::keyClicks(w, text);
  }
  static void enter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }
  // Types any characters as a keyboard or an input method sends them: a key
  // event with the character's text (the test's key helpers know only ASCII).
  static void typeText(QWidget* w, const QString& text) {
    w->setFocus();
    for (qsizetype i = 0; i < text.size(); ++i) {
      const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text.mid(i, n));
      QApplication::sendEvent(w, &press);
      i += n - 1;
    }
  }

  // The folder of the exercises written by the tests.
  QString exercisePath(const QString& name) { return path("app/Exercises/" + name + "/" + name + ".eal"); }

  QTimer modalTimer;
  std::deque<std::function<void(QWidget*)>> modalActs;

 private:
  void answerModal() {
    QWidget* m = QApplication::activeModalWidget();
    if (!m || !m->isVisible() || busy_) {
      unanswered_ = 0;
      return;
    }
    // Let the dialog's own set-up timer run first.
    if (++unanswered_ < 5) return;
    if (modalActs.empty()) {
      // Nobody expected this dialog: close it rather than hang.
      if (unanswered_ > 200) {
        ADD_FAILURE() << "unexpected dialog " << m->metaObject()->className();
        m->hide();
      }
      return;
    }
    unanswered_ = 0;
    busy_ = true;
    auto act = std::move(modalActs.front());
    modalActs.pop_front();
    act(m);
    busy_ = false;
  }
  bool busy_ = false;
  int unanswered_ = 0;
};

}  // namespace lx::test

namespace lx::editor {
// Readable fields in failure messages.
inline void PrintTo(const QuestionFields& f, std::ostream* os) {
  auto put = [os](const char* name, const QString& v) {
    if (!v.isEmpty()) *os << name << "=\"" << v.toStdString() << "\" ";
  };
  put("Instr", f.InstructionsText);
  put("Start", f.StartText);
  put("Replace", f.ReplaceBox);
  put("End", f.EndText);
  put("Alt", f.AlternativesText);
  put("Bracket", f.BracketText);
  for (int i = 0; i < 4; ++i) put(("C" + std::to_string(i)).c_str(), f.Choice[i]);
  put("Sentence", f.SentenceText);
  put("New", f.NewText);
  put("Alt2", f.Alternatives2);
  put("Given", f.GivenStart);
  put("Sentence2", f.SentenceText2);
  for (int i = 0; i < 4; ++i) put(("A" + std::to_string(i)).c_str(), f.AnswerText[i]);
  put("StartBox", f.StartBox);
  put("Select", f.SelectBox);
  put("EndBox", f.EndBox);
  *os << "continue " << f.CheckContinue << f.Check2 << f.Check3;
}
}  // namespace lx::editor
