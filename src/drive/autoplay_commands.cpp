// autoplay on|off: a bot that plays the battle through the player's own controls. It holds the
// keys that a player at a keyboard would (drive, aim, fire), so the tutorial's gates and held fire
// apply to it as to anyone, and it declines the second chance with the screen's own button.
//
// Its plan is simple: drive right until an enemy is in reach, keep that enemy at a middle
// distance, lay the barrel on it and keep the fire key down. During the first battle's lessons it
// does what each hint asks.

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/level/level_data.h"
#include "core/level/level_manager.h"
#include "core/player/controller.h"
#include "core/player/flame_gun_attack.h"
#include "core/player/player_controller.h"
#include "core/player/thunder_attack.h"
#include "drive/driver.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/ui/ui_system.h"

namespace drive {
namespace {

constexpr std::int64_t kBotFinger = 7;
// World units between the player's tank and the enemy it fights: beyond the small tanks' reach,
// within the player's own.
constexpr float kBackAwayBelow = 14.0f;
constexpr float kCloseInAbove = 17.0f;
// A flame gun reaches only a few units; a lightning gun strikes within its search box ahead.
constexpr float kFlameBackAwayBelow = 2.5f;
constexpr float kFlameCloseInAbove = 4.0f;
constexpr float kBoltBackAwayBelow = 8.0f;
constexpr float kBoltCloseInAbove = 12.0f;
// Degrees of barrel error that the bot lets stand.
constexpr float kAimTolerance = 1.5f;
// Where the bot lays its barrel when nothing is in sight: a little above level.
constexpr float kRestAimDegrees = 4.0f;
// Ticks between two looks for the second chance's decline button.
constexpr int kReviveLookEvery = 10;
constexpr const char* kDeclineButton = "noThanks";

constexpr const char* kKeyRight = "D";
constexpr const char* kKeyLeft = "A";
constexpr const char* kKeyUp = "W";
constexpr const char* kKeyDown = "S";
constexpr const char* kKeyFire = "Space";

float AngleDegrees(glm::vec2 v) { return std::atan2(v.y, v.x) * 57.29578f; }

/// The bot itself: a component on an object of its own that outlives scene reloads.
class AutoPlayBot : public engine::Component {
 public:
  static inline Driver* driver = nullptr;

  void OnLateFrame() override { Think(); }
  void OnDisable() override { ReleaseAll(); }

  void ReleaseAll() {
    for (const std::string& key : held) Queue(engine::InputEventType::KeyUp, key);
    held.clear();
  }

 private:
  void Queue(engine::InputEventType type, const std::string& key) {
    if (driver) driver->QueueInput(engine::InputEvent::Key(type, key));
  }

  void Hold(const std::string& key, bool down) {
    const auto it = std::find(held.begin(), held.end(), key);
    if (down && it == held.end()) {
      held.push_back(key);
      Queue(engine::InputEventType::KeyDown, key);
    } else if (!down && it != held.end()) {
      held.erase(it);
      Queue(engine::InputEventType::KeyUp, key);
    }
  }

  void Drive(int direction) {
    Hold(kKeyRight, direction > 0);
    Hold(kKeyLeft, direction < 0);
  }

  void AimAt(float wanted, float now) {
    Hold(kKeyUp, now < wanted - kAimTolerance);
    Hold(kKeyDown, now > wanted + kAimTolerance);
  }

  void Think() {
    GameManager* game = GetScene().FindComponent<GameManager>();
    PlayerController* player = game ? game->Player.Get() : nullptr;
    if (!game || !player || player->isDeath || game->gameState != GameState::PLAYING) {
      Drive(0);
      Hold(kKeyUp, false);
      Hold(kKeyDown, false);
      Hold(kKeyFire, false);
      if (game && game->gameState == GameState::PAUSE && ++sinceReviveLook >= kReviveLookEvery) {
        sinceReviveLook = 0;
        DeclineSecondChance();
      }
      return;
    }
    switch (game->stepTutorial) {
      case Controller::kTutorialStarted:
      case Controller::kMoveHintShown: Drive(1); return;
      case Controller::kMovingDone:
      case Controller::kAimHintShown:
        Drive(0);
        Hold(kKeyUp, true);
        return;
      case Controller::kAimingDone:
        Drive(0);
        Hold(kKeyUp, false);
        return;
      default: break;
    }
    Fight(*player);
  }

