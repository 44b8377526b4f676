#include "engine/storage/settings_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <map>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/plain_file.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

// The alternatives are in SettingKind's order.
using Value = std::variant<int32_t, float, std::string>;

// Opening may wait a moment for another reader of the file; a commit never waits: a write lock held
// elsewhere fails it at once and a later frame tries again.
constexpr int kOpenBusyTimeoutMs = 100;
// Failed commits are tried again after these waits, doubling from the first to the last.
constexpr std::chrono::milliseconds kFirstRetry{50};
constexpr std::chrono::milliseconds kLongestRetry{2000};
constexpr std::string_view kWalSuffix = "-wal";
constexpr std::string_view kShmSuffix = "-shm";
constexpr std::string_view kTemporarySuffix = ".tmp";

// Column `kind` says how to read `value`: an int, the 32-bit pattern of a float (so that -0.0f,
// denormals and every other float come back exactly; SQLite may store a whole REAL as an integer),
// or the bytes of a string.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value NOT NULL) "
    "WITHOUT ROWID";
constexpr std::string_view kKindNames[] = {"int", "float", "string"};
// How many commits the file has taken. A copy of it carries the count along, so a file that counts
// fewer than its last good copy has been put back by something else.
constexpr const char* kCreateSaves =
    "CREATE TABLE IF NOT EXISTS saves (id INTEGER PRIMARY KEY CHECK (id = 1), generation INTEGER NOT NULL)";
constexpr const char* kCountSave = "INSERT OR REPLACE INTO saves (id, generation) VALUES (1, ?1)";

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
  std::filesystem::path result = path;
  result += suffix;
  return result;
}

// The check lists one problem a line; the first few say enough for a log line.
std::string OneLine(std::string text) {
  constexpr size_t kMaxChars = 160;
  for (char& c : text) {
    if (c == '\n') c = ';';
  }
  if (text.size() > kMaxChars) {
    text.resize(kMaxChars);
    text.append("...");
  }
  return text;
}

// Failures of the machine rather than of the file: the file is not moved aside for these.
bool IsEnvironmentFailure(int code) {
  switch (code & 0xff) {
    case SQLITE_CANTOPEN:
    case SQLITE_FULL:
    case SQLITE_READONLY:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_INTERRUPT: return true;
    case SQLITE_IOERR: return code != SQLITE_IOERR_SHORT_READ;
    default: return false;
  }
}

// One open settings file and the statements that commits reuse.
struct Database {
  sqlite3* db = nullptr;
  sqlite3_stmt* write = nullptr;
  sqlite3_stmt* remove = nullptr;
  sqlite3_stmt* countSave = nullptr;

  ~Database() {
    sqlite3_finalize(write);
    sqlite3_finalize(remove);
    sqlite3_finalize(countSave);
    sqlite3_close_v2(db);
  }

  std::string Error() const { return sqlite3_errmsg(db); }
  int Code() const { return sqlite3_extended_errcode(db); }
  bool Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

