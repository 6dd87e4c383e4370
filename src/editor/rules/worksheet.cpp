#include "editor/rules/worksheet.h"

#include <algorithm>

#include "state/exercise_file.h"
#include "toolkit/printer.h"
#include "toolkit/random_source.h"

namespace lx::editor {
namespace {

using tk::Tab;

constexpr quint32 kRed = 0x000000FF;
constexpr quint32 kBlue = 0x00FF0000;

bool isMark(QChar c) { return c == '.' || c == '?' || c == '!'; }
bool isLoneMark(const QString& t) { return t == "." || t == "!" || t == "?"; }

// A random order of 1..n: the screens' own draw, numbered from 1.
std::vector<int> randomOrder(int n) {
  std::vector<int> order = tk::RandomArrangement(n);
  for (int& k : order) ++k;
  return order;
}

// A piece of a printed line in its own look.
struct Piece {
  QString text;
  bool bold = false;
  bool underline = false;
  quint32 color = 0;
};

int columnX(tk::Printer& p, int column) {
  return static_cast<int>(std::lround((column - 1) * tk::averageCharWidth(p.font())));
}

// Goes on at the start of the next line, `indent` twips in.
void newLineAt(tk::Printer& p, int indent) {
  p.Print();
  p.CurrentX = indent;
}

// Prints `text` from where the line stands; a word that would pass the
// page's right edge goes on to the next line at `indent` (twips), so that no
// line runs off the paper. A line break ends the line, as the printer does.
void printWrapping(tk::Printer& p, const QString& text, int indent) {
  const QStringList lines = text.split('\n');
  for (int l = 0; l < lines.size(); ++l) {
    if (l > 0) p.Print();
    const QString& line = lines[l];
    qsizetype i = 0;
    while (i < line.size()) {
      // One word with the blanks after it.
      qsizetype end = i;
      while (end < line.size() && line[end] != ' ') ++end;
      const QString word = line.mid(i, end - i);
      while (end < line.size() && line[end] == ' ') ++end;
      const QString blanks = line.mid(i + word.size(), end - i - word.size());
      const double width = tk::textWidth(p.font(), word);
      if (!word.isEmpty() && p.CurrentX > indent && p.CurrentX + width > tk::kPageWidth) newLineAt(p, indent);
      // A word wider than the whole line is cut where the edge comes.
      QString rest = word;
      while (!rest.isEmpty() && p.CurrentX + tk::textWidth(p.font(), rest) > tk::kPageWidth) {
        qsizetype fit = rest.size() - 1;
        while (fit > 1 && p.CurrentX + tk::textWidth(p.font(), rest.left(fit)) > tk::kPageWidth) --fit;
        p.Print({rest.left(fit)}, false);
        rest = rest.mid(fit);
        newLineAt(p, indent);
      }
      p.Print({rest + blanks}, false);
      i = end;
    }
  }
}

void printPieces(tk::Printer& p, int indent, const std::vector<Piece>& pieces) {
  for (const Piece& piece : pieces) {
    p.FontBold = piece.bold;
    p.FontUnderline = piece.underline;
    p.ForeColor = piece.color;
    printWrapping(p, piece.text, indent);
  }
  p.FontBold = false;
  p.FontUnderline = false;
  p.ForeColor = 0;
}

// Text at `column`, then the line ends.
void printAt(tk::Printer& p, int column, const QString& text) {
  p.Print({Tab(column)}, false);
  printWrapping(p, text, columnX(p, column));
  p.Print();
}

// A question's number at `column` and its text after it; the text wraps
// under itself, not under the number, as the worksheet's does.
void printNumbered(tk::Printer& p, int column, const QString& number, const std::vector<Piece>& text) {
  p.Print({Tab(column), number}, false);
  printPieces(p, p.CurrentX, text);
  p.Print();
}

// The highlighted part of a substitution question in the exercise's style.
Piece highlighted(const Shared& s, int q) {
  Piece h{s.HighlightText[q]};
  switch (s.ExerciseType) {
    case 1: h.bold = true; break;
    case 2: h.underline = true; break;
    case 3: h.color = kRed; break;
    case 4: h.color = kBlue; break;
    default: break;
  }
  return h;
}

// The choices as they are offered, joined by " / "; empty choices of gap
// and substitution questions stand as three blanks.
QString choicesOf(Shared& s, int q) {
  ShuffleChoices(s, q);
  QStringList out;
  for (int i = 0; i < std::clamp<int>(s.ChoiceCount[q], 2, 4); ++i) {
    const QString c = s.Choices[i][q];
    out.append(c.isEmpty() && s.QuestionKind[q] != 7 ? QStringLiteral("   ") : c);
  }
  return out.join(" / ");
}

QString blankAfter(const QString& t) { return t.isEmpty() ? QString() : QStringLiteral(" "); }
QString blankBefore(const QString& after) { return isLoneMark(after) ? QString() : QStringLiteral(" "); }

void setUpPage(tk::Printer& p, const Shared& s) {
  p.FontName = "Arial";
  p.FontSize = s.ExerciseType == 8 ? 12 : 14;
  p.FontBold = false;
  p.FontUnderline = false;
  p.ForeColor = 0;
}

// The heading of a sheet at `column`, three lines down, then two empty lines.
void printHeading(tk::Printer& p, const Shared& s, int column, const QString& heading) {
  setUpPage(p, s);
  for (int i = 0; i < 3; ++i) p.Print();
  p.CurrentX = 0;
  printAt(p, column, heading);
  p.Print();
  p.Print();
}

// A question's number as it stands before the question.
QString numberOf(int q) { return QString(q < 10 ? "  " : "") + QString::number(q) + "  "; }

// A new page when the last question ended low on the page.
void pageBreak(tk::Printer& p, const Shared& s) {
  if (p.CurrentY < 15000) return;
  p.NewPage();
  setUpPage(p, s);
  for (int i = 0; i < 4; ++i) p.Print();
  p.CurrentX = 0;
}

void worksheetQuestion(tk::Printer& p, Shared& s, int q, const std::vector<int>& lineSlot,
                       const std::vector<std::vector<QString>>& words, const MatchColumns& match) {
  const QString& before = s.TextBefore[q];
  const QString& after = s.TextAfter[q];
  const QString& sentence = s.Sentence[q];
  switch (s.QuestionKind[q]) {
    case 1: {
      const QString t = before + (before.isEmpty() ? "[" : " [") + choicesOf(s, q) + "] " + after;
      if (t.size() > 85) {
        printAt(p, 6, t.left(85));
        p.Print();
        printAt(p, 6, t.mid(85));
      } else {
        printAt(p, 6, t);
      }
      break;
    }
    case 2: {
      const QString gap = sentence.size() > 3 ? QString("....").repeated(sentence.size()) : QString(14, '.');
      QString t = before + blankAfter(before) + gap + blankBefore(after) + after;
      if (!s.HintText[q].isEmpty()) t += " (" + s.HintText[q] + ")";
      printAt(p, 6, t);
      break;
    }
    case 3:
      p.Print({Tab(6)}, false);
      printPieces(p, columnX(p, 6),
                  {{before + blankAfter(before)}, highlighted(s, q), {" " + after + " [" + choicesOf(s, q) + "] "}});
      p.Print();
      break;
    case 4: {
      QString dots;
      for (int j = 1; j <= sentence.size(); ++j) dots += j <= 9 ? "..." : "..";
      QString tail = " [" + dots + "]" + blankBefore(after) + after;
      if (s.ExerciseNumber == 6 || s.ExerciseNumber == 17) tail += "(?)";
      const QString& hint = s.HintText[q];
      const bool hintOnLine = before.size() + sentence.size() + after.size() < 46;
      if (!hint.isEmpty() && hintOnLine) tail += " (" + hint + ")";
      p.Print({Tab(6)}, false);
      printPieces(p, columnX(p, 6), {{before + blankAfter(before)}, highlighted(s, q), {tail}});
      p.Print();
      if (!hint.isEmpty() && !hintOnLine) printAt(p, 5, " (" + hint + ")");
      break;
    }
    case 5:
      if (s.ExerciseType == 5) {
        printAt(p, 6, s.Sentence[lineSlot.at(q)]);
      } else if (s.ExerciseType == 6) {
        const std::vector<QString>& w = words.at(q);
        QString t;
        for (std::size_t k = 0; k < w.size(); ++k) t += w[k] + (k + 2 < w.size() ? " " : "");
        printAt(p, 6, t);
      } else {
        p.Print();
      }
      break;
    case 6: printAt(p, 6, sentence); break;
    case 7:
      printAt(p, 6, before);
      printAt(p, 6, "(" + choicesOf(s, q) + ")");
      break;
    case 8: printAt(p, 6, before + blankAfter(before) + sentence + blankBefore(after) + after); break;
    case 9:
      p.Print({Tab(6)}, false);
      printWrapping(p, before + " ", columnX(p, 6));
      p.Print({Tab(std::max(1, match.MatchColumn))}, false);
      printWrapping(p, s.TextAfter[lineSlot.at(q)], columnX(p, std::max(1, match.MatchColumn)));
      p.Print();
      break;
    default: p.Print(); break;
  }
}

}  // namespace

QString ProposedInstruction(const Shared& s) {
  if (s.ExerciseType == 5) return "Rewrite the sentences in the correct order.";
  if (s.ExerciseType == 6) return "Write out the sentences in the correct order.";
  return s.Instruction[1];
}

std::vector<int> ShufflePrintOrder(const Shared& s) {
  std::vector<int> slot{0};
  for (int q : randomOrder(s.QuestionCount)) slot.push_back(q);
  return slot;
}

MatchColumns MatchColumnsOf(const Shared& s) {
  MatchColumns m;
  for (int q = 1; q <= s.QuestionCount; ++q) {
    m.MatchFirstWidth = std::max<int>(m.MatchFirstWidth, s.TextBefore[q].size());
    m.MatchSecondWidth = std::max<int>(m.MatchSecondWidth, s.TextAfter[q].size());
  }
  if (m.MatchFirstWidth > 34 || m.MatchSecondWidth > 34) m.MatchColumn = 70 - m.MatchSecondWidth;
  return m;
}

std::vector<QString> ShuffleWords(Shared& s, int q) {
  if (s.Sentence[q].isEmpty() || !isMark(s.Sentence[q].trimmed().back())) s.Sentence[q] += '.';
  const QString sentence = s.Sentence[q].trimmed();
  // Words in reading order; a mark begins a slot of its own.
  std::vector<QString> read{QString()};
  for (QChar c : sentence) {
    if (c == ' ') {
      if (!read.back().isEmpty()) read.emplace_back();
    } else if (isMark(c)) {
      if (!read.back().isEmpty()) read.emplace_back();
      read.back() += c;
    } else {
      read.back() += c;
    }
  }
  const QString mark = read.back();
  read.pop_back();
  std::vector<QString> out;
  for (int k : randomOrder(static_cast<int>(read.size()))) out.push_back(read[k - 1]);
  out.push_back(mark);
  return out;
}

void PrintWorksheet(Shared& s, const QString& instruction, const QString& nameCaption) {
  tk::Printer& p = tk::printer();
  printHeading(p, s, 3, "Exercise: " + nameCaption);
  if (!s.Instruction[1].isEmpty()) {
    printAt(p, 3, instruction);
    p.Print();
    if (s.QuestionKind[1] != 7 && s.QuestionCount < 15) p.Print();
  }
  std::vector<int> lineSlot(static_cast<std::size_t>(s.QuestionCount) + 1, 0);
  std::vector<std::vector<QString>> words(static_cast<std::size_t>(s.QuestionCount) + 1);
  MatchColumns match;
  if (s.ExerciseType == 5 || s.ExerciseType == 10 || s.ExerciseType == 11) {
    lineSlot = ShufflePrintOrder(s);
    if (s.QuestionKind[1] == 9) match = MatchColumnsOf(s);
  }
  if (s.ExerciseType == 6)
    for (int q = 1; q <= s.QuestionCount; ++q) words[q] = ShuffleWords(s, q);
  for (int q = 1; q <= s.QuestionCount; ++q) {
    p.Print({Tab(2), numberOf(q)}, false);
    worksheetQuestion(p, s, q, lineSlot, words, match);
    p.Print();
    pageBreak(p, s);
  }
  p.EndDoc();
}

namespace {

// The solved question as one line of text, after its number.
QString answerLine(const Shared& s, int q) {
  const QString& before = s.TextBefore[q];
  const QString& after = s.TextAfter[q];
  const QString& sentence = s.Sentence[q];
  const QString alternatives = s.Alternatives[q].isEmpty() ? QString() : "(" + s.Alternatives[q] + ") ";
  switch (s.QuestionKind[q]) {
    case 1:
    case 2: return before + blankAfter(before) + sentence + blankAfter(sentence) + alternatives + after;
    case 3:
    case 4: {
      const QString& title = s.ExerciseTitle;
      QString end = after;
      if (!end.isEmpty() && (title == "Simple past questions 1" || title == "Simple past questions 2" ||
                             title == "Simple past question words" || title == "Present simple questions"))
        end.back() = '?';
      QString line = before + blankAfter(before) + sentence + " " + alternatives + end;
      if (!line.isEmpty() && (title == "Simple past questions" || title == "Simple past question words" ||
                              title == "Present simple questions"))
        line.back() = '?';
      return line;
    }
    case 5: return sentence;
    case 6: return before;
    case 7: return before + "\n" + QString(q < 10 ? 14 : 13, ' ') + "(" + sentence + ")";
    case 9: return before + (s.ExerciseType == 10 ? "" : " ") + after;
    default: return {};
  }
}

}  // namespace

void PrintAnswerSheet(const Shared& s, const QString& nameCaption) {
  tk::Printer& p = tk::printer();
  printHeading(p, s, 7, "Exercise: " + nameCaption + "             Answer Sheet");
  for (int q = 1; q <= s.QuestionCount; ++q) {
    const QString number = numberOf(q);
    if (s.QuestionKind[q] == 8) {
      const QString& before = s.TextBefore[q];
      printNumbered(p, 6, number, {{before + blankAfter(before)}, {s.Sentence[q], false, true}, {" " + s.TextAfter[q]}});
    } else {
      const QString line = number + answerLine(s, q);
      const qsizetype blank = line.indexOf(' ', 85);
      if (line.size() < 91 || s.ExerciseType == 8) {
        printNumbered(p, 6, number, {{line.mid(number.size())}});
      } else if (blank < 0) {
        printNumbered(p, 5, number, {{line.mid(number.size())}});
      } else {
        printNumbered(p, 5, number, {{line.mid(number.size(), blank - number.size())}});
        printAt(p, 9, line.mid(blank + 1));
      }
    }
    p.Print();
    pageBreak(p, s);
  }
  p.EndDoc();
}

}  // namespace lx::editor
