#include "engine/storage/settings_store.h"

#include <sqlite3.h>

#include <bit>
#include <ctime>
#include <limits>
#include <map>
#include <system_error>
#include <utility>
#include <variant>

#include "engine/base/log.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

// The alternatives are in SettingKind's order.
using Value = std::variant<int32_t, float, std::string>;

constexpr int kBusyTimeoutMs = 100;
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

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
  std::filesystem::path result = path;
  result += suffix;
  return result;
}

std::string UtcStamp(std::chrono::system_clock::time_point now) {
  std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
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

  ~Database() {
    sqlite3_finalize(write);
    sqlite3_finalize(remove);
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

// Opens, checks and reads the whole settings file.
Load LoadFile(const std::filesystem::path& path) {
  auto database = std::make_unique<Database>();
  int opened = sqlite3_open_v2(path.c_str(), &database->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (opened != SQLITE_OK) {
    Load load;
    load.status = IsEnvironmentFailure(opened) ? LoadStatus::Failed : LoadStatus::Damaged;
    load.message = "cannot open " + path.string() + ": " + sqlite3_errstr(opened);
    return load;
  }
  sqlite3_extended_result_codes(database->db, 1);
  sqlite3_busy_timeout(database->db, kBusyTimeoutMs);

  std::optional<std::string> check = database->Pragma("PRAGMA quick_check");
  if (!check) return Fault(*database, "checking");
  if (*check != "ok") {
    Load load;
    load.status = LoadStatus::Damaged;
    load.message = "check failed: " + OneLine(*check);
    return load;
  }
  std::optional<std::string> mode = database->Pragma("PRAGMA journal_mode=WAL");
  if (!mode) return Fault(*database, "choosing the write-ahead log");
  if (*mode != "wal") Log::Warn("settings file {} keeps journal mode {}", path.string(), *mode);
  // A kill cannot lose a committed frame in this mode, and a commit needs no flush to the disk.
  if (!database->Exec("PRAGMA synchronous=NORMAL")) return Fault(*database, "setting the sync mode");
  if (!database->Exec(kCreateTable)) return Fault(*database, "making the settings table");

  Load load;
  sqlite3_stmt* rows = nullptr;
  if (sqlite3_prepare_v2(database->db, "SELECT key, kind, value FROM settings", -1, &rows, nullptr) != SQLITE_OK) {
    return Fault(*database, "reading the settings");
  }
  int step = SQLITE_ROW;
  while ((step = sqlite3_step(rows)) == SQLITE_ROW) {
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

  if (sqlite3_prepare_v2(database->db, "INSERT OR REPLACE INTO settings (key, kind, value) VALUES (?1, ?2, ?3)", -1,
                         &database->write, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(database->db, "DELETE FROM settings WHERE key = ?1", -1, &database->remove, nullptr) !=
          SQLITE_OK) {
    return Fault(*database, "preparing writes");
  }
  load.status = LoadStatus::Ok;
  load.database = std::move(database);
  return load;
}

// Leaves a compact copy of the sound file beside it for the next start to fall back on.
void MakeLastGood(Database& database, const std::filesystem::path& path) {
  std::filesystem::path lastGood = WithSuffix(path, SettingsStore::kLastGoodSuffix);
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

std::filesystem::path FreeName(const std::filesystem::path& base) {
  std::filesystem::path name = base;
  for (int tries = 2; FileExists(name) || FileExists(WithSuffix(name, kWalSuffix)); ++tries) {
    name = WithSuffix(base, "-" + std::to_string(tries));
  }
  return name;
}

// Moves a file and its write-ahead log aside under one new name. The log goes first: a log left beside
// a restored file would be replayed into it.
bool MoveAside(const std::filesystem::path& path, std::chrono::system_clock::time_point now,
               std::filesystem::path& movedTo, std::string& error) {
  std::filesystem::path target = FreeName(WithSuffix(path, std::string(SettingsStore::kDamagedSuffix) + UtcStamp(now)));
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
  std::string error;
  if (FileExists(path)) {
    Load load = LoadFile(path);
    if (load.status != LoadStatus::Damaged) return load;
    result.damage = load.message;
    if (!MoveAside(path, now, result.damagedCopy, error)) return Failure(error);
  } else {
    // A log without its file belongs to nothing, and must not be replayed into a new file.
    if (!MoveAside(path, now, result.damagedCopy, error)) return Failure(error);
    if (!FileExists(lastGood)) return LoadFile(path);
    result.damage = "the settings file was missing";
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
  std::map<std::string, Value, std::less<>> values;
  // Changes since the last successful commit; nullopt deletes the key.
  std::map<std::string, std::optional<Value>, std::less<>> pending;
  bool pendingDeleteAll = false;
  std::unique_ptr<Database> database;
  std::filesystem::path path;
  bool commitFailing = false;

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
    commitFailing = false;
  }

  bool WritePending() {
    if (!database->Exec("BEGIN IMMEDIATE")) return false;
    bool written = !pendingDeleteAll || database->Exec("DELETE FROM settings");
    for (auto it = pending.begin(); written && it != pending.end(); ++it) {
      written = it->second ? database->Write(it->first, *it->second) : database->Remove(it->first);
    }
    if (written && database->Exec("COMMIT")) return true;
    std::string error = database->Error();
    if (!sqlite3_get_autocommit(database->db)) database->Exec("ROLLBACK");
    if (!commitFailing) {
      Log::Warn("settings could not be saved to {} ({}); they are kept in memory and saved later", path.string(),
                error);
      commitFailing = true;
    }
    return false;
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
    return result;
  }
  if (result.Recovered()) {
    Log::Warn("settings file {}: {}; {}", path.string(), result.damage,
              result.recovery == Recovery::FromLastGood ? "restored the last good copy" : "starting empty");
  }
  MakeLastGood(*load.database, path);
  impl->database = std::move(load.database);
  impl->values = std::move(load.values);
  impl->path = path;
  result.ok = true;
  return result;
}

void SettingsStore::OpenInMemory() {
  Close();
  impl->Reset();
}

bool SettingsStore::Close() {
  bool saved = Commit();
  impl->database.reset();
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
  if (impl->database && !impl->WritePending()) return false;
  impl->pending.clear();
  impl->pendingDeleteAll = false;
  if (impl->commitFailing) {
    Log::Info("settings are saved to {} again", impl->path.string());
    impl->commitFailing = false;
  }
  return true;
}

bool SettingsStore::HasPendingChanges() const { return !impl->pending.empty() || impl->pendingDeleteAll; }

}  // namespace engine
