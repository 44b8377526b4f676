// The place strikes, beams, flames, rays, melee skills, boss body skills and self-destructs, each
// fired from its shipped template as its owner fires it, against a stand-in of what it strikes:
// every blow follows the kind's rule, and nothing of the weapon stays on the map once its effects
// are over.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/player/flame_gun_attack.h"
#include "core/player/player_controller.h"
#include "core/unit/base_tank.h"
#include "engine/base/numbers.h"
#include "engine/drawing/line_renderer.h"
#include "engine/drawing/skeleton_animation.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/platform/input.h"
#include "engine/platform/input_event.h"
#include "engine/platform/input_state.h"
#include "shipped_weapon_fixture.h"
#include "weapons/boss_ray_attacks.h"
#include "weapons/flame_attack.h"
#include "weapons/homing_missile_attack.h"
#include "weapons/laser_beam_attacks.h"
#include "weapons/mace_turtle_skills.h"
#include "weapons/melee_skills.h"
#include "weapons/punches.h"
#include "weapons/self_destruct_attacks.h"
#include "weapons/strike_attacks.h"
#include "weapons/thunder_effect.h"

namespace {

using layertag::LayerTagCtrl;
using shipped_weapon::Dummy;
using shipped_weapon::Side;

constexpr int kDamage = 100;
constexpr int kHealth = 100000;

/// The player's tank as foes strike it; it counts each blow as the dummy does.
class PlayerStandIn : public PlayerController {
 public:
  void TakeDamage(int _damage, glm::vec2 _direc, float _knockBack) override {
    taken.push_back(_damage);
    PlayerController::TakeDamage(_damage, _direc, _knockBack);
  }
  void TakeDamgeFlame(int _damage) override {
    flame.push_back(_damage);
    PlayerController::TakeDamgeFlame(_damage);
  }
  std::vector<int> taken;
  std::vector<int> flame;
};

class StrikeWeapons : public shipped_weapon::ShippedWeaponTest {
 protected:
  /// The game's player tank, its bottom at `at`, as the foes' weapons find it.
  PlayerStandIn* PlayerAt(glm::vec2 at, glm::vec2 size = {2.6f, 1.6f}) {
    engine::Object* root = scene.CreateObject("PlayerTank");
    root->SetLayer(Layer(LayerTagCtrl::L_Player));
    root->SetPosition(at + glm::vec2(0.0f, size.y * 0.5f));
    root->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    root->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    auto* tank = root->AddComponent<PlayerStandIn>();
    tank->SetEnabled(false);  // a target only: it neither drives nor fires
    tank->maxHealth = tank->currentHealth = kHealth;
    tank->spawnCD = 0.0f;
    game->Player.Reset(tank);
    fixtureRoots.insert(root);
    return tank;
  }

  /// Makes the shooter a unit of this damage and health, as a boss or a foe is.
  BaseTank* MakeOwner(int damage = kDamage, int health = 1000) {
    auto* tank = shooter->AddComponent<BaseTank>();
    tank->SetEnabled(false);
    tank->damage = damage;
    tank->maxHealth = tank->currentHealth = health;
    return tank;
  }

  /// A template that is no skill (a tank's own weapon, a look) on an ally shooter at (0, 1).
  engine::Object* PlaceOnShooter(const char* path) {
    shooter = scene.CreateObject("Shooter");
    shooter->SetLayer(Layer(LayerTagCtrl::L_Player));
    shooter->SetPosition(glm::vec2(0.0f, 1.0f));
    fixtureRoots.insert(shooter.Get());
    auto prototype = engine::Assets::Load<engine::Template>(path);
    EXPECT_TRUE(prototype) << path;
    weapon = engine::Instantiate(*prototype, shooter.Get());
    return weapon;
  }

  static int Trunc(float rate, int damage) { return engine::TruncToInt(rate * static_cast<float>(damage)); }

