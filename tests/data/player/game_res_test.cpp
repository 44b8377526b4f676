/*
 * Checks the counters, levels and player identifier behind GameRes by writing raw keys to the
 * preference store and reading them back through GameRes, or the other way round. The fixture
 * gives a test an empty store and collects the analytics events that counter changes send, so
 * balance and report can be compared together. The delayed change is the exception in its flow: it
 * needs a current scene that the test ticks by hand.
 */
#include "data/player/game_res.h"

#include <gtest/gtest.h>

#include "data/store/player_prefs_base.h"
#include "engine/core/scene.h"
#include "engine/storage/prefs.h"
#include "platform/adjust_helper.h"

namespace mygame::sdk {
namespace {

class GameResTest : public ::testing::Test {
 protected:
  // Preferences outlive a single test, so they are emptied on both sides; a leftover balance would
  // hide the defaults that the tests read.
  GameResTest() {
    engine::Prefs().DeleteAll();
    // The handler captures this, so the destructor has to clear the event before the vector is
    // gone. Events are expected to carry a "gold" entry, as at() throws without one.
    AdjustHelper::onEvent.Connect(nullptr, [this](AdjustEventName name, const std::map<std::string, std::string>& p) {
      events.push_back({name, p.at("gold")});
    });
  }
  ~GameResTest() override {
    AdjustHelper::onEvent.Clear();
    engine::Prefs().DeleteAll();
  }
  std::vector<std::pair<AdjustEventName, std::string>> events;
};

/// Lower-case hex in groups of 8-4-4-4-12, as a fresh identifier is written.
bool LooksLikeIdentifier(const std::string& id) {
  if (id.size() != 36) return false;
  for (std::size_t i = 0; i < id.size(); ++i) {
    // Groups of 8, 4, 4 and 4 digits put the dashes at 8, 13, 18 and 23; the last 12 digits fill
    // 24 to 35, which gives the length of 36.
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    const char c = id[i];
    if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

TEST_F(GameResTest, PlayerIdIsMadeOnceAndKeptInTheClear) {
  std::string id = GameRes::PlayerId();
  EXPECT_TRUE(LooksLikeIdentifier(id)) << id;
  EXPECT_EQ(GameRes::PlayerId(), id);
  EXPECT_EQ(engine::Prefs().GetString("PlayerId"), id);
  EXPECT_EQ(GameRes::PlayerTopLevelGlobal(), -1);
}

TEST_F(GameResTest, LevelsCountFromTheStoredCommonLevel) {
  EXPECT_EQ(GameRes::GetLevel(Level_type::Common), 1);
  GameRes::IncreaseLevel(Level_type::Normal);
  EXPECT_EQ(GameRes::GetLevel(Level_type::Common), 2);
  EXPECT_EQ(GameRes::GetLevel(Level_type::Normal), 2);
  EXPECT_EQ(GameRes::GetLevel("normal"), 2);

  PlayerPrefsBase::Instance().setInt("game_res_lv_cm", 9);
  // lvCommon keeps the level in memory, so it is reset to make GameRes take up the 9 written
  // behind its back; the increase then gives 9 + 1 = 10.
  GameRes::lvCommon = -1;  // as after a restart
  GameRes::IncreaseLevel("survival");
  EXPECT_EQ(GameRes::LevelCommon(), 10);
  EXPECT_EQ(GameRes::GetLevel(Level_type::Survival), 2);
}

TEST_F(GameResTest, OldLevelOnlyRaisesTheNormalLevel) {
  PlayerPrefsBase::Instance().setInt("game_res_level", 12);
  GameRes::SetLevel(Level_type::Normal, 5);
  GameRes::transLevelOld2New();
  EXPECT_EQ(GameRes::GetLevel(Level_type::Normal), 12);
  GameRes::SetLevel(Level_type::Normal, 20);
  GameRes::transLevelOld2New();
  EXPECT_EQ(GameRes::GetLevel(Level_type::Normal), 20);
}

TEST_F(GameResTest, AbsentCounterStoresOnlyANonZeroDefault) {
  EXPECT_EQ(GameRes::getRes(RES_type::GOLD, 0), 0);
  EXPECT_FALSE(PlayerPrefsBase::Instance().HasKey("game_res_gold"));
  EXPECT_EQ(GameRes::getRes(RewardType::ITEM_HP, 3), 3);
  EXPECT_EQ(PlayerPrefsBase::Instance().getInt("game_res_item_hp", 0), 3);
}

TEST_F(GameResTest, SpendBeyondTheBalanceEmptiesTheCounter) {
  struct Case {
    int32_t balance, change;
    bool result;
    int32_t after;
  };
  // 30 - 50 would be -20, so the counter stops at 0 and the call returns false; 50 - 50 reaches 0
  // exactly and still succeeds.
  for (Case c : {Case{30, -50, false, 0}, Case{50, -50, true, 0}, Case{10, 5, true, 15}, Case{7, 0, true, 7}}) {
    PlayerPrefsBase::Instance().setInt("game_res_gold", c.balance);
    EXPECT_EQ(GameRes::AddRes(RES_type::GOLD, c.change, "test"), c.result);
    EXPECT_EQ(GameRes::getRes(RES_type::GOLD, 0), c.after);
  }
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].first, AdjustEventName::ResSpend);
  EXPECT_EQ(events[2].first, AdjustEventName::ResGet);
  EXPECT_EQ(events[3].first, AdjustEventName::ResSpend);  // a change of 0 counts as a spend
  EXPECT_EQ(events[3].second, "0");
}

TEST_F(GameResTest, CounterSaturatesInsteadOfWrapping) {
  PlayerPrefsBase::Instance().setInt("game_res_crystal", PlayerPrefsBase::kMaxInt - 5);
  EXPECT_TRUE(GameRes::AddRes(RES_type::CRYSTAL, 100, "test"));
  EXPECT_EQ(GameRes::getRes(RES_type::CRYSTAL, 0), PlayerPrefsBase::kMaxInt);
  // The counter is already full here, so a plain 32-bit sum of the two would overflow.
  EXPECT_TRUE(GameRes::AddRes(RES_type::CRYSTAL, std::numeric_limits<int32_t>::max(), "test"));
  EXPECT_EQ(GameRes::getRes(RES_type::CRYSTAL, 0), PlayerPrefsBase::kMaxInt);
  EXPECT_FALSE(PlayerPrefsBase::Instance().HasKey("game_res_gem"));
}

TEST_F(GameResTest, DelayedChangeRunsOnTheMainThreadAfterTheWait) {
  engine::Scene scene;
  scene.MakeCurrent();
  PlayerPrefsBase::Instance().setInt("game_res_spinticket", 2);
  std::pair<int32_t, int32_t> seen{-1, -1};
  EXPECT_TRUE(GameRes::AddRes(RES_type::SPINTICKET, 3, "later", true, 0.5f, [&](int32_t before, int32_t after) {
    seen = {before, after};
  }));
  // The 0.5 s wait has to end between the 20th and the 40th tick, so these counts depend on the
  // scene's step.
  for (int i = 0; i < 20; ++i) scene.Tick();
  EXPECT_EQ(GameRes::getRes(RES_type::SPINTICKET, 0), 2);
  for (int i = 0; i < 20; ++i) scene.Tick();
  EXPECT_EQ(GameRes::getRes(RES_type::SPINTICKET, 0), 5);
  EXPECT_EQ(seen, (std::pair<int32_t, int32_t>{2, 5}));
}

}  // namespace
}  // namespace mygame::sdk