  // The single text that a one-row pragma answers.
  std::optional<std::string> Pragma(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    std::optional<std::string> answer;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
      const unsigned char* text = sqlite3_column_text(statement, 0);
      answer = text ? reinterpret_cast<const char*>(text) : "";
    }
    sqlite3_finalize(statement);
    return answer;
  }

  bool Write(const std::string& key, const Value& value) {
    sqlite3_bind_text(write, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    std::string_view kind = kKindNames[value.index()];
    sqlite3_bind_text(write, 2, kind.data(), static_cast<int>(kind.size()), SQLITE_STATIC);
    if (const auto* number = std::get_if<int32_t>(&value)) {
      sqlite3_bind_int64(write, 3, *number);
    } else if (const auto* real = std::get_if<float>(&value)) {
      sqlite3_bind_int64(write, 3, std::bit_cast<uint32_t>(*real));
    } else {
      // data() is never null, so an empty string stays an empty blob rather than NULL.
      const std::string& bytes = std::get<std::string>(value);
      sqlite3_bind_blob(write, 3, bytes.data(), static_cast<int>(bytes.size()), SQLITE_STATIC);
    }
    bool done = sqlite3_step(write) == SQLITE_DONE;
    sqlite3_reset(write);
    sqlite3_clear_bindings(write);
    return done;
  }

  bool CountSave(int64_t generation) {
    sqlite3_bind_int64(countSave, 1, generation);
    bool done = sqlite3_step(countSave) == SQLITE_DONE;
    sqlite3_reset(countSave);
    return done;
  }

  // The names of the file's tables.
  std::vector<std::string> Tables() {
    std::vector<std::string> names;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &statement, nullptr) ==
        SQLITE_OK) {
      while (sqlite3_step(statement) == SQLITE_ROW) {
        const unsigned char* name = sqlite3_column_text(statement, 0);
        names.emplace_back(name ? reinterpret_cast<const char*>(name) : "");
      }
    }
    sqlite3_finalize(statement);
    return names;
  }

  bool Remove(const std::string& key) {
    sqlite3_bind_text(remove, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    bool done = sqlite3_step(remove) == SQLITE_DONE;
    sqlite3_reset(remove);
    sqlite3_clear_bindings(remove);
    return done;
  }
};

enum class LoadStatus { Ok, Damaged, Failed };

struct Load {
  LoadStatus status = LoadStatus::Failed;
  std::string message;
  std::unique_ptr<Database> database;
  std::map<std::string, Value, std::less<>> values;
  int64_t generation = 0;
};

Load Fault(Database& database, std::string_view doing) {
  Load load;
  load.status = IsEnvironmentFailure(database.Code()) ? LoadStatus::Failed : LoadStatus::Damaged;
  load.message = std::string(doing) + ": " + database.Error();
  return load;
}

std::optional<Value> ReadValue(sqlite3_stmt* row) {
  std::string_view kind(reinterpret_cast<const char*>(sqlite3_column_text(row, 1)),
                        static_cast<size_t>(sqlite3_column_bytes(row, 1)));
  int type = sqlite3_column_type(row, 2);
  if (kind == kKindNames[0] && type == SQLITE_INTEGER) {
    int64_t number = sqlite3_column_int64(row, 2);
    if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max()) return {};
    return Value(static_cast<int32_t>(number));
  }
  if (kind == kKindNames[1] && type == SQLITE_INTEGER) {
    int64_t bits = sqlite3_column_int64(row, 2);
    if (bits < 0 || bits > std::numeric_limits<uint32_t>::max()) return {};
    return Value(std::bit_cast<float>(static_cast<uint32_t>(bits)));
  }
  if (kind == kKindNames[2] && (type == SQLITE_BLOB || type == SQLITE_TEXT)) {
    const void* bytes = sqlite3_column_blob(row, 2);
    auto size = static_cast<size_t>(sqlite3_column_bytes(row, 2));
    return Value(std::string(bytes ? static_cast<const char*>(bytes) : "", size));
  }
  return {};
}

// A file name as an SQLite address that opens it read-only, as a file that nothing changes.
std::string ImmutableAddress(const std::filesystem::path& path) {
  std::string address = "file:";
  for (char c : path.string()) {
    if (c == '%' || c == '?' || c == '#') {
      address += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    } else {
      address += c;
    }
  }
  return address + "?immutable=1";
}

