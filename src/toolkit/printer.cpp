#include "toolkit/printer.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <map>

#include "toolkit/services.h"

namespace lx::tk {

QStringList PrintPage::lines() const {
  std::map<int, std::vector<const PrintRun*>> byTop;
  for (int y : emptyLines) byTop[y];
  for (const PrintRun& r : runs) byTop[r.y].push_back(&r);
  QStringList out;
  for (auto& [y, line] : byTop) {
    std::stable_sort(line.begin(), line.end(), [](const PrintRun* a, const PrintRun* b) { return a->x < b->x; });
    QString text;
    for (const PrintRun* r : line) text += r->text;
    out.append(text);
  }
  return out;
}

bool PrintPage::hasText() const {
  return std::any_of(runs.begin(), runs.end(), [](const PrintRun& r) { return !r.text.trimmed().isEmpty(); });
}

PrintItem Tab(int column) {
  PrintItem item("");
  item.kind = PrintItem::Kind::Tab;
  item.column = column;
  return item;
}

PrintItem Num(std::int16_t n) {
  const QString digits = QString::number(n);
  return PrintItem(n < 0 ? digits + ' ' : ' ' + digits + ' ');
}

QString ShortDate(const QDate& d) {
  // A two-digit year is ambiguous on paper that is kept for years.
  QString format = QLocale::system().dateFormat(QLocale::ShortFormat);
  if (!format.contains("yyyy")) format.replace("yy", "yyyy");
  return QLocale::system().toString(d, format);
}

PrintItem Date(const QDate& d) { return PrintItem(ShortDate(d)); }

void Printer::Print(std::initializer_list<PrintItem> items, bool endLine) {
  for (const PrintItem& item : items) {
    if (item.kind == PrintItem::Kind::Tab)
      tabTo(item.column);
    else
      printText(item.text);
  }
  if (endLine) this->endLine();
}

void Printer::NewPage() {
  page();
  doc_.pages.emplace_back();
  CurrentX = 0;
  CurrentY = 0;
  joinX_ = -1;
}

bool Printer::EndDoc() {
  // A trailing NewPage leaves no blank sheet.
  while (!doc_.pages.empty() && doc_.pages.back().runs.empty()) doc_.pages.pop_back();
  const bool hasText = std::any_of(doc_.pages.begin(), doc_.pages.end(), [](const PrintPage& p) { return p.hasText(); });
  if (hasText) {
    doc_.pageHeight = ScaleHeight();
    const PrintDocument doc = std::move(doc_);
    reset();
    return services().printOutput().send(doc);
  }
  reset();
  return false;
}

int Printer::ScaleHeight() {
  if (pageHeight_ <= 0) pageHeight_ = std::max(services().printOutput().pageHeight(), 1);
  return pageHeight_;
}

bool Printer::HasRoomFor(int lines) { return CurrentY + lines * lineHeight(font()) <= ScaleHeight(); }

void Printer::KillDoc() { reset(); }

void Printer::reset() {
  doc_ = {};
  CurrentX = 0;
  CurrentY = 0;
  joinX_ = -1;
  pageHeight_ = 0;
}

PrintPage& Printer::page() {
  if (doc_.pages.empty()) doc_.pages.emplace_back();
  return doc_.pages.back();
}

void Printer::tabTo(int column) {
  const int x = static_cast<int>(std::lround((std::max(column, 1) - 1) * averageCharWidth(font())));
  // A column already passed is taken on the next line, so nothing is
  // printed over what stands there.
  if (CurrentX > x) endLine();
  CurrentX = x;
}

void Printer::printText(const QString& text) {
  qsizetype start = 0;
  while (start <= text.size()) {
    qsizetype brk = start;
    while (brk < text.size() && text[brk] != '\r' && text[brk] != '\n') ++brk;
    if (brk > start) placeRun(text.mid(start, brk - start));
    if (brk == text.size()) break;
    endLine();
    start = brk + ((text[brk] == '\r' && brk + 1 < text.size() && text[brk + 1] == '\n') ? 2 : 1);
  }
}

void Printer::placeRun(const QString& text) {
  const PrintFont f = font();
  // Text that would run off the bottom goes to the top of a new page rather
  // than being lost.
  if (CurrentY > 0 && !HasRoomFor(1)) {
    const int x = CurrentX;
    NewPage();
    CurrentX = x;
  }
  PrintPage& p = page();
  const bool joins = !p.runs.empty() && joinX_ == CurrentX && p.runs.back().y == CurrentY &&
                     p.runs.back().font == f && p.runs.back().color == ForeColor;
  if (joins)
    p.runs.back().text += text;
  else
    p.runs.push_back({CurrentX, CurrentY, text, f, ForeColor});
  CurrentX += static_cast<int>(std::lround(textWidth(f, text)));
  joinX_ = CurrentX;
}

void Printer::endLine() {
  PrintPage& p = page();
  const bool empty = std::none_of(p.runs.rbegin(), p.runs.rend(), [this](const PrintRun& r) { return r.y == CurrentY; });
  if (empty) p.emptyLines.push_back(CurrentY);
  CurrentX = 0;
  CurrentY += lineHeight(font());
}

Printer& printer() {
  static Printer p;
  return p;
}

}  // namespace lx::tk