  /// Takes the shooter and the targets away, lets every effect run out, and names what stayed.
  std::vector<std::string> ClearAndWait(float seconds = 10.0f) {
    for (engine::Object* root : scene.Roots()) {
      if (root == ground || root == shooter || !fixtureRoots.count(root) || root->GetComponent<GameManager>() ||
          root->GetComponent<GameplayCtrl>() || root->GetComponent<LevelManager>() ||
          root->GetComponent<AudioManager>()) {
        continue;
      }
      fixtureRoots.erase(root);
      scene.Destroy(root);
    }
    if (engine::Object* alive = shooter.Get()) {
      fixtureRoots.erase(alive);
      scene.Destroy(alive);
    }
    shooter = nullptr;
    game->Player.Reset();
    Run(seconds);
    reports.clear();
    return LeftOnMap();
  }
};

// --- Every blow by the kind's rule --------------------------------------------------------------

/// A kind fired from its template at a target; each blow must be `per` of the command's damage.
struct BlowCase {
  const char* weapon;
  Side side;
  glm::vec2 shooterAt;
  glm::vec2 targetAt;  // the target's bottom, for a shooter facing right
  float targetWidth;
  bool owner;      // the skill takes its damage from the unit it sits on
  bool flame;      // blows through TakeDamgeFlame, else TakeDamage
  bool bothSides;  // a tank's weapon: also fired mirrored by a foe of a commander battle
  int evolution;
  float seconds;
  size_t minBlows;
  size_t maxBlows;
  std::function<int(BaseAttack&)> per;
};

int Share(BaseAttack& a) { return engine::TruncToInt(a.dameRate * static_cast<float>(kDamage)); }

TEST_F(StrikeWeapons, EveryBlowFollowsItsKindsRuleAndTheWeaponLeavesNothing) {
  const BlowCase cases[] = {
      // Tanks' weapons, fired by an ally facing right at a foe ahead.
      {"Weapons/Lynx/Missiles", Side::Allies, {0, 1}, {9, 0}, 1.5f, false, false, true, 3, 4.0f, 2, 4, Share},
      {"Weapons/Lynx/Scythes", Side::Allies, {0, 1}, {1.6f, 0}, 1.5f, true, false, true, 5, 1.0f, 1, 1, Share},
      {"Weapons/Warden/Beam", Side::Allies, {0, 1}, {6, 0}, 1.5f, false, true, true, 1, 3.0f, 10, 30, Share},
      {"Weapons/Warden/Pulse", Side::Allies, {0, 1}, {1.1f, 0}, 1.5f, false, false, true, 2, 1.5f, 1, 2, Share},
      {"Weapons/Monolith/Beam", Side::Allies, {0, 1}, {12, 0}, 1.5f, false, true, true, 1, 3.0f, 10, 30, Share},
      {"Weapons/Monolith/Meteors", Side::Allies, {0, 1}, {5.5f, 0}, 9.0f, false, false, true, 1, 3.0f, 3, 6, Share},
      {"Weapons/Vanguard/FlameLance", Side::Allies, {0, 1}, {2.4f, 0}, 1.5f, false, true, true, 1, 1.6f, 3, 20, Share},
      {"Weapons/Ironclad/BowRam", Side::Allies, {0, 1}, {1.2f, 0}, 1.5f, false, false, true, 1, 0.5f, 3, 5, Share},
      {"Weapons/Badger/QuakeRow", Side::Allies, {0, 1}, {5.5f, 0}, 1.5f, false, false, true, 2, 1.5f, 1, 2, Share},
      {"Weapons/Badger/Slam", Side::Allies, {0, 1}, {2.0f, 0}, 1.5f, false, false, true, 1, 1.0f, 1, 1, Share},
      // Foes' skills, fired facing left at the player's tank.
      {"Weapons/Bosses/CannonBarrage",
       Side::Enemies,
       {0, 1},
       {-6, 0},
       2.6f,
       false,
       false,
       false,
       1,
       12.0f,
       1,
       1,
       Share},
      {"Weapons/Bosses/ClawSlash", Side::Enemies, {0, 1}, {-2.2f, 0}, 2.6f, true, false, false, 1, 0.5f, 1, 1, Share},
      // Both tips touch before the use and strike again once the use re-arms them.
      {"Weapons/Bosses/Sting", Side::Enemies, {0, 1}, {-2.2f, 0}, 2.6f, true, false, false, 1, 1.0f, 4, 4, Share},
      {"Weapons/Bosses/LaserSweep", Side::Enemies, {0, 1}, {-8, 0}, 2.6f, false, true, false, 1, 3.0f, 3, 30, Share},
      {"Weapons/Bosses/EyeLaser", Side::Enemies, {0, 1}, {-13, 0}, 2.6f, false, true, false, 1, 11.0f, 5, 40, Share},
      {"Weapons/Bosses/EnergyBeam",
       Side::Enemies,
       {0, 1},
       {-5, 0},
       2.6f,
       false,
       true,
       false,
       1,
       3.0f,
       4,
       9,
       [](BaseAttack& a) {
         auto& beam = static_cast<KamehaAttack&>(a);
         return engine::TruncToInt(static_cast<float>(Share(a)) / (beam.laserDuration / beam.tick));
       }},
      {"Weapons/Bosses/Mace", Side::Enemies, {0, 6}, {-0.5f, 0}, 2.6f, true, false, false, 1, 3.0f, 1, 1, Share},
      {"Weapons/Foes/SelfDestruct", Side::Enemies, {0, 1}, {-1.5f, 0}, 2.6f, true, false, false, 1, 2.0f, 1, 1, Share},
      {"Weapons/Foes/SelfDestructJump", Side::Enemies, {0, 1}, {-5, 0}, 2.6f, true, false, false, 1, 2.5f, 1, 1, Share},
  };
  for (const BlowCase& c : cases) {
    for (const bool mirrored : {false, true}) {
      if (mirrored && !c.bothSides) continue;
      SCOPED_TRACE(std::string(c.weapon) + (mirrored ? " mirrored" : ""));
      // A tank's weapon on the other side of a commander battle: armed by its unit, facing left.
      if (mirrored) Commander();
      const Side side = mirrored ? Side::Enemies : c.side;
      const int facing = side == Side::Allies ? 1 : -1;
      BaseAttack* attack = Mount(c.weapon, c.shooterAt, facing, side);
      ASSERT_TRUE(attack);
      if (c.owner) MakeOwner();
      Dummy* foe = nullptr;
      PlayerStandIn* player = nullptr;
      const glm::vec2 at(mirrored ? -c.targetAt.x : c.targetAt.x, c.targetAt.y);
      if (c.side == Side::Allies) {
        foe = AddDummy(at, {c.targetWidth, 1.5f});
      } else {
        player = PlayerAt(at, {c.targetWidth, 1.6f});
      }
      Run(0.5f);  // settled, and the game clock past a salvo's spacing
      Fire(attack, kDamage, 16.0f, c.evolution);
      Run(c.seconds);
      const std::vector<int>& blows =
          foe ? (c.flame ? foe->flame : foe->taken) : (c.flame ? player->flame : player->taken);
      EXPECT_GE(blows.size(), c.minBlows);
      EXPECT_LE(blows.size(), c.maxBlows);
      const int per = c.per(*attack);
      for (int d : blows) EXPECT_EQ(d, per);
      EXPECT_EQ(ClearAndWait(), std::vector<std::string>{});
      game->gameMode = GameMode::ADVENTURE;
    }
  }
}

// --- Foes' skills without a player, and what their strikes leave on the player ------------------

TEST_F(StrikeWeapons, FoesSkillsFiredWithNoPlayerTankStrikeNothingAndLeaveNothing) {
  // Between a death and a revive the game has no player's tank: every strike at it is skipped.
  for (const char* weapon : {"Weapons/Bosses/CannonBarrage", "Weapons/Bosses/LaserSweep", "Weapons/Bosses/Hypnosis",
                             "Weapons/Bosses/ClawSlash", "Weapons/Bosses/Sting", "Weapons/Bosses/Pincers",
                             "Weapons/Bosses/Mace", "Weapons/Bosses/TurtleJump", "Weapons/Foes/SelfDestructJump"}) {
    SCOPED_TRACE(weapon);
    BaseAttack* attack = Mount(weapon, {0.0f, 1.0f}, -1, Side::Enemies);
    ASSERT_TRUE(attack);
    MakeOwner();
    Dummy* bystander = AddDummy({-2.0f, 0.0f});
    Run(0.2f);
    Fire(attack, kDamage);
    Run(6.0f);
    EXPECT_TRUE(bystander->taken.empty() && bystander->flame.empty());
    EXPECT_EQ(ClearAndWait(), std::vector<std::string>{});
  }
}

TEST_F(StrikeWeapons, ACurseOrAPinchEndsOnTimeAndWithTheSkillThatCastIt) {
  struct Case {
    const char* weapon;
    float reachX;
    bool (*held)(const PlayerStandIn&);
    float caughtBy;  // seconds from the use until the player is caught
    float lasts;     // seconds the effect holds by itself
  };
  const Case cases[] = {
      {"Weapons/Bosses/Hypnosis", -4.0f, [](const PlayerStandIn& p) { return p.isHypnosis; }, 2.0f, 5.0f},
      {"Weapons/Bosses/Pincers", -1.5f, [](const PlayerStandIn& p) { return p.isStun; }, 0.5f, 1.2f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.weapon);
    for (const bool takenAway : {false, true}) {
      BaseAttack* attack = Mount(c.weapon, {0.0f, 1.0f}, -1, Side::Enemies);
      PlayerStandIn* player = PlayerAt({c.reachX, 0.0f});
      Run(0.2f);
      Fire(attack, kDamage);
      Run(c.caughtBy);
      ASSERT_TRUE(c.held(*player)) << "the skill should have caught the player";
      if (takenAway) {
        // The caster dies mid-curse: the player drives freely at once.
        if (engine::Object* alive = shooter.Get()) {
          fixtureRoots.erase(alive);
          scene.Destroy(alive);
        }
        shooter = nullptr;
        Run(0.1f);
        EXPECT_FALSE(c.held(*player));
      } else {
        Run(c.lasts);
        EXPECT_FALSE(c.held(*player));
      }
      EXPECT_EQ(ClearAndWait(), std::vector<std::string>{});
    }
  }
}

TEST_F(StrikeWeapons, TheFlameGunBurnsEveryFrameOnlyWhileTheBattlePlays) {
  // The flame gun is the tank's own hold-fire weapon, no skill of the attack cycle.
  auto* flame = PlaceOnShooter("Weapons/Cinder/FlameGun")->GetComponent<FlameGunAttack>();
  ASSERT_TRUE(flame);
  Dummy* foe = AddDummy({2.5f, 0.0f});
  flame->Initialized(kDamage);
  flame->active = true;
  Run(0.5f);
  const size_t playing = foe->flame.size();
  EXPECT_GE(playing, 20u);  // once a frame once the zone reaches the foe
  for (int d : foe->flame) EXPECT_EQ(d, Trunc(flame->dameRate, kDamage));
  game->gameState = GameState::PAUSE;
  Run(0.5f);
  EXPECT_EQ(foe->flame.size(), playing);
  game->gameState = GameState::PLAYING;
  Run(0.1f);
  EXPECT_GT(foe->flame.size(), playing);
}

TEST_F(StrikeWeapons, ScythesKeepTheirSlashBeforeAnyLevelAndTakeTheLastPastTheList) {
  auto* scythes = Mount<ScythesAttack>("Weapons/Lynx/Scythes");
  ASSERT_TRUE(scythes);
  const engine::Object* first = scythes->Slash.Get();
  scythes->ChangeLvBullet(0);  // no level yet: the index is -1
  scythes->ChangeSlashFx();
  EXPECT_EQ(scythes->Slash.Get(), first);
  scythes->ChangeLvBullet(9);
  scythes->ChangeSlashFx();
  EXPECT_EQ(scythes->Slash.Get(), scythes->VFXSlashs.back().Get());
}

TEST_F(StrikeWeapons, TheBeamsDeveloperKeyWorksOnlyWhereDevelopersTurnItOn) {
  auto* beam = Mount<LaserBeamAttack1>("Weapons/Monolith/Beam");
  ASSERT_TRUE(beam);
  Run(0.1f);
  auto press = [this] {
    engine::InputEvent down;
    down.type = engine::InputEventType::KeyDown;
    down.key = "Keypad 6";
    engine::Input().Apply(down);
    scene.Tick();
  };
  press();
  EXPECT_FALSE(beam->activeLaser) << "the player's program binds no developer key";
  LaserBeamAttack1::developerKeys = true;
  press();
  LaserBeamAttack1::developerKeys = false;
  EXPECT_TRUE(beam->activeLaser);
}

// --- Timing and geometry ------------------------------------------------------------------------

TEST_F(StrikeWeapons, ABeamBurnsOncePerTickOfContactAndGoesOffWhenItsClockIsFull) {
  auto* beam = Mount<LaserFixedDir>("Weapons/Warden/Beam");
  ASSERT_TRUE(beam);
  beam->firstDelay = 0.0f;
  beam->channellingDuration = 0.0f;
  beam->tick = 0.066f;  // just under four frames
  beam->laserDuration = 0.5f;
  Dummy* foe = AddDummy({5.0f, 0.0f});
  Run(0.1f);
  Fire(beam, kDamage);
  // The beam's frames: those that begin with it on (it lights in a routine, after the frames).
  std::vector<int> burntOn;
  int frames = 0;
  for (int tick = 0; tick < 120; ++tick) {
    const bool wasOn = beam->activeLaser;
    const size_t before = foe->flame.size();
    scene.Tick();
    if (!wasOn) {
      if (frames > 0) break;
      continue;
    }
    ++frames;
    if (foe->flame.size() > before) burntOn.push_back(frames);
    if (!beam->activeLaser) break;
  }
  // Four frames add up the tick, the fifth burns and adds nothing.
  EXPECT_EQ(burntOn, (std::vector<int>{5, 10, 15, 20, 25, 30}));
  // On 30 frames of clock, then off in the frame that finds it full.
  EXPECT_EQ(frames, 31);
}

TEST_F(StrikeWeapons, TheSweepCrossesTheTankAtItsPaceAndTheEnergyBeamSharesItsDamageOverItsTicks) {
  auto* sweep = Mount<LaserBeamAttack>("Weapons/Bosses/LaserSweep", {0.0f, 1.0f}, -1, Side::Enemies);
  ASSERT_TRUE(sweep);
  PlayerAt({-8.0f, 0.0f});
  sweep->smooth = 0.25f;
  sweep->LaserFar = 10.0f;
  Run(0.1f);
  sweep->InitLaser(kDamage);
  int steps = 0;
  while (sweep->activeLaser && steps < 100) {
    scene.Tick();
    ++steps;
  }
  EXPECT_EQ(steps, 40);
  ClearAndWait(1.0f);

  auto* beam = Mount<KamehaAttack>("Weapons/Bosses/EnergyBeam", {0.0f, 1.0f}, -1, Side::Enemies);
  ASSERT_TRUE(beam);
  beam->dameRate = 1.0f;
  beam->tick = 0.2f;
  for (const auto& [duration, perTick] : {std::pair{2.0f, 10}, std::pair{0.5f, 40}}) {
    beam->laserDuration = duration;
    beam->OnShoot(kDamage, 0.0f, false, TargetMask(Side::Enemies));
    EXPECT_EQ(beam->damagePerTick, perTick) << duration;
  }
}

TEST_F(StrikeWeapons, ABarrageWalksFromThePlayersRightWithAnExtraShellForAnEvenCount) {
  auto* barrage = Mount<CannonBarrageAttack>("Weapons/Bosses/CannonBarrage", {20.0f, 1.0f}, -1, Side::Enemies);
  ASSERT_TRUE(barrage);
  barrage->firstDelay = 0.0f;
  barrage->shootDelay = 0.4f;
  barrage->distanceBtwBullet = 5.0f;
  PlayerAt({100.0f, 0.0f});
  const float aimY = game->Player->Obj().Position().y;
  for (const auto& [total, shells] : {std::pair{5, 5}, std::pair{4, 5}, std::pair{1, 1}}) {
    SCOPED_TRACE(total);
    barrage->bullTotal = total;
    std::vector<float> xs;
    std::vector<float> times;
    Fire(barrage, kDamage);
    for (int frame = 1; frame <= 6 * 60; ++frame) {
      scene.Tick();
      for (engine::Object* root : scene.Roots()) {
        if (root->Name() != "BarrageShell" || std::find(xs.begin(), xs.end(), root->Position().x) != xs.end()) continue;
        if (root->Position().y < aimY + 49.0f) continue;  // one seen before, already falling
        xs.push_back(root->Position().x);
        times.push_back(static_cast<float>(frame) / 60.0f);
        EXPECT_FLOAT_EQ(root->Position().y, aimY + 50.0f);
      }
    }
    ASSERT_EQ(xs.size(), static_cast<size_t>(shells));
    for (size_t i = 0; i + 1 < xs.size(); ++i) EXPECT_FLOAT_EQ(xs[i] - xs[i + 1], 5.0f);  // right to left
    const int pairs = total / 2;  // shells either side of the middle one
    EXPECT_FLOAT_EQ(xs.front(), 100.0f + 5.0f * static_cast<float>(pairs));
    if (total == 5) {
      // Markers take 5 × 0.2 s, the pause 5 × 0.2 s, then a shell every 0.4 s.
      EXPECT_NEAR(times.front(), 2.4f, 1.5f / 60.0f);
      EXPECT_NEAR(times.back(), 4.0f, 1.5f / 60.0f);
    }
    Run(8.0f);
  }
}

TEST_F(StrikeWeapons, HomingMissilesTurnTheShortWayAndAtMostTheirLimitAFrame) {
  auto* salvo = Mount<HomingMissle>("Weapons/Lynx/Missiles");
  ASSERT_TRUE(salvo);
  Run(0.1f);  // a frame time of one tick
  const float k = std::min(1.0f, (1.0f / 60.0f) * 10.0f);
  EXPECT_NEAR(salvo->LerpFloatAngle(270.0f, 290.0f), 270.0f + 20.0f * k, 1e-3f);
  EXPECT_NEAR(salvo->LerpFloatAngle(300.0f, 290.0f), 300.0f - 10.0f * k, 1e-3f);
  EXPECT_NEAR(salvo->LerpFloatAngle(10.0f, 70.0f), 10.0f + 60.0f * k, 1e-3f);
  // 350 toward 70 goes on through 360 to 430, not back through 180.
  EXPECT_NEAR(salvo->LerpFloatAngle(350.0f, 70.0f), 350.0f + 80.0f * k, 1e-3f);
  engine::Object* from = scene.CreateObject("From");
  fixtureRoots.insert(from);
  EXPECT_FLOAT_EQ(HomingMissle::GetZangleFromTwoPosition(from, {5.0f, 0.0f, 0.0f}), -90.0f);
  EXPECT_FLOAT_EQ(HomingMissle::GetZangleFromTwoPosition(nullptr, {5.0f, 0.0f, 0.0f}), 0.0f);
}

// A missile flies along its up axis; its trail, an effect that faces its x axis, must stream out
// behind it whichever way the salvo goes.
TEST_F(StrikeWeapons, AHomingMissilesTrailStreamsOutBehindIt) {
  for (const int facing : {1, -1}) {
    SCOPED_TRACE(facing);
    if (facing < 0) Commander();
    auto* salvo =
        Mount<HomingMissle>("Weapons/Lynx/Missiles", {0.0f, 1.0f}, facing, facing > 0 ? Side::Allies : Side::Enemies);
    ASSERT_TRUE(salvo);
    Run(0.5f);  // a salvo launches once a launch interval of game time has passed
    Fire(salvo, kDamage);
    size_t seen = 0;
    for (int frame = 0; frame < 40; ++frame) {
      Run(1.0f / 60.0f);
      for (engine::Object* root : scene.Roots()) {
        const auto* body = root->GetComponent<engine::Rigidbody2D>();
        if (fixtureRoots.count(root) || !body || root->Children().size() < 2) continue;
        const glm::vec2 flight = body->Velocity();
        if (glm::length(flight) < 1.0f) continue;
        for (const engine::Object* part : root->Children()) {
          if (part->Name() == "Look") continue;  // the trail, not the missile's art
          const glm::vec2 facesAlong(part->WorldMatrix()[0]);
          EXPECT_GT(glm::dot(glm::normalize(facesAlong), glm::normalize(flight)), 0.95f) << root->Name();
          ++seen;
        }
      }
    }
    EXPECT_GT(seen, 0u);
    Run(6.0f);
  }
}

TEST_F(StrikeWeapons, TheRamSpikeHitsForItsOwnDamageAtMostEveryThirdOfASecondAndBossesStandFirm) {
  auto* spike = Mount<Countersink>("Weapons/Vanguard/RamSpike");
  ASSERT_TRUE(spike);
  Dummy* foe = AddDummy({1.0f, 0.0f});
  auto* touched = foe->Obj().GetComponent<engine::BoxCollider2D>();
  Run(1.0f);
  spike->OnCollisionEnter(engine::Collision{touched});
  Run(0.3f);
  spike->OnCollisionEnter(engine::Collision{touched});
  EXPECT_EQ(foe->taken, (std::vector<int>{200}));
  EXPECT_FLOAT_EQ(foe->lastKnockBack, -200.0f);
  EXPECT_EQ(reports.size(), 2u);
  EXPECT_FALSE(reports.back().hit);
  Run(0.36f);
  spike->OnTriggerEnter(*touched);
  EXPECT_EQ(foe->taken, (std::vector<int>{200, 200}));
  EXPECT_FLOAT_EQ(foe->lastKnockBack, 0.0f);  // a trigger contact never throws
}

TEST_F(StrikeWeapons, ABossKeepsItsSuicideTanksToTheCapWithSharesOfItsOwnStats) {
  auto* summons = Mount<SuicideTankAttack>("Weapons/Bosses/SuicideTanks", {0.0f, 1.0f}, -1, Side::Enemies);
  ASSERT_TRUE(summons);
  BaseTank* boss = MakeOwner(80, 1000);
  (void)boss;
  summons->hpRate = 0.1f;
  summons->dameRate = 0.5f;
  summons->tankCount = 2;
  summons->shootDelay = 0.5f;
  summons->firstDelay = 0.0f;
  Run(3.0f);
  ASSERT_EQ(summons->ListsMiniTank.size(), 2u);
  for (const auto& mini : summons->ListsMiniTank) {
    EXPECT_EQ(mini->maxHealth, 100);
    EXPECT_EQ(mini->damage, 40);
  }
  // One dies: the next pass of the loop fills the place again.
  BaseTank* first = summons->ListsMiniTank.front().Get();
  scene.Destroy(&first->Obj());
  Run(0.6f);
  EXPECT_EQ(summons->ListsMiniTank.size(), 2u);
  for (const auto& mini : std::vector<engine::Ref<BaseTank>>(summons->ListsMiniTank)) scene.Destroy(&mini->Obj());
  EXPECT_EQ(ClearAndWait(1.0f), std::vector<std::string>{});
}

TEST_F(StrikeWeapons, TheTurtleHopsOnceWhenCloseAndInItsCountOfHopsWhenFar) {
  for (const auto& [distance, warnings] : {std::pair{6.0f, 1}, std::pair{12.0f, 3}}) {
    SCOPED_TRACE(distance);
    auto* jump = Mount<JumpAttack>("Weapons/Bosses/TurtleJump", {distance, 4.5f}, -1, Side::Enemies);
    ASSERT_TRUE(jump);
    MakeOwner();
    PlayerAt({0.0f, 0.0f});
    Run(0.2f);
    Fire(jump, kDamage);
    Run(jump->firstDelay + 0.2f);  // no skeleton to swell: the spikes spread and the hops are set at once
    int marks = 0;
    for (engine::Object* root : scene.Roots()) marks += root->Name() == "WarningMarker" ? 1 : 0;
    EXPECT_EQ(marks, warnings);
    Run(16.0f);
    // One hop lands 20 right of the player; the hops land on it.
    EXPECT_NEAR(shooter->Position().x, warnings == 1 ? 20.0f : 0.0f, 0.01f);
    EXPECT_EQ(ClearAndWait(), std::vector<std::string>{});
  }
}

TEST_F(StrikeWeapons, ARowOfSmashesRunsAheadOfItsFacingOnTheGroundAndAMaceOverAGapFallsToItself) {
  auto* row = Mount<HozGorillaSmashAttack>("Weapons/Badger/QuakeRow", {0.0f, 1.0f}, -1, Side::Enemies);
  ASSERT_TRUE(row);
  row->Init(-1, Layer(LayerTagCtrl::L_Bullet_Enemy), TargetMask(Side::Enemies));
  row->firstX = 3.0f;
  row->offsetX = 2.0f;
  row->bullTotal = 3;
  const float muzzle = row->shootOrigin->Position().x;
  Fire(row, kDamage);
  Run(1.0f);
  std::vector<float> xs;
  for (GorillaSmash* smash : scene.FindComponents<GorillaSmash>()) {
    xs.push_back(smash->Obj().Position().x - muzzle);
    EXPECT_NEAR(smash->Obj().Position().y, kGroundTop, 1e-4f);
  }
  ASSERT_EQ(xs.size(), 3u);
  for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], -3.0f - 2.0f * static_cast<float>(i), 1e-4f);
  ClearAndWait(3.0f);

  // Past the end of the ground strip: no ground below the mace.
  auto* mace = Mount<MaceAttack>("Weapons/Bosses/Mace", {kGroundWidth, 6.0f}, -1, Side::Enemies);
  ASSERT_TRUE(mace);
  EXPECT_EQ(mace->Hit(mace->Obj().Position()), mace->Obj().Position());
}