// Opens and checks the file and reads every setting and its count of commits, writing nothing: a
// file found damaged is still as it was found when it is set aside.
Load ReadStore(const std::filesystem::path& path, bool readOnly = false) {
  auto database = std::make_unique<Database>();
  const std::string name = readOnly ? ImmutableAddress(path) : path.string();
  const int flags = (readOnly ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) |
                    SQLITE_OPEN_NOFOLLOW;
  int opened = sqlite3_open_v2(name.c_str(), &database->db, flags, nullptr);
  if (opened != SQLITE_OK) {
    Load load;
    load.status = IsEnvironmentFailure(opened) ? LoadStatus::Failed : LoadStatus::Damaged;
    load.message = "cannot open " + path.string() + ": " + sqlite3_errstr(opened);
    return load;
  }
  sqlite3_extended_result_codes(database->db, 1);
  sqlite3_busy_timeout(database->db, kOpenBusyTimeoutMs);

  std::optional<std::string> check = database->Pragma("PRAGMA quick_check");
  if (!check) return Fault(*database, "checking");
  if (*check != "ok") {
    Load load;
    load.status = LoadStatus::Damaged;
    load.message = "check failed: " + OneLine(*check);
    return load;
  }
  const std::vector<std::string> tables = database->Tables();
  const bool hasSettings = std::find(tables.begin(), tables.end(), "settings") != tables.end();
  const bool hasSaves = std::find(tables.begin(), tables.end(), "saves") != tables.end();
  Load load;
  if (!tables.empty() && !hasSettings) {
    load.status = LoadStatus::Damaged;
    load.message = "it is a database of something else";
    return load;
  }

  sqlite3_stmt* rows = nullptr;
  if (hasSettings &&
      sqlite3_prepare_v2(database->db, "SELECT key, kind, value FROM settings", -1, &rows, nullptr) != SQLITE_OK) {
    return Fault(*database, "reading the settings");
  }
  int step = SQLITE_DONE;
  while (rows && (step = sqlite3_step(rows)) == SQLITE_ROW) {
    std::string key(reinterpret_cast<const char*>(sqlite3_column_text(rows, 0)),
                    static_cast<size_t>(sqlite3_column_bytes(rows, 0)));
    std::optional<Value> value = ReadValue(rows);
    if (!value) {
      sqlite3_finalize(rows);
      load.status = LoadStatus::Damaged;
      load.message = "the setting '" + key + "' holds a value of the wrong kind";
      return load;
    }
    load.values.emplace(std::move(key), std::move(*value));
  }
  sqlite3_finalize(rows);
  if (step != SQLITE_DONE) return Fault(*database, "reading the settings");
  if (hasSaves) {
    std::optional<std::string> generation = database->Pragma("SELECT coalesce(max(generation), 0) FROM saves");
    if (!generation) return Fault(*database, "reading the count of saves");
    load.generation = std::strtoll(generation->c_str(), nullptr, 10);
  }
  load.status = LoadStatus::Ok;
  load.database = std::move(database);
  return load;
}

