#pragma once
// The folder that holds the player's settings, caches and log. Claiming it creates it, proves that it
// can be written, and takes an exclusive lock on a file inside it, so that a second copy of the game
// stops with a clear message instead of writing into the same files. The lock ends with the object
// (or with the process, however it ends). Temporaries that a killed copy left behind are swept away.
// A folder that exists but cannot be written now (read-only, a full disk) is claimed all the same,
// and says why: the game runs from what it can read and keeps its progress in memory meanwhile.
//
//   engine::DataFolder folder;
//   if (!folder.Claim(options.dataDir)) return Fail(folder.Error());
//   store.Open(folder.File("settings.db"));

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class DataFolder {
 public:
  /// Name of the lock file inside the folder.
  static constexpr std::string_view kLockFileName = "treadline.lock";

  DataFolder() = default;
  ~DataFolder();
  DataFolder(DataFolder&& other) noexcept;
  DataFolder& operator=(DataFolder&& other) noexcept;
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  /// Claims `path`, or DefaultPath() when it is empty. False if that failed; Error() then says why.
  /// A folder already held by this object is released first.
  bool Claim(const std::filesystem::path& path = {});
  void Release();

  bool IsClaimed() const { return claimed; }
  /// Why the claimed folder cannot be written now; empty when it can.
  const std::string& WriteProblem() const { return writeProblem; }
  /// The claimed folder (absolute), or the one that failed.
  const std::filesystem::path& Path() const { return path; }
  /// A file inside the folder.
  std::filesystem::path File(std::string_view name) const { return path / name; }
  /// Why the last Claim failed; empty after a success.
  const std::string& Error() const { return error; }

  /// `$XDG_DATA_HOME/treadline`, else `$HOME/.local/share/treadline`, from the environment.
  static std::filesystem::path DefaultPath();
  /// The same rule over given values: an XDG_DATA_HOME that is empty or relative is ignored, as the
  /// XDG rules say. Empty if neither value helps.
  static std::filesystem::path DefaultPath(std::string_view xdgDataHome, std::string_view home);

 private:
  bool Fail(std::string message);

  std::filesystem::path path;
  std::string error;
  std::string writeProblem;
  int lockFd = -1;  // none when the folder is read-only and holds no lock file yet
  bool claimed = false;
};

}  // namespace engine
