// A battle stands still once foes are out and none of them has lost health or died for three
// minutes of play; harm, a kill or an empty field starts the count over.

#include "core/level/stand_still.h"

#include <gtest/gtest.h>

#include "core/player/player_controller.h"
#include "core/unit/base_tank.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace {

class StandStillTest : public ::testing::Test {
 public:
  StandStillTest() {
    scene.MakeCurrent();
    spawner = scene.CreateObject("Spawner");
    foe = AddFoe(500);
    player = scene.CreateObject("Player", spawner)->AddComponent<PlayerController>();
    player->SetEnabled(false);
    player->maxHealth = player->currentHealth = 800;
  }

  BaseTank* AddFoe(int health) {
    auto* tank = scene.CreateObject("Foe", spawner)->AddComponent<BaseTank>();
    tank->SetEnabled(false);
    tank->maxHealth = tank->currentHealth = health;
    return tank;
  }

  /// Seconds of play, one look a second; answers whether the battle stood still by the end.
  bool Play(int seconds, int kills = 0) {
    bool still = false;
    for (int i = 0; i < seconds; ++i) still = watch.Update(*spawner, kills, 1.0f);
    return still;
  }

  engine::Scene scene;
  engine::Object* spawner = nullptr;
  BaseTank* foe = nullptr;
  PlayerController* player = nullptr;  // stands on the map too, and is no foe
  StandStill watch;
};

TEST_F(StandStillTest, FoesUnharmedForThreeMinutesStandStill) {
  const int limit = static_cast<int>(kStandStillSeconds);
  EXPECT_FALSE(Play(limit - 1));
  EXPECT_TRUE(Play(1));
}

TEST_F(StandStillTest, HarmAKillOrAnEmptyFieldStartTheCountOver) {
  const int limit = static_cast<int>(kStandStillSeconds);
  struct Case {
    const char* name;
    void (*happen)(StandStillTest&);
    int kills;
    bool countsOver;
  };
  const Case cases[] = {
      {"a foe hit", [](StandStillTest& t) { t.foe->currentHealth -= 10; }, 0, true},
      {"a kill elsewhere", [](StandStillTest&) {}, 1, true},
      {"the last foe dead", [](StandStillTest& t) { t.foe->isDeath = true; }, 0, true},
      {"a newcomer", [](StandStillTest& t) { t.AddFoe(900); }, 0, false},
      {"a foe that heals", [](StandStillTest& t) { t.foe->currentHealth += 10; }, 0, false},
      {"the player's tank harmed", [](StandStillTest& t) { t.player->currentHealth -= 10; }, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    watch = StandStill{};
    foe->isDeath = false;
    foe->currentHealth = 500;
    EXPECT_FALSE(Play(limit - 10));
    c.happen(*this);
    EXPECT_FALSE(Play(1, c.kills));
    if (c.name == std::string("the last foe dead")) {
      foe->isDeath = false;
    }
    EXPECT_EQ(Play(9, c.kills), !c.countsOver);
    if (c.countsOver) {
      EXPECT_TRUE(Play(limit, c.kills));
    }
  }
}

}  // namespace
