#include "player/rules/answer_rules.h"

#include "player/rules/marking.h"

namespace lx::player {

namespace {
bool isFinalMark(QChar c) { return c == u'.' || c == u'?' || c == u'!'; }
bool isLoneMark(const QString& t) { return t.size() == 1 && isFinalMark(t[0]); }
}  // namespace

bool HighlightedAnswerRight(const QString& typed, const QString& key, const QString& alternatives) {
  return TypedAnswerRight(typed, key, alternatives, &WhomAsWho);
}

bool FollowsWithoutGap(const QString& textAfter) { return isLoneMark(textAfter) || textAfter.startsWith(u','); }

QString AskingTextAfter(const QString& textAfter) {
  if (textAfter.isEmpty()) return QStringLiteral("?");
  return textAfter.left(textAfter.size() - 1) + u'?';
}

QString CollapseBlanks(const QString& answer) {
  const QString a = TrimBlanks(answer);
  QString s;
  for (qsizetype i = 0; i < a.size(); ++i) {
    const QChar c = a[i];
    const bool last = i == a.size() - 1;
    const bool afterBlank = i > 0 && a[i - 1] == u' ';
    if (i == 0) {
      s += c;
    } else if (!last && c == u' ' && afterBlank) {
      continue;
    } else if (last && isFinalMark(c) && afterBlank) {
      s.chop(1);
      s += c;
    } else {
      s += c;
    }
  }
  return TrimBlanks(s);
}

QString AppendFinalMark(const QString& answer, const QString& model) {
  if (model.isEmpty() || !isFinalMark(model.back())) return answer;
  if (!answer.isEmpty() && answer.back() == model.back()) return answer;
  return answer + model.back();
}

bool KeepsLetterCase(const QString& exerciseTitle) { return exerciseTitle.left(7) == QLatin1String("Capital"); }

QString NormaliseAnswer(const QString& answer, const QString& model, bool keepCase) {
  // "Whom" goes before the case is copied: the letters after it must stand
  // in line with the model's.
  QString s = WhomAsWho(CollapseBlanks(answer));
  if (!keepCase) s = CopyCase(s, model);
  return AppendFinalMark(s, model);
}

bool SentenceAnswerRight(const QString& answer, const QString& model, const QString& alternatives, bool keepCase) {
  if (!HasTypedAnswer(answer)) return false;
  // Each accepted sentence is met on its own terms: its own letter case and
  // final mark, both sides read with "Whom" as "Who".
  auto meets = [&](const QString& accepted) {
    const QString target = WhomAsWho(accepted);
    return NormaliseAnswer(answer, target, keepCase) == target;
  };
  if (meets(model)) return true;
  if (alternatives.isEmpty()) return false;
  for (const QString& part : SplitAlternatives(alternatives))
    if (!part.isEmpty() && meets(part)) return true;
  return false;
}

QString ClickSentence(const QString& before, const QString& target, const QString& after) {
  QString s = before;
  if (!before.isEmpty()) s += u' ';
  s += target;
  // Nothing after the target: its word takes the final mark.
  if (!after.isEmpty() && !isLoneMark(after)) s += u' ';
  s += after;
  if (s.isEmpty() || !isFinalMark(s.back())) s += u'.';
  return s;
}

ClickWords SplitClickWords(const QString& sentence, const QString& before) {
  ClickWords out;
  out.target = before.isEmpty() ? 1 : 0;
  QString word, leading;
  int read = 0;
  auto finish = [&] {
    if (word.isEmpty()) return;
    ++read;
    if (read <= kMaxClickWords) out.words << word;
    if (!out.target) {
      leading += (read > 1 ? QStringLiteral(" ") : QString()) + word;
      if (leading == before) out.target = read + 1;
    }
    word.clear();
  };
  for (QChar c : sentence) {
    if (c == u' ') {
      finish();
    } else if (isFinalMark(c)) {
      word += c;
      finish();
    } else {
      word += c;
    }
  }
  finish();
  return out;
}

int MarkedClickWord(int exerciseNumber, int question, int chosen) {
  return exerciseNumber == 10 && question == 2 && chosen == 5 ? 7 : chosen;
}

}  // namespace lx::player
