#pragma once
// The note's printout: the exercise's title, then the note file line by
// line, long lines split so that no text runs off the paper.
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "toolkit/print_metrics.h"

namespace lx {

// The pieces a note line prints as in `font`, each with its print column: a
// line of up to 101 characters at column 5; a longer one split at the last
// blank among its positions 80 to 101 (the blank dropped), or cut after
// position 101 when there is none there, and the rest at column 8, split
// again the same way while it is longer than fits there (98 characters, so
// that it ends where the first piece may end). A piece too wide for the
// paper, measured in `font`, is split instead at the last blank that fits,
// or after the last character that fits when no blank does.
std::vector<std::pair<int, QString>> SplitNoteLine(const QString& line, const tk::PrintFont& font);

// The lines of a note file's bytes (CR LF, LF or CR), decoded from the code
// page; no line after a final line break.
QStringList NoteLines(const QByteArray& bytes);

// Prints the note at `notePath` under `title` as one document. False, with
// the document abandoned, when the file cannot be read; false too when the
// document was not delivered.
bool PrintNote(const QString& title, const QString& notePath);

// The limit on note files, far above any real note.
inline constexpr qint64 kMaxNoteBytes = 4 << 20;

}  // namespace lx
