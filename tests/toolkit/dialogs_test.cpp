// The system's file dialogs as the program sets them up.
#include "toolkit/dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "test_support.h"
#include "toolkit/services.h"

namespace lx::tk {
namespace {

class DialogsTest : public test::AppTest {};

// Answers the save dialog as an author does: types `name` into its name box
// and presses Enter. Message boxes that come up are answered No and listed.
class SaveDialogTest : public DialogsTest {
 protected:
  std::optional<QString> typeIntoSaveDialog(const QString& name) {
    const std::unique_ptr<Dialogs> dialogs = makeSystemDialogs();
    bool typed = false;
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [&] {
      QWidget* m = QApplication::activeModalWidget();
      if (auto* box = qobject_cast<QMessageBox*>(m)) {
        asked << box->text();
        box->done(QMessageBox::No);
      } else if (auto* d = qobject_cast<QFileDialog*>(m)) {
        if (typed) return d->reject();
        auto* edit = d->findChild<QLineEdit*>("fileNameEdit");
        if (!edit) return d->reject();
        typed = true;
        // From a timer of its own, so that this one can still answer a box
        // that comes up.
        QTimer::singleShot(0, d, [edit, name] {
          edit->selectAll();
          for (QChar c : name) {
            // The test's key helpers know only ASCII keys; other letters
            // come as the keyboard sends them, a key event with its text.
            QKeyEvent press(QEvent::KeyPress, c.unicode() < 128 ? QTest::asciiToKey(char(c.unicode())) : 0,
                            Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &press);
          }
          QTest::keyClick(edit, Qt::Key_Return);
        });
      }
    });
    answer.start();
    FileDialogOptions o;
    o.title = "Save As";
    o.filterName = "Exercise Files  (*.eal)";
    o.pattern = "*.eal";
    o.startFolder = path("");
    return dialogs->saveFile(nullptr, o);
  }
  QStringList asked;
};

TEST_F(SaveDialogTest, LeavesTheQuestionOfAnExistingFileToItsCaller) {
  const QString file = path("Unit.eal");
  writeFile(file, " 0 \r\n");
  const std::optional<QString> chosen = typeIntoSaveDialog("Unit.eal");
  EXPECT_TRUE(asked.isEmpty()) << asked.join(" | ").toStdString();
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(*chosen, file);
}

// The dialog's box reads quoted words as a list of names: the name typed
// here came back as "odd", in the folder, or as the file "odd" found there.
TEST_F(SaveDialogTest, ANameWithDoubleQuotesComesBackExactlyAsTyped) {
  const QString name = QString::fromUtf8("it's \"odd\" & \u00fc\u20ac #1.eal");
  for (bool oddThere : {false, true}) {
    SCOPED_TRACE(oddThere);
    if (oddThere) writeFile(path("odd"), "x");
    const std::optional<QString> chosen = typeIntoSaveDialog(name);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->toStdString(), path(name).toStdString());
  }
  EXPECT_TRUE(asked.isEmpty()) << asked.join(" | ").toStdString();
  // A name that is a path keeps its folder part, quotes and all.
  QDir().mkpath(path("sub \"x\""));
  const std::optional<QString> chosen = typeIntoSaveDialog("sub \"x\"/a \"b\".eal");
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->toStdString(), path("sub \"x\"/a \"b\".eal").toStdString());
}

// Pictures are offered as several patterns in one filter.
TEST_F(DialogsTest, EveryPatternOfAFilterListsItsFiles) {
  const std::unique_ptr<Dialogs> dialogs = makeSystemDialogs();
  QStringList filters;
  QTimer answer;
  answer.setInterval(20);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
      if (auto* model = d->findChild<QFileSystemModel*>()) filters = model->nameFilters();
      d->reject();
    }
  });
  answer.start();
  FileDialogOptions o;
  o.title = "Load Picture";
  o.filterName = "Picture Files (*.bmp;*.jpg;*.gif;*.ico)";
  o.pattern = "*.bmp;*.jpg;*.gif;*.ico";
  o.startFolder = path("");
  EXPECT_FALSE(dialogs->openFile(nullptr, o).has_value());
  EXPECT_EQ(filters, (QStringList{"*.bmp", "*.jpg", "*.gif", "*.ico"}));
}

}  // namespace
}  // namespace lx::tk