// Readies a file that ReadStore found sound for commits.
Load PrepareWrites(Load load, const std::filesystem::path& path) {
  Database& database = *load.database;
  std::optional<std::string> mode = database.Pragma("PRAGMA journal_mode=WAL");
  if (!mode) return Fault(database, "choosing the write-ahead log");
  if (*mode != "wal") Log::Warn("settings file {} keeps journal mode {}", path.string(), *mode);
  // A kill cannot lose a committed frame in this mode, and a commit needs no flush to the disk.
  if (!database.Exec("PRAGMA synchronous=NORMAL")) return Fault(database, "setting the sync mode");
  if (!database.Exec(kCreateTable) || !database.Exec(kCreateSaves)) return Fault(database, "making the settings table");
  if (sqlite3_prepare_v2(database.db, "INSERT OR REPLACE INTO settings (key, kind, value) VALUES (?1, ?2, ?3)", -1,
                         &database.write, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(database.db, "DELETE FROM settings WHERE key = ?1", -1, &database.remove, nullptr) !=
          SQLITE_OK ||
      sqlite3_prepare_v2(database.db, kCountSave, -1, &database.countSave, nullptr) != SQLITE_OK) {
    return Fault(database, "preparing writes");
  }
  sqlite3_busy_timeout(database.db, 0);
  return load;
}

Load LoadFile(const std::filesystem::path& path) {
  Load load = ReadStore(path);
  return load.status == LoadStatus::Ok ? PrepareWrites(std::move(load), path) : std::move(load);
}

// Why this user cannot read the file; empty when it can. Never while SQLite has the file open.
std::string ReadProblem(const std::filesystem::path& path) {
  const int fd = OpenPlainFile(path, O_RDONLY);
  if (fd < 0) return PlainFileProblem(errno);
  ::close(fd);
  return {};
}

// Which file a name stands for now; zeros when there is none.
std::pair<dev_t, ino_t> FileIdentity(const std::filesystem::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return {};
  return {info.st_dev, info.st_ino};
}

bool FileHasBytes(const std::filesystem::path& path) {
  std::error_code code;
  return std::filesystem::file_size(path, code) > 0 && !code;
}

// What the last good copy holds, when it can be read.
struct CopySummary {
  size_t settings = 0;
  int64_t generation = 0;
};

std::optional<CopySummary> Summarise(const std::filesystem::path& copy) {
  if (!FileExists(copy)) return std::nullopt;
  Load load = ReadStore(copy, true);
  if (load.status != LoadStatus::Ok) return std::nullopt;
  return CopySummary{load.values.size(), load.generation};
}

// Why a sound file is still not the player's settings next to the last good copy: it holds nothing
// where the copy holds progress (emptied to zero bytes, or made anew by something else), or it was
// put back from before the copy. Empty when it is the player's.
std::string Regression(const Load& load, const std::filesystem::path& path, const std::optional<CopySummary>& copy) {
  if (!copy || copy->settings == 0) return {};
  if (load.generation < copy->generation) {
    return fmt::format("it is older than its last good copy (saved {} times, the copy {})", load.generation,
                       copy->generation);
  }
  if (load.values.empty() && load.generation == copy->generation) {
    std::error_code code;
    const uintmax_t bytes = std::filesystem::file_size(path, code);
    return code || bytes > 0 ? "it holds no settings" : "it is empty (0 bytes)";
  }
  return {};
}

// Leaves a compact copy of the sound file beside it for the next start to fall back on. A copy is only
// replaced by a file that holds at least as many settings, or that has been saved more often.
void MakeLastGood(Database& database, const std::filesystem::path& path, size_t settings, int64_t generation) {
  std::filesystem::path lastGood = WithSuffix(path, SettingsStore::kLastGoodSuffix);
  if (std::optional<CopySummary> copy = Summarise(lastGood);
      copy && settings < copy->settings && generation <= copy->generation) {
    Log::Warn("{} holds fewer settings than {}, which is kept", path.string(), lastGood.filename().string());
    return;
  }
  std::filesystem::path temporary = WithSuffix(lastGood, kTemporarySuffix);
  RemoveFile(temporary);
  sqlite3_stmt* vacuum = nullptr;
  bool copied = sqlite3_prepare_v2(database.db, "VACUUM INTO ?1", -1, &vacuum, nullptr) == SQLITE_OK &&
                sqlite3_bind_text(vacuum, 1, temporary.c_str(), -1, SQLITE_TRANSIENT) == SQLITE_OK &&
                sqlite3_step(vacuum) == SQLITE_DONE;
  sqlite3_finalize(vacuum);
  std::optional<std::string> bytes = copied ? ReadFile(temporary) : std::nullopt;
  // Written atomically, so that a kill while copying never spoils the previous copy.
  if (!bytes || !WriteFileAtomic(lastGood, *bytes)) {
    Log::Warn("no last good copy of {} was made: {}", path.string(), copied ? "cannot write it" : database.Error());
  }
  RemoveFile(temporary);
}

// Moves a file and its write-ahead log aside under one new name. The log goes first: a log left beside
// a restored file would be replayed into it.
bool MoveAside(const std::filesystem::path& path, std::chrono::system_clock::time_point now,
               std::filesystem::path& movedTo, std::string& error) {
  std::filesystem::path target = DamagedName(path, now);
  for (std::string_view suffix : {kWalSuffix, kShmSuffix, std::string_view()}) {
    std::filesystem::path from = WithSuffix(path, suffix);
    if (!FileExists(from)) continue;
    std::error_code code;
    std::filesystem::rename(from, WithSuffix(target, suffix), code);
    if (code) {
      error = "cannot move " + from.string() + " aside: " + code.message();
      return false;
    }
  }
  if (FileExists(target)) movedTo = target;
  return true;
}

Load Failure(std::string message) {
  Load load;
  load.message = std::move(message);
  return load;
}

// Loads the file, or when it is damaged or missing, moves it aside and falls back on the last good
// copy, then on an empty file. Says in `result` what it found; a Failed load carries the error.
Load LoadOrRecover(const std::filesystem::path& path, std::chrono::system_clock::time_point now,
                   SettingsStore::OpenResult& result) {
  std::filesystem::path lastGood = WithSuffix(path, SettingsStore::kLastGoodSuffix);
  // What is not a plain file under these names cannot be the settings: it is kept aside like damage.
  for (std::string_view suffix : {std::string_view(), kWalSuffix, kShmSuffix, SettingsStore::kLastGoodSuffix}) {
    std::filesystem::path aside = SetAsideUnlessPlain(WithSuffix(path, suffix), now);
    if (!aside.empty() && suffix.empty()) {
      result.damage = "it was not a plain file";
      result.damagedCopy = aside;
    }
  }
  std::string error;
  if (FileExists(path)) {
    Load load = ReadStore(path);
    // A file that this user may not read is lost to the game all the same when a copy can stand in.
    // Only asked once SQLite has let go of the file: closing any other descriptor of it would drop
    // the locks that SQLite holds on it.
    if (load.status == LoadStatus::Failed) {
      std::optional<CopySummary> copy = Summarise(lastGood);
      if (std::string unreadable = ReadProblem(path); !unreadable.empty() && copy && copy->settings > 0) {
        load.status = LoadStatus::Damaged;
        load.message = "it cannot be read (" + unreadable + ")";
      }
    }
    if (load.status == LoadStatus::Ok) {
      std::string regression = Regression(load, path, Summarise(lastGood));
      if (regression.empty()) return PrepareWrites(std::move(load), path);
      load.status = LoadStatus::Damaged;
      load.message = std::move(regression);
      load.database.reset();
    }
    if (load.status != LoadStatus::Damaged) return load;
    result.damage = load.message;
    if (!MoveAside(path, now, result.damagedCopy, error)) return Failure(error);
  } else {
    // A log without its file belongs to nothing, and must not be replayed into a new file.
    std::filesystem::path logAside;
    if (!MoveAside(path, now, logAside, error)) return Failure(error);
    if (!FileExists(lastGood)) {
      Load load = LoadFile(path);
      if (load.status == LoadStatus::Ok && !result.damagedCopy.empty()) {
        result.recovery = SettingsStore::Recovery::StartedEmpty;
      }
      return load;
    }
    if (result.damage.empty()) result.damage = "the settings file was missing";
  }

  if (std::optional<std::string> copy = ReadFile(lastGood)) {
    if (!WriteFileAtomic(path, *copy)) return Failure("cannot restore " + path.string() + " from " + lastGood.string());
    Load load = LoadFile(path);
    if (load.status == LoadStatus::Ok) {
      result.recovery = SettingsStore::Recovery::FromLastGood;
      result.restoredFrom = lastGood;
    }
    if (load.status != LoadStatus::Damaged) return load;
    // The restored file is only a copy: the last good copy itself is what is kept aside.
    for (std::string_view suffix : {kWalSuffix, kShmSuffix, std::string_view()}) RemoveFile(WithSuffix(path, suffix));
    std::filesystem::path lastGoodAside;
    if (!MoveAside(lastGood, now, lastGoodAside, error)) return Failure(error);
    result.damage += "; the last good copy was damaged too";
  }
  Load load = LoadFile(path);
  if (load.status == LoadStatus::Ok) result.recovery = SettingsStore::Recovery::StartedEmpty;
  return load;
}

}  // namespace

