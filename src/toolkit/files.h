#pragma once
// Whole-file reading and writing for the data files: reads that never block
// on a pipe or a device and never take more than a limit, and writes that
// never leave a half-written file in place of a whole one.
#include <QByteArray>
#include <QString>

namespace lx::tk {

enum class ReadFailure { None, Missing, NotRegular, TooLarge, ReadError };

struct FileBytes {
  QByteArray bytes;
  ReadFailure failure = ReadFailure::None;
  bool ok() const { return failure == ReadFailure::None; }
};

// Reads the regular file at `path` whole. Anything else (a folder, a pipe, a
// device), a file larger than `maxBytes`, or memory that cannot be had is a
// failure, never a wait or an abort.
FileBytes ReadWholeFile(const QString& path, qint64 maxBytes);

// Makes `bytes` the file's whole content: written to a temporary file that
// then replaces the old one, so a failure leaves the old file whole. Where
// the temporary file cannot be made (a folder that takes no new files) but
// the file itself can be written, the file is written in place. False when
// the content could not be written.
bool WriteWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace lx::tk
