#pragma once
// Whole-file reads and writes for the game's data folder. A file written with WriteFileAtomic is either
// the old one or the new one after a crash or a kill, never a mix: it is written beside the target,
// flushed to the disk and renamed over it.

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

/// The whole content of a regular file, or nullopt if it is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// True if `path` names a regular file.
bool FileExists(const std::filesystem::path& path);

/// Removes a file. True if the file is gone afterwards, also when there was none.
bool RemoveFile(const std::filesystem::path& path);

/// Names of the entries in a folder (files and folders), sorted bytewise; empty if it cannot be read.
std::vector<std::string> ListFolder(const std::filesystem::path& path);

}  // namespace engine
