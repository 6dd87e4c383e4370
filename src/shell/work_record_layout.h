#pragma once
// The printed work record laid out on the printing surface: the title, the
// date and the learner's name, then a block for each exercise read or done
// since login.
#include <QDate>
#include <QString>
#include <functional>

#include "shell/shared_state.h"
#include "toolkit/printer.h"

namespace lx {

// The printed name of exercise e (0..200): its menu caption.
using TopicCaption = std::function<QString(int e)>;

// Prints the whole record of `s` into `p`, up to but not including EndDoc.
void WriteWorkRecord(tk::Printer& p, const Shared& s, const TopicCaption& caption, const QDate& date);

}  // namespace lx
