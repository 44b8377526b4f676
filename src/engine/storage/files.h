#pragma once
// Whole-file reads and writes for the game's data folder. A file written with WriteFileAtomic is either
// the old one or the new one after a crash or a kill, never a mix: it is written beside the target,
// flushed to the disk and renamed over it.

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Replaces `path` with `bytes` all at once. Returns false (and logs why) if anything failed;
/// the old file, if any, is then untouched and no temporary file is left behind.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);

/// True for the name of a temporary that WriteFileAtomic makes (`<name>.tmp-<pid>-<count>`): one that
/// outlives its writer was left by a crash or a kill and can go.
bool IsWriteTemporary(std::string_view fileName);

/// The whole content of a regular file, or nullopt if it is missing or cannot be read. A link is not
/// followed and a FIFO is not waited on: both read as missing.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// True if `path` names a regular file.
bool FileExists(const std::filesystem::path& path);

/// Removes a file. True if the file is gone afterwards, also when there was none.
bool RemoveFile(const std::filesystem::path& path);

/// Marks the name of a file set aside as damaged: `<name>.damaged-<UTC time>`.
inline constexpr std::string_view kDamagedMark = ".damaged-";

/// A free name beside `path` for setting it aside as damaged, `<name>.damaged-20260314T091500Z`,
/// with `-2`, `-3`... added when that name (or its `-wal`) is taken.
std::filesystem::path DamagedName(const std::filesystem::path& path, std::chrono::system_clock::time_point now);

/// Moves whatever sits under `path` that is not a plain file (a folder, a FIFO, a socket, a link,
/// also one that leads nowhere) aside under DamagedName, and warns naming both. Answers the new name;
/// empty when there was nothing to move or it could not be moved (also warned).
std::filesystem::path SetAsideUnlessPlain(const std::filesystem::path& path,
                                          std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

/// Appends `bytes` to a plain file, creating it; never follows a link or waits on a FIFO. Empty on
/// success, else why it failed.
std::string AppendToFile(const std::filesystem::path& path, std::string_view bytes);

/// Names of the entries in a folder (files and folders), sorted bytewise; empty if it cannot be read.
std::vector<std::string> ListFolder(const std::filesystem::path& path);

}  // namespace engine