TEST_F(StrikeWeapons, ASlamDownAtTheGroundStrikesTheFoeBesideItAndEverySlamStandsUpright) {
  // The claw slams down to the ground: its box reaches into the ground as well as into the foe.
  auto* slam = Mount<GorillaSmashAttack>("Weapons/Badger/Slam", {0.0f, kGroundTop + 0.2f});
  ASSERT_TRUE(slam);
  slam->shootOrigin->SetRotation(30.0f);  // a tilted arm
  Dummy* foe = AddDummy({2.2f, kGroundTop}, {1.5f, 1.5f});
  Run(0.5f);
  for (int use = 0; use < 2; ++use) {
    Fire(slam, kDamage);
    Run(0.05f);
    for (GorillaSmash* smash : scene.FindComponents<GorillaSmash>()) {
      EXPECT_NEAR(smash->Obj().Rotation(), 0.0f, 1e-3f);
    }
    Run(2.5f);
  }
  EXPECT_EQ(foe->taken, (std::vector<int>{Trunc(slam->dameRate, kDamage), Trunc(slam->dameRate, kDamage)}));
  EXPECT_EQ(ClearAndWait(), std::vector<std::string>{});
}

TEST_F(StrikeWeapons, ALightningArcKeepsToItsEndsFlickersAndCarriesItsShieldBoxAlong) {
  // A look on a unit, not a skill of its attack cycle.
  auto* arc = PlaceOnShooter("Weapons/Bosses/ShieldArc")->GetComponent<ThunderEffect>();
  ASSERT_TRUE(arc);
  Run(0.05f);
  std::vector<int> textures;
  for (int i = 0; i < 12; ++i) {
    arc->m_EndObject->SetPosition(glm::vec2(3.0f + 0.1f * static_cast<float>(i), 4.0f));
    Run(0.05f);
    textures.push_back(arc->currentIndex);
    const auto& line = arc->m_LineRenderer->positions;
    ASSERT_EQ(line.size(), 2u);
    EXPECT_EQ(line[1], glm::vec2(arc->m_EndObject->Position()));
  }
  for (size_t i = 1; i < textures.size(); ++i) EXPECT_NE(textures[i], textures[i - 1]);
  // The box lies along the line, on the enemies' layer, so that the player's shots stop at it.
  auto* box = arc->lineCollider.Get();
  ASSERT_TRUE(box);
  EXPECT_TRUE(box->Enabled());
  EXPECT_TRUE(box->IsTrigger());
  EXPECT_EQ(box->Obj().Layer(), Layer(LayerTagCtrl::L_Enemy));
  const glm::vec2 a(arc->m_StartObject->Position());
  const glm::vec2 b(arc->m_EndObject->Position());
  EXPECT_NEAR(glm::distance(glm::vec2(box->Obj().Position()), (a + b) * 0.5f), 0.0f, 1e-4f);
}

