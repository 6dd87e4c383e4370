#pragma once
// The exercise on paper: a worksheet to fill in by hand, with what must be
// put in order shuffled, and an answer sheet with every question solved.
// Both print from the question tables through the printing surface.
#include <QString>
#include <vector>

#include "state/shared_state.h"

namespace lx::editor {

// The instruction the worksheet proposes for amendment.
QString ProposedInstruction(const Shared& s);

// LineSlot (1..QuestionCount, element 0 unused): a random order of the
// questions, each place drawn again while it repeats an earlier one.
std::vector<int> ShufflePrintOrder(const Shared& s);

// The column of the second parts of a matching worksheet: 70 less the
// longest second part when a first or second part is longer than 34
// characters, else 35.
struct MatchColumns {
  int MatchFirstWidth = 0;
  int MatchSecondWidth = 0;
  int MatchColumn = 35;
};
MatchColumns MatchColumnsOf(const Shared& s);

// The words of question q's sentence as the word-order worksheet prints
// them: a final ".", "?" or "!" is added to the sentence in the table when
// it has none; the words are read left to right (a word ends at a blank or
// at a mark, and a mark stands as a word of its own), shuffled, and the
// final mark kept last. A sentence of any length is taken whole.
std::vector<QString> ShuffleWords(Shared& s, int q);

// `nameCaption` is the editor's file name box as it stands.
void PrintWorksheet(Shared& s, const QString& instruction, const QString& nameCaption);
void PrintAnswerSheet(const Shared& s, const QString& nameCaption);

}  // namespace lx::editor
