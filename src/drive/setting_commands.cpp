// set KIND KEY VALUE and get KIND KEY: a setting by its plain name, through the game's store, so
// scrambled kinds read and write exactly as the game does. `saving` tells whether the settings are
// on disk: it answers `pending` (changes wait for a commit that works) and `problem` (why not).

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "data/store/setting_access.h"
#include "drive/driver.h"
#include "engine/storage/prefs.h"

namespace drive {
namespace {

constexpr const char* kKinds = "int, float, text, plain-int, plain-float, plain-text";

mygame::sdk::SettingKindName KindOf(const std::string& name) {
  auto kind = mygame::sdk::SettingKindName::Parse(name);
  if (!kind) throw CommandError{fmt::format("unknown kind \"{}\" ({})", name, kKinds)};
  return *kind;
}

void Set(Driver&, const std::vector<std::string>& args, Json&) {
  if (args.size() < 3) throw CommandError{"usage: set KIND KEY VALUE"};
  std::string value = args[2];
  for (size_t i = 3; i < args.size(); ++i) value += " " + args[i];
  const std::string failure = mygame::sdk::WriteSetting(KindOf(args[0]), args[1], value);
  if (!failure.empty()) throw CommandError{failure};
}

void Get(Driver&, const std::vector<std::string>& args, Json& answer) {
  if (args.size() != 2) throw CommandError{"usage: get KIND KEY"};
  const auto kind = KindOf(args[0]);
  const auto value = mygame::sdk::ReadSetting(kind, args[1]);
  if (!value) {
    answer["value"] = nullptr;
    return;
  }
  using Type = mygame::sdk::SettingKindName::Type;
  if (kind.type == Type::Int)
    answer["value"] = std::stoll(*value);
  else if (kind.type == Type::Float)
    answer["value"] = std::stod(*value);
  else
    answer["value"] = *value;
}

void Saving(Driver&, const std::vector<std::string>& args, Json& answer) {
  if (!args.empty()) throw CommandError{"usage: saving"};
  answer["pending"] = engine::Prefs().HasPendingChanges();
  answer["problem"] = engine::Prefs().SaveProblem();
}

const bool registered = [] {
  Driver::AddCommand("set", Set);
  Driver::AddCommand("get", Get);
  Driver::AddCommand("saving", Saving);
  return true;
}();

}  // namespace
}  // namespace drive