TEST_F(StrikeWeapons, CoilArcsShowFromTheirSkinsOnlyBetweenSpheresTheSkinHas) {
  auto* rig = scene.CreateObject("Tempest")->AddComponent<engine::SkeletonAnimation>();
  fixtureRoots.insert(&rig->Obj());
  rig->skeleton.path = "tanks/tank_7";
  rig->Initialize();
  rig->Obj().SetPosition(glm::vec2(4.0f, 1.0f));
  rig->Obj().SetLocalScale({-1.0f, 1.0f, 1.0f});  // a commander unit of the other side
  auto* arcs = scene.CreateObject("CoilArcs", &rig->Obj())->AddComponent<RigArcs>();
  arcs->skeleton = rig;
  arcs->points = {"coil_1", "coil_2", "coil_3"};
  auto arc = engine::Assets::Load<engine::Template>("Weapons/Tempest/CoilArc");
  ASSERT_TRUE(arc);
  for (int i = 0; i < 2; ++i) {
    engine::Object* made = engine::Instantiate(*arc, &arcs->Obj());
    arcs->arcs.emplace_back(made->GetComponent<ThunderEffect>());
  }
  struct Case {
    const char* skin;
    std::vector<std::string> skins;
    bool first, second;
  };
  const std::vector<std::string> fromLevel4 = {"Level_4", "Level_5"};
  for (const Case& c : {Case{"Level_3", fromLevel4, false, false}, Case{"Level_4", fromLevel4, true, true},
                        Case{"Level_2", {}, true, false}}) {
    SCOPED_TRACE(c.skin);
    ASSERT_TRUE(rig->SetSkin(c.skin));
    arcs->skins = c.skins;
    Run(0.1f);
    const bool shown[] = {c.first, c.second};
    for (size_t k = 0; k < 2; ++k) {
      ThunderEffect& one = *arcs->arcs[k];
      EXPECT_EQ(one.Obj().ActiveSelf(), shown[k]) << k;
      if (!shown[k]) continue;
      // The line runs from sphere k to sphere k + 1 of the pose drawn this frame.
      const auto& line = one.m_LineRenderer->positions;
      ASSERT_EQ(line.size(), 2u);
      EXPECT_LT(glm::distance(line[0], rig->WorldPoint(arcs->points[k], arcs->points[k])->position), 1e-4f);
      EXPECT_LT(glm::distance(line[1], rig->WorldPoint(arcs->points[k + 1], arcs->points[k + 1])->position), 1e-4f);
    }
  }
}

TEST_F(StrikeWeapons, AUnitKilledDuringItsWarningNeitherJumpsNorBlowsUp) {
  for (const char* weapon : {"Weapons/Foes/SelfDestruct", "Weapons/Foes/SelfDestructJump"}) {
    SCOPED_TRACE(weapon);
    BaseAttack* attack = Mount(weapon, {0.0f, 1.0f}, -1, Side::Enemies);
    ASSERT_TRUE(attack);
    BaseTank* unit = MakeOwner();
    PlayerStandIn* player = PlayerAt({-1.5f, 0.0f});
    Run(0.2f);
    const glm::vec3 before = shooter->Position();
    Fire(attack, kDamage);
    Run(0.3f);
    unit->isDeath = true;  // shot down mid-warning
    Run(2.0f);
    EXPECT_TRUE(player->taken.empty());
    EXPECT_EQ(shooter->Position(), before);
    EXPECT_EQ(ClearAndWait(), std::vector<std::string>{});
  }
}

}  // namespace
