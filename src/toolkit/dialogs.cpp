#include "toolkit/dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>

#include "toolkit/services.h"

namespace lx::tk {
namespace {

template <class Q>
std::optional<QString> take(Q& q) {
  if (q.empty()) return std::nullopt;
  const bool chosen = q.front().has_value();
  const QString path = chosen ? *q.front() : QString();
  q.pop_front();
  if (!chosen) return std::nullopt;
  return path;
}

QString filterOf(const FileDialogOptions& s) {
  if (s.filterName.isEmpty()) return {};
  // The name already shows the pattern; Qt wants it once, in brackets, and
  // splits several patterns at blanks, not at ";".
  QString name = s.filterName;
  if (!name.contains('(')) name += " (" + s.pattern + ")";
  return name.replace(';', ' ');
}

class QtDialogs : public Dialogs {
 public:
  void message(QWidget* owner, const QString& text, const QString& title) override {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, owner);
    box.exec();
  }
  void beep() override { QApplication::beep(); }
  Answer askYesNoCancel(QWidget* owner, const QString& text) override {
    QMessageBox box(QMessageBox::Warning, "Lexavo", text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                    owner);
    switch (box.exec()) {
      case QMessageBox::Yes: return Answer::Yes;
      case QMessageBox::No: return Answer::No;
      default: return Answer::Cancel;
    }
  }
  Answer askYesNo(QWidget* owner, const QString& text) override {
    QMessageBox box(QMessageBox::Warning, "Lexavo", text, QMessageBox::Yes | QMessageBox::No, owner);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
  }
  std::optional<QString> openFile(QWidget* owner, const FileDialogOptions& s) override {
    const QString p = QFileDialog::getOpenFileName(owner, s.title, s.startFolder, filterOf(s));
    if (p.isEmpty()) return std::nullopt;
    return p;
  }
  std::optional<QString> saveFile(QWidget* owner, const FileDialogOptions& s) override {
    QString start = s.startFolder;
    if (!s.defaultName.isEmpty()) start += s.defaultName;
    QFileDialog d(owner, s.title, start, filterOf(s));
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    // The caller asks before it replaces a file, once.
    d.setOption(QFileDialog::DontConfirmOverwrite);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
    const QString chosen = d.selectedFiles().front();
    // The dialog's own box reads a name with double quotes as a list of
    // quoted names and answers one of them; the name stands in the box as
    // the author typed it.
    if (const auto* box = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
      const QString typed = box->text();
      if (typed.contains('"')) return QDir(d.directory()).filePath(typed);
    }
    return chosen;
  }
  std::optional<QString> browseFolder(QWidget* owner, const QString& title) override {
    const QString p = QFileDialog::getExistingDirectory(owner, title);
    if (p.isEmpty()) return std::nullopt;
    return p;
  }
};

}  // namespace

Answer ScriptedDialogs::answer(const QString& text, Answer whenEmpty) {
  questions.append(text);
  if (questionAnswers.empty()) return whenEmpty;
  const Answer a = questionAnswers.front();
  questionAnswers.pop_front();
  return a;
}

Answer ScriptedDialogs::askYesNoCancel(QWidget*, const QString& text) { return answer(text, Answer::Cancel); }
Answer ScriptedDialogs::askYesNo(QWidget*, const QString& text) { return answer(text, Answer::No); }

std::optional<QString> ScriptedDialogs::openFile(QWidget*, const FileDialogOptions& options) {
  openAsked.push_back(options);
  return take(openAnswers);
}
std::optional<QString> ScriptedDialogs::saveFile(QWidget*, const FileDialogOptions& options) {
  saveAsked.push_back(options);
  return take(saveAnswers);
}
std::optional<QString> ScriptedDialogs::browseFolder(QWidget*, const QString& title) {
  folderAsked.append(title);
  return take(folderAnswers);
}

std::unique_ptr<Dialogs> makeSystemDialogs() { return std::make_unique<QtDialogs>(); }

void MsgBox(const QString& text, QWidget* owner, const QString& title) {
  services().dialogs().message(owner, text, title);
}
void Beep() { services().dialogs().beep(); }

}  // namespace lx::tk
