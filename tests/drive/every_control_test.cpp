// Every control of the home screen and of the screens behind it, tapped one at a time as a player
// taps it: each must change what the player sees (a screen or popup opens or closes, a text or a
// control changes, a toast or a battle starts), unless a rule of the game holds it still, and the
// table names that rule. A control that a rule hides is not reachable, so it is not tapped.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "drive/driver.h"
#include "run_command.h"
#include "test_assets.h"

namespace {

struct Stop {
  const char* name;
  /// Driver lines that bring a player to the screen.
  std::vector<std::string> route;
  /// The controls walked: those whose path holds one of these.
  std::vector<std::string> scope;
  /// Controls that a rule keeps still here (path end → the rule).
  std::map<std::string, std::string> ruled;
};

// A player far enough on for every mode: level 20, gold to spend, the lessons behind them.
const std::vector<std::string> kSeasoned{"set int tutorial_control 1",
                                         "set int tutorial_spin 2",
                                         "set int game_res_lv_normal 20",
                                         "set int game_res_gold 200000",
                                         "tank 1 10 1",
                                         "home",
                                         "ad network fail"};

std::vector<std::string> Seasoned(std::vector<std::string> more) {
  std::vector<std::string> lines = kSeasoned;
  lines.insert(lines.end(), more.begin(), more.end());
  return lines;
}

const std::vector<Stop>& Stops() {
  static const std::vector<Stop> stops{
      {"Home", Seasoned({}), {"Home/"}, {}},
      {"Modes", Seasoned({"tap modeBtn", "wait 1"}), {"ModeSltUI/"}, {}},
      {"ModesLocked",
       {"set int tutorial_control 1", "home", "ad network fail", "tap modeBtn", "wait 1"},
       {"ModeSltUI/"},
       {{"ButtonSurvival", "survival opens at level 20; the card wears its lock"},
        {"ButtonBossFight", "boss mode opens at level 8; the card wears its lock"}}},
      {"Map", Seasoned({"tap modeBtn", "tap ButtonAdventure", "wait 1"}), {"AdventureMap/"}, {}},
      {"Chapters",
       Seasoned({"tap modeBtn", "tap ButtonAdventure", "wait 1", "tap listChapterBtn", "wait 1"}),
       {"ChapterList/"},
       {}},
      {"ChestReward",
       Seasoned({"tap modeBtn", "tap ButtonAdventure", "wait 1", "tap chestBtn", "wait 1.5"}),
       {"ChestOpen/"},
       {}},
      {"LevelPopup",
       Seasoned({"tap modeBtn", "tap ButtonAdventure", "wait 1", "tap LevelSlot2", "wait 1"}),
       {"Popup/"},
       {{"Diffs/Normal", "the popup opens on the difficulty to clear next"}}},
      {"BossMode",
       Seasoned({"set plain-text boss_active 3,5", "tap modeBtn", "tap ButtonBossFight", "wait 1.5"}),
       {"BossMapUI"},
       {{"rewardBtn", "the reward tab is open already"}}},
      {"BossRanking",
       Seasoned({"set plain-text boss_active 3,5", "tap modeBtn", "tap ButtonBossFight", "wait 1.5", "tap rankingBtn",
                 "wait 5"}),
       {"BossMapUI"},
       {{"rankingBtn", "the ranking tab is open already"}}},
      {"GarageLocked",
       Seasoned({"tap upgradeBtn", "wait 1.5", "tap Stage/nextTank", "tap Stage/nextTank", "tap Stage/nextTank",
                 "tap Stage/nextTank", "tap Stage/nextTank", "tap Stage/nextTank", "tap Stage/nextTank", "wait 1.5"}),
       {"Garage/"},
       {{"Garage/upgradeBtn", "the upgrade tab is open already"}}},
      {"Garage",
       Seasoned({"tap upgradeBtn", "wait 1.5"}),
       {"Garage/"},
       {{"Panel/select", "Pebble is the battle tank already; the button wears the chosen face"},
        {"Garage/upgradeBtn", "the upgrade tab is open already"}}},
      {"GarageSkins",
       Seasoned({"tank 1 3 2", "set int game_res_skin_tank_1_0 1", "tap upgradeBtn", "wait 1.5",
                 "tap Stage/buttonSkins", "wait 0.5"}),
       {"Skins/"},
       {{"Cells/Look0", "the panel opens on the look the tank wears"},
        {"buttonSelect", "the look shown is worn already: the button reads Selected"}}},
      {"GarageSkinPreview",
       Seasoned({"tank 1 3 2", "set int game_res_skin_tank_1_0 1", "tap upgradeBtn", "wait 1.5",
                 "tap Stage/buttonSkins", "wait 0.5", "tap Skins/Cells/Look1", "wait 0.5"}),
       {"Skins/buttonSelect"},
       {}},
      {"GarageEvolution",
       Seasoned({"tap upgradeBtn", "wait 1.5", "tap elvoveBtn", "wait 1"}),
       {"Garage/"},
       {{"Unlocked/Evolve", "too few cards do nothing; the card count shows what is missing"},
        {"Garage/elvoveBtn", "the evolution tab is open already"}}},
      {"Drones",
       Seasoned({"tap upgradeBtn", "wait 1.5", "tap Slot0", "wait 1"}),
       {"Drone"},
       {{"Cells/Drone_1", "the panel opens on the first drone"}}},
      {"Tech", Seasoned({"tap techButton", "wait 1.5"}), {"Tech/"}, {}},
      {"TechInfo", Seasoned({"tap techButton", "wait 1.5", "tap Content/0", "wait 0.6"}), {"techInfo"}, {}},
      {"Profile", Seasoned({"tap Profile/Avatar", "wait 1"}), {"Profile/"}, {}},
      {"Avatars",
       Seasoned({"tap Profile/Avatar", "wait 1", "tap avatarButton", "wait 0.5"}),
       {"avatarPopup/"},
       {{"avatarButton", "the avatar tab is open already"},
        {"Cells/Cell1", "the avatar in use is chosen already"},
        {"selectButton", "a tap on a cell has saved it already"}}},
      {"Frames",
       Seasoned({"tap Profile/Avatar", "wait 1", "tap avatarButton", "wait 0.5", "tap frameButton", "wait 0.5"}),
       {"avatarPopup/"},
       {{"frameButton", "the frame tab is open already"},
        {"Cells/Cell1", "the frame in use is chosen already"},
        {"selectButton", "a tap on a cell has saved it already"}}},
      {"NameInput", Seasoned({"tap Profile/Avatar", "wait 1", "tap nameEdit", "wait 1"}), {"InputName/"}, {}},
      {"SignIn",
       Seasoned({"set plain-int cf_login_fb 1", "tap Profile/Avatar", "wait 1", "tap btnLogin", "wait 1"}),
       {"LoginUI/"},
       {}},
      {"SyncFailed",
       Seasoned({"set text key_google_id g-1", "set int can_syn_data 1", "tap Profile/Avatar", "wait 1",
                 "tap btnSynData", "wait 1"}),
       {"NotiLoginFalse/"},
       {{"btnTryAgain", "offline the request fails again at once and the same notice comes back"}}},
      {"CloudChoice", Seasoned({"tap Profile/Avatar", "wait 1", "show NOTISYNDATA", "wait 1"}), {"NotiSynData/"}, {}},
  };
  return stops;
}

void PrintTo(const Stop& stop, std::ostream* out) { *out << stop.name; }

/// What the player sees: the screens, the reachable controls, the shown texts and pictures.
struct Seen {
  drive::Json screens, controls, texts, images;
};

/// The keys of `from` whose values differ in `to` or are missing there, leaving out `still`.
std::set<std::string> Differing(const drive::Json& from, const drive::Json& to, const std::set<std::string>& still) {
  std::set<std::string> keys;
  for (auto at = from.begin(); at != from.end(); ++at)
    if (!still.contains(at.key()) && (!to.contains(at.key()) || to[at.key()] != at.value())) keys.insert(at.key());
  return keys;
}

class EveryControl : public ::testing::TestWithParam<Stop> {
 protected:
  void Reach() {
    driver.reset();  // one game at a time: a session takes back what it installed when it ends
    drive::DriverOptions options;
    options.assetRoots = test_assets::GameRoots();
    options.seed = 3;
    std::string error;
    driver = drive::Driver::Start(options, error);
    ASSERT_TRUE(driver) << error;
    for (const std::string& line : GetParam().route) drive_test::Run(*driver, line);
  }
  Seen Look() {
    const drive::Json state = drive_test::Run(*driver, "state");
    return {state["screens"], state["controls"], state["texts"], state["images"]};
  }
  bool InScope(const std::string& path) const {
    for (const std::string& part : GetParam().scope)
      if (path.find(part) != std::string::npos) return true;
    return false;
  }
  const std::string* Rule(const std::string& path) const {
    for (const auto& [end, rule] : GetParam().ruled)
      if (path == end || path.ends_with("/" + end)) return &rule;
    return nullptr;
  }