  void Fight(PlayerController& player) {
    const glm::vec2 own(player.Obj().Position());
    const engine::Object* target = NearestEnemy(own);
    const glm::vec2 muzzle = player.FirePoint ? glm::vec2(player.FirePoint->Position()) : own;
    const float barrel = BarrelDegrees(player);
    if (!target) {
      Drive(1);
      AimAt(kRestAimDegrees, barrel);
      Hold(kKeyFire, true);
      return;
    }
    const glm::vec2 at(target->Position());
    const float gap = std::fabs(at.x - own.x);
    float low = kBackAwayBelow, high = kCloseInAbove;
    if (player.flameGun.Get()) {
      low = kFlameBackAwayBelow;
      high = kFlameCloseInAbove;
    } else if (player.thunder.Get()) {
      low = kBoltBackAwayBelow;
      high = kBoltCloseInAbove;
    }
    Drive(gap < low ? -1 : gap > high ? 1 : 0);
    AimAt(AngleDegrees(at - muzzle), barrel);
    Hold(kKeyFire, PowerLeft(player));
  }

  /// Held fire of a flame or lightning gun burns its budget, which refills only while the key is
  /// up: the bot lets go once it is empty and holds again once it is full.
  bool PowerLeft(const PlayerController& player) {
    float left = 0.0f, full = 0.0f;
    if (const ThunderAttack* bolt = player.thunder.Get()) {
      left = bolt->powerAttack();
      full = bolt->power;
    } else if (const FlameGunAttack* flame = player.flameGun.Get()) {
      left = flame->powerAttack();
      full = flame->power;
    } else {
      return true;
    }
    if (left <= 0.0f) recharging = true;
    if (left >= full) recharging = false;
    return !recharging;
  }

  /// The barrel's direction in the world: from the barrel's root toward its muzzle.
  static float BarrelDegrees(const PlayerController& player) {
    const engine::Object* muzzle = player.FirePoint.Get();
    const engine::Object* along = player.MidlePoint.Get();
    if (muzzle && along) {
      const glm::vec2 direction = glm::vec2(along->Position()) - glm::vec2(muzzle->Position());
      if (glm::length(direction) > 0.0f) return AngleDegrees(direction);
    }
    if (const engine::Rigidbody2D* gun = player.Gun.Get()) {
      const float degrees = gun->Rotation();
      return degrees > 180.0f ? degrees - 360.0f : degrees;
    }
    return 0.0f;
  }

  const engine::Object* NearestEnemy(glm::vec2 own) const {
    LevelManager* level = GetScene().FindComponent<LevelManager>();
    LevelData* map = level ? level->currentMap.Get() : nullptr;
    if (!map) return nullptr;
    const engine::Object* best = nullptr;
    float bestGap = std::numeric_limits<float>::max();
    for (const auto& enemy : map->ListEnemy) {
      const BaseTank* tank = enemy.Get();
      if (!tank || tank->isDeath || !tank->Obj().ActiveInHierarchy()) continue;
      const float gap = std::fabs(tank->Obj().Position().x - own.x);
      if (gap < bestGap) {
        bestGap = gap;
        best = &tank->Obj();
      }
    }
    return best;
  }

  void DeclineSecondChance() {
    if (!driver) return;
    auto& ui = GetScene().System<engine::UiSystem>();
    ui.Layout();
    for (const auto& control : ui.Controls()) {
      if (!control.Reachable() || !control.path.ends_with(std::string("/") + kDeclineButton)) continue;
      const float height = static_cast<float>(driver->Options().height);
      const glm::vec2 at(control.tapPoint.x, height - control.tapPoint.y);
      driver->QueueInput(engine::InputEvent::Finger(engine::InputEventType::FingerDown, kBotFinger, at));
      pendingUp = at;
      fingerDown = true;
      return;
    }
  }

 public:
  /// A tap takes two ticks: down in one, up in the next.
  void OnFrame() override {
    if (!fingerDown || !driver) return;
    driver->QueueInput(engine::InputEvent::Finger(engine::InputEventType::FingerUp, kBotFinger, pendingUp));
    fingerDown = false;
  }

 private:
  std::vector<std::string> held;
  int sinceReviveLook = 0;
  bool recharging = false;
  bool fingerDown = false;
  glm::vec2 pendingUp{0.0f};
};

constexpr const char* kBotObject = "AutoPlay";

void AutoPlay(Driver& driver, const std::vector<std::string>& args, Json& answer) {
  if (args.size() != 1 || (args[0] != "on" && args[0] != "off")) throw CommandError{"usage: autoplay on|off"};
  engine::Scene& scene = driver.GetScene();
  AutoPlayBot* bot = scene.FindComponent<AutoPlayBot>(true);
  if (args[0] == "on") {
    AutoPlayBot::driver = &driver;
    if (!bot) {
      engine::Object* holder = scene.CreateObject(kBotObject);
      holder->SetKeepOnReload(true);
      holder->AddComponent<AutoPlayBot>();
    }
  } else if (bot) {
    bot->ReleaseAll();
    scene.DestroyImmediate(&bot->Obj());
  }
  answer["autoplay"] = args[0] == "on";
}

const bool registered = [] {
  Driver::AddCommand("autoplay", AutoPlay);
  return true;
}();

}  // namespace
}  // namespace drive
