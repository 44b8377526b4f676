// The tank's lightning chain and flame power: which targets a strike reaches, what each link
// deals, and how the power budget drains and refills.

#include <gtest/gtest.h>

#include <vector>

#include "core/player/flame_gun_attack.h"
#include "core/player/thunder_attack.h"
#include "core/unit/base_tank.h"
#include "engine/core/layers.h"
#include "engine/core/scene.h"
#include "engine/drawing/line_renderer.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"

namespace {

constexpr int kEnemyLayer = 14;
constexpr int kHealth = 1000;
constexpr int kDamage = 1000;
constexpr float kRate = 0.085f;

class PowerWeapons : public ::testing::Test {
 protected:
  void SetUp() override {
    scene.MakeCurrent();
    engine::Layers::Define(kEnemyLayer, "TestEnemy");
    engine::Object* root = scene.CreateObject("Player");
    tank = root->AddComponent<BaseTank>();
    tank->damage = kDamage;
    engine::Object* muzzle = scene.CreateObject("Fire", root);
    muzzle->SetLocalPosition(glm::vec2(1.0f, 1.0f));
    engine::Object* along = scene.CreateObject("Mid", root);
    along->SetLocalPosition(glm::vec2(1.5f, 1.0f));
    tank->FirePoint = muzzle;
    tank->MidlePoint = along;

    engine::Object* bolt = scene.CreateObject("Thunder", root);
    lightning = bolt->AddComponent<ThunderAttack>();
    line = bolt->AddComponent<engine::LineRenderer>();
    lightning->m_LineRenderer = line;
    lightning->power = 2.0f;
    lightning->SetPowerAttack(2.0f);
    lightning->dameRate = kRate;
    lightning->delayTakeDame = 0.1f;
    lightning->delayAttack = 1.0f;
    lightning->SetLastTimeAttack(-100.0f);
    tank->thunder = lightning;

    engine::Object* nozzle = scene.CreateObject("Flame", root);
    flame = nozzle->AddComponent<FlameGunAttack>();
    flame->power = 2.0f;
    flame->SetPowerAttack(2.0f);
    flame->delayTakeDame = 0.05f;
    flame->delayAttack = 1.0f;
    flame->SetLastTimeAttack(-100.0f);
    tank->flameGun = flame;

    scene.Tick();  // one frame, so that the frame time is a tick
  }

  BaseTank* Enemy(float x, float y = 0.0f) {
    engine::Object* object = scene.CreateObject("Enemy");
    object->SetPosition(glm::vec2(x, y));
    object->SetLayer(kEnemyLayer);
    object->AddComponent<engine::BoxCollider2D>();
    BaseTank* enemy = object->AddComponent<BaseTank>();
    enemy->maxHealth = enemy->currentHealth = kHealth;
    enemies.push_back(enemy);
    return enemy;
  }

  std::vector<int> Lost() const {
    std::vector<int> lost;
    for (const BaseTank* enemy : enemies) lost.push_back(kHealth - enemy->currentHealth);
    return lost;
  }

  void HeldFire() { tank->LaseHoldAttack(kOffset, kBound, static_cast<int>(kMask.bits)); }
  void AutoFire() { tank->LaseAttack(kOffset, kBound, static_cast<int>(kMask.bits)); }

  static constexpr glm::vec3 kOffset{0.0f, 0.0f, 0.0f};
  static constexpr glm::vec3 kBound{80.0f, 10.0f, 0.0f};
  static constexpr engine::LayerMask kMask{1u << kEnemyLayer};

