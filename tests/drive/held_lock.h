#pragma once
// Another program's hold on the settings store's write lock, for as long as it lives: what a sync
// tool or a second reader of the file can do to the game at any moment.

#include <sqlite3.h>

#include <filesystem>

namespace drive_test {

class HeldLock {
 public:
  explicit HeldLock(const std::filesystem::path& db) {
    if (sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        sqlite3_exec(handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
      sqlite3_close(handle);
      handle = nullptr;
    }
  }
  ~HeldLock() { Release(); }
  HeldLock(const HeldLock&) = delete;
  HeldLock& operator=(const HeldLock&) = delete;

  /// False when the lock could not be taken (the file is not there, or the lock is held already).
  bool Held() const { return handle != nullptr; }
  void Release() {
    if (!handle) return;
    sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(handle);
    handle = nullptr;
  }

 private:
  sqlite3* handle = nullptr;
};

}  // namespace drive_test
