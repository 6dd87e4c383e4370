// Every bundled exercise played on its own screen at text size 14: no text
// of a row shrinks below the text size to fit the page, on any page.
#include <QDir>

#include "app/forms.h"
#include "player/exercise_frame.h"
#include "player_fixture.h"
#include "state/exercise_file.h"
#include "state/menu_tables.h"
#include "state/settings.h"
#include "state/topic_opening.h"
#include "windows/screens.h"

namespace lx {
namespace {

class BundledFitTest : public test::PlayerTest {};

// The menu's topic whose file lies in `folder`: its number and title.
std::pair<int, QString> TopicOf(const QString& folder) {
  for (const menu::Topic& t : menu::Topics()) {
    const QString title = QString::fromLatin1(t.title).trimmed();
    if (ExerciseNameOf(title) == folder) return {t.number, title};
  }
  return {-1, folder};
}

// The texts of the page that stand in the sentence's font, and shrank.
QStringList ShrunkTexts(const QWidget& screen, double textSize) {
  QStringList shrunk;
  for (const QWidget* w : screen.findChildren<QWidget*>()) {
    if (!w->isVisibleTo(&screen) || w->font().family() != "Comic Sans MS") continue;
    if (w->font().pointSizeF() >= textSize) continue;
    const QVariant text = w->property("text").isValid() ? w->property("text") : w->property("Caption");
    shrunk << QString("%1 at %2").arg(text.toString()).arg(w->font().pointSizeF());
  }
  return shrunk;
}

TEST_F(BundledFitTest, NoRowShrinksBelowTheTextSizeAtSizeFourteen) {
  SetUpPaths(test::dataDir(), path("win"));
  G.TextSize = 14;
  G.CheckImmediately = 0;
  const QString exercises = test::dataDir() + "/Exercises/";
  for (const QString& name : QDir(exercises).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    SCOPED_TRACE(name.toStdString());
    const auto [number, title] = TopicOf(name);
    G.ExerciseNumber = static_cast<i16>(number);
    G.ExerciseTitle = title;
    G.ExerciseName = name;
    G.ExerciseFolder = exercises + name + "/";
    G.FileName = G.ExerciseFolder + name + ".eal";
    ReadExerciseFile();
    ASSERT_EQ(G.FileValid, -1);
    G.JoinNext[G.QuestionCount] = 0;
    const int n = ScreenOfType(G.ExerciseType);
    ASSERT_NE(n, 0);
    auto& screen = start<player::ExerciseFrame>(n);
    for (int page = 1; page <= 20; ++page) {
      const QStringList shrunk = ShrunkTexts(screen, G.TextSize);
      EXPECT_TRUE(shrunk.isEmpty()) << "page " << page << ": " << shrunk.join(" | ").toStdString();
      if (!screen.ComNext->isVisible() || !screen.ComNext->isEnabled()) break;
      click(screen.ComNext);
      QApplication::processEvents();
    }
    screen.Hide();
  }
}

}  // namespace
}  // namespace lx
