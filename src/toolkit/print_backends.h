#pragma once
// The real destinations of a printout: the system's default printer and,
// when there is none, a PDF file in the user's documents folder.
#include <QString>
#include <functional>

#include "toolkit/printer.h"

class QPagedPaintDevice;

namespace lx::tk {

QString documentsFolder();

// Paints the document page by page on a device whose painting origin is the
// top-left corner of its printable area; pages laid out for more room than
// the device has are scaled down to fit. False when painting cannot start.
bool renderDocument(QPagedPaintDevice& device, const PrintDocument& doc);

// Writes each document to a new PDF file in `folder` (created when missing)
// and tells the user where it went. An earlier printout is never
// overwritten: a name already taken gets " (2)", " (3)" and so on.
class PdfPrintOutput : public PrintOutput {
 public:
  explicit PdfPrintOutput(QString folder);
  bool send(const PrintDocument& doc) override;

  // The file written last; empty when none was written.
  QString lastPath;

 private:
  QString folder_;
};

// Prints a document on the system's default printer: true only when the
// print system took the job into a queue that accepts it.
using PrintOnPrinter = std::function<bool(const PrintDocument& doc)>;
bool PrintOnDefaultPrinter(const PrintDocument& doc);

// The default printer when the system has one that takes the document,
// else a PDF file in the documents folder; a printout that was not
// delivered never counts as delivered.
class SystemPrintOutput : public PrintOutput {
 public:
  explicit SystemPrintOutput(PrintOnPrinter printer = PrintOnDefaultPrinter, QString pdfFolder = documentsFolder());
  bool send(const PrintDocument& doc) override;
  // The default printer's printable height, else the PDF's.
  int pageHeight() override;

 private:
  PrintOnPrinter printer_;
  PdfPrintOutput pdf_;
};

}  // namespace lx::tk
