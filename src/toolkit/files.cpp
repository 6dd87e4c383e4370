#include "toolkit/files.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <new>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace lx::tk {

#ifdef Q_OS_UNIX
FileBytes ReadWholeFile(const QString& path, qint64 maxBytes) {
  FileBytes out;
  // Non-blocking, so that opening a pipe with no writer returns at once.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    out.failure = errno == ENOENT || errno == ENOTDIR ? ReadFailure::Missing : ReadFailure::ReadError;
    return out;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    out.failure = ReadFailure::ReadError;
  } else if (!S_ISREG(st.st_mode)) {
    out.failure = ReadFailure::NotRegular;
  } else if (st.st_size > maxBytes) {
    out.failure = ReadFailure::TooLarge;
  } else {
    try {
      out.bytes.resize(static_cast<qsizetype>(st.st_size));
      qsizetype got = 0;
      while (got < out.bytes.size()) {
        const ssize_t n = ::read(fd, out.bytes.data() + got, static_cast<size_t>(out.bytes.size() - got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
          out.failure = ReadFailure::ReadError;
          break;
        }
        if (n == 0) break;  // the file shrank meanwhile
        got += n;
      }
      out.bytes.truncate(got);
    } catch (const std::bad_alloc&) {
      out.failure = ReadFailure::ReadError;
    }
  }
  ::close(fd);
  if (!out.ok()) out.bytes.clear();
  return out;
}
#else
FileBytes ReadWholeFile(const QString& path, qint64 maxBytes) {
  FileBytes out;
  const QFileInfo info(path);
  if (!info.exists()) {
    out.failure = ReadFailure::Missing;
  } else if (!info.isFile()) {
    out.failure = ReadFailure::NotRegular;
  } else if (info.size() > maxBytes) {
    out.failure = ReadFailure::TooLarge;
  } else {
    QFile f(path);
    try {
      if (!f.open(QIODevice::ReadOnly)) {
        out.failure = ReadFailure::ReadError;
      } else {
        out.bytes = f.read(maxBytes + 1);
        if (f.error() != QFileDevice::NoError) out.failure = ReadFailure::ReadError;
        if (out.bytes.size() > maxBytes) out.failure = ReadFailure::TooLarge;
      }
    } catch (const std::bad_alloc&) {
      out.failure = ReadFailure::ReadError;
    }
  }
  if (!out.ok()) out.bytes.clear();
  return out;
}
#endif

bool WriteWholeFile(const QString& path, const QByteArray& bytes) {
  {
    QSaveFile f(path);
    // Unbuffered, so that a write error (a full disk) shows at the write and
    // the commit then drops the temporary file instead of renaming it.
    if (f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
      if (f.write(bytes) == bytes.size()) return f.commit();
      f.cancelWriting();
      return false;
    }
  }
  // A school's shared folder may let a learner change their file but not
  // create the temporary one beside it: write the file in place.
  if (!QFileInfo(path).isFile()) return false;
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) return false;
  const bool written = f.write(bytes) == bytes.size();
  f.close();
  return written && f.error() == QFileDevice::NoError;
}

}  // namespace lx::tk
