#pragma once
// The game's settings: named ints, floats and strings, read from memory and saved to a SQLite file.
// Everything changed between two Commit calls (the main loop makes one a frame) is written as one
// transaction, so a kill at any moment leaves the settings of some whole frame: never half a purchase.
// Reads never touch the disk, and a failing disk never stops the game: the values stay in memory and
// the changes are written by a later commit.
//
// A key holds one kind at a time; setting another kind replaces it, and reading it as another kind
// gives the fallback. Floats come back bit for bit.
//
// Opening checks the file. A damaged file is moved aside (never deleted) and the settings come back
// from the copy that the last good start left beside it, or start empty; the result says which.
// Damage is told from a first start: a file that is empty (also of 0 bytes), of another format, not a
// plain file, unreadable, or saved fewer times than its last good copy, while that copy holds
// settings, is damage. The last good copy is only ever replaced by a file that holds at least as many settings or
// that was saved more often.
//
// A commit never waits for the disk's lock: one that fails (the lock held elsewhere, a full disk, a
// read-only folder) keeps its changes, warns once with its cause, and is tried again by later commits
// after a growing pause. A file that cannot be opened at all leaves the settings in memory, and
// commits keep trying to open it.
//
//   engine::SettingsStore store;
//   auto opened = store.Open(folder.File("settings.db"));
//   if (opened.Recovered()) ShowNotice(...);
//   store.SetInt("coins", store.GetInt("coins", 0) + 50);
//   store.Commit();  // once a frame

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/files.h"

namespace engine {

enum class SettingKind { Int, Float, String };

class SettingsStore {
 public:
  enum class Recovery {
    None,          // the file was sound (or new)
    FromLastGood,  // the file was damaged or missing and came back from the last good copy
    StartedEmpty,  // the file was damaged and no sound copy was left: the settings start empty
  };

  struct OpenResult {
    bool ok = false;
    std::string error;  // why the store could not open, when !ok
    Recovery recovery = Recovery::None;
    std::string damage;                  // what was wrong with the file, when recovered
    std::filesystem::path damagedCopy;   // where the damaged file was moved; empty if it was missing
    std::filesystem::path restoredFrom;  // the copy the settings came from, for FromLastGood

    bool Recovered() const { return recovery != Recovery::None; }
  };

  /// Suffix of the copy that Open leaves beside the file after each sound start.
  static constexpr std::string_view kLastGoodSuffix = ".lastgood";
  /// Suffix of a file moved aside, followed by the UTC time, e.g. `.damaged-20260314T091500Z`.
  static constexpr std::string_view kDamagedSuffix = kDamagedMark;

  SettingsStore();
  ~SettingsStore();  // commits what is pending, then closes
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  /// Loads the settings from `path`, creating the file if needed, and keeps it for later commits.
  /// Values held before are dropped. `now` names the damaged copy, if there is one. When the file
  /// cannot be reached (!ok), the store still works in memory and commits try to reach it again.
  OpenResult Open(const std::filesystem::path& path,
                  std::chrono::system_clock::time_point now = std::chrono::system_clock::now());
  /// Empties the store and keeps it in memory only (also the state before any Open): for tests.
  void OpenInMemory();
  /// Commits what is pending and lets go of the file; the values stay readable in memory.
  /// False if the last changes could not be saved.
  bool Close();
  /// True while a file backs the store (not while Open's file is out of reach).
  bool IsPersistent() const;

  int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  void SetInt(std::string_view key, int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  std::optional<SettingKind> KindOf(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Writes every change since the last successful commit as one transaction. True if the file now
  /// holds them all (always, in memory); on failure they stay pending for the next commit. After a
  /// failure, commits wait a moment (without blocking) before they try the disk again.
  bool Commit();
  /// Commit, trying the disk at once even right after a failure: at exit.
  bool CommitNow();
  /// Why changes are not on disk: the cause of the last failed commit, while one is failing; empty
  /// while commits work.
  const std::string& SaveProblem() const;
  /// True if changes wait for a commit (or for a commit that worked).
  bool HasPendingChanges() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl;
};

}  // namespace engine
