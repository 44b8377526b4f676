#pragma once
// The game's settings store: the one gate through which saved values reach the engine's key-value
// store. Keys and numbers are scrambled so that a casual edit of the settings file is not easy; a value
// that an older build saved under its plain key moves to the scrambled form the first time it is read.
// Strings are stored as given, under a scrambled key.
//
// Saved values are properties that call this store on every access; there is no save object.

#include <cstdint>
#include <string>
#include <string_view>

namespace mygame::sdk {

class PlayerPrefsBase {
 public:
  /// The range of integers that come back from the scrambler unchanged: one bit of the stored word
  /// tells a valid entry, so 31 bits remain. Writes outside it are saturated to its ends.
  static constexpr int32_t kMinInt = -(1 << 30);
  static constexpr int32_t kMaxInt = (1 << 30) - 1;

  /// The process-wide store, made on first use with both switches on.
  static PlayerPrefsBase& Instance();

  /// The scrambled form of a key (the key itself with scrambling off).
  std::string getKey(std::string_view key) const;

  int32_t getInt(std::string_view key, int32_t valdef);
  void setInt(std::string_view key, int32_t val);
  float getFloat(std::string_view key, float valdef);
  void setFloat(std::string_view key, float val);
  std::string getString(std::string_view key, std::string_view valdef);
  void setString(std::string_view key, std::string_view val);
  /// Whether an entry exists under the scrambled key (a value still under its plain key does not count).
  bool HasKey(std::string_view key) const;
  /// Deletes the entry under the scrambled key only.
  void DeleteKey(std::string_view key);

  // The scrambling itself, for the store and its tests.
  static uint32_t EncodeInt(int32_t value);
  /// False when the word's validity bit is clear (not written by this store).
  static bool DecodeInt(uint32_t word, int32_t& value);
  static float EncodeFloat(float value);
  static float DecodeFloat(float stored);

  bool isEncode = true;  // keys and numbers are scrambled
  bool checkHas = true;  // plain-key entries are migrated on read

 private:
  PlayerPrefsBase() = default;
  /// The plain key, when reads should migrate from it (it differs from the scrambled one).
  bool ShouldMigrate(std::string_view key, const std::string& scrambled) const;
  void DropPlain(std::string_view key, const std::string& scrambled);
};

/// The vibration switch, stored through the settings store.
class PlayerPrefsUtil {
 public:
  /// 1 = vibration on (the default), 0 = off.
  static int32_t VibrateSetting();
  static void SetVibrateSetting(int32_t value);
};

}  // namespace mygame::sdk
