#include "editor/rules/editor_file.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <memory>

#include "editor/rules/exercise_writer.h"
#include "state/exercise_file.h"
#include "state/helpers.h"
#include "toolkit/dialogs.h"
#include "toolkit/files.h"
#include "toolkit/picture.h"

namespace lx::editor {

// ---- PictureStore

void PictureStore::clear() { slots_.fill(Source{}); }

void PictureStore::adopt(const Shared& s, const QString& folder, const QString& title) {
  clear();
  for (int q = 1; q <= kMaxQuestions; ++q)
    if (s.HasPicture[q] != 0) slots_[q].file = PictureFile(folder, title, q);
}

void PictureStore::setImage(int q, const QImage& img) { slots_.at(q) = Source{QString(), img}; }
void PictureStore::setFile(int q, const QString& path) { slots_.at(q) = Source{path, QImage()}; }
void PictureStore::remove(int q) { slots_.at(q) = Source{}; }
void PictureStore::copy(int from, int to) { slots_.at(to) = slots_.at(from); }

QImage PictureStore::picture(int q) const {
  const Source& src = slots_.at(q);
  if (!src.image.isNull()) return src.image;
  if (src.file.isEmpty()) return {};
  return tk::LoadPicture(src.file);
}

// ---- Records

namespace {

constexpr std::array kTextFields = {&Shared::TextBefore,   &Shared::TextAfter,     &Shared::Sentence,
                                    &Shared::WrongChoice1, &Shared::WrongChoice2,  &Shared::WrongChoice3,
                                    &Shared::HighlightText, &Shared::Alternatives, &Shared::Instruction,
                                    &Shared::HintText};
constexpr std::array kNumberFields = {&Shared::HasPicture, &Shared::StretchPicture, &Shared::QuestionKind,
                                      &Shared::JoinNext, &Shared::ChoiceCount};

void copyRecord(const Shared& from, int a, Shared& to, int b) {
  for (auto field : kTextFields) (to.*field)[b] = (from.*field)[a];
  for (auto field : kNumberFields) (to.*field)[b] = (from.*field)[a];
}

}  // namespace

void MoveRecord(Shared& s, PictureStore& p, int a, int b) {
  copyRecord(s, a, s, b);
  p.copy(a, b);
}

void ClearTexts(Shared& s, int a) {
  for (auto field : kTextFields) (s.*field)[a].clear();
}

void KeepStorable(Shared& s, int a) {
  for (auto field : kTextFields) (s.*field)[a] = Storable((s.*field)[a]);
}

void ClearRecord(Shared& s, PictureStore& p, int a) {
  ClearTexts(s, a);
  for (auto field : kNumberFields) (s.*field)[a] = 0;
  s.ChoiceCount[a] = 2;
  p.remove(a);
}

// ---- Writing

namespace {

bool sameFile(const QString& a, const QString& b) {
  return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

QByteArray bitmapBytes(const QImage& img) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!img.save(&buffer, "BMP")) return {};
  return bytes;
}

struct PictureWrite {
  QString target;
  QByteArray bytes;
};

// What the pictures of `order` need written. Every source is read before
// anything is written, so that pictures changing places never read a file
// already overwritten.
std::vector<PictureWrite> picturesToWrite(Shared& s, const PictureStore& p, const std::vector<int>& order) {
  std::vector<PictureWrite> out;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const int q = order[i];
    if (s.HasPicture[q] == 0) continue;
    const QString target = PictureFile(s.ExerciseFolder, s.ExerciseTitle, static_cast<int>(i) + 1);
    const PictureStore::Source& src = p.source(q);
    QByteArray bytes;
    if (!src.image.isNull()) {
      bytes = bitmapBytes(src.image);
    } else if (src.file.isEmpty() || sameFile(src.file, target)) {
      continue;  // already in its place
    } else {
      QFile f(src.file);
      if (f.open(QIODevice::ReadOnly)) bytes = f.readAll();
    }
    if (bytes.isEmpty()) {
      MistakeBox(kPictureNotFound, nullptr, QString());
      s.HasPicture[q] = 0;
      s.StretchPicture[q] = 0;
      continue;
    }
    out.push_back({target, bytes});
  }
  return out;
}

