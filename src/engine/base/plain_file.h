#pragma once
// Opening a file of the data folder as a plain file and nothing else. Whatever else sits under its
// name (a FIFO that would hang the game, a folder, a device, or a link that would send our writes
// to another file) is refused at once instead of being waited on or followed.

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace engine {

/// `::open` with `flags` (O_RDONLY, O_WRONLY | O_APPEND | O_CREAT, ...) that never blocks and never
/// follows a link; the descriptor it answers blocks as usual. -1 with errno set when the name is not
/// a regular file: ELOOP for a link, EISDIR for a folder, EINVAL for anything else.
int OpenPlainFile(const std::filesystem::path& path, int flags, mode_t mode = 0644);

/// Why OpenPlainFile failed, from the errno it left, in words for a log line.
std::string PlainFileProblem(int error);

}  // namespace engine
