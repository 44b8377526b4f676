#pragma once
// A range for the shipped weapons: a flat strip of ground on the battle scene, in an adventure
// battle unless the test makes it a commander one. A test mounts a weapon template from assets/templates on a shooter,
// puts something in front of it, fires it as an owner does (ChangeLvBullet, then OnShoot), runs the battle clock and
// checks what the target took, and that the weapon left nothing behind once its effects are over.
//
// Either side can shoot: an ally stands on "Player" and aims at "Enemy" (and the ground), a foe
// the other way round; a shooter facing left is mirrored, as a foe or a commander unit is.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/battle_scene_fixture.h"
#include "core/player/player_controller.h"
#include "core/unit/can_take_damage.h"
#include "engine/base/log.h"
#include "engine/core/template.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "weapons/base_attack.h"

namespace shipped_weapon {

using layertag::LayerTagCtrl;

enum class Side { Allies, Enemies };

/// Something a weapon can hurt, standing in for a unit: its root has the body, the collider and
/// the damage interface, as every unit's root does. It counts each kind of damage apart.
class Dummy : public engine::Component, public CanTakeDamage {
 public:
  bool CheckCanTakeDamage(int) override { return accepts; }
  void TakeDamage(int _damage, glm::vec2 _direc, float _knockBack) override {
    taken.push_back(_damage);
    lastDirection = _direc;
    lastKnockBack = _knockBack;
  }
  void TakeDamgeFlame(int _damage) override { flame.push_back(_damage); }

  int Total() const {
    int sum = 0;
    for (int d : taken) sum += d;
    for (int d : flame) sum += d;
    return sum;
  }

  bool accepts = true;
  std::vector<int> taken;  // TakeDamage, in order
  std::vector<int> flame;  // TakeDamgeFlame, in order
  glm::vec2 lastDirection{0.0f};
  float lastKnockBack = 0.0f;
};

class ShippedWeaponTest : public battle_test::BattleScene {
 protected:
  static constexpr float kGroundTop = 0.0f;
  static constexpr float kGroundWidth = 400.0f;

  ShippedWeaponTest() {
    ground = scene.CreateObject("Ground");
    ground->SetLayer(LayerTagCtrl::NameToLayer(LayerTagCtrl::L_Ground));
    ground->SetPosition(glm::vec2(0.0f, kGroundTop - 0.5f));
    ground->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Static);
    ground->AddComponent<engine::BoxCollider2D>()->SetSize({kGroundWidth, 1.0f});
    game->gameMode = GameMode::ADVENTURE;
    for (engine::Object* root : scene.Roots()) fixtureRoots.insert(root);
  }
  // The weapons' objects still report while they are taken down, so they go before the reports do.
  ~ShippedWeaponTest() override { scene.ClearForReload(); }

  static int Layer(const std::string& name) { return LayerTagCtrl::NameToLayer(name); }
  static const std::string& OwnLayer(Side side) {
    return side == Side::Allies ? LayerTagCtrl::L_Player : LayerTagCtrl::L_Enemy;
  }
  static const std::string& FoeLayer(Side side) {
    return side == Side::Allies ? LayerTagCtrl::L_Enemy : LayerTagCtrl::L_Player;
  }
  /// What a unit of that side aims at: the other side and the ground, as the tanks' templates say.
  static engine::LayerMask TargetMask(Side side) {
    return LayerTagCtrl::Mask({FoeLayer(side), LayerTagCtrl::L_Ground});
  }

  /// A shooter standing at `at` with the weapon template as its child "Weapon", facing right
  /// (facing 1) or mirrored to face left (-1). Returns the weapon's attack, or null (and fails)
  /// when the template is missing or holds none.
  template <class Attack = BaseAttack>
  Attack* Mount(const std::string& weaponTemplate, glm::vec2 at = {0.0f, 1.0f}, int facing = 1,
                Side side = Side::Allies) {
    shooter = scene.CreateObject("Shooter");
    shooter->SetLayer(Layer(OwnLayer(side)));
    shooter->SetPosition(at);
    if (facing < 0) shooter->SetLocalScale({-1.0f, 1.0f, 1.0f});
    fixtureRoots.insert(shooter.Get());
    auto prototype = engine::Assets::Load<engine::Template>(weaponTemplate);
    EXPECT_TRUE(prototype) << weaponTemplate;
    if (!prototype) return nullptr;
    weapon = engine::Instantiate(*prototype, shooter.Get());
    weapon->SetLocalPosition(glm::vec3(0.0f));
    Attack* attack = weapon->GetComponentInChildren<Attack>(true);
    EXPECT_TRUE(attack) << weaponTemplate << " holds no attack of that kind";
    firingSide = side;
    if (!attack) return nullptr;
    // A commander unit arms its weapons for its side; elsewhere they keep their template's layers.
    if (game->gameMode == GameMode::COMMANDER) {
      const std::string& bullets = side == Side::Allies ? LayerTagCtrl::L_Bullet_Allies : LayerTagCtrl::L_Bullet_Enemy;
      attack->Init(facing, Layer(bullets), TargetMask(side));
    }
    attack->InitCB([this](bool hit, glm::vec3 point) { reports.push_back({hit, point}); });
    return attack;
  }

  /// A commander battle: units of both sides, every shot on screen, weapons armed by their owners.
  void Commander() { game->gameMode = GameMode::COMMANDER; }

  /// A unit stand-in of size `size` whose bottom stands at `at`, on the layer of the side the shooter aims at.
  Dummy* AddDummy(glm::vec2 at, glm::vec2 size = {1.5f, 1.5f}, const char* name = "Dummy") {
    engine::Object* root = scene.CreateObject(name);
    root->SetLayer(Layer(FoeLayer(firingSide)));
    root->SetPosition(at + glm::vec2(0.0f, size.y * 0.5f));
    root->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    root->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    fixtureRoots.insert(root);
    return root->AddComponent<Dummy>();
  }

  /// One use of the skill, as a tank's attack cycle makes it.
  void Fire(BaseAttack* attack, int damage, float bulletSpeed = 16.0f, int evolution = 1, bool autoDir = false) {
    ASSERT_TRUE(attack);
    attack->ChangeLvBullet(evolution);
    attack->OnShoot(damage, bulletSpeed, autoDir, TargetMask(firingSide));
  }

  /// Names of the objects that weapons put in the scene and that are still there.
  std::vector<std::string> LeftOnMap() const {
    std::vector<std::string> left;
    for (engine::Object* root : scene.Roots()) {
      if (!fixtureRoots.count(root)) left.push_back(root->Name());
    }
    return left;
  }

  int Hits() const {
    return static_cast<int>(std::count_if(reports.begin(), reports.end(), [](const Report& r) { return r.hit; }));
  }

  struct Report {
    bool hit;
    glm::vec3 point;
  };

  engine::Object* ground = nullptr;
  // A weapon may destroy its shooter in a tick (a self-destruct, a strike that kills its owner).
  engine::Ref<engine::Object> shooter;
  engine::Object* weapon = nullptr;
  Side firingSide = Side::Allies;
  std::set<engine::Object*> fixtureRoots;
  std::vector<Report> reports;
};

}  // namespace shipped_weapon
