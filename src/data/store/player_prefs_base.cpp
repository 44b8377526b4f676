#include "data/store/player_prefs_base.h"

#include <algorithm>
#include <bit>

#include "engine/storage/prefs.h"

namespace mygame::sdk {
namespace {

// Every key is shifted by the same number of letters within its case.
constexpr int kLetterShift = 7;

// The integer step works on 31 bits: y = x * kMultiplier + kAddend (mod 2^31), then the validity bit
// (bit 31) is set and the 32 bits are moved by position i -> (i * kBitStride + kBitOffset) mod 32.
constexpr uint32_t kValueMask = 0x7FFFFFFFu;
constexpr uint32_t kValidityBit = 0x80000000u;
constexpr uint32_t kMultiplier = 0x2E5BF271u;  // odd, so the step can be undone
constexpr uint32_t kAddend = 0x1A3C5E7Fu;
constexpr int kBitStride = 11;  // odd, so the positions form a permutation
constexpr int kBitOffset = 5;

constexpr uint32_t InverseOf(uint32_t odd) {
  uint32_t inverse = odd;  // Newton's iteration doubles the correct low bits each round
  for (int i = 0; i < 5; ++i) inverse *= 2u - odd * inverse;
  return inverse;
}
constexpr uint32_t kMultiplierInverse = InverseOf(kMultiplier);
static_assert(kMultiplier * kMultiplierInverse == 1u);

constexpr uint32_t Scatter(uint32_t word) {
  uint32_t out = 0;
  for (int i = 0; i < 32; ++i) {
    if (word & (1u << i)) out |= 1u << ((i * kBitStride + kBitOffset) % 32);
  }
  return out;
}
constexpr uint32_t Gather(uint32_t word) {
  uint32_t out = 0;
  for (int i = 0; i < 32; ++i) {
    if (word & (1u << ((i * kBitStride + kBitOffset) % 32))) out |= 1u << i;
  }
  return out;
}

// Floats: negation is the one affine step in single precision that every float survives bit for bit
// (a scale would overflow near the top of the range, an addend would round).
constexpr float kFloatMultiplier = -1.0f;

char ShiftLetter(char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<char>('A' + (c - 'A' + kLetterShift) % 26);
  if (c >= 'a' && c <= 'z') return static_cast<char>('a' + (c - 'a' + kLetterShift) % 26);
  return c;
}

}  // namespace

PlayerPrefsBase& PlayerPrefsBase::Instance() {
  static PlayerPrefsBase instance;
  return instance;
}

std::string PlayerPrefsBase::getKey(std::string_view key) const {
  std::string scrambled(key);
  // Bytes of multi-byte UTF-8 characters are above 'z' and stay as they are, like UTF-16 units would.
  if (isEncode) std::transform(scrambled.begin(), scrambled.end(), scrambled.begin(), ShiftLetter);
  return scrambled;
}

uint32_t PlayerPrefsBase::EncodeInt(int32_t value) {
  value = std::clamp(value, kMinInt, kMaxInt);
  uint32_t x = static_cast<uint32_t>(value) & kValueMask;
  uint32_t y = (x * kMultiplier + kAddend) & kValueMask;
  return Scatter(y | kValidityBit);
}

bool PlayerPrefsBase::DecodeInt(uint32_t word, int32_t& value) {
  uint32_t y = Gather(word);
  if (!(y & kValidityBit)) return false;
  uint32_t x = ((y - kAddend) * kMultiplierInverse) & kValueMask;
  // Sign-extend from 31 bits.
  if (x & 0x40000000u) x |= kValidityBit;
  value = static_cast<int32_t>(x);
  return true;
}

float PlayerPrefsBase::EncodeFloat(float value) { return value * kFloatMultiplier; }
float PlayerPrefsBase::DecodeFloat(float stored) { return stored / kFloatMultiplier; }

bool PlayerPrefsBase::ShouldMigrate(std::string_view key, const std::string& scrambled) const {
  return checkHas && scrambled != key && engine::Prefs().HasKey(key);
}

void PlayerPrefsBase::DropPlain(std::string_view key, const std::string& scrambled) {
  if (scrambled != key && engine::Prefs().HasKey(key)) engine::Prefs().DeleteKey(key);
}

int32_t PlayerPrefsBase::getInt(std::string_view key, int32_t valdef) {
  engine::SettingsStore& store = engine::Prefs();
  if (!isEncode) return store.GetInt(key, valdef);
  std::string scrambled = getKey(key);
  if (ShouldMigrate(key, scrambled)) {
    int32_t value = store.GetInt(key, valdef);
    store.DeleteKey(key);
    setInt(key, value);
    return value;
  }
  if (!store.HasKey(scrambled)) return valdef;
  int32_t value = 0;
  return DecodeInt(std::bit_cast<uint32_t>(store.GetInt(scrambled, 0)), value) ? value : valdef;
}

void PlayerPrefsBase::setInt(std::string_view key, int32_t val) {
  engine::SettingsStore& store = engine::Prefs();
  if (!isEncode) return store.SetInt(key, val);
  std::string scrambled = getKey(key);
  // An older plain value must not come back over this one at the next read.
  DropPlain(key, scrambled);
  store.SetInt(scrambled, std::bit_cast<int32_t>(EncodeInt(val)));
}

float PlayerPrefsBase::getFloat(std::string_view key, float valdef) {
  engine::SettingsStore& store = engine::Prefs();
  if (!isEncode) return store.GetFloat(key, valdef);
  std::string scrambled = getKey(key);
  if (ShouldMigrate(key, scrambled)) {
    float value = store.GetFloat(key, valdef);
    store.DeleteKey(key);
    setFloat(key, value);
    return value;
  }
  if (!store.HasKey(scrambled)) return valdef;
  return DecodeFloat(store.GetFloat(scrambled, EncodeFloat(valdef)));
}

void PlayerPrefsBase::setFloat(std::string_view key, float val) {
  engine::SettingsStore& store = engine::Prefs();
  if (!isEncode) return store.SetFloat(key, val);
  std::string scrambled = getKey(key);
  DropPlain(key, scrambled);
  store.SetFloat(scrambled, EncodeFloat(val));
}

std::string PlayerPrefsBase::getString(std::string_view key, std::string_view valdef) {
  engine::SettingsStore& store = engine::Prefs();
  if (!isEncode) return store.GetString(key, valdef);
  std::string scrambled = getKey(key);
  if (ShouldMigrate(key, scrambled)) {
    std::string value = store.GetString(key, valdef);
    store.DeleteKey(key);
    setString(key, value);
    return value;
  }
  return store.GetString(scrambled, valdef);
}

void PlayerPrefsBase::setString(std::string_view key, std::string_view val) {
  engine::SettingsStore& store = engine::Prefs();
  if (!isEncode) return store.SetString(key, val);
  std::string scrambled = getKey(key);
  DropPlain(key, scrambled);
  store.SetString(scrambled, val);
}

bool PlayerPrefsBase::HasKey(std::string_view key) const { return engine::Prefs().HasKey(getKey(key)); }

void PlayerPrefsBase::DeleteKey(std::string_view key) { engine::Prefs().DeleteKey(getKey(key)); }

namespace {
constexpr std::string_view kVibrateKey = "key_config_vibrate";
constexpr int32_t kVibrateOn = 1;
}  // namespace

int32_t PlayerPrefsUtil::VibrateSetting() { return PlayerPrefsBase::Instance().getInt(kVibrateKey, kVibrateOn); }
void PlayerPrefsUtil::SetVibrateSetting(int32_t value) { PlayerPrefsBase::Instance().setInt(kVibrateKey, value); }

}  // namespace mygame::sdk
