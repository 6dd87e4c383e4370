#pragma once
// The system's message box, beep and file dialogs behind one interface, so
// that tests can answer them.
#include <QString>
#include <QStringList>
#include <deque>
#include <optional>

class QWidget;

namespace lx::tk {

struct FileDialogOptions {
  QString title;       // "Open"
  QString filterName;  // "Exercise Files (*.eal)"
  QString pattern;     // "*.eal"
  QString startFolder;
  QString defaultName;  // save dialogs only
};

// The answer to a question with Yes, No and Cancel.
enum class Answer { Cancel = 0, Yes = 1, No = 2 };

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // A message box with one OK button and `title`.
  virtual void message(QWidget* owner, const QString& text, const QString& title) = 0;
  virtual void beep() = 0;
  // A message box with a warning icon, Yes, No and Cancel and the title
  // "Lexavo".
  virtual Answer askYesNoCancel(QWidget* owner, const QString& text) = 0;
  // The same with Yes and No only.
  virtual Answer askYesNo(QWidget* owner, const QString& text) = 0;
  // The chosen path, or nothing when cancelled. The save dialog does not ask
  // about a file that exists: its caller does.
  virtual std::optional<QString> openFile(QWidget* owner, const FileDialogOptions& options) = 0;
  virtual std::optional<QString> saveFile(QWidget* owner, const FileDialogOptions& options) = 0;
  virtual std::optional<QString> browseFolder(QWidget* owner, const QString& title) = 0;
};

// Records messages and beeps; answers file dialogs from queues (cancelled
// when a queue is empty).
class ScriptedDialogs : public Dialogs {
 public:
  void message(QWidget*, const QString& text, const QString& title) override {
    messages.append(text);
    titles.append(title);
  }
  void beep() override { ++beeps; }
  // Answers from the queue (Cancel when it is empty).
  Answer askYesNoCancel(QWidget*, const QString& text) override;
  // Answers from the same queue (No when it is empty).
  Answer askYesNo(QWidget*, const QString& text) override;
  std::optional<QString> openFile(QWidget*, const FileDialogOptions& options) override;
  std::optional<QString> saveFile(QWidget*, const FileDialogOptions& options) override;
  std::optional<QString> browseFolder(QWidget*, const QString& title) override;

  QStringList messages;
  QStringList titles;  // of each message, in the same order
  int beeps = 0;
  std::deque<std::optional<QString>> openAnswers, saveAnswers, folderAnswers;
  QStringList questions;
  std::deque<Answer> questionAnswers;
  std::vector<FileDialogOptions> openAsked, saveAsked;
  QStringList folderAsked;

 private:
  // The next queued answer to a question, or `whenEmpty`.
  Answer answer(const QString& text, Answer whenEmpty);
};

// Shorthands over the installed dialogs.
// A message box titled "Lexavo" unless `title` says otherwise.
void MsgBox(const QString& text, QWidget* owner = nullptr, const QString& title = QStringLiteral("Lexavo"));
void Beep();

}  // namespace lx::tk
