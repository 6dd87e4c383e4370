#pragma once
// The nine help pages: their lines, which of Back and Next they allow, where
// those lead, and the address behind the About page's link.
#include <QString>
#include <QStringList>
#include <QUrl>

namespace lx::help {

constexpr int kPageCount = 9;
// The About page: the only one with the link.
constexpr int kAboutPage = 7;

// The lines of a page, top to bottom; "" is a blank line. Empty for a number
// that is no page.
QStringList PageLines(int page);

struct Buttons {
  bool back;
  bool next;
};
Buttons ButtonsOf(int page);

// The learners' pages lead on to the About page; the editor's run 3 to 6.
int NextPage(int page);
int BackPage(int page);

// The program's own documentation, shipped beside it.
QString DocumentFileName();
QUrl LinkAddress(const QString& appPath);

}  // namespace lx::help
