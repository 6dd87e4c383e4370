#include "player/rules/marking.h"

namespace lx::player {

namespace {
constexpr int kMaxAlternatives = 100;

bool isMark(QChar c) { return c == u'.' || c == u'?'; }
bool isLineBreak(QChar c) { return c == u'\r' || c == u'\n'; }
}  // namespace

QString TrimBlanks(const QString& text) {
  qsizetype b = 0, e = text.size();
  while (b < e && text[b] == u' ') ++b;
  while (e > b && text[e - 1] == u' ') --e;
  return text.mid(b, e - b);
}

QString DropFinalMark(const QString& text) {
  return !text.isEmpty() && isMark(text.back()) ? text.left(text.size() - 1) : text;
}

QString CopyCase(const QString& answer, const QString& key) {
  QString out = answer;
  const qsizetype n = std::min(answer.size(), key.size());
  for (qsizetype i = 0; i < n; ++i) {
    const QChar a = out[i], k = key[i];
    if (a.isUpper() && k.isLower())
      out[i] = a.toLower();
    else if (a.isLower() && k.isUpper())
      out[i] = a.toUpper();
  }
  return out;
}

QString WhomAsWho(const QString& text) {
  if (text.startsWith(QLatin1String("Whom")) || text.startsWith(QLatin1String("whom")))
    return text.left(3) + text.mid(4);
  return text;
}

QStringList SplitAlternatives(const QString& alternatives) {
  QStringList parts;
  QString piece;
  bool afterBreak = false;
  auto finish = [&](bool beforeBreak) {
    const QString part = TrimBlanks(piece);
    // An empty piece beside a line break is only the line's end, not an
    // alternative someone wrote.
    if (!part.isEmpty() || !(afterBreak || beforeBreak)) parts.append(part);
    piece.clear();
  };
  for (QChar c : alternatives) {
    if (c == u'*' || isLineBreak(c)) {
      finish(isLineBreak(c));
      afterBreak = isLineBreak(c);
    } else {
      piece += c;
    }
  }
  finish(false);
  if (parts.size() > kMaxAlternatives) {
    const QString last = parts.back();
    parts = parts.mid(0, kMaxAlternatives - 1);
    parts.append(last);
  }
  return parts;
}

bool MatchesAlternative(const QString& typed, const QString& alternatives, AlternativeMatch rule, AnswerStep step) {
  if (alternatives.isEmpty()) return false;
  const QString answer = step ? step(typed) : typed;
  for (QString part : SplitAlternatives(alternatives)) {
    if (part.isEmpty()) continue;
    if (step) part = step(part);
    if (rule == AlternativeMatch::Exact) {
      if (answer == part) return true;
      continue;
    }
    const QString a = CopyCase(answer, part);
    if (a == part) return true;
    if (isMark(part.back()) && a == DropFinalMark(part)) return true;
  }
  return false;
}

bool TypedAnswerRight(const QString& typed, const QString& givenKey, const QString& alternatives, AnswerStep step) {
  const QString trimmed = TrimBlanks(typed);
  if (trimmed.isEmpty()) return false;
  // The key and the alternatives meet the same answer, so that an answer is
  // never right against one and wrong against another written alike.
  const QString answer = DropFinalMark(trimmed);
  const QString key = step ? step(givenKey) : givenKey;
  const QString a = CopyCase(step ? step(answer) : answer, key);
  // A key that itself ends in the mark is right typed with or without it.
  if (a == key || a == DropFinalMark(key)) return true;
  return MatchesAlternative(answer, alternatives, AlternativeMatch::Typed, step);
}

}  // namespace lx::player
