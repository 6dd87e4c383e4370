// The system's file dialogs as the program sets them up.
#include "toolkit/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include "test_support.h"
#include "toolkit/services.h"

namespace lx::tk {
namespace {

class DialogsTest : public test::AppTest {};

TEST_F(DialogsTest, TheSaveDialogLeavesTheQuestionOfAnExistingFileToItsCaller) {
  const QString file = path("Unit.eal");
  writeFile(file, " 0 \r\n");
  const std::unique_ptr<Dialogs> dialogs = makeSystemDialogs();
  QStringList asked;
  bool accepted = false;
  QTimer answer;
  answer.setInterval(20);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    QWidget* m = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(m)) {
      asked << box->text();
      box->done(QMessageBox::No);
    } else if (auto* d = qobject_cast<QFileDialog*>(m)) {
      if (accepted) return d->reject();
      accepted = true;
      // The name typed into the dialog's name box, as a learner types it
      // (selectFile leaves the box alone while it has the focus).
      if (auto* name = d->findChild<QLineEdit*>("fileNameEdit"))
        name->setText(QFileInfo(file).fileName());
      else
        d->selectFile(file);
      // As the Save button does; from its own timer, so that this one can
      // still answer a box that comes up.
      QTimer::singleShot(0, d, [d] { static_cast<QDialog*>(d)->accept(); });
    }
  });
  answer.start();
  FileDialogOptions o;
  o.title = "Save As";
  o.filterName = "Exercise Files  (*.eal)";
  o.pattern = "*.eal";
  o.startFolder = path("");
  const std::optional<QString> chosen = dialogs->saveFile(nullptr, o);
  EXPECT_TRUE(asked.isEmpty()) << asked.join(" | ").toStdString();
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(*chosen, file);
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
