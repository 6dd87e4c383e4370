#include "state/topic_opening.h"

#include "state/note_print.h"
#include "state/shared_state.h"
#include "toolkit/files.h"

namespace lx {

QString ExerciseNameOf(const QString& title) {
  QString name;
  for (QChar c : title) {
    if (c == '.') continue;
    if (c == '?') {
      name.chop(1);
      continue;
    }
    name += c;
  }
  return name;
}

std::optional<QString> ExerciseFileOf(const QString& chosen) {
  const qsizetype at = chosen.indexOf(".eal", 0, Qt::CaseSensitive);
  if (at < 0) return std::nullopt;
  return chosen.left(at + 4);
}

std::optional<QString> ReadNoteFile(const QString& path) {
  const tk::FileBytes file = tk::ReadWholeFile(path, kMaxNoteBytes);
  if (!file.ok()) return std::nullopt;
  const QStringList lines = NoteLines(file.bytes);
  if (lines.isEmpty()) return std::nullopt;
  return lines.join('\n');
}

int ClaimBrowseSlot(const QString& title, const QString& path) {
  int slot = 0;
  for (int s = 1; s <= 20 && !slot; ++s)
    if (G.BrowsedNames[s].isEmpty() && G.BrowsedPaths[s].isEmpty()) slot = s;
  for (int s = 1; s <= 20 && !slot; ++s)
    if (G.BrowsedPaths[s] == path) slot = s;
  if (slot) {
    G.BrowsedNames[slot] = title;
    G.BrowsedPaths[slot] = path;
  }
  return slot;
}

}  // namespace lx
