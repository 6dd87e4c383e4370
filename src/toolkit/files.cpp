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
FileBytes ReadWholeFile(const QString& path, qint64 maxBytes, Links links) {
  FileBytes out;
  // Non-blocking, so that opening a pipe with no writer returns at once.
  const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (links == Links::Refuse ? O_NOFOLLOW : 0);
  const int fd = ::open(QFile::encodeName(path).constData(), flags);
  if (fd < 0) {
    out.failure = errno == ENOENT || errno == ENOTDIR ? ReadFailure::Missing
                  : errno == ELOOP                   ? ReadFailure::NotRegular
                                                     : ReadFailure::ReadError;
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
FileBytes ReadWholeFile(const QString& path, qint64 maxBytes, Links links) {
  FileBytes out;
  const QFileInfo info(path);
  if (!info.exists()) {
    out.failure = ReadFailure::Missing;
  } else if (!info.isFile() || (links == Links::Refuse && info.isSymLink())) {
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

#ifdef Q_OS_UNIX
namespace {

bool writeAll(int fd, const QByteArray& bytes) {
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += n;
  }
  return true;
}

// The file in place, only when it is a regular file and no link.
bool writeInPlace(const QByteArray& target, const QByteArray& bytes) {
  const int fd = ::open(target.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::ftruncate(fd, 0) == 0 && writeAll(fd, bytes);
  ok = ::fsync(fd) == 0 && ok;
  return ::close(fd) == 0 && ok;
}

}  // namespace

bool WriteWholeFile(const QString& path, const QByteArray& bytes) {
  const QByteArray target = QFile::encodeName(path);
  struct stat old {};
  const bool existed = ::lstat(target.constData(), &old) == 0;
  if (existed && S_ISDIR(old.st_mode)) return false;

  const QFileInfo info(path);
  QByteArray temp = QFile::encodeName(info.path() + "/." + info.fileName() + ".XXXXXX");
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return existed && S_ISREG(old.st_mode) && writeInPlace(target, bytes);
  // The old file's permissions, or those a new file gets.
  mode_t mode = existed && S_ISREG(old.st_mode) ? (old.st_mode & 07777) : mode_t(0666);
  if (!(existed && S_ISREG(old.st_mode))) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode &= ~mask;
  }
  bool ok = ::fchmod(fd, mode) == 0 && writeAll(fd, bytes);
  ok = ::fsync(fd) == 0 && ok;
  ok = ::close(fd) == 0 && ok;
  // rename() replaces whatever stands at the path, a link included, and
  // never the file a link leads to.
  if (ok && ::rename(temp.constData(), target.constData()) == 0) return true;
  ::unlink(temp.constData());
  return false;
}

bool NameTaken(const QString& path) {
  struct stat st {};
  return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}
#else
bool WriteWholeFile(const QString& path, const QByteArray& bytes) {
  if (QFileInfo(path).isSymLink()) return false;
  {
    QSaveFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
      if (f.write(bytes) == bytes.size()) return f.commit();
      f.cancelWriting();
      return false;
    }
  }
  if (!QFileInfo(path).isFile()) return false;
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) return false;
  const bool written = f.write(bytes) == bytes.size();
  f.close();
  return written && f.error() == QFileDevice::NoError;
}

bool NameTaken(const QString& path) {
  const QFileInfo info(path);
  return info.exists() || info.isSymLink();
}
#endif

}  // namespace lx::tk