bool writeAll(std::vector<std::unique_ptr<QSaveFile>>& files) {
  for (auto& f : files)
    if (!f->commit()) return false;
  return true;
}

}  // namespace

bool WriteExerciseFile(Shared& s, PictureStore& p, const std::vector<int>& order) {
  const std::vector<PictureWrite> pictures = picturesToWrite(s, p, order);
  // The exercise file goes first: when it cannot be written, no picture is.
  std::vector<std::unique_ptr<QSaveFile>> files;
  auto stage = [&files](const QString& path, const QByteArray& bytes) {
    auto f = std::make_unique<QSaveFile>(path);
    const bool ok = f->open(QIODevice::WriteOnly) && f->write(bytes) == bytes.size();
    files.push_back(std::move(f));
    return ok;
  };
  bool ok = stage(s.FileName, ExerciseBytes(s, order));
  for (const PictureWrite& w : pictures) ok = ok && stage(w.target, w.bytes);
  ok = ok && writeAll(files);
  if (!ok) {
    for (auto& f : files) f->cancelWriting();
    tk::Beep();
    tk::MsgBox(kCantWrite);
    return false;
  }
  // Each written slot's picture now lies in the file of its new number;
  // order not written (a new question pending) keep what they had staged.
  // Its texts become what the file holds, so that the editor shows that.
  for (std::size_t i = 0; i < order.size(); ++i) {
    const int q = order[i];
    for (auto field : kTextFields) (s.*field)[q] = AsWritten((s.*field)[q]);
    if (s.HasPicture[q] != 0)
      p.setFile(q, PictureFile(s.ExerciseFolder, s.ExerciseTitle, static_cast<int>(i) + 1));
    else
      p.remove(q);
  }
  s.FileChanged = 0;
  return true;
}

bool WriteExerciseFile(Shared& s, PictureStore& p) { return WriteExerciseFile(s, p, AllQuestions(s)); }

// ---- Insert File

InsertOutcome InsertExerciseFile(Shared& s, PictureStore& p, const QString& path, int& inserted) {
  inserted = 0;
  // Read as Open reads: never a folder, a pipe or a device, nor a huge file.
  const tk::FileBytes file = tk::ReadWholeFile(path, kMaxExerciseBytes);
  if (!file.ok()) return InsertOutcome::Invalid;

  ValueReader r(file.bytes);
  i16 count = 0;
  if (r.number(count) != ValueReader::Status::Ok || count < 0 || count > kMaxQuestions)
    return InsertOutcome::Invalid;
  if (count == 0) return InsertOutcome::Empty;
  i16 type = 0;
  if (r.number(type) != ValueReader::Status::Ok) return InsertOutcome::Invalid;
  if (type != s.ExerciseType) return InsertOutcome::DifferentType;

  const int n = std::min<int>(count, QuestionLimit(s) - s.QuestionCount);
  // Read into scratch tables first, so that a fault leaves the exercise
  // untouched.
  auto scratch = std::make_unique<Shared>();
  scratch->ExerciseType = type;
  scratch->ChoiceCount.fill(2);
  const QString folder = FolderOf(path);
  const QString title = TitleOf(path);
  std::array<QString, kMaxQuestions + 1> pictureOf;
  for (int i = 1; i <= n; ++i) {
    if (!ReadQuestion(r, *scratch, i, false)) return InsertOutcome::Invalid;
    if (scratch->HasPicture[i] != 0) {
      pictureOf[i] = PictureFile(folder, title, i);
      if (tk::LoadPicture(pictureOf[i]).isNull()) return InsertOutcome::Invalid;
    }
  }
  for (int i = 1; i <= n; ++i) {
    const int q = s.QuestionCount + i;
    copyRecord(*scratch, i, s, q);
    p.remove(q);
    if (!pictureOf[i].isEmpty()) p.setFile(q, pictureOf[i]);
  }
  s.QuestionCount = static_cast<i16>(s.QuestionCount + n);
  inserted = n;
  return InsertOutcome::Inserted;
}

}  // namespace lx::editor
