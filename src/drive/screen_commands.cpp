// The driver's view of the screens and the battle's units: `home`, `until`, and the `screens` and
// `units` fields of `state`.

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "core/drops/drop_item_mono.h"
#include "core/player/player_controller.h"
#include "core/unit/base_tank.h"
#include "drive/driver.h"
#include "enemies/aircraft/base_plane.h"
#include "enemies/drones/base_drone_new.h"
#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/drawing/skeleton_animation.h"
#include "engine/physics/physics_world.h"
#include "engine/ui/selectable.h"
#include "host/desktop_mediation_network.h"
#include "platform/age_confirm_popup.h"
#include "platform/sdk_manager.h"
#include "screens/screen_ready.h"
#include "screens/top_ui.h"
#include "screens/ui_manager.h"

namespace drive {
namespace {

constexpr double kStartUpSeconds = 30.0;  // start-up must reach the home screen within this
constexpr int kMostCovers = 20;           // popups that `home` closes before it gives up
// What covers the screens without being one of them, by the names that `screens` and `until` use.
constexpr const char* kSplashName = "Splash";
constexpr const char* kAgeQuestionName = "AgeQuestion";

std::string ScreenName(UIName name) {
  const std::string* text = DescribeEnum(name).NameOf(static_cast<int64_t>(name));
  return text ? *text : std::to_string(static_cast<int>(name));
}

// The screens that show now, in the order the manager knows them. The top bar is not a screen.
std::vector<UIBase*> ShownScreens(Driver& driver) {
  std::vector<UIBase*> shown;
  UIManager* ui = driver.GetScene().FindComponent<UIManager>(true);
  if (!ui) return shown;
  std::set<UIBase*> seen;
  auto add = [&](UIBase* screen) {
    if (!screen || seen.contains(screen) || screen->Discarded() || !screen->IsActiveAndEnabled()) return;
    if (screen == static_cast<UIBase*>(ui->topUI.Get())) return;
    seen.insert(screen);
    shown.push_back(screen);
  };
  for (const auto& screen : ui->listScreen) add(screen.Get());
  for (const auto& [id, screen] : ui->cacheScreen) add(screen.Get());
  return shown;
}

AgeConfirmPopup* ShownAgeQuestion(Driver& driver) {
  UIManager* ui = driver.GetScene().FindComponent<UIManager>(true);
  AgeConfirmPopup* age = ui ? ui->ageConfirmPopup.Get() : nullptr;
  return age && age->Obj().ActiveInHierarchy() ? age : nullptr;
}

bool SplashShows() {
  const SDKManager* root = SDKManager::Instance();
  return root && root->SplashShowing();
}

// The screens, then the age question and the splash, which lie over them in that order.
std::vector<std::string> ShownNames(Driver& driver) {
  std::vector<std::string> names;
  for (UIBase* screen : ShownScreens(driver)) names.push_back(ScreenName(screen->uiName));
  if (ShownAgeQuestion(driver)) names.emplace_back(kAgeQuestionName);
  if (SplashShows()) names.emplace_back(kSplashName);
  return names;
}

constexpr const char* kAd = "AD";

std::vector<std::string> SplitList(const std::string& text) {
  std::vector<std::string> items;
  std::stringstream in(text);
  for (std::string item; std::getline(in, item, ',');) {
    if (!item.empty()) items.push_back(item);
  }
  return items;
}

// until SCREEN[,SCREEN...] SECONDS; AD stands for a full-screen ad, which holds the game still.
void Until(Driver& driver, const std::vector<std::string>& args, Json& answer) {
  if (args.size() != 2) throw CommandError{"usage: until SCREEN[,SCREEN...] SECONDS"};
  const std::vector<std::string> wanted = SplitList(args[0]);
  for (const std::string& name : wanted) {
    int64_t value = 0;
    if (name != kSplashName && name != kAgeQuestionName && name != kAd && !DescribeEnum(UIName{}).ValueOf(name, value))
      throw CommandError{fmt::format("no screen \"{}\"", name)};
  }
  const bool wantsAd = std::find(wanted.begin(), wanted.end(), kAd) != wanted.end();
  const double seconds = ParseSeconds(args[1]);
  const double started = driver.GetScene().GetTime().unscaledTime;
  std::string found;
  auto shows = [&] {
    if (wantsAd && driver.Session().AdNetwork().HoldsScreen()) {
      found = kAd;
      return true;
    }
    for (const std::string& name : ShownNames(driver)) {
      if (std::find(wanted.begin(), wanted.end(), name) != wanted.end()) {
        found = name;
        return true;
      }
    }
    return false;
  };
  const bool reached = driver.RunUntil(shows, seconds);
  const double waited = driver.GetScene().GetTime().unscaledTime - started;
  if (!reached)
    throw CommandError{fmt::format("none of {} showed within {} s; showing: {}{}", args[0], seconds,
                                   fmt::join(ShownNames(driver), ","),
                                   driver.Session().AdNetwork().HoldsScreen() ? " under an ad" : "")};
  answer["screen"] = found;
  answer["seconds"] = waited;
}

// show SCREEN: opens a screen by its id as the game's code opens it, for the screens that only a
// server's answer brings up (the pictures of them need no server).
void ShowScreen(Driver& driver, const std::vector<std::string>& args, Json& answer) {
  if (args.size() != 1) throw CommandError{"usage: show SCREEN"};
  int64_t value = 0;
  if (!DescribeEnum(UIName{}).ValueOf(args[0], value)) throw CommandError{fmt::format("no screen \"{}\"", args[0])};
  UIManager* ui = UIManager::Instance();
  if (!ui) throw CommandError{"no screens yet"};
  const auto id = static_cast<UIName>(value);
  if (!screens::ScreenReady(id)) throw CommandError{fmt::format("{} is not in this build", args[0])};
  ui->ShowUI(id);
  driver.RunTicks(1);
  answer["screen"] = args[0];
}

// Taps a control through real hit testing, or says why it could not.
void TapOrThrow(Driver& driver, const engine::Object& control, const std::string& what) {
  const auto tapped = driver.Execute(fmt::format("tap \"{}\"", control.Path()));
  if (!tapped || !tapped->at("ok").get<bool>())
    throw CommandError{
        fmt::format("cannot close {}: {}", what, tapped ? tapped->value("error", std::string()) : std::string())};
}

// home: start-up, then whatever covers the home screen dismissed from the top down: the age
// question answered as a grown-up player would, every other popup by its close button.
void Home(Driver& driver, const std::vector<std::string>& args, Json& answer) {
  if (!args.empty()) throw CommandError{"usage: home"};
  auto homeShows = [&] {
    // The splash bar covers everything until it has run.
    if (SplashShows()) return false;
    for (UIBase* screen : ShownScreens(driver)) {
      if (screen->uiName == UIName::MAIN) return true;
    }
    return false;
  };
  if (!driver.RunUntil(homeShows, kStartUpSeconds))
    throw CommandError{fmt::format("the home screen did not show; showing: {}", fmt::join(ShownNames(driver), ","))};
  driver.RunTicks(1);  // the home screen's set-up runs on its first frame
  std::vector<std::string> closed;
  for (int i = 0; i < kMostCovers; ++i) {
    if (AgeConfirmPopup* age = ShownAgeQuestion(driver)) {
      engine::Button* yes = age->YesButton.Get();
      if (!yes) throw CommandError{"the age question has no Yes button"};
      TapOrThrow(driver, yes->Obj(), kAgeQuestionName);
      closed.emplace_back(kAgeQuestionName);
      driver.RunTicks(1);
      continue;
    }
    UIBase* cover = nullptr;
    for (UIBase* screen : ShownScreens(driver)) {
      if (screen->uiName != UIName::MAIN) cover = screen;
    }
    if (!cover) break;
    engine::Object* close = cover->closeBtn ? &cover->closeBtn->Obj() : nullptr;
    if (!close)
      throw CommandError{fmt::format("{} covers the home screen and has no close button", ScreenName(cover->uiName))};
    TapOrThrow(driver, *close, ScreenName(cover->uiName));
    closed.push_back(ScreenName(cover->uiName));
    driver.RunTicks(1);
  }
  answer["closed"] = closed;
  answer["screens"] = ShownNames(driver);
}

Json Unit(const engine::Component& unit, const char* side, int hp, int maxHp) {
  const glm::vec3 at = unit.Obj().Position();
  Json entry = Json::object();
  entry["template"] = unit.Obj().Name();
  entry["class"] = std::string(unit.TypeName());
  entry["side"] = side;
  entry["x"] = at.x;
  entry["y"] = at.y;
  entry["hp"] = hp;
  entry["maxHp"] = maxHp;
  // The terrain's height under the unit, where the terrain reaches: a unit far below it has sunk. The
  // probe starts above the highest terrain and above the unit, so that it finds the surface over a
  // unit at any depth.
  constexpr float kAboveTerrain = 1000.0f;
  constexpr float kUnder = 60.0f;
  const float top = std::max(at.y + kUnder, kAboveTerrain);
  const engine::RaycastHit2D ground = engine::Physics2D::World().Raycast(
      {at.x, top}, {0.0f, -1.0f}, top - at.y + kUnder, engine::LayerMask::Of({"Ground"}));
  entry["ground"] = ground ? Json(ground.point.y) : Json();
  // The rig it wears and its skin: a template may extend another's and keep its name.
  if (const auto* rig = unit.Obj().GetComponentInChildren<engine::SkeletonAnimation>()) {
    entry["rig"] = rig->skeleton.path;
    entry["skin"] = rig->skin;
  }
  return entry;
}

void UnitsField(Driver& driver, Json& state) {
  Json units = Json::array();
  for (BaseTank* tank : driver.GetScene().FindComponents<BaseTank>()) {
    const int hp = tank->currentHealth, maxHp = tank->maxHealth;
    const bool player = dynamic_cast<PlayerController*>(tank) != nullptr;
    units.push_back(Unit(*tank, player ? "player" : "enemy", hp, maxHp));
    units.back()["damage"] = tank->damage;
  }
  for (BasePlane* plane : driver.GetScene().FindComponents<BasePlane>())
    units.push_back(Unit(*plane, "enemy", plane->currentHealth, plane->maxHealth));
  state["units"] = units;
}

// The drones that fly beside the player's tank: their rig, place and the damage they were given.
void DronesField(Driver& driver, Json& state) {
  Json drones = Json::array();
  for (BaseDroneNew* drone : driver.GetScene().FindComponents<BaseDroneNew>()) {
    const glm::vec3 at = drone->Obj().Position();
    Json entry = Json::object();
    entry["template"] = drone->Obj().Name();
    entry["x"] = at.x;
    entry["y"] = at.y;
    entry["damage"] = drone->damage;
    entry["active"] = drone->activeDrone;
    drones.push_back(entry);
  }
  state["drones"] = drones;
}

// What lies on the map for the tank to pick up: dropped chests and event items.
void DropsField(Driver& driver, Json& state) {
  Json drops = Json::array();
  for (DropItemMono* drop : driver.GetScene().FindComponents<DropItemMono>()) {
    const glm::vec3 at = drop->Obj().Position();
    Json entry = Json::object();
    entry["gift"] = std::string(RewardTypeName(drop->giftData.rewardType));
    entry["x"] = at.x;
    entry["y"] = at.y;
    drops.push_back(entry);
  }
  state["drops"] = drops;
}

const bool registered = [] {
  Driver::AddCommand("until", Until);
  Driver::AddStateField("drones", DronesField);
  Driver::AddStateField("drops", DropsField);
  Driver::AddCommand("home", Home);
  Driver::AddCommand("show", ShowScreen);
  Driver::AddStateField("screens", [](Driver& driver, Json& state) { state["screens"] = ShownNames(driver); });
  Driver::AddStateField("units", UnitsField);
  // The units' health, in creation order, beside the bodies.
  Driver::AddHashPart([](Driver& driver) -> uint64_t {
    uint64_t hash = 1469598103934665603ull;
    for (BaseTank* tank : driver.GetScene().FindComponents<BaseTank>()) {
      hash ^= static_cast<uint32_t>(tank->currentHealth);
      hash *= 1099511628211ull;
    }
    return hash;
  });
  return true;
}();

}  // namespace
}  // namespace drive
