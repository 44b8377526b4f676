/*
 * Reads, replaces, appends to, lists and sets aside files in a folder that may hold leftovers or
 * things that are not plain files. Replacing goes through a uniquely named temporary that is
 * written, flushed, closed and renamed, in that order, and then the folder is flushed. Reading and
 * appending open through OpenPlainFile instead. Failures come back as return values, not
 * exceptions, in the paths that use error codes or system calls, and some are logged here as well.
 * The only state shared between calls is the counter behind temporary names.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <system_error>

#include "engine/base/log.h"
#include "engine/base/plain_file.h"

namespace engine {
namespace {

constexpr mode_t kFileMode = 0644;

// Atomic, so that threads of one process draw different numbers.
std::atomic<unsigned> temporaryCounter{0};

// Beside the target, so that the rename stays within one file system; the process id and a counter
// keep two writers of the same file from sharing a temporary.
std::filesystem::path TemporaryBeside(const std::filesystem::path& path) {
  std::filesystem::path temporary = path;
  // Process 4321 writing settings.db for the first time gets settings.db.tmp-4321-1.
  // IsWriteTemporary parses this form, so the two must change together or leftovers are no longer
  // swept.
  temporary += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++temporaryCounter);
  return temporary;
}

bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A write may take only part of the bytes, so the rest is offered again until none is left; an
// interrupted call is simply repeated. On failure errno is still that of the write, for the caller
// to report.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// The rename itself is only durable once the folder's entry is flushed too.
void SyncFolder(const std::filesystem::path& folder) {
  // A bare file name has no parent path, and then the folder is the current one.
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Not reported: by now the new file is already in place under its name.
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::path temporary = TemporaryBeside(path);
  // O_EXCL refuses a name that already exists, even as a link, so nothing already there is written
  // through.
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kFileMode);
  if (fd < 0) {
    Log::Warn("cannot write {}: {}", path.string(), std::strerror(errno));
    return false;
  }
  // The flush must come before the rename; otherwise the new name could reach the disk ahead of
  // its content, and a power cut could leave an empty or partial file.
  bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  // Saved at once, because close may overwrite errno. The message below uses this value when
  // writing failed and the later errno when only closing did.
  int writeErrno = errno;
  bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    Log::Warn("cannot write {}: {}", path.string(), std::strerror(written ? errno : writeErrno));
    ::unlink(temporary.c_str());
    return false;
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    Log::Warn("cannot replace {}: {}", path.string(), std::strerror(errno));
    ::unlink(temporary.c_str());
    return false;
  }
  SyncFolder(path.parent_path());
  return true;
}

// For settings.db.tmp-4321-7 the part after the marker is 4321-7, and both sides of the first dash
// must be digits. A name that starts with the marker has no target and is refused, as are a.tmp-12
// and a.tmp-1-2-3.
bool IsWriteTemporary(std::string_view fileName) {
  constexpr std::string_view kMarker = ".tmp-";
  size_t marker = fileName.rfind(kMarker);
  if (marker == std::string_view::npos || marker == 0) return false;
  std::string_view numbers = fileName.substr(marker + kMarker.size());
  size_t dash = numbers.find('-');
  return dash != std::string_view::npos && AllDigits(numbers.substr(0, dash)) && AllDigits(numbers.substr(dash + 1));
}

// Reads until the end rather than trusting a size taken beforehand. An empty file gives an empty
// string, which callers must tell apart from nullopt; a read error discards what was gathered.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  int fd = OpenPlainFile(path, O_RDONLY);
  if (fd < 0) return std::nullopt;
  std::string bytes;
  constexpr size_t kChunkBytes = 64 * 1024;
  char chunk[kChunkBytes];
  for (;;) {
    ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return std::nullopt;
    }
    if (got == 0) break;
    bytes.append(chunk, static_cast<size_t>(got));
  }
  ::close(fd);
  return bytes;
}

std::filesystem::path DamagedName(const std::filesystem::path& path, std::chrono::system_clock::time_point now) {
  std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
  std::filesystem::path base = path;
  base += std::string(kDamagedMark) + stamp;
  // symlink_status does not follow links, so a link that leads nowhere still counts as taken. The
  // -wal name is checked too because the settings store moves a database and its log aside under
  // the same new name.
  auto taken = [](std::filesystem::path name) {
    std::error_code code;
    if (std::filesystem::exists(std::filesystem::symlink_status(name, code))) return true;
    name += "-wal";
    return std::filesystem::exists(std::filesystem::symlink_status(name, code));
  };
  std::filesystem::path name = base;
  for (int tries = 2; taken(name); ++tries) {
    // Starts again from the base each time, giving -2 and then -3 rather than -2-3.
    name = base;
    name += "-" + std::to_string(tries);
  }
  return name;
}

std::filesystem::path SetAsideUnlessPlain(const std::filesystem::path& path,
                                          std::chrono::system_clock::time_point now) {
  std::error_code code;
  const std::filesystem::file_status status = std::filesystem::symlink_status(path, code);
  // Nothing there, a status that cannot be read and a plain file all end here with the path
  // untouched. The status is of the link itself, so a link to a plain file goes on to be moved.
  if (code || !std::filesystem::exists(status) || std::filesystem::is_regular_file(status)) return {};
  const char* kind = std::filesystem::is_symlink(status)     ? "a link"
                     : std::filesystem::is_directory(status) ? "a folder"
                     : std::filesystem::is_fifo(status)      ? "a FIFO"
                                                             : "not a plain file";
  const std::filesystem::path aside = DamagedName(path, now);
  // Renaming a link moves the link and leaves its target alone.
  std::filesystem::rename(path, aside, code);
  if (code) {
    Log::Warn("{} is {} and cannot be set aside: {}", path.string(), kind, code.message());
    return {};
  }
  Log::Warn("{} was {}; it is set aside as {}", path.string(), kind, aside.filename().string());
  return aside;
}

// O_APPEND puts each write at the current end of the file. Unlike WriteFileAtomic this works in
// place and flushes nothing to the disk: after a failure, some of the bytes may already have been
// added.
std::string AppendToFile(const std::filesystem::path& path, std::string_view bytes) {
  const int fd = OpenPlainFile(path, O_WRONLY | O_APPEND | O_CREAT, kFileMode);
  if (fd < 0) return PlainFileProblem(errno);
  const bool written = WriteAll(fd, bytes);
  const int writeErrno = errno;
  const bool closed = ::close(fd) == 0;
  if (!written) return std::strerror(writeErrno);
  if (!closed) return std::strerror(errno);
  return {};
}

bool FileExists(const std::filesystem::path& path) {
  std::error_code error;
  // This follows links, so a link to a plain file counts here, although ReadFile does not follow
  // it. An error reads as false.
  return std::filesystem::is_regular_file(path, error);
}

bool RemoveFile(const std::filesystem::path& path) {
  if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
  Log::Warn("cannot remove {}: {}", path.string(), std::strerror(errno));
  return false;
}

std::vector<std::string> ListFolder(const std::filesystem::path& path) {
  std::vector<std::string> names;
  std::error_code error;
  // The error-code forms keep a folder that is missing or fails midway from throwing; the loop
  // just ends.
  for (std::filesystem::directory_iterator it(path, error), end; !error && it != end; it.increment(error)) {
    names.push_back(it->path().filename().string());
  }
  // Directory order is unspecified, so sorting gives callers the same order each time.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace engine
