// autoplay on|touch|off: a bot that plays the battle through the player's own controls. With `on`
// it holds the keys that a player at a keyboard would (drive, aim, fire); with `touch` its fingers
// hold the on-screen controls of the scheme in use (buttons, joysticks, the circle), through real
// hit testing. Either way the tutorial's gates and held fire apply to it as to anyone, and it
// declines the second chance with the screen's own button.
//
// Its plan is simple: drive right until an enemy is in reach, keep that enemy at a middle
// distance, lay the barrel on it and keep the fire key down; fetch a dropped chest that lies nearer
// than the enemy. During the first battle's lessons it does what each hint asks.

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/drops/drop_item_mono.h"
#include "core/drops/item_manager.h"
#include "core/game_manager.h"
#include "core/level/level_data.h"
#include "core/level/level_manager.h"
#include "core/player/controller.h"
#include "core/player/flame_gun_attack.h"
#include "core/player/player_controller.h"
#include "core/player/thunder_attack.h"
#include "data/config/config_stats.h"
#include "drive/driver.h"
#include "enemies/aircraft/base_plane.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/ui/ui_system.h"

namespace drive {
namespace {

// The bot's fingers: far above the driver's own, which count up from 1. One taps buttons on the
// screens, the others hold the battle controls, one a control.
constexpr std::int64_t kBotFinger = 1 << 20;
constexpr std::int64_t kFirstTouchFinger = kBotFinger + 1;
// World units between the player's tank and the enemy it fights: beyond the small tanks' reach,
// within the player's own.
constexpr float kBackAwayBelow = 14.0f;
constexpr float kCloseInAbove = 17.0f;
// Seconds without a hit on its target after which the bot closes in to this gap.
constexpr float kStallSeconds = 6.0f;
constexpr float kPressedGap = 6.0f;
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

// Window pixels a finger pushes a joystick's handle: past the edge of every ring, so full travel.
constexpr float kStickPush = 160.0f;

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
    for (Touch& touch : touches) {
      if (touch.down) Finger(engine::InputEventType::FingerUp, touch.finger, touch.at + touch.offset);
      touch.down = false;
    }
  }

  bool touchControls = false;  // the on-screen controls rather than the keys

 private:
  /// A finger of the touch bot on one control.
  struct Touch {
    std::string control;  // the object's name, as the controller's field names it
    std::int64_t finger = 0;
    bool down = false;
    glm::vec2 at{0.0f};      // where it went down, as input events place fingers
    glm::vec2 offset{0.0f};  // how far it has moved from there, y up
  };

  void Queue(engine::InputEventType type, const std::string& key) {
    if (driver) driver->QueueInput(engine::InputEvent::Key(type, key));
  }

