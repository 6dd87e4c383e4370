#include "player/rules/sentence_building.h"

#include <algorithm>

#include "player/rules/marking.h"
#include "toolkit/random_source.h"

namespace lx::player {

QString WithFinalMark(const QString& sentence) {
  if (!sentence.isEmpty() && IsMark(sentence.back())) return sentence;
  return sentence + '.';
}

QStringList SplitSentence(const QString& sentence) {
  const QString s = WithFinalMark(sentence);
  // Each item with the place in the sentence where it begins. A mark opens
  // the next item and the word read after it is added to that item.
  QStringList items;
  std::vector<qsizetype> starts;
  bool markOpen = false;
  qsizetype i = 0;
  const qsizetype n = s.size();
  while (i < n) {
    qsizetype j = i;
    while (j < n && s[j] != ' ' && !IsMark(s[j])) ++j;
    if (markOpen) {
      items.back() += s.mid(i, j - i);
    } else if (j > i) {
      items << s.mid(i, j - i);
      starts.push_back(i);
    }
    markOpen = j < n && IsMark(s[j]);
    if (markOpen) {
      items << QString(s[j]);
      starts.push_back(j);
    }
    i = j + 1;
  }
  // The sentence ends in a mark, so the last item is that mark alone.
  const QString mark = items.takeLast();
  starts.pop_back();
  if (items.size() > kMaxWords) {
    const qsizetype from = starts[kMaxWords - 1];
    items[kMaxWords - 1] = s.mid(from, n - 1 - from).trimmed();
    items = items.mid(0, kMaxWords);
  }
  return items << mark;
}

void BuildQuestion(Shared& s, int q) {
  s.Sentence[q] = WithFinalMark(s.Sentence[q]);
  const QStringList items = SplitSentence(s.Sentence[q]);
  for (auto& w : s.SentenceWords) w[q].clear();
  const int count = static_cast<int>(items.size());
  for (int w = 1; w <= count; ++w) s.SentenceWords[w][q] = items[w - 1];
  const std::vector<int> order = tk::RandomArrangement(count - 1);
  for (int k = 1; k < count; ++k) s.ItemOrder[k][q] = static_cast<i16>(order[k - 1] + 1);
  s.ItemOrder[count][q] = static_cast<i16>(count);
  s.WordCount[q] = static_cast<i16>(count);
}

QStringList LabelCaptions(const Shared& s, int q) {
  QStringList c;
  for (int k = 1; k <= s.WordCount[q] && k < kMaxWordLabels + 1; ++k) c << s.SentenceWords[s.ItemOrder[k][q]][q];
  return c;
}

double FitWords(const QStringList& captions, double textSize, const TextRuler& ruler) {
  auto rowWidth = [&](double points) {
    int w = kWordGap * (static_cast<int>(captions.size()) - 1);
    for (const QString& c : captions) w += ruler.width(c, points);
    return w;
  };
  double points = textSize;
  while (rowWidth(points) > kRowEnd - kRowStart && points - 1 >= kFontFloor) points -= 1;
  return points;
}

WordBoard::WordBoard(const std::vector<int>& widths, int rowHeight) {
  int left = kRowStart;
  int top = kPoolTop;
  for (int w : widths) {
    if (rowHeight > 0 && left > kRowStart && left + w > kRowEnd) {
      left = kRowStart;
      top += rowHeight + 30;
    }
    labels_.push_back(WordLabel{left, top, w});
    left += w + kWordGap;
  }
}

bool WordBoard::dropOnFrame(int d, int x, int y, int grabX) {
  labels_[d].left = x - grabX;
  labels_[d].top = y <= kRowSplit ? kAnswerTop : kPoolTop;
  arrange(d);
  return true;
}

bool WordBoard::dropOnWord(int d, int w, int x, int y, int grabX) {
  const WordLabel on = labels_[w];
  if (on.top + y <= kRowSplit) {
    if (w == d && x == grabX) return false;
    // On another word the dragged word's left edge lands at the pointer,
    // inside that word, so it follows it in the row.
    labels_[d].left = w == d ? on.left + x - grabX : on.left + x;
    labels_[d].top = kAnswerTop;
  } else {
    labels_[d].left = on.left + x - grabX;
    labels_[d].top = kPoolTop;
  }
  arrange(d);
  return true;
}

std::vector<int> WordBoard::answerRow() const {
  std::vector<int> row;
  for (int k = 0; k < count(); ++k)
    if (labels_[k].top == kAnswerTop) row.push_back(k);
  std::stable_sort(row.begin(), row.end(), [&](int a, int b) { return labels_[a].left < labels_[b].left; });
  return row;
}

bool WordBoard::complete() const {
  return std::all_of(labels_.begin(), labels_.end(), [](const WordLabel& l) { return l.top == kAnswerTop; });
}

void WordBoard::pack(const std::vector<int>& row) {
  int left = kRowStart;
  for (int k : row) {
    labels_[k].left = left;
    left += labels_[k].width + kWordGap;
  }
}

bool WordBoard::arrange(int d) {
  WordLabel& dropped = labels_[d];
  if (dropped.left < kRowStart) dropped.left = kRowStart;
  if (dropped.left > 10575 - dropped.width) dropped.left = kRowEnd - dropped.width;
  if (dropped.top != kAnswerTop) return false;

  std::vector<int> row = answerRow();
  auto rightOf = [&](int k) { return labels_[k].left + labels_[k].width; };
  for (std::size_t k = 1; k < row.size(); ++k)
    labels_[row[k]].left = std::max(labels_[row[k]].left, rightOf(row[k - 1]) + kWordGap);
  if (!row.empty() && rightOf(row.back()) > kRowEnd) pack(row);

  // The final mark follows the last word once it is the only label left.
  const int mark = count() - 1;
  if (!row.empty() && static_cast<int>(row.size()) == count() - 1 && labels_[mark].top != kAnswerTop) {
    labels_[mark].top = kAnswerTop;
    labels_[mark].left = rightOf(row.back()) + kMarkGap;
    if (rightOf(mark) > kRowEnd) {
      pack(row);
      labels_[mark].left = rightOf(row.back()) + kMarkGap;
    }
  }
  return complete();
}

QString BuiltAnswer(const WordBoard& board, const QStringList& captions, QChar mark) {
  const std::vector<int> row = board.answerRow();
  // A sentence that is a mark alone spells that mark.
  if (board.count() == 1 && row.size() == 1) return QString(mark);
  const std::size_t take = std::min<std::size_t>(row.size(), std::max(board.count() - 1, 0));
  if (take == 0) return {};
  QString built;
  for (std::size_t k = 0; k < take; ++k) built += captions.value(row[k]) + ' ';
  built.back() = mark;
  return built;
}

QString NormaliseBuilt(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (QChar c : text) {
    if (c == ' ' && (out.isEmpty() || out.back() == ' ')) continue;
    if (IsMark(c) && !out.isEmpty() && out.back() == ' ') out.chop(1);
    out += c;
  }
  if (!out.isEmpty() && out.back() == ' ') out.chop(1);
  return out;
}

bool BuiltSentenceRight(const QString& built, const QString& sentence, const QString& alternatives) {
  const QString b = NormaliseBuilt(built);
  if (b.isEmpty()) return false;
  if (b == NormaliseBuilt(sentence)) return true;
  for (const QString& part : SplitAlternatives(alternatives))
    if (!part.isEmpty() && b == NormaliseBuilt(part)) return true;
  return false;
}

}  // namespace lx::player
