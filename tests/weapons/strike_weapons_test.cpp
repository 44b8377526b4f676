// The place strikes, beams, flames, rays, melee skills, boss body skills and self-destructs, each
// fired from its shipped template as its owner fires it, against a stand-in of what it strikes:
// every blow follows the kind's rule, and nothing of the weapon stays on the map once its effects
// are over.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/player/flame_gun_attack.h"
#include "core/player/player_controller.h"
#include "core/unit/base_tank.h"
#include "engine/base/numbers.h"
#include "engine/drawing/line_renderer.h"
#include "engine/physics/rigidbody2d.h"
#include "shipped_weapon_fixture.h"
#include "weapons/boss_ray_attacks.h"
#include "weapons/flame_attack.h"
#include "weapons/homing_missile_attack.h"
#include "weapons/laser_beam_attacks.h"
#include "weapons/mace_turtle_skills.h"
#include "weapons/melee_skills.h"
#include "weapons/self_destruct_attacks.h"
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
    if (shooter) {
      fixtureRoots.erase(shooter);
      scene.Destroy(shooter);
      shooter = nullptr;
    }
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

}  // namespace
