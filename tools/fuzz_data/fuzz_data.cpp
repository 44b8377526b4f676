// One fuzz input: the first byte picks a reader, the rest is its input. No reader may crash, log an
// error, or change a setting that the input has no business with.

#include "fuzz_data.h"

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "data/hub/data_manager.h"
#include "data/store/player_prefs_base.h"
#include "data/sync/data_user_infor.h"
#include "data/sync/file_cache_noti_server.h"
#include "data/sync/gift_code_cache.h"
#include "engine/base/log.h"
#include "engine/core/scene.h"
#include "engine/storage/binary_string.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "framework/save/binary_cache.h"
#include "framework/save/persistent_data.h"

namespace {

constexpr std::string_view kMarkerKey = "fuzz_marker_setting";
constexpr int32_t kMarker = 424242;

[[noreturn]] void Broken(const char* kind, const char* rule) {
  std::fprintf(stderr, "fuzz_data (%s): %s\n", kind, rule);
  std::abort();
}

// A missing key reads as 0, which differs from the marker, so a wiped store and an overwritten
// value both abort. The error count is not cleared here, so an error logged before this input,
// even during set-up, can fail it too.
void CheckNothingLost(const char* kind) {
  if (mygame::sdk::PlayerPrefsBase::Instance().getInt(kMarkerKey, 0) != kMarker) Broken(kind, "a setting was lost");
  if (engine::Log::ErrorCount() > 0) Broken(kind, engine::Log::FirstError().c_str());
}

// A record that loads must save and load back to the same text.
template <class Record>
void RoundTrip(const char* kind, const char* fileName) {
  std::optional<Record> loaded = Master::SaveLoad::S_BinaryU::LoadClassData<Record>(fileName);
  // Refusing the input is a good outcome; the rule binds only a record that did load.
  if (!loaded) return;
  // The copy goes to a second file because fuzz.cache must keep the input for the next record type
  // that FeedCacheFile loads from it.
  if (!Master::SaveLoad::S_BinaryU::SaveClassData(*loaded, "fuzz_again.cache"))
    Broken(kind, "a loaded record did not save");
  std::optional<Record> again = Master::SaveLoad::S_BinaryU::LoadClassData<Record>("fuzz_again.cache");
  if (!again || again->ToJsonText() != loaded->ToJsonText()) Broken(kind, "a record changed through save and load");
}

// The raw bytes go first and test the stream decoding, which random input seldom gets past. The
// second pass encodes them properly, so the JSON readers are reached as well.
void FeedCacheFile(std::string_view input) {
  if (!engine::WriteFileAtomic(Master::SaveLoad::PersistentData::File("fuzz.cache"), input))
    Broken("cache", "write failed");
  RoundTrip<GiftCodeCache>("cache", "fuzz.cache");
  RoundTrip<FileCacheNotiServer>("cache", "fuzz.cache");
  // The same bytes as the text of a sound stream, so that the records' readers see them too.
  if (engine::IsValidUtf8(input)) {
    if (!Master::SaveLoad::S_BinaryU::SaveText(input, "fuzz.cache")) Broken("cache", "write failed");
    RoundTrip<GiftCodeCache>("cache", "fuzz.cache");
    RoundTrip<FileCacheNotiServer>("cache", "fuzz.cache");
  }
  CheckNothingLost("cache");
}

// The first three seeds are encoded streams for the raw pass. The last two are plain JSON that
// reaches the readers through the second pass, with elements of the wrong type among good ones,
// such as 3 and null in a list of strings.
std::vector<std::string> CacheSeeds() {
  return {
      engine::EncodeBinaryString(R"({"listGiftCodeCache":["A1","B2"]})"),
      engine::EncodeBinaryString(R"({"listNoti":[{"id":1,"title":"t","content":"c","timeEnd":99,"hasShow":false}]})"),
      engine::EncodeBinaryString("{}"), R"({"listGiftCodeCache":["X","Y",3,null]})",
      R"({"listNoti":[{"id":2,"timeEnd":-5,"hasShow":true},{"id":"2"},[]]})"};
}

// The record, and the input as each of its four parts, are read and applied.
void FeedSyncRecord(std::string_view input) {
  DataUserInfor record;
  if (record.FromJsonText(input)) {
    DataUserInfor reread;
    if (!reread.FromJsonText(record.ToJsonText()) || reread.ToJsonText() != record.ToJsonText())
      Broken("sync", "a record changed through its own text");
    record.Init();
    record.SynData();
  }
  // This runs even when the input is no whole record, so text that fits only one part still
  // reaches that part's reader.
  DataUserInfor parts;
  parts.userTanks = parts.userResources = parts.userDrones = parts.userPlayerPrefs = std::string(input);
  parts.Init();
  parts.SynData();
  CheckNothingLost("sync");
}

// The first seed is a whole record whose parts are JSON text escaped inside strings. The other two
// are the bare text of a part, for the second half of FeedSyncRecord.
std::vector<std::string> SyncSeeds() {
  return {
      R"({"id":3,"userId":"u","name":"N","level":5,"avaId":1,"userTanks":"[{\"tankType\":66,\"levelTank\":3,\"evolveLevel\":2,\"usedModeCommander\":true}]","userResources":"{\"resource\":[{\"rewardType\":0,\"amount\":50}]}","userDrones":"[{\"droneType\":75,\"level\":2,\"equipInTank\":\"Tank_1,0\"}]","userPlayerPrefs":"{\"vip\":2,\"vipReceiveFirst\":\"1,\",\"chapterClaimd\":\"1,2,\",\"collectionValues\":[3],\"collectionType\":[42],\"idEvent\":[1]}"})",
      R"({"vip":1,"vipPoint":20,"lastTechActive":2,"lastSpinTime":100})", R"([{"tankType":2,"levelTank":1}])"};
}

}  // namespace

