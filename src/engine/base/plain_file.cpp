#include "engine/base/plain_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

int OpenPlainFile(const std::filesystem::path& path, int flags, mode_t mode) {
  // O_NONBLOCK lets a FIFO open without a partner; it is cleared again once the file is known plain.
  const int fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, mode);
  if (fd < 0) return -1;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    const int problem = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
    ::close(fd);
    errno = problem;
    return -1;
  }
  const int status = ::fcntl(fd, F_GETFL);
  if (status >= 0) ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
  return fd;
}

std::string PlainFileProblem(int error) {
  switch (error) {
    case ELOOP: return "it is a link";
    case EISDIR: return "it is a folder";
    case EINVAL:
    case ENXIO: return "it is not a plain file";
    default: return std::strerror(error);
  }
}

}  // namespace engine