  engine::Scene scene;
  BaseTank* tank = nullptr;
  ThunderAttack* lightning = nullptr;
  engine::LineRenderer* line = nullptr;
  FlameGunAttack* flame = nullptr;
  std::vector<BaseTank*> enemies;
};

TEST_F(PowerWeapons, HeldFireChainsFourTanksToTheRightEachLinkWeaker) {
  Enemy(-5.0f);  // behind: never struck
  for (float x : {5.0f, 10.0f, 15.0f, 20.0f, 25.0f}) Enemy(x);
  HeldFire();
  // trunc((1 - 0.2 k) * 0.085 * 1000) for the links k = 0..3; the fifth is past the chain's end.
  EXPECT_EQ(Lost(), (std::vector<int>{0, 85, 68, 51, 34, 0}));
  EXPECT_EQ(line->positions.size(), 5u);
  EXPECT_FLOAT_EQ(line->positions[1].y, -0.25f);  // struck below the target's centre
  EXPECT_TRUE(lightning->Obj().ActiveSelf());
  // Drawn among the effects: a bolt behind the background would strike unseen.
  EXPECT_EQ(line->sortingLayer, engine::SortingLayer("Effects"));
  EXPECT_FLOAT_EQ(lightning->lastTimeAttack(), scene.GetTime().Now());
  EXPECT_FLOAT_EQ(lightning->powerAttack(), 2.0f - scene.GetTime().deltaTime);

  // Within the time between strikes only the power drains.
  HeldFire();
  EXPECT_EQ(Lost()[1], 85);
  EXPECT_FLOAT_EQ(lightning->powerAttack(), 2.0f - 2.0f * scene.GetTime().deltaTime);
}

TEST_F(PowerWeapons, EachLinkReachesFurtherThanTheOneBefore) {
  // Reaches 17, 24, 30, 30 with auto-fire and 20, 27, 30, 30 with held fire.
  struct Case {
    const char* name;
    std::vector<float> xs;
    bool held;
    std::vector<int> lost;
  };
  const Case cases[] = {
      {"auto first link reaches 17", {16.5f, 40.0f}, false, {85, 0}},
      {"auto first link stops short of 17", {17.5f}, false, {0}},
      {"held first link reaches 20", {19.5f}, true, {85}},
      {"auto second link reaches 24", {10.0f, 23.5f}, false, {85, 68}},
      {"auto second link stops short of 24", {10.0f, 24.5f}, false, {85, 0}},
      {"held third link is capped at 30", {10.0f, 20.0f, 29.5f, 30.5f}, true, {85, 68, 51, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (BaseTank* enemy : enemies) scene.DestroyImmediate(&enemy->Obj());
    enemies.clear();
    for (float x : c.xs) Enemy(x);
    lightning->SetLastTimeAttack(-100.0f);
    lightning->SetPowerAttack(2.0f);
    if (c.held)
      HeldFire();
    else
      AutoFire();
    EXPECT_EQ(Lost(), c.lost);
  }
}

TEST_F(PowerWeapons, AutoFireDrainsForEveryLiveTankMetEvenOutOfReach) {
  Enemy(-3.0f);
  Enemy(35.0f);
  AutoFire();
  EXPECT_EQ(Lost(), (std::vector<int>{0, 0}));
  EXPECT_FLOAT_EQ(lightning->powerAttack(), 2.0f - 2.0f * scene.GetTime().deltaTime);
  EXPECT_FLOAT_EQ(lightning->lastTimeAttack(), scene.GetTime().Now());
  EXPECT_FALSE(lightning->Obj().ActiveSelf());
}

TEST_F(PowerWeapons, HeldFireIntoEmptySpaceDrawsAStraightBoltAndStillDrains) {
  HeldFire();
  ASSERT_EQ(line->positions.size(), 2u);
  // Twenty barrel lengths out of the muzzle, along the barrel.
  EXPECT_FLOAT_EQ(line->positions[1].x, 1.0f + 20.0f * 0.5f);
  EXPECT_FLOAT_EQ(line->positions[1].y, 1.0f);
  EXPECT_TRUE(lightning->Obj().ActiveSelf());
  EXPECT_LT(lightning->powerAttack(), 2.0f);
}

TEST_F(PowerWeapons, EmptiedWeaponsRefill) {
  // Auto-fire: an empty lightning refills once delayAttack has passed since its last strike.
  lightning->SetPowerAttack(0.0f);
  lightning->SetLastTimeAttack(scene.GetTime().Now() - 0.5f);
  AutoFire();
  EXPECT_FLOAT_EQ(lightning->powerAttack(), 0.0f);
  lightning->SetLastTimeAttack(scene.GetTime().Now() - 1.5f);
  AutoFire();
  EXPECT_FLOAT_EQ(lightning->powerAttack(), 2.0f);
  // Held fire never refills by itself.
  lightning->SetPowerAttack(0.0f);
  HeldFire();
  EXPECT_FLOAT_EQ(lightning->powerAttack(), 0.0f);
  EXPECT_FALSE(lightning->Obj().ActiveSelf());

  // The flame: held fire lights it and drains; empty, it goes out.
  tank->FlameHold();
  EXPECT_TRUE(flame->active);
  EXPECT_FLOAT_EQ(flame->lastTimeAttack(), scene.GetTime().Now());
  flame->SetPowerAttack(0.0f);
  tank->FlameHold();
  EXPECT_FALSE(flame->active);
  // Auto-fire never stamps the time, so it refills on the next call once delayAttack has passed.
  flame->SetLastTimeAttack(scene.GetTime().Now() - 1.5f);
  tank->FlameAttack();
  EXPECT_FLOAT_EQ(flame->powerAttack(), 2.0f);
  EXPECT_FALSE(flame->active);
  tank->FlameAttack();
  EXPECT_TRUE(flame->active);
}

TEST_F(PowerWeapons, FlameBurnsEachTankOncePerFrameWhateverItsColliders) {
  BaseTank* enemy = Enemy(2.0f);
  engine::Object* wheel = scene.CreateObject("Wheel", &enemy->Obj());
  wheel->SetLayer(kEnemyLayer);
  wheel->AddComponent<engine::BoxCollider2D>();
  flame->FirePoint = tank->FirePoint;
  flame->layerTarget = kMask;
  flame->damageArea = glm::vec3(4.0f, 4.0f, 0.0f);
  flame->offset = glm::vec3(1.0f, -1.0f, 0.0f);
  flame->smooth = 10.0f;  // full size at once
  flame->Initialized(50);
  EXPECT_EQ(flame->damage, 4);  // 0.09 of 50, truncated
  flame->active = true;
  scene.Tick();
  EXPECT_EQ(Lost(), (std::vector<int>{4}));
}

}  // namespace
