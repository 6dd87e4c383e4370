#include "state/note_print.h"

#include <cmath>
#include <tuple>

#include "toolkit/ansi.h"
#include "toolkit/files.h"
#include "toolkit/printer.h"

namespace lx {
namespace {

constexpr int kFirstColumn = 5;
constexpr int kRestColumn = 8;
constexpr int kFirstWidth = 101;
constexpr int kSearchFrom = 80;  // the blank is sought from 101 down to 80
// A page that ends below this line goes on on a new page.
constexpr int kPageEndMark = 15300;

// Splits `text` (longer than `width`) into the part before the blank and
// the part after it, or cuts it after `width` characters.
std::pair<QString, QString> splitOnce(const QString& text, int width) {
  const int lowest = width - (kFirstWidth - kSearchFrom);
  for (int pos = width; pos >= lowest; --pos)
    if (text[pos - 1] == ' ') return {text.left(pos - 1), text.mid(pos)};
  return {text.left(width), text.mid(width)};
}

// Where a piece printed at `column` starts, as the printer's Tab puts it.
int columnX(const tk::PrintFont& font, int column) {
  return static_cast<int>(std::lround((column - 1) * tk::averageCharWidth(font)));
}

bool fits(const tk::PrintFont& font, int column, const QString& text) {
  return columnX(font, column) + tk::textWidth(font, text) <= tk::kPageWidth;
}

// Splits `text`, too wide for the paper at `column`, at the last blank that
// fits (the blank dropped), or after the last character that fits when no
// blank does.
std::pair<QString, QString> splitToFit(const tk::PrintFont& font, int column, const QString& text) {
  qsizetype n = 1;  // at least one character, so that every piece moves on
  while (n < text.size() && fits(font, column, text.left(n + 1))) ++n;
  for (qsizetype pos = std::min(n, text.size() - 1); pos > 0; --pos)
    if (text[pos] == ' ') return {text.left(pos), text.mid(pos + 1)};
  return {text.left(n), text.mid(n)};
}

void continueOnNewPage(tk::Printer& p) {
  p.NewPage();
  p.Print();
  p.Print();
}

}  // namespace

std::vector<std::pair<int, QString>> SplitNoteLine(const QString& line, const tk::PrintFont& font) {
  std::vector<std::pair<int, QString>> out;
  QString rest = line;
  int column = kFirstColumn;
  int width = kFirstWidth;
  for (;;) {
    // The split by characters stands where its piece fits the paper; wide
    // letters are split again by their measured width.
    auto [head, tail] = rest.size() > width ? splitOnce(rest, width) : std::pair{rest, QString()};
    if (!fits(font, column, head)) std::tie(head, tail) = splitToFit(font, column, rest);
    out.emplace_back(column, head);
    if (tail.isEmpty()) return out;
    rest = tail;
    column = kRestColumn;
    width = kFirstWidth - (kRestColumn - kFirstColumn);
  }
}

QStringList NoteLines(const QByteArray& bytes) {
  QStringList lines;
  qsizetype start = 0;
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r' && bytes[i] != '\n') continue;
    lines.append(tk::fromAnsi(bytes.mid(start, i - start)));
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < bytes.size()) lines.append(tk::fromAnsi(bytes.mid(start)));
  return lines;
}

bool PrintNote(const QString& title, const QString& notePath) {
  tk::Printer& p = tk::printer();
  p.FontName = "Arial";
  p.FontSize = 12;
  p.FontBold = false;
  p.FontUnderline = false;
  p.ForeColor = 0;
  p.CurrentX = 0;
  p.CurrentY = 0;
  p.Print();
  p.Print();
  p.Print();
  p.Print({tk::Tab(kFirstColumn), title});
  p.Print();
  p.Print();
  const tk::FileBytes file = tk::ReadWholeFile(notePath, kMaxNoteBytes);
  if (!file.ok()) {
    p.KillDoc();
    return false;
  }
  const int line = tk::lineHeight(p.font());
  for (const QString& text : NoteLines(file.bytes)) {
    const auto pieces = SplitNoteLine(text, p.font());
    // A split line stays together on one page.
    if (p.CurrentY + int(pieces.size()) * line > p.ScaleHeight()) continueOnNewPage(p);
    for (const auto& [column, piece] : pieces) p.Print({tk::Tab(column), piece});
    if (p.CurrentY > kPageEndMark) continueOnNewPage(p);
  }
  return p.EndDoc();
}

}  // namespace lx
