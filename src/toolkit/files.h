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

// Whether a read takes a symbolic link at the end of its path for the file
// it leads to. The files of the users folder never do: a folder that a whole
// class shares may hold a link a learner planted there, leading to any file
// of the computer.
enum class Links { Follow, Refuse };

// Reads the regular file at `path` whole. Anything else (a folder, a pipe, a
// device, a link when links are refused), a file larger than `maxBytes`, or
// memory that cannot be had is a failure, never a wait or an abort.
FileBytes ReadWholeFile(const QString& path, qint64 maxBytes, Links links = Links::Follow);

// Makes `bytes` the file's whole content: written to a temporary file in the
// path's own folder that then replaces the old one, so a failure leaves the
// old file whole. It never writes through a symbolic link: the rename
// replaces a link standing at the path, never the file it leads to. Where
// the temporary file cannot be made (a folder that takes no new files) but
// the path is a regular file, not a link, it is written in place. False when
// the content could not be written.
bool WriteWholeFile(const QString& path, const QByteArray& bytes);

// True when anything stands at `path`: a file, a folder, or a symbolic link,
// even one that leads nowhere.
bool NameTaken(const QString& path);

}  // namespace lx::tk
