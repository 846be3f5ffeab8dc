#include "toolkit/qt/report_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>

namespace tess::qt {
namespace {

constexpr mode_t kFileMode = 0666;  // less the user's umask, as any new file

int error_of(int result) { return result == 0 ? 0 : errno; }

}  // namespace

std::unique_ptr<ReportFile> ReportFile::in_folder(const std::string& path, int& error) {
  const int folder = ::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  error = folder < 0 ? errno : 0;
  if (folder < 0) return nullptr;
  return std::unique_ptr<ReportFile>(new ReportFile(folder));
}

ReportFile::~ReportFile() {
  discard();
  ::close(folder_);
}

bool ReportFile::folder_removed() const {
  struct stat st {};
  return ::fstat(folder_, &st) == 0 && st.st_nlink == 0;
}

bool ReportFile::taken(const std::string& name) const {
  struct stat st {};
  return ::fstatat(folder_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

int ReportFile::open_unnamed() {
  const int fd = ::openat(folder_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, kFileMode);
  if (fd < 0) return errno;
  // Unbuffered: every write goes through the checked one at once.
  if (!open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return EBADF;
  }
  return 0;
}

int ReportFile::open_hidden(const std::string& name) {
  const int fd = ::openat(folder_, name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, kFileMode);
  if (fd < 0) return errno;
  hidden_ = name;
  if (!open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    discard();
    return EBADF;
  }
  return 0;
}

qint64 ReportFile::writeData(const char* data, qint64 len) {
  if (failed()) return -1;
  for (qint64 done = 0; done < len;) {
    const ssize_t n = ::write(handle(), data + done, static_cast<std::size_t>(len - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      write_error_ = n < 0 ? errno : ENOSPC;
      return -1;
    }
    done += n;
  }
  return len;
}

int ReportFile::finish() {
  if (failed()) return write_error_;
  if (!isOpen()) return EBADF;
  return error_of(::fsync(handle()));
}

int ReportFile::place(const std::string& name) {
  if (settled_ || !isOpen()) return EBADF;
  const int error = hidden_.empty() ? place_unnamed(name) : place_hidden(name);
  if (error != 0) return error;
  settled_ = true;
  // What close could report, fsync has: the data are on the disk.
  close();
  return 0;
}

int ReportFile::place_unnamed(const std::string& name) {
  char self[64];
  std::snprintf(self, sizeof self, "/proc/self/fd/%d", handle());
  if (::linkat(AT_FDCWD, self, folder_, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
  const int error = errno;
  // Without /proc the descriptor itself can be linked where permitted.
  if (error != ENOENT || folder_removed()) return error;
  return ::linkat(handle(), "", folder_, name.c_str(), AT_EMPTY_PATH) == 0 ? 0 : error;
}

int ReportFile::place_hidden(const std::string& name) {
  if (::renameat2(folder_, hidden_.c_str(), folder_, name.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // A file system that cannot rename without replacing: a second link
  // fails on a taken name as well.
  if (::linkat(folder_, hidden_.c_str(), folder_, name.c_str(), 0) == 0) {
    ::unlinkat(folder_, hidden_.c_str(), 0);
    return 0;
  }
  if (errno != EPERM && errno != EOPNOTSUPP) return errno;
  // Nor links: look first, the best that is left.
  if (taken(name)) return EEXIST;
  return error_of(::renameat(folder_, hidden_.c_str(), folder_, name.c_str()));
}

void ReportFile::discard() {
  if (settled_) return;
  settled_ = true;
  close();  // an unnamed file is gone with its descriptor
  if (!hidden_.empty()) ::unlinkat(folder_, hidden_.c_str(), 0);
}

}  // namespace tess::qt