struct SettingsStore::Impl {
  using Clock = std::chrono::steady_clock;

  std::map<std::string, Value, std::less<>> values;
  // Changes since the last successful commit; nullopt deletes the key.
  std::map<std::string, std::optional<Value>, std::less<>> pending;
  bool pendingDeleteAll = false;
  std::unique_ptr<Database> database;
  std::filesystem::path path;
  int64_t generation = 0;
  // Open could not reach the file: the settings live in memory, and commits try to open it again.
  bool detached = false;
  // The count of saves that the values in memory hold, while no file backs them: of the file they
  // were read from, or of the last commit before the file was taken away.
  std::optional<int64_t> readGeneration;
  std::pair<dev_t, ino_t> file{};  // the file that the database writes
  std::string problem;             // why the last commit failed; empty while commits work
  Clock::time_point retryAt{};
  Clock::duration retryWait = kFirstRetry;

  void Set(std::string_view key, Value value) {
    pending.insert_or_assign(std::string(key), value);
    values.insert_or_assign(std::string(key), std::move(value));
  }

  const Value* Find(std::string_view key) const {
    auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
  }

  void Reset() {
    database.reset();
    path.clear();
    values.clear();
    pending.clear();
    pendingDeleteAll = false;
    generation = 0;
    detached = false;
    readGeneration.reset();
    file = {};
    problem.clear();
    retryWait = kFirstRetry;
  }

