#include "platform/file_bytes.h"

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool Read_Regular_File(const QString& path, const std::function<bool(std::string_view)>& take, qint64 max_bytes) {
  if (path.isEmpty() || path.contains(QChar(u'\0'))) return false;
  // Opened without blocking and checked before reading: a FIFO or a device would
  // otherwise hang the window or never end.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return false;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || (max_bytes >= 0 && info.st_size > max_bytes)) {
    ::close(fd);
    return false;
  }

  bool ok = true;
  qint64 total = 0;
  char buffer[16384];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      ok = false;
      break;
    }
    if (got == 0) break;
    total += got;
    // A file that grew past the limit since it was measured.
    if (max_bytes >= 0 && total > max_bytes) {
      ok = false;
      break;
    }
    if (!take(std::string_view(buffer, static_cast<std::size_t>(got)))) break;
  }
  ::close(fd);
  return ok;
}

Disk_Calls::Disk_Calls() : write(::write), sync(::fsync) {}

Disk_Calls Save_Disk_Calls;

namespace {

bool Write_All(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t put = Save_Disk_Calls.write(fd, bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  return true;
}

bool Sync(int fd) {
  for (;;) {
    if (Save_Disk_Calls.sync(fd) == 0) return true;
    if (errno == EINTR) continue;
    // A file system that cannot sync at all has nothing more to report.
    return errno == EINVAL;
  }
}

}  // namespace

bool Save_File_Bytes(const QString& path, std::string_view bytes) {
  if (path.isEmpty()) return false;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  // Written and synced through the handle, each call checked: a buffered write of a small
  // file succeeds on a full disk, and the commit then ignores the failed flush and the
  // sync and puts an empty file in place of the old one.
  const int fd = file.handle();
  if (fd < 0 || !Write_All(fd, bytes) || !Sync(fd)) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}
