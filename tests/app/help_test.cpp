#include "app/help_form.h"

#include <QDir>
#include <QFontMetrics>
#include <QTest>
#include <QTimer>

#include "app/forms.h"
#include "app/menu.h"
#include "state/help_pages.h"
#include "state/shared_state.h"
#include "test_support.h"
#include "toolkit/twips.h"

namespace lx {
namespace {

class HelpTest : public test::AppTest {
 protected:
  // Opens page `page` as the callers do and runs `act` once the window is set
  // up; fails when the window does not close by itself.
  void open(int page, const std::function<void(Help&)>& act, tk::Form* caller = nullptr) {
    Help& h = forms::help();
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &h, [&h] { h.Hide(); });
    QTimer::singleShot(0, &h, [&] {
      ASSERT_TRUE(test::waitUntil([&] { return !h.Timer1.Enabled(); }));
      act(h);
    });
    guard.start(10000);
    ShowHelp(page, caller);
    EXPECT_TRUE(guard.isActive()) << "the window did not close by itself";
  }

  // The page on screen is the one ExerciseNumber names, with its buttons and
  // the link on the About page only.
  static void expectPage(Help& h, int page, bool back, bool next) {
    EXPECT_EQ(G.ExerciseNumber, page);
    EXPECT_EQ(h.Picture1->printedLines(), help::PageLines(page));
    EXPECT_EQ(h.ComBack->isEnabled(), back);
    EXPECT_EQ(h.ComNext->isEnabled(), next);
    EXPECT_EQ(h.HyperLabel->isVisible(), page == help::kAboutPage);
  }
};

TEST_F(HelpTest, BackAndNextFollowThePageTable) {
  struct Step {
    char press;  // 'N' Next, 'B' Back, 0 nothing
    int page;
    bool back, next;
  };
  struct Case {
    const char* name;
    int start;
    std::vector<Step> steps;  // the first is the page as opened
  };
  const Case cases[] = {
      {"learners' pages lead to About", 0, {{0, 0, false, true}, {'N', 1, true, true}, {'N', 2, true, true}, {'N', 7, false, false}}},
      {"editor's pages end at 6", 3, {{0, 3, false, true}, {'N', 4, true, true}, {'N', 5, true, true}, {'N', 6, true, false}}},
      {"back from 4 to 3", 3, {{0, 3, false, true}, {'N', 4, true, true}, {'B', 3, false, true}}},
      {"back runs down the learners' pages", 2, {{0, 2, true, true}, {'B', 1, true, true}, {'B', 0, false, true}}},
      {"back from 6", 6, {{0, 6, true, false}, {'B', 5, true, true}}},
      {"worksheets stand alone", 8, {{0, 8, false, false}, {'N', 8, false, false}, {'B', 8, false, false}}},
      {"About stands alone", 7, {{0, 7, false, false}, {'B', 7, false, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(c.start, [&](Help& h) {
      for (const Step& s : c.steps) {
        SCOPED_TRACE(s.page);
        if (s.press) QTest::mouseClick(s.press == 'N' ? h.ComNext : h.ComBack, Qt::LeftButton);
        expectPage(h, s.page, s.back, s.next);
      }
      QTest::mouseClick(h.ComClose, Qt::LeftButton);
    });
    EXPECT_FALSE(forms::help().isVisible());
    EXPECT_EQ(G.ExerciseNumber, c.steps.back().page) << "the last page shown stays";
  }
}

TEST_F(HelpTest, NextHasTheFocusWhereItIsEnabledAtOpening) {
  for (int page : {0, 3, 6}) {
    SCOPED_TRACE(page);
    open(page, [&](Help& h) {
      // The window's own focus: it need not be the active window here.
      EXPECT_EQ(h.focusWidget() == h.ComNext, page != 6);
      h.ComClose->click();
    });
  }
}

TEST_F(HelpTest, TheLinkGoesWhenAnotherPageIsDrawn) {
  open(7, [&](Help& h) {
    EXPECT_TRUE(h.HyperLabel->isVisible());
    G.ExerciseNumber = 8;
    h.ShowHelpPage();
    expectPage(h, 8, false, false);
    h.ComClose->click();
  });
  open(0, [&](Help& h) {
    expectPage(h, 0, false, true);
    h.ComClose->click();
  });
}

TEST_F(HelpTest, TheLinkOpensTheReadmeBesideTheProgram) {
  struct Case {
    const char* name;
    bool readme, browserStarts;
    bool asked;            // the browser was asked
    const char* reported;  // with Mistake.wav; %1 the README's path
  };
  // Each message says what failed and where the file is.
  const Case cases[] = {
      {"opened", true, true, true, nullptr},
      {"no README", false, true, false, "The README file is missing. It belongs here:\n%1"},
      {"no browser", true, false, true,
       "No program is set up to open the README file.\nYou can open it yourself; it lies here:\n%1"},
  };
  makeProgramFolder();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString readme = G.AppPath + "README.md";
    QFile::remove(readme);
    if (c.readme) writeFile(readme, "# Lexavo\n");
    browser.opened.clear();
    browser.succeeds = c.browserStarts;
    dialogs.messages.clear();
    sound.played.clear();
    open(7, [&](Help& h) {
      QTest::mouseClick(h.HyperLabel, Qt::LeftButton, {}, QPoint(5, 5));
      EXPECT_EQ(tk::toVb(h.HyperLabel->palette().color(QPalette::WindowText)), 0x00008080u);
      EXPECT_EQ(h.cursor().shape(), Qt::WaitCursor);
      ASSERT_TRUE(test::waitUntil([&] { return !h.Timer2.Enabled(); }));
      EXPECT_EQ(h.cursor().shape(), Qt::ArrowCursor) << "the window's pointer is back to the default";
      EXPECT_EQ(h.HyperLabel->cursor().shape(), Qt::PointingHandCursor);
      h.ComClose->click();
    });
    if (c.asked) {
      ASSERT_EQ(browser.opened.size(), 1);
      EXPECT_EQ(browser.opened[0], QUrl::fromLocalFile(readme));
    } else {
      EXPECT_TRUE(browser.opened.isEmpty());
    }
    EXPECT_EQ(dialogs.messages,
              c.reported ? QStringList{QString(c.reported).arg(QDir::toNativeSeparators(readme))} : QStringList{});
    EXPECT_EQ(sound.played, c.reported ? QStringList{G.SoundPath + "Mistake.wav"} : QStringList{});
  }
}

TEST_F(HelpTest, ButtonsFollowTheTextSizeAndThePageTextStaysAt12) {
  for (int size : {12, 14, 16, 17}) {
    SCOPED_TRACE(size);
    G.TextSize = static_cast<i16>(size);
    open(0, [&](Help& h) {
      for (tk::CommandButton* b : {h.ComBack, h.ComNext, h.ComClose}) {
        EXPECT_EQ(b->font().pointSizeF(), size - 1);
        EXPECT_TRUE(b->font().bold());
        EXPECT_EQ(b->font().family(), "Arial");
      }
      for (const QFont& f : {h.Picture1->font(), h.HyperLabel->font()}) {
        EXPECT_EQ(f.pointSizeF(), 12);
        EXPECT_TRUE(f.bold());
        EXPECT_EQ(f.family(), "Arial");
      }
      EXPECT_TRUE(h.HyperLabel->font().underline());
      h.ComClose->click();
    });
  }
}

TEST_F(HelpTest, EveryPageFitsAboveTheButtons) {
  G.TextSize = 17;
  for (int page = 0; page < help::kPageCount; ++page) {
    SCOPED_TRACE(page);
    open(page, [&](Help& h) {
      const QFontMetrics fm(h.Picture1->font());
      for (const QString& line : h.Picture1->printedLines()) {
        if (!line.isEmpty()) {
          EXPECT_LT(fm.tightBoundingRect(line).right(), h.Picture1->width()) << line.toStdString();
        }
      }
      const int textBottom = h.Picture1->CurrentY;
      EXPECT_LE(textBottom, tk::top(h.ComBack));
      if (page == help::kAboutPage) {
        EXPECT_LE(textBottom, tk::top(h.HyperLabel)) << "the link below the text";
        EXPECT_LE(QFontMetrics(h.HyperLabel->font()).horizontalAdvance(h.HyperLabel->text()), h.HyperLabel->width());
        EXPECT_LE(h.HyperLabel->geometry().bottom(), h.ComBack->geometry().top());
      }
      for (tk::CommandButton* b : {h.ComBack, h.ComNext, h.ComClose})
        EXPECT_LT(QFontMetrics(b->font()).horizontalAdvance(b->text()), b->width());
      h.ComClose->click();
    });
  }
}

TEST_F(HelpTest, TheMenusHelpButtonOpensTheFirstPageOverTheMenu) {
  Menu& m = forms::menu();
  m.ShowModeless();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
  G.ExerciseNumber = 42;
  bool seen = false;
  Help& h = forms::help();
  QTimer::singleShot(0, &h, [&] {
    ASSERT_TRUE(test::waitUntil([&] { return h.isVisible() && !h.Timer1.Enabled(); }));
    seen = true;
    expectPage(h, 0, false, true);
    EXPECT_LE((h.frameGeometry().center() - m.frameGeometry().center()).manhattanLength(), 2) << "centred on the menu";
    QTest::mouseClick(h.ComNext, Qt::LeftButton);
    h.ComClose->click();
  });
  QTest::mouseClick(m.Command6, Qt::LeftButton);
  EXPECT_TRUE(seen);
  EXPECT_FALSE(h.isVisible());
  EXPECT_EQ(G.ExerciseNumber, 1);
}

}  // namespace
}  // namespace lx
