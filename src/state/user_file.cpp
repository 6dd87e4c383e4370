#include "state/user_file.h"

#include <QFileInfo>
#include <QList>
#include <algorithm>
#include <memory>
#include <optional>

#include "state/helpers.h"
#include "state/passwords.h"
#include "state/session.h"
#include "state/settings.h"
#include "toolkit/ansi.h"
#include "toolkit/dialogs.h"
#include "toolkit/files.h"
#include "toolkit/random_source.h"

namespace lx {
namespace {

// Far above the longest user file (about 25 KB).
constexpr qint64 kMaxUserFile = 1 << 20;
constexpr int kLastStored = 200;
constexpr int kFill = 12;

QByteArray randomLetters() {
  QByteArray out;
  for (int i = 0; i < kFill; ++i) out += char('a' + std::min(25, static_cast<int>(tk::Rnd() * 26)));
  return out;
}

// The first line and the rest of a file.
std::pair<QByteArray, QByteArray> firstLine(const QByteArray& bytes) {
  const qsizetype end = bytes.indexOf('\n');
  QByteArray line = end < 0 ? bytes : bytes.left(end);
  if (line.endsWith('\r')) line.chop(1);
  return {line, end < 0 ? QByteArray() : bytes.mid(end + 1)};
}

// The middle of a password line; nothing when the line is too short to
// hold a password.
std::optional<QByteArray> middleOf(const QByteArray& line) {
  if (line.size() < 2 * kFill) return std::nullopt;
  return line.mid(kFill, line.size() - 2 * kFill);
}

// The lines of the file one number at a time; any fault ends the reading.
class NumberLines {
 public:
  explicit NumberLines(const QByteArray& bytes) : lines_(bytes.split('\n')) {
    // A file ending in a line break has no value after it.
    if (!lines_.isEmpty() && lines_.back().trimmed().isEmpty()) lines_.removeLast();
  }
  std::optional<i16> next() {
    if (pos_ >= lines_.size()) return std::nullopt;
    bool ok = false;
    const int v = lines_[pos_++].trimmed().toInt(&ok);
    if (!ok || v < -32768 || v > 32767) return std::nullopt;
    return static_cast<i16>(v);
  }
  // A number within lo..hi.
  std::optional<i16> next(int lo, int hi) {
    const std::optional<i16> v = next();
    if (!v || *v < lo || *v > hi) return std::nullopt;
    return v;
  }

