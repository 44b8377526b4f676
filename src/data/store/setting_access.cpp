/*
 * Turns a setting's kind name into a route and moves its value along it between text and storage.
 * Parse yields a type and a plain flag; ReadSetting and WriteSetting switch on the type, then let
 * the flag choose between the engine's store, with the key as given, and PlayerPrefsBase, which
 * scrambles it. Nothing is held here between calls.
 */
#include "data/store/setting_access.h"

#include <charconv>

#include <fmt/format.h>

#include "data/store/player_prefs_base.h"
#include "engine/storage/prefs.h"

namespace mygame::sdk {
namespace {

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  T value{};
  // from_chars stops at the first character it cannot use, so the end check rejects "12abc";
  // "3000000000" fails as an int32_t because it is out of range, and an empty text fails too.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

bool StoredAs(std::string_view key, engine::SettingKind kind) {
  auto stored = engine::Prefs().KindOf(key);
  return stored && *stored == kind;
}

}  // namespace

std::optional<SettingKindName> SettingKindName::Parse(std::string_view name) {
  SettingKindName kind;
  constexpr std::string_view kPlainPrefix = "plain-";
  // "plain-int" sets the flag and goes on as "int"; the prefix comes off once, so
  // "plain-plain-int" matches nothing.
  if (name.starts_with(kPlainPrefix)) {
    kind.plain = true;
    name.remove_prefix(kPlainPrefix.size());
  }
  if (name == "int")
    kind.type = Type::Int;
  else if (name == "float")
    kind.type = Type::Float;
  else if (name == "text")
    kind.type = Type::Text;
  else
    return std::nullopt;
  return kind;
}

std::optional<std::string> ReadSetting(SettingKindName kind, std::string_view key) {
  PlayerPrefsBase& prefs = PlayerPrefsBase::Instance();
  engine::SettingsStore& store = engine::Prefs();
  switch (kind.type) {
    case SettingKindName::Type::Int: {
      if (kind.plain) {
        // The kind is checked first because the default of 0 could not be told from a stored 0.
        if (!StoredAs(key, engine::SettingKind::Int)) return std::nullopt;
        return fmt::format("{}", store.GetInt(key, 0));
      }
      // Two different defaults tell an absent or invalid entry from a stored one.
      int32_t first = prefs.getInt(key, PlayerPrefsBase::kMinInt - 1);
      // The sentinel, -1073741825, lies one below the range that the scrambler can return, so no
      // decoded entry equals it.
      if (first != PlayerPrefsBase::kMinInt - 1) return fmt::format("{}", first);
      return std::nullopt;
    }
    case SettingKindName::Type::Float: {
      if (kind.plain) {
        if (!StoredAs(key, engine::SettingKind::Float)) return std::nullopt;
        return fmt::format("{}", store.GetFloat(key, 0.0f));
      }
      float value = prefs.getFloat(key, 0.0f);  // migrates a plain entry first
      // Any float could be a stored value, so no default can mark a missing entry; the kind under
      // the scrambled key decides instead. Asked before getFloat, it would miss an entry still
      // waiting to migrate.
      if (!StoredAs(prefs.getKey(key), engine::SettingKind::Float)) return std::nullopt;
      return fmt::format("{}", value);
    }
    case SettingKindName::Type::Text: {
      if (kind.plain) {
        if (!StoredAs(key, engine::SettingKind::String)) return std::nullopt;
        return store.GetString(key, "");
      }
      std::string value = prefs.getString(key, "");
      if (!StoredAs(prefs.getKey(key), engine::SettingKind::String)) return std::nullopt;
      return value;
    }
  }
  return std::nullopt;
}

std::string WriteSetting(SettingKindName kind, std::string_view key, std::string_view value) {
  PlayerPrefsBase& prefs = PlayerPrefsBase::Instance();
  engine::SettingsStore& store = engine::Prefs();
  switch (kind.type) {
    case SettingKindName::Type::Int: {
      auto number = ParseNumber<int32_t>(value);
      if (!number) return fmt::format("'{}' is not a 32-bit integer", value);
      if (kind.plain) {
        store.SetInt(key, *number);
      } else {
        // setInt would silently saturate 1073741824 to 1073741823, so a number outside the range
        // is refused with a message; the plain route takes any int32_t.
        if (*number < PlayerPrefsBase::kMinInt || *number > PlayerPrefsBase::kMaxInt)
          return fmt::format("{} is outside the stored range {}..{}", *number, PlayerPrefsBase::kMinInt,
                             PlayerPrefsBase::kMaxInt);
        prefs.setInt(key, *number);
      }
      return {};
    }
    case SettingKindName::Type::Float: {
      auto number = ParseNumber<float>(value);
      if (!number) return fmt::format("'{}' is not a number", value);
      if (kind.plain)
        store.SetFloat(key, *number);
      else
        prefs.setFloat(key, *number);
      return {};
    }
    case SettingKindName::Type::Text:
      if (kind.plain)
        store.SetString(key, value);
      else
        prefs.setString(key, value);
      return {};
  }
  return "unknown kind";
}

}  // namespace mygame::sdk