  void Finger(engine::InputEventType type, std::int64_t finger, glm::vec2 at) {
    if (driver) driver->QueueInput(engine::InputEvent::Finger(type, finger, at));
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

  /// Puts a finger on the control (where a finger reaches it), moves it by `offset`, or lifts it.
  /// A control that no finger can reach is left alone, as a player would have to.
  void Touching(const std::string& control, bool down, glm::vec2 offset = glm::vec2(0.0f)) {
    auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.control == control; });
    if (it == touches.end()) {
      touches.push_back({control, kFirstTouchFinger + static_cast<std::int64_t>(touches.size())});
      it = touches.end() - 1;
    }
    Touch& touch = *it;
    if (!down) {
      if (touch.down) Finger(engine::InputEventType::FingerUp, touch.finger, touch.at + touch.offset);
      touch.down = false;
      return;
    }
    if (!touch.down) {
      const auto at = TapPoint(control);
      if (!at) return;
      touch.down = true;
      touch.at = *at;
      touch.offset = glm::vec2(0.0f);
      Finger(engine::InputEventType::FingerDown, touch.finger, touch.at);
    }
    if (offset != touch.offset) {
      touch.offset = offset;
      Finger(engine::InputEventType::FingerMove, touch.finger, touch.at + offset);
    }
  }

  bool Touched(const std::string& control) const {
    for (const Touch& touch : touches)
      if (touch.control == control) return touch.down;
    return false;
  }

  /// Where a finger reaches the control now, as input events place fingers; none when it cannot.
  std::optional<glm::vec2> TapPoint(const std::string& control) const {
    if (!driver) return std::nullopt;
    auto& ui = GetScene().System<engine::UiSystem>();
    for (const auto& info : ui.Controls()) {
      if (!info.Reachable() || !info.path.ends_with("/" + control)) continue;
      const float height = static_cast<float>(driver->Options().height);
      return glm::vec2(info.tapPoint.x, height - info.tapPoint.y);
    }
    return std::nullopt;
  }

  void Drive(int direction) {
    wantDrive = direction;
    if (!touchControls) {
      Hold(kKeyRight, direction > 0);
      Hold(kKeyLeft, direction < 0);
      return;
    }
    const int scheme = ConfigStats::cfTypeMove();
    if (scheme == Controller::kMoveCircle) return;  // the circle takes both hands' wishes at once, in Apply
    if (scheme == Controller::kMoveJoystick) {
      Touching("JoyMovement", direction != 0, glm::vec2(static_cast<float>(direction) * kStickPush, 0.0f));
      return;
    }
    // Letting go of the right drive button also stops the barrel: press the aim button again.
    if (Touched("moveRight") && direction <= 0) aimPressedAgain = true;
    Touching("moveRight", direction > 0);
    Touching("moveLeft", direction < 0);
  }

  void AimAt(float wanted, float now) { Aim(now < wanted - kAimTolerance ? 1 : now > wanted + kAimTolerance ? -1 : 0); }

  void Aim(int direction) {
    wantAim = direction;
    if (!touchControls) {
      Hold(kKeyUp, direction > 0);
      Hold(kKeyDown, direction < 0);
      return;
    }
    if (ConfigStats::cfTypeMove() == Controller::kMoveCircle) return;
    const int scheme = ConfigStats::cfTypeBarrel();
    if (scheme == Controller::kBarrelJoystick) {
      Touching("JoyBarrel", direction != 0, glm::vec2(0.0f, static_cast<float>(direction) * kStickPush));
    } else if (scheme == Controller::kBarrelButtons) {
      if (aimPressedAgain) {
        aimPressedAgain = false;
        Touching("barrelUp", false);
        Touching("barrelDown", false);
        return;  // pressed again on the next frame
      }
      Touching("barrelUp", direction > 0);
      Touching("barrelDown", direction < 0);
    }
  }

  void Fire(bool down) {
    if (!touchControls) {
      Hold(kKeyFire, down);
      return;
    }
    if (ConfigStats::cfTypeAttack() != Controller::kAttackAuto) Touching("buttonShoot", down);
  }

  /// The circle joystick drives with x and aims with y, so one finger carries both wishes.
  void Apply() {
    if (!touchControls || ConfigStats::cfTypeMove() != Controller::kMoveCircle) return;
    const glm::vec2 push(static_cast<float>(wantDrive) * kStickPush, static_cast<float>(wantAim) * kStickPush);
    Touching("CircleMoveJoystick", wantDrive != 0 || wantAim != 0, push);
  }

  void Think() {
    Decide();
    Apply();
  }

  void Decide() {
    GameManager* game = GetScene().FindComponent<GameManager>();
    PlayerController* player = game ? game->Player.Get() : nullptr;
    if (!game || !player || player->isDeath || game->gameState != GameState::PLAYING) {
      if (!held.empty() || std::any_of(touches.begin(), touches.end(), [](const Touch& t) { return t.down; }))
        ReleaseAll();
      wantDrive = wantAim = 0;
      if (game && game->gameState == GameState::PAUSE && ++sinceReviveLook >= kReviveLookEvery) {
        sinceReviveLook = 0;
        DeclineSecondChance();
      }
      return;
    }
    // Through the lessons it does what each hint asks, and only once the hint allows it: a button
    // pressed too early does nothing until it is pressed again.
    switch (game->stepTutorial) {
      case Controller::kTutorialStarted:
      case Controller::kMoveHintShown: Drive(1); return;
      case Controller::kMovingDone:
        Drive(0);
        Aim(0);
        return;
      case Controller::kAimHintShown:
        Drive(0);
        Aim(1);
        return;
      case Controller::kAimingDone:
        Drive(0);
        Aim(0);
        return;
      case Controller::kEnemyArrived:
        // Fire first: until it ends the lessons the drive and aim controls do nothing.
        Drive(0);
        Aim(0);
        Fire(true);
        return;
      default: break;
    }
    Fight(*player);
  }

  void Fight(PlayerController& player) {
    const glm::vec2 own(player.Obj().Position());
    const std::optional<Foe> target = NearestEnemy(own);
    const glm::vec2 muzzle = player.FirePoint ? glm::vec2(player.FirePoint->Position()) : own;
    const float barrel = BarrelDegrees(player);
    if (!target) {
      Drive(1);
      AimAt(kRestAimDegrees, barrel);
      Fire(true);
      return;
    }
    const glm::vec2 at = target->at;
    const float gap = std::fabs(at.x - own.x);
    float low = kBackAwayBelow, high = kCloseInAbove;
    if (player.flameGun.Get()) {
      low = kFlameBackAwayBelow;
      high = kFlameCloseInAbove;
    } else if (player.thunder.Get()) {
      low = kBoltBackAwayBelow;
      high = kBoltCloseInAbove;
    }
    // A target that takes no hit for a while is out of reach from where the tank stands (a rise
    // between them, shots that pass over it): the bot closes in on it until it is hit again.
    const float now = GetTime().Now();
    if (target->unit != lastTarget.Get() || target->health < lastTargetHealth) {
      lastTarget.Reset(target->unit);
      lastTargetHealth = target->health;
      lastHit = now;
    }
    if (const DropItemFlyIntoCharater* chest = NearestChest(own);
        chest && std::fabs(chest->Obj().Position().x - own.x) < gap)
      Drive(chest->Obj().Position().x > own.x ? 1 : -1);  // a chest on this side of the enemy: fetch it
    else if (now - lastHit > kStallSeconds)
      Drive(gap > kPressedGap ? 1 : 0);
    else
      Drive(gap < low ? -1 : gap > high ? 1 : 0);
    AimAt(AngleDegrees(target->aim - muzzle), barrel);
    Fire(PowerLeft(player));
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

  /// A foe the bot may fight: a ground unit or an aircraft.
  struct Foe {
    engine::Component* unit = nullptr;
    glm::vec2 at{0.0f};   // its origin: under a ground unit, on the ground
    glm::vec2 aim{0.0f};  // the middle of its body, where a shot lands on it
    int health = 0;
  };

  /// A player lays the barrel on the hull, not on the ground under it: a shell aimed at a tank's
  /// origin strikes the ground short of it wherever the ground rises on the way.
  static glm::vec2 AimPoint(const engine::Component& unit) {
    if (const engine::Collider* body = unit.Obj().GetComponent<engine::Collider>()) return body->Bounds().Center();
    return glm::vec2(unit.Obj().Position());
  }

  /// The living foe nearest along the ground, aircraft included: a gunship or a hovering aircraft
  /// holds its wave until it is shot down.
  std::optional<Foe> NearestEnemy(glm::vec2 own) const {
    LevelManager* level = GetScene().FindComponent<LevelManager>();
    LevelData* map = level ? level->currentMap.Get() : nullptr;
    if (!map) return std::nullopt;
    std::optional<Foe> best;
    float bestGap = std::numeric_limits<float>::max();
    const auto consider = [&](engine::Component* unit, int health) {
      const glm::vec2 at(unit->Obj().Position());
      const float gap = std::fabs(at.x - own.x);
      if (gap >= bestGap) return;
      bestGap = gap;
      best = Foe{unit, at, AimPoint(*unit), health};
    };
    for (const auto& enemy : map->ListEnemy) {
      BaseTank* tank = enemy.Get();
      if (tank && !tank->isDeath && tank->Obj().ActiveInHierarchy()) consider(tank, tank->currentHealth);
    }
    for (const auto& aircraft : map->ListPlane) {
      auto* plane = dynamic_cast<BasePlane*>(aircraft.Get());
      if (plane && plane->active && !plane->isDeath && plane->Obj().ActiveInHierarchy())
        consider(plane, plane->currentHealth);
    }
    return best;
  }

  /// The nearest chest lying on the map. Chests are looked for among the drops that the item manager
  /// made, in the order it made them, rather than over the whole scene: a search of every object
  /// each frame costs more than the rest of the bot in a crowded battle.
  const DropItemFlyIntoCharater* NearestChest(glm::vec2 own) const {
    const ItemManager* items = GetScene().FindComponent<ItemManager>();
    if (!items) return nullptr;
    const DropItemFlyIntoCharater* best = nullptr;
    float bestGap = std::numeric_limits<float>::max();
    for (const auto& drop : items->listItemDropMono) {
      const auto* chest = dynamic_cast<const DropItemFlyIntoCharater*>(drop.Get());
      if (!chest || !chest->Obj().ActiveInHierarchy()) continue;
      const float gap = std::fabs(chest->Obj().Position().x - own.x);
      if (gap < bestGap) {
        bestGap = gap;
        best = chest;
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
  std::vector<Touch> touches;
  int wantDrive = 0, wantAim = 0;
  bool aimPressedAgain = false;
  engine::Ref<engine::Component> lastTarget;  // the foe fought, its health when last hit, and when
  int lastTargetHealth = 0;
  float lastHit = 0.0f;
  int sinceReviveLook = 0;
  bool recharging = false;
  bool fingerDown = false;
  glm::vec2 pendingUp{0.0f};
};

constexpr const char* kBotObject = "AutoPlay";

void AutoPlay(Driver& driver, const std::vector<std::string>& args, Json& answer) {
  if (args.size() != 1 || (args[0] != "on" && args[0] != "touch" && args[0] != "off"))
    throw CommandError{"usage: autoplay on|touch|off"};
  engine::Scene& scene = driver.GetScene();
  AutoPlayBot* bot = scene.FindComponent<AutoPlayBot>(true);
  if (args[0] != "off") {
    AutoPlayBot::driver = &driver;
    if (!bot) {
      engine::Object* holder = scene.CreateObject(kBotObject);
      holder->SetKeepOnReload(true);
      bot = holder->AddComponent<AutoPlayBot>();
    }
    if (bot->touchControls != (args[0] == "touch")) bot->ReleaseAll();
    bot->touchControls = args[0] == "touch";
  } else if (bot) {
    bot->ReleaseAll();
    scene.DestroyImmediate(&bot->Obj());
  }
  answer["autoplay"] = args[0] != "off";
}

const bool registered = [] {
  Driver::AddCommand("autoplay", AutoPlay);
  return true;
}();

}  // namespace
}  // namespace drive
