#pragma once
// The declared range of every value that comes from outside the game: remote configuration keys
// and the members of their JSON objects ("ads_region_android_iron.fullDeltatime"), and later the
// numbers of the server's replies. Each row names its key, its kind, its least and most values,
// the built-in default and what becomes of a value past either end: clamped to the end, or refused
// (the stored value stays). A value past an end costs one warning that names the key.
//
// Numbers are read without ever wrapping: 2^40 + 5 is a number far above any range, not 5, and
// 1e300 is a number above it too. A real number without a fraction (3.0, 1e3) counts as that whole
// number; one with a fraction (1.5) is refused with a warning, since no whole-number setting has a
// sound rounding of its own. Flags are on exactly when the number is 1 and store 0 or 1. Per-mille
// values are whole thousandths (80 is 0.08), checked before the division.
//
// The table lives in remote_ranges.cpp; docs/remote-config.md says how to add a key.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace data::config {

enum class RemoteKind : uint8_t {
  Whole,     // a whole number, stored as it is
  Flag,      // on exactly when 1; stores 0 or 1
  PerMille,  // whole thousandths, stored divided by 1000
  Seconds,   // whole seconds, kept in milliseconds
  Bands,     // a list of whole numbers, one a band of ten levels ("20,25,30"), each in the range
  Text,      // taken as it stands; its own reader checks what is inside
};

enum class PastEnd : uint8_t { Clamp, Refuse };

/// What a per-mille number is divided by.
inline constexpr float kPerMille = 1000.0f;

struct RemoteRange {
  /// The key; a row whose key ends in "_{n}" stands for the keys with a number 1..familySize there.
  std::string_view key;
  RemoteKind kind = RemoteKind::Whole;
  int64_t least = 0;
  int64_t most = 0;
  int64_t fallback = 0;  // the built-in value, before anything is received
  PastEnd below = PastEnd::Refuse;
  PastEnd above = PastEnd::Clamp;
  int familySize = 0;
};

/// Every row of the table, in the order the game reads them.
std::span<const RemoteRange> RemoteRanges();

/// The row of a key. A key without a row is a fault of the game: it is logged as an error, and a
/// row that refuses every number stands in.
const RemoteRange& RangeOf(std::string_view key);

/// A number as it came from outside: whole (exact in 64 bits) or real. A whole number past the
/// 64-bit range reads as a real, so that it stays past every end.
struct RemoteNumber {
  bool whole = true;
  int64_t integer = 0;
  double real = 0.0;

  static RemoteNumber Whole(int64_t value) { return {true, value, static_cast<double>(value)}; }
  static RemoteNumber Real(double value) { return {false, 0, value}; }
};

/// The number in a text (blanks around it and a leading '+' allowed); nullopt when it is none,
/// or when it is not finite.
std::optional<RemoteNumber> ParseRemoteNumber(std::string_view text);

/// The value that the key stores for the number: clamped or refused by its row, with one warning
/// naming the key when it is past an end or has a fraction. nullopt when refused. Flags give 0 or 1;
/// per-mille and seconds keep the row's unit (the caller divides or multiplies).
std::optional<int64_t> CheckedValue(std::string_view key, const RemoteNumber& number);

/// Whether a band list may be stored under the key: false, with one warning naming the key, when
/// an entry is outside the range. A text that is no clean list is stored as it is: its reader falls
/// back to the built-in list.
bool CheckedBands(std::string_view key, std::string_view text);

/// Whether a stored value is inside the key's range (per-mille values in thousandths).
bool InRange(const RemoteRange& range, int64_t value);

/// The key of one member of a family row ("cf_boss_hp_rate_{n}", 7 gives "cf_boss_hp_rate_7").
std::string FamilyKey(std::string_view familyKey, int n);

}  // namespace data::config
