// The exercise files shipped in data/Exercises: each folder is a topic of
// the menu, its file is written in the exact byte format, reads with the
// program's reader and holds questions that the screen of its type can
// play.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <memory>

#include "player/rules/answer_rules.h"
#include "player/rules/marking.h"
#include "state/exercise_file.h"
#include "state/menu_tables.h"
#include "state/shared_state.h"
#include "state/topic_opening.h"
#include "test_support.h"
#include "windows/screens.h"

namespace lx {
namespace {

// The folder name of every topic of the menu, by the menu's own rule.
QStringList TopicFolders() {
  QStringList names;
  for (const menu::Topic& t : menu::Topics()) names << ExerciseNameOf(QString::fromLatin1(t.title).trimmed());
  return names;
}

QSet<int> kindsFor(int type) {
  switch (type) {
    case 0: return {1, 2};
    case 1: case 2: case 3: case 4: return {3, 4};
    case 5: case 6: return {5};
    case 7: case 12: return {6};
    case 8: return {7};
    case 9: return {8};
    case 10: case 11: return {9};
    default: return {};
  }
}

using Field = std::array<QString, 22> Shared::*;

// The texts a question of each kind cannot do without.
QList<Field> requiredFields(int kind, int type) {
  switch (kind) {
    case 1: case 2: return {&Shared::Sentence};
    case 3: case 4: return {&Shared::HighlightText, &Shared::Sentence};
    case 5: return {&Shared::Sentence};
    case 6: return type == 12 ? QList<Field>{&Shared::TextBefore, &Shared::Sentence, &Shared::HintText}
                              : QList<Field>{&Shared::TextBefore, &Shared::Sentence};
    case 7: return {&Shared::TextBefore, &Shared::Sentence};
    case 8: return {&Shared::Sentence};
    case 9: return {&Shared::TextBefore, &Shared::TextAfter};
    default: return {};
  }
}

// The words in sorted order, then the final mark: the labels of the
// sentence-building screen.
QStringList sortedWords(QString s) {
  QString mark;
  if (s.endsWith('.') || s.endsWith('?') || s.endsWith('!')) {
    mark = s.right(1);
    s.chop(1);
  }
  QStringList w = s.split(' ', Qt::SkipEmptyParts);
  w.sort();
  return w << mark;
}

// One value a line, CR LF; " 5 " or "-1 "; quoted texts without inner
// quotes or blanks at their ends.
void expectByteFormat(const QByteArray& bytes) {
  ASSERT_TRUE(bytes.endsWith("\r\n"));
  static const QRegularExpression value(R"(^( \d+ |-\d+ |""|"[^" ]([^"]*[^" ])?")$)");
  const QList<QByteArray> lines = bytes.chopped(2).split('\n');
  for (int i = 0; i < lines.size(); ++i) {
    const QByteArray& l = lines[i];
    ASSERT_TRUE(l.endsWith('\r') || i == lines.size() - 1) << "line " << i + 1;
    const QByteArray v = l.endsWith('\r') ? l.chopped(1) : l;
    EXPECT_FALSE(v.contains('\r')) << "line " << i + 1;
    EXPECT_TRUE(value.match(QString::fromLatin1(v)).hasMatch()) << "line " << i + 1 << ": " << v.constData();
  }
}

class BundledExercises : public test::AppTest {
 protected:
  static QString exercisesDir() { return test::dataDir() + "/Exercises"; }
};

TEST_F(BundledExercises, EveryFolderIsATopicOfTheMenu) {
  const QStringList topics = TopicFolders();
  for (const QString& folder : QDir(exercisesDir()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    EXPECT_TRUE(topics.contains(folder)) << folder.toStdString();
}

// Every click in the menu opens an exercise: each of its topics has its file
// under the topic's own name, which reads, holds 8 questions up to the
// type's limit and has a screen to play it.
TEST_F(BundledExercises, EveryTopicOfTheMenuHasItsExercise) {
  const QStringList topics = TopicFolders();
  ASSERT_EQ(topics.size(), 150);
  for (const QString& name : topics) {
    SCOPED_TRACE(name.toStdString());
    auto s = std::make_unique<Shared>();
    ASSERT_TRUE(ParseExercise(readFile(exercisesDir() + "/" + name + "/" + name + ".eal"), *s));
    EXPECT_NE(ScreenOfType(s->ExerciseType), 0);
    EXPECT_GE(s->QuestionCount, 8);
    EXPECT_LE(s->QuestionCount, s->ExerciseType == 5 || s->ExerciseType == 10 || s->ExerciseType == 11 ? 15 : 20);
    for (int q = 1; q <= s->QuestionCount; ++q) {
      if (s->HasPicture[q]) {
        EXPECT_TRUE(QFile::exists(QString("%1/%2/%2 Picture %3.bmp").arg(exercisesDir(), name).arg(q))) << q;
      }
    }
  }
}

TEST_F(BundledExercises, FilesReadAndFitTheirType) {
  for (const QString& name : QDir(exercisesDir()).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    SCOPED_TRACE(name.toStdString());
    const QString dir = exercisesDir() + "/" + name + "/";
    const QByteArray bytes = readFile(dir + name + ".eal");
    expectByteFormat(bytes);

    auto s = std::make_unique<Shared>();
    EXPECT_TRUE(ParseExercise(bytes, *s));
    EXPECT_EQ(s->FileValid, -1);
    const int type = s->ExerciseType;
    const int count = s->QuestionCount;
    EXPECT_NE(ScreenOfType(type), 0) << "type " << type;
    EXPECT_GE(count, 8);
    EXPECT_LE(count, type == 5 || type == 10 || type == 11 ? 15 : 20);
    EXPECT_EQ(s->JoinNext[count], 0) << "the last question joins nothing";

    QSet<QString> expectedFiles{name + ".eal"};
    for (int q = 1; q <= count; ++q) {
      SCOPED_TRACE(q);
      const int kind = s->QuestionKind[q];
      EXPECT_TRUE(kindsFor(type).contains(kind)) << "kind " << kind;
      for (Field f : requiredFields(kind, type)) EXPECT_FALSE(((*s).*f)[q].isEmpty());
      if (kind == 1 || kind == 3 || kind == 7) {
        const int n = s->ChoiceCount[q];
        ASSERT_GE(n, 2);
        ASSERT_LE(n, 4);
        int correct = 0;
        for (int slot = 0; slot < n; ++slot) {
          EXPECT_FALSE(s->Choices[slot][q].isEmpty()) << "slot " << slot;
          correct += s->Choices[slot][q] == s->Sentence[q];
        }
        EXPECT_EQ(correct, 1);
        EXPECT_EQ(s->Choices[s->CorrectChoice[q]][q], s->Sentence[q]);
      }
      // The word-click screen targets a single word.
      if (kind == 8) {
        EXPECT_FALSE(s->Sentence[q].contains(' '));
      }
      // A rebuilt sentence can only use the words it was given.
      if (type == 6 && !s->Alternatives[q].isEmpty()) {
        for (const QString& alt : s->Alternatives[q].split('*'))
          EXPECT_EQ(sortedWords(alt), sortedWords(s->Sentence[q])) << alt.toStdString();
      }
      if (s->HasPicture[q]) expectedFiles << QString("%1 Picture %2.bmp").arg(name).arg(q);
    }

    // Beside the file only its note and the pictures its questions name.
    const QString note = name + ".txt";
    if (QFile::exists(dir + note)) {
      expectedFiles << note;
      const QByteArray text = readFile(dir + note);
      EXPECT_FALSE(text.isEmpty());
      EXPECT_EQ(text.count('\n'), text.count("\r\n")) << "note lines end in CR LF";
    }
    QStringList present = QDir(dir).entryList(QDir::Files);
    QStringList expected = expectedFiles.values();
    present.sort();
    expected.sort();
    EXPECT_EQ(present, expected);
  }
}

// A learner who types the key or any listed alternative, exactly as the
// file has it, is marked right by the rule of the screen that plays it.
TEST_F(BundledExercises, EveryKeyAndAlternativeIsMarkedRight) {
  for (const QString& name : QDir(exercisesDir()).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    auto s = std::make_unique<Shared>();
    ASSERT_TRUE(ParseExercise(readFile(exercisesDir() + "/" + name + "/" + name + ".eal"), *s));
    for (int q = 1; q <= s->QuestionCount; ++q) {
      const QString key = s->QuestionKind[q] == 6 ? s->TextBefore[q] : s->Sentence[q];
      QStringList typed{key};
      for (const QString& alt : s->Alternatives[q].split('*'))
        if (!alt.trimmed().isEmpty()) typed << alt.trimmed();
      for (const QString& t : typed) {
        SCOPED_TRACE((name + QString(" question %1: ").arg(q) + t).toStdString());
        switch (s->QuestionKind[q]) {
          case 2: EXPECT_TRUE(player::TypedAnswerRight(t, key, s->Alternatives[q])); break;
          case 4: EXPECT_TRUE(player::HighlightedAnswerRight(t, key, s->Alternatives[q])); break;
          case 6:
            EXPECT_TRUE(player::SentenceAnswerRight(t, key, s->Alternatives[q], player::KeepsLetterCase(name)));
            break;
          default: break;
        }
      }
    }
  }
}

}  // namespace
}  // namespace lx
