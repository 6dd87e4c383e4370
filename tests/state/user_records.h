#pragma once
// Hand-made stored records for the tests of the listings, the printouts and
// the user-information screen.
#include <initializer_list>

#include "state/menu_tables.h"
#include "state/shared_state.h"
#include "state/user_listings.h"

namespace lx::test {

// The menu's caption of topic t: a blank before the title, as the topic
// labels have it.
inline QString MenuCaption(int t) {
  for (const menu::Topic& topic : menu::Topics())
    if (topic.number == t) return " " + QString::fromLatin1(topic.title);
  return {};
}

// Topic t scored `best` out of `max`, with the questions `wrong` flagged.
inline void Attempt(int t, int best, int max, bool unseen = false, std::initializer_list<int> wrong = {}) {
  G.Attempted[t] = -1;
  G.RecordBest[t] = static_cast<i16>(best);
  G.RecordMax[t] = static_cast<i16>(max);
  G.FullMarksUnseen[t] = unseen ? -1 : 0;
  for (int q : wrong) G.WrongQuestions[q][t] = -1;
}

// The first n topics in number order, each the same.
inline void AttemptTopics(int n, int best, int max, bool unseen = false) {
  for (int t = 0; t <= 200 && n > 0; ++t)
    if (IsTopic(t)) Attempt(t, best, max, unseen), --n;
}

}  // namespace lx::test
