#pragma once
// The server-data facade, as far as the save-data hub, the game flow and the screens call it.
// Offline no server answers: an upload or a request fails and only its error callback runs; a
// ranking fetch gets no reply, so its callback does not run either.

#include <cstdint>
#include <functional>

class DataUserInfor;

class DataBaseCtrl {
 public:
  /// A boss ranking fetched less than this long ago is not fetched again.
  static constexpr int64_t kRankBossModeMs = 24LL * 60 * 60 * 1000;

  /// Builds the profile record and posts it; `cb` runs on success, `cbLoadErr(true)` on a failure.
  /// With isCheckTime, nothing happens while the last upload is more recent than the configured span.
  static void postDataUser(std::function<void()> cb, bool isCheckTime, std::function<void(bool)> cbLoadErr);
  /// Starts every fetch that is due; offline the throttled profile upload is tried, and fails, and
  /// the notice cache is loaded.
  void GetALLDataFromSever();

  /// Asks for the global boss-mode ranking when the last fetch is older than a day; `cb` runs on
  /// the reply, after the fetch time is stored. Nothing happens, and `cb` does not run, when the
  /// last fetch is fresher or no reply comes.
  static void getDataRankBossModeGlobal(std::function<void()> cb);
  /// When the boss ranking of this run was fetched or given up on (the boss-mode screen sets it).
  static inline bool isLoadRankBossMode = false;

  /// The server's notices are asked for at most this often.
  static constexpr int64_t kNotiServerMs = 300'000;
  /// Loads the notice cache for the home screen's news, then asks the server for new notices when
  /// the last answer is older than kNotiServerMs; `completion` runs once new notices are cached.
  /// Offline the request fails: the cached notices stay and `completion` does not run.
  static void getNotiFromServer(std::function<void()> completion);

  /// Whether a request could reach the server now; none is reached from this build.
  static bool reachable() { return false; }

  /// Asks the server to link the player's id with the stored social ids. `cb` gets the reply: -1
  /// failed, 1 the server holds a copy of the player's data, any other value nothing to pull.
  /// `onErr` runs when the request fails.
  static void requestScocialLogin(std::function<void(int)> cb, std::function<void()> onErr);
  /// Tells the server which copy of the player's data wins (status 1 the server's, 0 the device's)
  /// and asks for the server's record. `cb` gets the record, or null when the server holds none;
  /// `onErr` runs when the request fails.
  static void requestSynData(int status, std::function<void(const DataUserInfor* record)> cb,
                             std::function<void()> onErr);
};
