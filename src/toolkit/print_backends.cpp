#include "toolkit/print_backends.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <algorithm>

#ifdef LEXAVO_HAVE_CUPS
#include <cups/cups.h>
#endif

#include "toolkit/dialogs.h"
#include "toolkit/random_source.h"
#include "toolkit/services.h"
#include "toolkit/twips.h"

namespace lx::tk {

namespace {

void renderPage(QPainter& painter, const PrintPage& page) {
  for (const PrintRun& run : page.runs) {
    painter.setFont(printQFont(run.font));
    painter.setPen(vbColor(run.color));
    painter.drawText(QPointF(run.x, run.y + ascent(run.font)), run.text);
  }
}

// Opens a new file named after the clock, never one that exists already.
bool openNewFile(const QString& folder, QFile& file) {
  const QString stem = folder + "/Lexavo printout " + Now().toString("yyyy-MM-dd HH.mm");
  for (int n = 1; n < 1000; ++n) {
    file.setFileName(n == 1 ? stem + ".pdf" : stem + QString(" (%1).pdf").arg(n));
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return true;
    if (!file.exists()) return false;
  }
  return false;
}

#ifdef LEXAVO_HAVE_CUPS
// Qt's CUPS backend sets neither an error nor an abort when the queue
// refuses the job; CUPS itself says so.
bool queueAcceptsJobs(const QString& name) {
  cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.toLocal8Bit().constData(), nullptr);
  if (!dest) return false;
  const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
  const bool ok = !accepting || qstrcmp(accepting, "true") == 0;
  cupsFreeDests(1, dest);
  return ok;
}
// The outcome of the print system's last request, the job Qt sent.
bool jobWasMade() { return cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE; }
#else
bool queueAcceptsJobs(const QString&) { return true; }
bool jobWasMade() { return true; }
#endif

}  // namespace

bool PrintOnDefaultPrinter(const PrintDocument& doc) {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull() || !queueAcceptsJobs(info.printerName())) return false;
  QPrinter printer(info, QPrinter::HighResolution);
  printer.setDocName("Lexavo printout");
  if (!renderDocument(printer, doc)) return false;
  return printer.printerState() != QPrinter::Error && printer.printerState() != QPrinter::Aborted && jobWasMade();
}

bool renderDocument(QPagedPaintDevice& device, const PrintDocument& doc) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  const double sx = device.logicalDpiX() / 1440.0;
  const double sy = device.logicalDpiY() / 1440.0;
  const double fit = std::min({1.0, device.width() / (kPageWidth * sx), device.height() / (doc.pageHeight * sy)});
  painter.scale(sx * fit, sy * fit);
  for (std::size_t i = 0; i < doc.pages.size(); ++i) {
    if (i > 0 && !device.newPage()) return false;
    renderPage(painter, doc.pages[i]);
  }
  return painter.end();
}

PdfPrintOutput::PdfPrintOutput(QString folder) : folder_(std::move(folder)) {}

bool PdfPrintOutput::send(const PrintDocument& doc) {
  lastPath.clear();
  QFile file;
  bool ok = QDir().mkpath(folder_) && openNewFile(folder_, file);
  if (ok) {
    QPdfWriter writer(&file);
    writer.setResolution(1440);
    writer.setCreator("Lexavo");
    writer.setTitle("Lexavo printout");
    const qreal margin = 18;  // points: a quarter inch
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(margin, margin, margin, margin), QPageLayout::Point));
    ok = renderDocument(writer, doc);
  }
  if (file.isOpen()) {
    ok = file.flush() && ok && file.error() == QFileDevice::NoError;
    file.close();
    if (!ok) file.remove();
  }
  const QString where = QDir::toNativeSeparators(ok ? file.fileName() : folder_);
  if (!ok) {
    MsgBox("The printout could not be saved in " + where);
    return false;
  }
  lastPath = file.fileName();
  MsgBox("No printer could be used, so the printout was saved as " + where);
  return true;
}

QString documentsFolder() {
  const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return docs.isEmpty() ? QDir::homePath() : docs;
}

SystemPrintOutput::SystemPrintOutput(PrintOnPrinter printer, QString pdfFolder)
    : printer_(std::move(printer)), pdf_(std::move(pdfFolder)) {}

bool SystemPrintOutput::send(const PrintDocument& doc) {
  if (printer_(doc)) return true;
  return pdf_.send(doc);
}

int SystemPrintOutput::pageHeight() {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return pdf_.pageHeight();
  QPrinter printer(info, QPrinter::HighResolution);
  const int h = static_cast<int>(printer.pageLayout().paintRect(QPageLayout::Point).height() * 20);
  return h > 0 ? h : pdf_.pageHeight();
}

std::unique_ptr<PrintOutput> makeSystemPrintOutput() { return std::make_unique<SystemPrintOutput>(); }

}  // namespace lx::tk
