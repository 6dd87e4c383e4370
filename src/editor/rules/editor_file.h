#pragma once
// The editor's file model: the question tables as the editor holds them,
// with the pictures of the questions staged beside them. Nothing on disk
// changes until Save or Save As writes the exercise file and its pictures
// together; leaving without saving leaves the folder as it was.
#include <QImage>
#include <QString>
#include <array>
#include <vector>

#include "state/shared_state.h"

namespace lx::editor {

// Where the picture of each question slot (0 to 21) comes from until the
// next save: a picture file on disk, copied when saved, or a picture loaded
// or pasted, not yet on disk.
class PictureStore {
 public:
  struct Source {
    QString file;
    QImage image;
    bool empty() const { return file.isEmpty() && image.isNull(); }
  };

  void clear();
  // After an open or a save: each question of `s` with a picture has its
  // picture file beside the exercise as its source.
  void adopt(const Shared& s, const QString& folder, const QString& title);
  void setImage(int q, const QImage& img);
  void setFile(int q, const QString& path);
  void remove(int q);
  // Slot `to` takes the picture of slot `from` (a record move).
  void copy(int from, int to);

  const Source& source(int q) const { return slots_.at(q); }
  // The picture to show: the staged picture, or its file loaded; null when
  // there is none or the file cannot be loaded.
  QImage picture(int q) const;

 private:
  std::array<Source, 22> slots_;
};

// Copies every field of record `a` to record `b`, its picture with it.
void MoveRecord(Shared& s, PictureStore& p, int a, int b);
// Empties record `a`: its texts, picture, kind, flags; ChoiceCount 2.
void ClearRecord(Shared& s, PictureStore& p, int a);
// Empties the texts of record `a` only.
void ClearTexts(Shared& s, int a);
// Each text of record `a` as the file can hold it (Storable).
void KeepStorable(Shared& s, int a);

// Writes the exercise file `s.FileName` from the table slots `order`
// (they become questions 1, 2, ...) and the picture files of those questions
// beside it, named after s.ExerciseFolder and s.ExerciseTitle. Either all is
// written or nothing changes on disk: on failure the system beep and
// "  Can't write to drive !  ", and FileChanged keeps its value. A picture
// whose source has gone is reported ("Picture file not found") and the
// question is saved without it. On success FileChanged = 0, the pictures
// are adopted from their new files and the written questions' texts are
// what the file holds.
bool WriteExerciseFile(Shared& s, PictureStore& p, const std::vector<int>& order);
// Questions 1 to QuestionCount.
bool WriteExerciseFile(Shared& s, PictureStore& p);

enum class InsertOutcome { Empty, DifferentType, Invalid, Inserted };

// Appends the questions of the exercise file at `path` after question
// QuestionCount, as many as there is room for (QuestionLimit). Their pictures
// are taken from the inserted file's own folder and staged. Nothing changes
// unless the whole file reads (Invalid: unreadable or not a regular file of
// at most kMaxExerciseBytes, a count outside 0 to 20,
// a fault in a question, or a picture that cannot be loaded). `inserted`
// receives the number of questions added.
InsertOutcome InsertExerciseFile(Shared& s, PictureStore& p, const QString& path, int& inserted);

inline constexpr const char* kCantWrite = "  Can't write to drive !  ";
inline constexpr const char* kPictureNotFound = "Picture file not found";

}  // namespace lx::editor
