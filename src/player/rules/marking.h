#pragma once
// Comparing a learner's typed answer with the key and its accepted
// alternatives. The pieces are separate so that every screen can build its
// own marking rule from them.
#include <QString>
#include <QStringList>

namespace lx::player {

// Blanks removed at both ends (blanks only, as the boxes hold no tabs).
QString TrimBlanks(const QString& text);

// `text` less one final "." or "?", when it ends in one.
QString DropFinalMark(const QString& text);

// Letter case follows `key` position by position: where both texts have a
// letter, the answer's letter takes the key's case. Other characters stay
// as typed.
QString CopyCase(const QString& answer, const QString& key);

// "Whom"/"whom" at the start of `text` read as "Who".
QString WhomAsWho(const QString& text);

// The accepted alternatives: parts separated by "*" or by a line break,
// trimmed. A part left empty by two "*" in a row, or blanks alone, is kept
// in the count but never matches; empty pieces next to a line break are
// dropped. At most 100 parts count: the first 99 and the last one.
QStringList SplitAlternatives(const QString& alternatives);

// How the answer meets each alternative. Exact: character by character.
// Typed: the answer first takes the alternative's letter case, and an
// alternative ending in "." or "?" also matches the answer without it.
enum class AlternativeMatch { Exact, Typed };

// A step a screen adds to the comparison. It runs on both sides alike, so
// that an answer typed exactly as the key or an alternative stays right.
using AnswerStep = QString (*)(const QString&);

// True when `answer` equals one of `alternatives` (never an empty one);
// `step`, when given, runs on the answer and on each alternative first.
bool MatchesAlternative(const QString& answer, const QString& alternatives, AlternativeMatch rule,
                        AnswerStep step = nullptr);

// The typed-answer rule: the text trimmed, one final "." or "?" dropped,
// case copied from the key, compared with the key (which may itself end in
// that mark); else the same text against each alternative, with the
// alternative's case and on the same terms as the key. `step` runs on the
// answer between dropping the mark and copying the case, and on the key and
// the alternatives too. A box holding only blanks is never right.
bool TypedAnswerRight(const QString& typed, const QString& key, const QString& alternatives,
                      AnswerStep step = nullptr);

// A typing box holds an answer when it has something besides blanks.
inline bool HasTypedAnswer(const QString& typed) { return !TrimBlanks(typed).isEmpty(); }

}  // namespace lx::player
