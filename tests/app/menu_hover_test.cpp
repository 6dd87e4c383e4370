#include <QTest>
#include <set>
#include <vector>

#include "app/forms.h"
#include "app/menu.h"
#include "state/shared_state.h"
#include "test_support.h"
#include "toolkit/twips.h"

namespace lx {
namespace {

bool lit(const QWidget* w) {
  return w->palette().color(QPalette::Window) == tk::vbColor(0x00800000) &&
         w->palette().color(QPalette::WindowText) == tk::vbColor(0x00FFFFFF);
}

bool normal(const QWidget* w) {
  return w->palette().color(QPalette::Window) == tk::vbColor(0x00E0E0E0) &&
         w->palette().color(QPalette::WindowText) == tk::vbColor(0);
}

class MenuHoverTest : public test::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    m = &forms::menu();
    m->ShowModeless();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m));
  }
  // Each move lands on a new point: a move to where the mouse already is
  // reaches no widget.
  void hover(QWidget* w) { QTest::mouseMove(w, QPoint(6 + (moves_++ % 7), 6)); }
  void openMaster(int k) { QTest::mouseClick(m->ComMaster(k), Qt::LeftButton); }

  std::set<int> visibleBoxes() const {
    std::set<int> v;
    for (int b = 0; b <= 36; ++b)
      if (m->ChoicesBox(b)->isVisible()) v.insert(b);
    return v;
  }

  Menu* m = nullptr;
  int moves_ = 0;
};

enum class Do { Open, Heading, Pointer, Topic, Master, Background };

struct Step {
  Do what;
  int index;
};

struct PathCase {
  const char* name;
  std::vector<Step> steps;
  int hoverHeading;
  int hoverTopic;
  std::set<int> litHeadings;
  std::set<int> boxes;
  std::set<int> litTopics;
};

TEST_F(MenuHoverTest, MouseMovesShowAndHighlightTheHoveredPath) {
  const PathCase cases[] = {
      {"Phrasal verbs", {{Do::Open, 3}, {Do::Heading, 12}, {Do::Heading, 32}}, 32, -1, {12, 32}, {3, 11, 31}, {}},
      {"Use of language of level 1", {{Do::Open, 1}, {Do::Heading, 8}}, 8, -1, {8}, {1, 7}, {}},
      {"a topic", {{Do::Open, 1}, {Do::Heading, 8}, {Do::Topic, 0}}, 8, 0, {8}, {1, 7}, {0}},
      {"a master heading closes every flyout",
       {{Do::Open, 2}, {Do::Heading, 10}, {Do::Heading, 21}, {Do::Heading, 2}}, 2, -1, {}, {2}, {}},
      {"a pointer leaves the topic lit",
       {{Do::Open, 1}, {Do::Heading, 7}, {Do::Heading, 17}, {Do::Topic, 8}, {Do::Pointer, 18}},
       18, 8, {7, 18}, {1, 6, 17}, {8}},
      {"a heading clears the topic",
       {{Do::Open, 1}, {Do::Heading, 6}, {Do::Heading, 15}, {Do::Topic, 2}, {Do::Heading, 16}},
       16, -1, {6, 16}, {1, 5, 15}, {}},
      {"topic to topic", {{Do::Open, 4}, {Do::Topic, 4}, {Do::Topic, 5}}, -1, 5, {}, {4}, {5}},
      {"a master button clears everything",
       {{Do::Open, 1}, {Do::Heading, 6}, {Do::Heading, 15}, {Do::Topic, 2}, {Do::Master, 1}}, -1, -1, {}, {1}, {}},
      {"a click on the background closes the menus",
       {{Do::Open, 1}, {Do::Heading, 6}, {Do::Heading, 15}, {Do::Topic, 2}, {Do::Background, 0}},
       -1, -1, {}, {0, 1, 2, 3, 4}, {}},
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.name);
    m->CloseMenus();
    for (const Step& s : c.steps) {
      switch (s.what) {
        case Do::Open: openMaster(s.index); break;
        case Do::Heading: hover(m->ChoicesHeading(s.index)); break;
        case Do::Pointer: hover(m->Pointer(s.index)); break;
        case Do::Topic: hover(m->TopicLabel(s.index)); break;
        case Do::Master: hover(m->ComMaster(s.index)); break;
        case Do::Background: QTest::mouseClick(m->Background(0), Qt::LeftButton, {}, QPoint(800, 500)); break;
      }
    }
    EXPECT_EQ(m->HoverHeading, c.hoverHeading);
    EXPECT_EQ(m->HoverTopic, c.hoverTopic);
    EXPECT_EQ(visibleBoxes(), c.boxes);
    for (int k = 6; k <= 37; ++k) {
      const bool on = c.litHeadings.count(k) != 0;
      EXPECT_TRUE(on ? lit(m->ChoicesHeading(k)) : normal(m->ChoicesHeading(k))) << "heading " << k;
      EXPECT_TRUE(on ? lit(m->Pointer(k)) : normal(m->Pointer(k))) << "pointer " << k;
    }
    for (const auto& [n, l] : m->TopicLabel) {
      const bool on = c.litTopics.count(n) != 0;
      EXPECT_TRUE(on ? lit(l) : normal(l)) << "topic " << n;
    }
    EXPECT_EQ(tk::toVb(m->ChoicesHeading(1)->palette().color(QPalette::WindowText)), 0x00400040u);
  }
}

