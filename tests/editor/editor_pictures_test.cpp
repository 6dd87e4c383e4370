// Question pictures from a file or the clipboard, stretched or at their own
// size, staged until Save; and the character palette.
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <memory>

#include "editor/rules/exercise_writer.h"
#include "editor/save_box.h"
#include "editor/setup_dialog.h"
#include <QImageReader>
#include "editor_support.h"
#include "state/exercise_file.h"
#include "toolkit/picture.h"
#include "toolkit/twips.h"

namespace lx {
namespace {

using test::solid;

class EditorPicturesTest : public test::EditorTest {
 protected:
  // A new exercise "Pics" with one committed gap question shown.
  void SetUp() override {
    EditorTest::SetUp();
    QDir().mkpath(path("d"));
    dialogs.saveAnswers.push_back(path("d/Pics.eal"));
    ed().mnuNew->trigger();
    click(ed().Option1(1));
    click(ed().Option2(1));
    type(ed().StartText, "The cat");
    type(ed().Choice(0), "sat");
    type(ed().Choice(1), "sit");
    type(ed().EndText, "on the mat.");
    click(ed().ComOK);
    ed().mnuSave->trigger();
  }
  QString picture(int q) const { return editor::PictureFile(path("d/"), "Pics", q); }
  std::unique_ptr<Shared> savedFile() {
    auto s = std::make_unique<Shared>();
    EXPECT_TRUE(ParseExercise(readFile(path("d/Pics.eal")), *s));
    return s;
  }
};

TEST_F(EditorPicturesTest, ALoadedPictureStandsAtItsOwnSizeOrStretchedAndIsWrittenOnlyBySave) {
  Editor& e = ed();
  // 2025 x 1455 twips.
  QDir().mkpath(path("in"));
  ASSERT_TRUE(solid(Qt::green, 135, 97).save(path("in/photo.jpg"), "JPEG"));
  dialogs.openAnswers.push_back(path("in/photo.jpg"));
  EXPECT_FALSE(e.Check1->isEnabled());
  click(e.ComLoadPicture);
  EXPECT_EQ(dialogs.openAsked.back().title, "Load Picture");
  EXPECT_EQ(dialogs.openAsked.back().filterName, "Picture Files (*.bmp;*.jpg;*.gif;*.ico)");
  EXPECT_EQ(tk::left(e.Image1), 600);
  EXPECT_EQ(tk::top(e.Image1), 405);
  EXPECT_EQ(tk::width(e.Image1), 2025);
  EXPECT_EQ(G.HasPicture[1], -1);
  EXPECT_EQ(G.StretchPicture[1], 0);
  EXPECT_TRUE(e.ComRemovePicture->isVisible());
  EXPECT_FALSE(e.ComLoadPicture->isVisible());
  EXPECT_TRUE(e.ComOK->isEnabled()) << "the question is edited";
  EXPECT_FALSE(QFile::exists(picture(1))) << "nothing written yet";
  click(e.Check1);
  EXPECT_EQ(tk::width(e.Image1), 3225);
  EXPECT_EQ(tk::height(e.Image1), 2265);
  EXPECT_EQ(G.StretchPicture[1], -1);
  click(e.ComOK);
  e.mnuSave->trigger();
  const QImage onDisk = tk::LoadPicture(picture(1));
  ASSERT_FALSE(onDisk.isNull());
  EXPECT_EQ(QImageReader(picture(1)).format(), "bmp") << "a JPEG is saved as a bitmap";
  auto s = savedFile();
  EXPECT_EQ(s->HasPicture[1], -1);
  EXPECT_EQ(s->StretchPicture[1], -1);
}

TEST_F(EditorPicturesTest, APastedPictureWiderThanTheFrameStartsAtItsLeftEdge) {
  Editor& e = ed();
  click(e.ComPaste);  // an empty clipboard: nothing happens
  EXPECT_EQ(G.HasPicture[1], 0);
  QGuiApplication::clipboard()->setImage(solid(Qt::blue, 300, 60));
  click(e.ComPaste);
  EXPECT_EQ(G.HasPicture[1], -1);
  EXPECT_EQ(tk::left(e.Image1), 0);
  EXPECT_EQ(tk::top(e.Image1), tk::twips(tk::px((2265 - 900) / 2))) << "centred in height";
  // Leaving without saving leaves the folder as it was.
  const QStringList files = QDir(path("d")).entryList(QDir::Files);
  click(e.ComOK);
  whenModal([](QWidget* m) { click(qobject_cast<SaveBox*>(m)->ComNo); });
  e.mnuMenu->trigger();
  EXPECT_EQ(QDir(path("d")).entryList(QDir::Files), files);
}

TEST_F(EditorPicturesTest, RemovingAPictureKeepsItsFileButNotTheQuestionsClaim) {
  Editor& e = ed();
  QGuiApplication::clipboard()->setImage(solid(Qt::red, 20, 20));
  click(e.ComPaste);
  click(e.ComOK);
  e.mnuSave->trigger();
  ASSERT_TRUE(QFile::exists(picture(1)));
  click(e.ComRemovePicture);
  EXPECT_EQ(G.HasPicture[1], 0);
  EXPECT_FALSE(e.Check1->isEnabled());
  click(e.ComOK);
  e.mnuSave->trigger();
  EXPECT_EQ(savedFile()->HasPicture[1], 0);
  EXPECT_TRUE(QFile::exists(picture(1))) << "the old file stays in the folder";
}

TEST_F(EditorPicturesTest, PicturesThatCannotBeHad) {
  Editor& e = ed();
  writeFile(path("in/not a picture.bmp"), "text");
  dialogs.openAnswers.push_back(path("in/not a picture.bmp"));
  click(e.ComLoadPicture);
  EXPECT_EQ(dialogs.messages, QStringList{" Invalid Picture File! "});
  EXPECT_EQ(dialogs.titles, QStringList{"Lexavo"});
  EXPECT_EQ(G.HasPicture[1], 0);
  EXPECT_TRUE(e.ComLoadPicture->isVisible());

  // A question whose picture file has gone is shown without it.
  auto s = savedFile();
  s->HasPicture[1] = -1;
  writeFile(path("d/Gone.eal"), editor::ExerciseBytes(*s));
  dialogs.openAnswers.push_back(path("d/Gone.eal"));
  e.mnuOpen->trigger();
  EXPECT_EQ(dialogs.messages.back(), editor::kPictureNotFound);
  EXPECT_EQ(dialogs.titles.back(), "") << "the box has an empty title";
  EXPECT_EQ(G.HasPicture[1], 0);
  EXPECT_TRUE(e.ComPaste->isVisible());
}

TEST_F(EditorPicturesTest, ThePaletteTypesIntoTheGapFieldLastFocused) {
  Editor& e = ed();
  click(e.ComShowForeign);
  EXPECT_TRUE(e.CharsBox->isVisible());
  EXPECT_FALSE(e.mnuSymbols->Enabled());
  EXPECT_TRUE(e.mnuForeign->Checked());
  e.EndText->setFocus();
  e.EndText->setSelStart(4);
  const int eAcute = 37;  // é
  ASSERT_EQ(e.Char(eAcute)->text(), QString::fromUtf8("é"));
  click(e.Char(eAcute));
  EXPECT_EQ(e.EndText->Text(), QString::fromUtf8("on téhe mat.")) << "at the caret";
  EXPECT_EQ(e.EndText->cursorPosition(), 5);
  EXPECT_TRUE(e.ComOK->isEnabled()) << "an ordinary change of the field";
  click(e.ComOK);
  click(e.Char(eAcute));
  EXPECT_EQ(e.EndText->Text(), QString::fromUtf8("on téhe mat.")) << "after OK it goes nowhere";
  click(e.Char(60));  // under Hide: nothing
  click(e.ComHideForeign);
  EXPECT_TRUE(e.mnuSymbols->Enabled());
  e.mnuSymbols->trigger();
  EXPECT_TRUE(e.SymbolsBox->isVisible());
  EXPECT_FALSE(e.mnuForeign->Enabled());
  e.Choice(1)->setFocus();
  click(e.Char(73));  // €
  EXPECT_EQ(e.Choice(1)->Text(), QString::fromUtf8("sit€"));
  e.mnuSymbols->trigger();
  EXPECT_FALSE(e.SymbolsBox->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), e.Choice(1)) << "Hide gives the field its focus back";
}

TEST_F(EditorPicturesTest, ThePaletteDoesNothingForSentenceQuestions) {
  Editor& e = ed();
  dialogs.saveAnswers.push_back(path("d/Lines.eal"));
  whenModal([](QWidget* m) {
    auto* d = qobject_cast<SetupDialog*>(m);
    click(d->options()(0));
    click(d->Command1);
  });
  e.mnuNew->trigger();
  click(e.Option1(3));
  settle();
  type(e.SentenceText, "One.");
  click(e.ComShowForeign);
  click(e.Char(0));
  EXPECT_EQ(e.SentenceText->Text(), "One.");
}

}  // namespace
}  // namespace lx