  std::unique_ptr<drive::Driver> driver;
};

TEST_P(EveryControl, LeadsSomewhereOrIsHeldByItsRule) {
  Reach();
  std::vector<std::string> controls;
  for (const auto& path : Look().controls)
    if (InScope(path.get<std::string>())) controls.push_back(path.get<std::string>());
  ASSERT_FALSE(controls.empty()) << GetParam().name << " shows no control";

  for (const std::string& control : controls) {
    SCOPED_TRACE(control);
    Reach();
    // Texts and pictures that change by themselves (timers, counting figures, blinking marks) say
    // nothing about the tap.
    const Seen before = Look();
    drive_test::Run(*driver, "wait 1");
    const Seen settled = Look();
    std::set<std::string> moving = Differing(settled.texts, before.texts, {});
    moving.merge(Differing(settled.images, before.images, {}));

    const auto tapped = driver->Execute(fmt::format("tap \"{}\"", control));
    ASSERT_TRUE(tapped && tapped->at("ok").get<bool>()) << (tapped ? tapped->dump() : "no answer");
    drive_test::Run(*driver, "wait 1");
    const Seen after = Look();

    const bool changed = after.screens != settled.screens || after.controls != settled.controls ||
                         !Differing(after.texts, settled.texts, moving).empty() ||
                         !Differing(settled.texts, after.texts, moving).empty() ||
                         !Differing(after.images, settled.images, moving).empty() ||
                         !Differing(settled.images, after.images, moving).empty();

    if (const std::string* rule = Rule(control)) {
      EXPECT_FALSE(changed) << "held by \"" << *rule << "\", yet the tap changed the screen";
      continue;
    }
    EXPECT_TRUE(changed) << "a tap on it changes nothing the player sees, on " << GetParam().name;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryControl, ::testing::ValuesIn(Stops()),
                         [](const ::testing::TestParamInfo<Stop>& stop) { return std::string(stop.param.name); });

}  // namespace