  // Reports a failure once per run of failures, and sets the time of the next try.
  bool Fail(std::string cause) {
    if (problem.empty()) {
      Log::Warn("settings could not be saved to {} ({}); they are kept in memory and saved later", path.string(),
                cause);
    }
    problem = std::move(cause);
    retryAt = Clock::now() + retryWait;
    retryWait = std::min<Clock::duration>(retryWait * 2, kLongestRetry);
    return false;
  }

  // Another try at the file that Open could not reach, or that was taken away while the game ran.
  // A file saved as often as the settings in memory takes the changes; one saved less often (or
  // empty) is older than they are and gets them all. A file saved more often, or one holding
  // settings that this run never read, is left alone: it holds what memory does not.
  bool Attach() {
    OpenResult result;
    Load load = LoadOrRecover(path, std::chrono::system_clock::now(), result);
    if (load.status != LoadStatus::Ok) return Fail(load.message);
    const bool older = readGeneration && (load.values.empty() || load.generation < *readGeneration);
    const bool same = readGeneration && load.generation == *readGeneration;
    if (!load.values.empty() && !older && !same) {
      return Fail("it holds settings that this run did not start from; they are not overwritten");
    }
    if (older) {
      pendingDeleteAll = true;
      for (const auto& [key, value] : values) pending.insert_or_assign(key, value);
    }
    database = std::move(load.database);
    file = FileIdentity(path);
    generation = std::max(load.generation, readGeneration.value_or(0));
    detached = false;
    readGeneration.reset();
    return true;
  }

  // The file was removed or replaced behind the game's back: what it commits would go nowhere.
  bool FileWasTaken() const { return FileIdentity(path) != file; }

  void LetGoOfTakenFile() {
    Log::Warn("settings file {} was removed or replaced while the game ran; it is written anew", path.string());
    database.reset();
    detached = true;
    readGeneration = generation;
  }

  bool WritePending() {
    if (database && FileWasTaken()) LetGoOfTakenFile();
    if (detached && !Attach()) return false;
    if (!database->Exec("BEGIN IMMEDIATE")) return Fail(database->Error());
    bool written = !pendingDeleteAll || database->Exec("DELETE FROM settings");
    for (auto it = pending.begin(); written && it != pending.end(); ++it) {
      written = it->second ? database->Write(it->first, *it->second) : database->Remove(it->first);
    }
    written = written && database->CountSave(generation + 1);
    if (written && database->Exec("COMMIT")) {
      ++generation;
      return true;
    }
    std::string error = database->Error();
    if (!sqlite3_get_autocommit(database->db)) database->Exec("ROLLBACK");
    return Fail(std::move(error));
  }
};

SettingsStore::SettingsStore() : impl(std::make_unique<Impl>()) {}

SettingsStore::~SettingsStore() { Close(); }