const std::vector<FuzzKind>& FuzzKinds() {
  // Built once, on the first call. The order gives saved inputs their meaning: 0 is the cache
  // file, 1 the sync record, then the table kinds, then the configuration kinds. Add new kinds at
  // the end, though a new count still shifts bytes that wrap around.
  static const std::vector<FuzzKind> kinds = [] {
    std::vector<FuzzKind> all = {
        {"cache file", FeedCacheFile, CacheSeeds},
        {"sync record", FeedSyncRecord, SyncSeeds},
    };
    for (const FuzzKind& kind : TableFuzzKinds()) all.push_back(kind);
    for (const FuzzKind& kind : ConfigFuzzKinds()) all.push_back(kind);
    return all;
  }();
  return kinds;
}

// Runs its body once per process, though every input calls it. The data folder is set before the
// hub is created and the marker is stored, so both work in the temporary folder.
void FuzzSetUp() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::Log::SetPrintLevel(engine::LogLevel::Error);
  std::string pattern = (std::filesystem::temp_directory_path() / "treadline-fuzz-XXXXXX").string();
  // mkdtemp writes the final name over the X's in place, so it needs a writable buffer.
  Master::SaveLoad::PersistentData::SetFolder(mkdtemp(pattern.data()));
  // Static, so that the scene outlives this call; TablesSetUp later adds its GameManager to the
  // current scene.
  static engine::Scene scene;
  scene.MakeCurrent();
  scene.CreateObject("DataManager")->AddComponent<DataManager>();
  scene.Tick();
  mygame::sdk::PlayerPrefsBase::Instance().setInt(kMarkerKey, kMarker);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSetUp();
  // An empty input has no byte to choose a kind with. A single byte is valid and feeds that kind
  // an empty text.
  if (size == 0) return 0;
  const auto& kinds = FuzzKinds();
  const FuzzKind& kind = kinds[data[0] % kinds.size()];
  kind.feed(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
  return 0;
}