 private:
  QList<QByteArray> lines_;
  qsizetype pos_ = 0;
};

bool readRecord(NumberLines& in, Shared& s, int t) {
  const std::optional<i16> attempted = in.next();
  if (!attempted) return false;
  s.Attempted[t] = *attempted;
  if (*attempted == 0) return true;
  const std::optional<i16> best = in.next(0, kMaxQuestions);
  if (!best) return false;
  s.RecordBest[t] = *best;
  const std::optional<i16> max = in.next(0, kMaxQuestions);
  if (!max) return false;
  s.RecordMax[t] = *max;
  if (*best == *max) {
    const std::optional<i16> unseen = in.next();
    if (!unseen) return false;
    s.FullMarksUnseen[t] = *unseen;
    return true;
  }
  for (int i = 0; i < *max - *best; ++i) {
    const std::optional<i16> q = in.next(0, kMaxQuestions);
    if (!q) return false;
    if (*q >= 1) s.WrongQuestions[*q][t] = -1;  // 0 only fills the list
  }
  return true;
}

void cantWrite() {
  MistakeBox("Can't write to this location");
  G.UserFileError = -1;
}

}  // namespace

QByteArray UserFileBytes(const Shared& s, const QByteArray& passwordLine) {
  QByteArray out = passwordLine + "\r\n";
  out += NumberLine(s.CheckImmediately);
  out += NumberLine(s.TextSize);
  for (int t = 0; t <= kLastStored; ++t) {
    out += NumberLine(s.Attempted[t]);
    if (s.Attempted[t] == 0) continue;
    const int best = s.RecordBest[t];
    const int max = s.RecordMax[t];
    out += NumberLine(best);
    out += NumberLine(max);
    if (best == max) {
      out += NumberLine(s.FullMarksUnseen[t]);
      continue;
    }
    // Exactly as many numbers as the reader takes, so that the next
    // exercise's record stands where the reader looks for it.
    const int count = std::max(0, max - best);
    int written = 0;
    for (int q = 1; q <= std::min(max, kMaxQuestions) && written < count; ++q)
      if (s.WrongQuestions[q][t] != 0) {
        out += NumberLine(q);
        ++written;
      }
    for (; written < count; ++written) out += NumberLine(0);
  }
  return out;
}

void ReadUserRecords(const QByteArray& rest, Shared& s) {
  NumberLines in(rest);
  const std::optional<i16> check = in.next();
  if (!check) return;
  s.CheckImmediately = *check == 0 ? 0 : -1;
  const std::optional<i16> size = in.next();
  if (!size) return;
  if (IsTextSize(*size)) s.TextSize = *size;
  for (int t = 0; t <= kLastStored; ++t)
    if (!readRecord(in, s, t)) return;
}

void MergeStoredRecords(Shared& ours, const Shared& theirs) {
  auto take = [&](int t) {
    ours.Attempted[t] = theirs.Attempted[t];
    ours.RecordBest[t] = theirs.RecordBest[t];
    ours.RecordMax[t] = theirs.RecordMax[t];
    ours.FullMarksUnseen[t] = theirs.FullMarksUnseen[t];
    for (int q = 0; q <= kMaxQuestions; ++q) ours.WrongQuestions[q][t] = theirs.WrongQuestions[q][t];
  };
  for (int t = 0; t <= kLastStored; ++t) {
    if (theirs.Attempted[t] == 0) continue;
    if (ours.Attempted[t] == 0) {
      take(t);
    } else if (ours.RecordMax[t] != theirs.RecordMax[t]) {
      if (ours.Attempts[t] == 0) take(t);
    } else if (theirs.RecordBest[t] > ours.RecordBest[t]) {
      take(t);
    } else if (theirs.RecordBest[t] == ours.RecordBest[t] && theirs.FullMarksUnseen[t] == -1) {
      ours.FullMarksUnseen[t] = -1;
    }
  }
}

namespace {

// What another computer saved in the file since: taken in before the file
// is written again, so that its work is not wiped.
void mergeFileOnDisk(const QString& path) {
  const tk::FileBytes file = tk::ReadWholeFile(path, kMaxUserFile, tk::Links::Refuse);
  if (!file.ok()) return;
  auto theirs = std::make_unique<Shared>();
  ReadUserRecords(firstLine(file.bytes).second, *theirs);
  MergeStoredRecords(G, *theirs);
}

}  // namespace

void SaveUserFile() {
  if (G.UserName.isEmpty()) return;
  G.UserFileError = 0;
  G.FileName = G.UsersPath + G.UserName + ".txt";
  if (G.UsersPath.isEmpty() || !IsSafeUserName(G.UserName)) {
    cantWrite();
    return;
  }
  // Never a typed password on disk, nor kept in memory after a save.
  if (!G.UserPassword.isEmpty() && !IsPasswordHash(G.UserPassword)) {
    const bool teachers = G.UserName == "Teacher" && G.TeacherPassword == G.UserPassword;
    const QString stored = HashPassword(G.UserPassword);
    if (stored.isEmpty()) {
      // Neither the typed password nor none at all may reach the file.
      cantWrite();
      return;
    }
    G.UserPassword = stored;
    if (teachers) G.TeacherPassword = G.UserPassword;
  }
  mergeFileOnDisk(G.FileName);
  const QByteArray line = randomLetters() + G.UserPassword.toLatin1() + randomLetters();
  if (!tk::WriteWholeFile(G.FileName, UserFileBytes(G, line))) cantWrite();
}

void ReportUserNotFound() {
  MistakeBox(G.UsersPathBrowsed == -1 ? "User not found at this location" : "User doesn't exist");
  G.Cancelled = -1;
}

void LoadUser(const QString& typedPassword) {
  // A link or any other file that is not regular answers as a damaged file.
  const tk::FileBytes file = tk::ReadWholeFile(G.FileName, kMaxUserFile, tk::Links::Refuse);
  if (!file.ok()) {
    ReportUserNotFound();
    return;
  }
  const auto [line, rest] = firstLine(file.bytes);
  const std::optional<QByteArray> middle = middleOf(line);

  // A hash that costs more than ours, or is malformed, makes a damaged file.
  if (middle && LooksLikePasswordHash(*middle) && !IsPasswordHash(QString::fromLatin1(*middle))) {
    ReportUserNotFound();
    return;
  }
  // The file's own password: a hash, or the old scramble read back.
  bool own = false;
  QString stored, plain;
  if (middle && IsPasswordHash(QString::fromLatin1(*middle))) {
    stored = QString::fromLatin1(*middle);
    own = PasswordMatches(stored, typedPassword);
  } else if (middle) {
    plain = tk::fromAnsi(UnscramblePassword(*middle));
    own = !plain.isEmpty() && plain == typedPassword;
  }
  const bool teacher = PasswordMatches(G.TeacherPassword, typedPassword);
  if (!own && !teacher && !PasswordMatches(G.MasterPassword, typedPassword)) {
    MistakeBox("Incorrect password");
    G.Cancelled = -1;
    return;
  }
  // An old scrambled password is kept as a hash from now on; the next save
  // writes it.
  G.UserPassword = plain.isEmpty() ? stored : HashPassword(plain);

  ClearStoredRecords();
  ReadUserRecords(rest, G);
  G.Cancelled = 0;
  if (teacher) G.CheckImmediately = 0;
  G.UsersPathBrowsed = 0;
}

void ReadTeacherPassword() {
  G.TeacherPassword = "";
  if (G.UsersPath.isEmpty()) return;
  const tk::FileBytes file = tk::ReadWholeFile(G.UsersPath + "Teacher.txt", kMaxUserFile, tk::Links::Refuse);
  if (!file.ok()) return;
  const std::optional<QByteArray> middle = middleOf(firstLine(file.bytes).first);
  if (middle) G.TeacherPassword = StoredPasswordOf(*middle);
}

void ReadMasterPassword() {
  G.MasterPassword = "";
  const tk::FileBytes file = tk::ReadWholeFile(G.AppPath + kMasterPasswordFile, 4096);
  if (!file.ok()) return;
  const QString hash = QString::fromLatin1(firstLine(file.bytes).first.trimmed());
  if (IsPasswordHash(hash)) G.MasterPassword = hash;
}

}  // namespace lx