SettingsStore::OpenResult SettingsStore::Open(const std::filesystem::path& path,
                                              std::chrono::system_clock::time_point now) {
  Close();
  impl->Reset();
  OpenResult result;
  Load load = LoadOrRecover(path, now, result);
  if (load.status != LoadStatus::Ok) {
    result.error = load.message;
    // The game goes on from memory, from what can still be read of the file; commits keep trying to
    // reach it. The write-ahead log is read too unless the file can only be read as it stands.
    impl->path = path;
    impl->detached = true;
    Load readOnly = ReadStore(path, /*readOnly=*/true);
    if (readOnly.status == LoadStatus::Ok && !FileHasBytes(WithSuffix(path, kWalSuffix))) {
      impl->values = std::move(readOnly.values);
      impl->readGeneration = readOnly.generation;
    }
    Log::Warn("the settings in {} cannot be opened ({}); this run's progress is kept in memory until they can",
              path.string(), result.error);
    impl->problem = result.error;  // said: the failing commits that follow are not said again
    return result;
  }
  if (result.Recovered()) {
    Log::Warn("settings file {}: {}; set aside as {}; {}", path.string(), result.damage,
              result.damagedCopy.empty() ? std::string("nothing") : result.damagedCopy.filename().string(),
              result.recovery == Recovery::FromLastGood ? "restored from " + result.restoredFrom.filename().string()
                                                        : std::string("starting empty"));
  }
  MakeLastGood(*load.database, path, load.values.size(), load.generation);
  impl->database = std::move(load.database);
  impl->values = std::move(load.values);
  impl->generation = load.generation;
  impl->path = path;
  impl->file = FileIdentity(path);
  result.ok = true;
  return result;
}

void SettingsStore::OpenInMemory() {
  Close();
  impl->Reset();
}

bool SettingsStore::Close() {
  bool saved = CommitNow();
  impl->database.reset();
  impl->detached = false;
  return saved;
}

bool SettingsStore::IsPersistent() const { return impl->database != nullptr; }

int32_t SettingsStore::GetInt(std::string_view key, int32_t fallback) const {
  const Value* value = impl->Find(key);
  const auto* number = value ? std::get_if<int32_t>(value) : nullptr;
  return number ? *number : fallback;
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
  const Value* value = impl->Find(key);
  const auto* real = value ? std::get_if<float>(value) : nullptr;
  return real ? *real : fallback;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
  const Value* value = impl->Find(key);
  const auto* text = value ? std::get_if<std::string>(value) : nullptr;
  return text ? *text : std::string(fallback);
}

void SettingsStore::SetInt(std::string_view key, int32_t value) { impl->Set(key, value); }
void SettingsStore::SetFloat(std::string_view key, float value) { impl->Set(key, value); }
void SettingsStore::SetString(std::string_view key, std::string_view value) { impl->Set(key, std::string(value)); }

bool SettingsStore::HasKey(std::string_view key) const { return impl->Find(key) != nullptr; }

std::optional<SettingKind> SettingsStore::KindOf(std::string_view key) const {
  const Value* value = impl->Find(key);
  if (!value) return std::nullopt;
  return static_cast<SettingKind>(value->index());
}

void SettingsStore::DeleteKey(std::string_view key) {
  auto found = impl->values.find(key);
  if (found == impl->values.end()) return;
  impl->values.erase(found);
  impl->pending.insert_or_assign(std::string(key), std::nullopt);
}

void SettingsStore::DeleteAll() {
  impl->values.clear();
  impl->pending.clear();
  impl->pendingDeleteAll = true;
}

bool SettingsStore::Commit() {
  if (!HasPendingChanges()) return true;
  if (!impl->problem.empty() && Impl::Clock::now() < impl->retryAt) return false;
  return CommitNow();
}

bool SettingsStore::CommitNow() {
  if (!HasPendingChanges()) return true;
  if ((impl->database || impl->detached) && !impl->WritePending()) return false;
  impl->pending.clear();
  impl->pendingDeleteAll = false;
  if (!impl->problem.empty()) {
    Log::Info("settings are saved to {} again", impl->path.string());
    impl->problem.clear();
    impl->retryWait = kFirstRetry;
  }
  return true;
}

const std::string& SettingsStore::SaveProblem() const { return impl->problem; }

bool SettingsStore::HasPendingChanges() const { return !impl->pending.empty() || impl->pendingDeleteAll; }

}  // namespace engine
