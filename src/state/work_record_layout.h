#pragma once
// The printed work record laid out on the printing surface: the title, the
// date and the learner's name, then a block for each exercise read or done
// since login.
#include <QDate>

#include "state/shared_state.h"
#include "state/user_listings.h"
#include "toolkit/printer.h"

namespace lx {

// The title a printout of the learner's work starts with: 14-point bold
// Times New Roman at column 8 near the top of the page, neither underlined
// nor in colour whatever the last printout left; then the body font (12
// points, not bold) for what follows.
void PrintTitle(tk::Printer& p, const QString& title);

// Prints the whole record of `s` into `p`, up to but not including EndDoc;
// exercises 0..200 are named by their menu captions.
void WriteWorkRecord(tk::Printer& p, const Shared& s, const TopicCaptions& caption, const QDate& date);

}  // namespace lx
