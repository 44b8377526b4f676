#include "engine/storage/data_folder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/plain_file.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

constexpr std::string_view kFolderName = "treadline";
constexpr std::string_view kProbeName = ".write-check";
constexpr mode_t kFileMode = 0644;

std::string_view Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string_view(value) : std::string_view();
}

// Creating, writing, flushing and removing a file is what the settings store will do.
std::string ProbeWriting(const std::filesystem::path& folder) {
  std::filesystem::path probe = folder / kProbeName;
  SetAsideUnlessPlain(probe);
  int fd = OpenPlainFile(probe, O_WRONLY | O_CREAT | O_TRUNC, kFileMode);
  if (fd < 0) return PlainFileProblem(errno);
  constexpr std::string_view kProbeBytes = "ok\n";
  bool written = ::write(fd, kProbeBytes.data(), kProbeBytes.size()) == static_cast<ssize_t>(kProbeBytes.size()) &&
                 ::fsync(fd) == 0;
  std::string problem = written ? std::string() : std::strerror(errno);
  ::close(fd);
  ::unlink(probe.c_str());
  return problem;
}

// Only a copy that holds the lock may write here, so every temporary found now is a dead writer's.
void SweepTemporaries(const std::filesystem::path& folder) {
  std::error_code code;
  std::filesystem::recursive_directory_iterator it(folder, code), end;
  for (; !code && it != end; it.increment(code)) {
    if (it->is_regular_file(code) && IsWriteTemporary(it->path().filename().string())) RemoveFile(it->path());
  }
}

}  // namespace

DataFolder::~DataFolder() { Release(); }

DataFolder::DataFolder(DataFolder&& other) noexcept
    : path(std::move(other.path)),
      error(std::move(other.error)),
      writeProblem(std::move(other.writeProblem)),
      lockFd(std::exchange(other.lockFd, -1)),
      claimed(std::exchange(other.claimed, false)) {}

DataFolder& DataFolder::operator=(DataFolder&& other) noexcept {
  if (this != &other) {
    Release();
    path = std::move(other.path);
    error = std::move(other.error);
    writeProblem = std::move(other.writeProblem);
    lockFd = std::exchange(other.lockFd, -1);
    claimed = std::exchange(other.claimed, false);
  }
  return *this;
}

bool DataFolder::Claim(const std::filesystem::path& requested) {
  Release();
  error.clear();
  path = requested.empty() ? DefaultPath() : requested;
  if (path.empty()) return Fail("no data folder: neither XDG_DATA_HOME nor HOME is set");

  std::error_code code;
  path = std::filesystem::absolute(path, code).lexically_normal();
  if (!path.has_filename() && path.has_relative_path()) path = path.parent_path();
  std::filesystem::create_directories(path, code);
  if (code) return Fail("cannot create the data folder " + path.string() + ": " + code.message());
  if (!std::filesystem::is_directory(path, code)) return Fail("the data folder " + path.string() + " is not a folder");

  std::filesystem::path lockPath = path / kLockFileName;
  SetAsideUnlessPlain(lockPath);
  int fd = OpenPlainFile(lockPath, O_RDWR | O_CREAT, kFileMode);
  const int openErrno = errno;
  // In a folder that cannot be written, an existing lock file still takes the lock.
  if (fd < 0 && (openErrno == EACCES || openErrno == EROFS)) fd = OpenPlainFile(lockPath, O_RDONLY);
  // flock belongs to the open file, not the process: a second claim from this process fails too,
  // and the kernel drops the lock when the process dies, so a crash never leaves it stuck.
  if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    int lockErrno = errno;
    ::close(fd);
    if (lockErrno == EWOULDBLOCK) return Fail("another copy of Treadline is using " + path.string());
    return Fail("cannot lock " + lockPath.string() + ": " + std::strerror(lockErrno));
  }
  // A folder that cannot be written now (read-only, a full disk) is still the player's: the game
  // runs from what it can read, and keeps trying to save.
  std::string problem = fd < 0 ? PlainFileProblem(openErrno) : ProbeWriting(path);
  if (!problem.empty()) writeProblem = "cannot write in the data folder " + path.string() + ": " + problem;
  lockFd = fd;
  claimed = true;
  if (writeProblem.empty()) SweepTemporaries(path);
  return true;
}

void DataFolder::Release() {
  claimed = false;
  writeProblem.clear();
  if (lockFd < 0) return;
  ::flock(lockFd, LOCK_UN);
  ::close(lockFd);
  lockFd = -1;
}

bool DataFolder::Fail(std::string message) {
  error = std::move(message);
  return false;
}

std::filesystem::path DataFolder::DefaultPath() {
  std::string_view home = Environment("HOME");
  std::string fromPasswd;
  if (home.empty()) {
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) fromPasswd = entry->pw_dir;
    home = fromPasswd;
  }
  return DefaultPath(Environment("XDG_DATA_HOME"), home);
}

std::filesystem::path DataFolder::DefaultPath(std::string_view xdgDataHome, std::string_view home) {
  if (!xdgDataHome.empty() && xdgDataHome.front() == '/') return std::filesystem::path(xdgDataHome) / kFolderName;
  if (!home.empty()) return std::filesystem::path(home) / ".local" / "share" / kFolderName;
  return {};
}

}  // namespace engine