TEST_F(MenuHoverTest, MovingOverTheSameLineChangesNothing) {
  struct Case {
    const char* name;
    QWidget* line;
    QWidget* bystander;  // repainted by hand; a handler that ran would reset it
  };
  openMaster(1);
  hover(m->ChoicesHeading(6));
  hover(m->ChoicesHeading(15));
  const Case cases[] = {
      {"heading", m->ChoicesHeading(15), m->TopicLabel(2)},
      {"pointer", m->Pointer(15), m->ChoicesHeading(7)},
      {"topic", m->TopicLabel(3), m->TopicLabel(2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hover(c.line);
    tk::setColors(c.bystander, 0x00FFFFFF, 0x00800000);
    QTest::mouseMove(c.line, QPoint(3, 12));
    EXPECT_TRUE(lit(c.bystander));
    tk::setColors(c.bystander, 0, 0x00E0E0E0);
  }
}

TEST_F(MenuHoverTest, MasterBoxesOpenAndCloseWithTheirOwnOneLineHeight) {
  struct Case {
    int size;
    int oneLine;
    int expanded;
    int expandedUk;
  };
  const Case cases[] = {{12, 415, 1500, 3150}, {14, 430, 1500, 3150}, {16, 495, 1680, 3630}, {17, 510, 1680, 3630}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    G.TextSize = static_cast<i16>(c.size);
    m->ArrangeMenu();
    m->CloseMenus();
    for (int k = 1; k <= 4; ++k) {
      SCOPED_TRACE(k);
      hover(m->ChoicesHeading(k));
      openMaster(k);
      EXPECT_EQ(visibleBoxes(), std::set<int>{k}) << "the other master boxes stay hidden while it is open";
      EXPECT_NEAR(tk::height(m->ChoicesBox(k)), k == 4 ? c.expandedUk : c.expanded, 15);
      EXPECT_EQ(m->focusWidget(), m->Background(0));
      EXPECT_EQ(m->HoverHeading, -1);
      for (int b = 0; b <= 4; ++b) {
        if (b != k) {
          EXPECT_NEAR(tk::height(m->ChoicesBox(b)), c.oneLine, 15) << b;
        }
      }
      openMaster(k);
      EXPECT_EQ(visibleBoxes(), (std::set<int>{0, 1, 2, 3, 4}));
      for (int b = 0; b <= 4; ++b) EXPECT_NEAR(tk::height(m->ChoicesBox(b)), c.oneLine, 15) << b;
    }
  }
}

TEST_F(MenuHoverTest, ClickingAMasterButtonHidesEveryOpenFlyout) {
  openMaster(1);
  hover(m->ChoicesHeading(6));
  hover(m->ChoicesHeading(16));
  // A click with no move over the button first (the space bar on it).
  m->ComMaster(1)->setFocus();
  QTest::keyClick(m->ComMaster(1), Qt::Key_Space);
  EXPECT_EQ(visibleBoxes(), (std::set<int>{0, 1, 2, 3, 4}));
  openMaster(2);
  EXPECT_EQ(visibleBoxes(), std::set<int>{2});
}

}  // namespace
}  // namespace lx
