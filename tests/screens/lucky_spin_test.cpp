// The lucky spin over the shipped canvas: the four ways to spin, the special piece, and the wheel.

#include <gtest/gtest.h>

#include <set>

#include "data/player/game_res.h"
#include "data/roster/player_tank.h"
#include "engine/ui/image.h"
#include "rewards_fixture.h"
#include "screens/spin/picker_wheel.h"
#include "screens/spin/ui_spin.h"

namespace {

using mygame::sdk::GameRes;
using mygame::sdk::RES_type;

class LuckySpinTest : public RewardsTest {
 protected:
  static constexpr const char* kSide = "LuckySpin/LuckySpin/Panel/Side/";

  ui::UISpin& Spin() { return *Screen<ui::UISpin>(UIName::LUCKY_SPIN); }
  PickerWheel& Wheel() { return *Spin().pickerWheel.Get(); }
  void Open() {
    Manager().ShowUI(UIName::LUCKY_SPIN);
    Tick();
  }
  bool ButtonShown(const char* name) { return ActiveAt(std::string(kSide) + name); }
  /// Which of free, ticket, gem and ad buttons show, as "FTGA" letters.
  std::string Buttons() {
    std::string shown;
    for (const auto& [letter, name] : {std::pair{'F', "freeSpinButton"}, std::pair{'T', "ticketSpinButton"},
                                       std::pair{'G', "goldSpinButton"}, std::pair{'A', "adsSpinButton"}})
      if (ButtonShown(name)) shown += letter;
    return shown;
  }
  void UntilStopped() { Run(PickerWheel::kSpinSeconds + 0.5f); }
};

TEST_F(LuckySpinTest, TheTutorialSpinLandsOnTheTankAndTheFreeSpinComesBackAfterTwentyHours) {
  Start();
  DataManager::SetLastSpin();  // the free spin is not due: the tutorial shows it all the same
  DataManager::SetTutorialSpin(2);
  GameRes::AddRes(RES_type::SPINTICKET, 2, "test");
  Open();
  EXPECT_EQ(Buttons(), "F");
  ASSERT_EQ(Wheel().pieces[0].rewardType, RewardType::TANK_2);
  EXPECT_GT(Wheel().pieces[0].chance, 0.0f);

  EXPECT_TRUE(Tap("Side/freeSpinButton"));
  EXPECT_TRUE(Wheel().IsSpinning());
  EXPECT_EQ(DataManager::TutorialSpin(), 3);
  Spin().Hide(false);  // no closing while it turns
  EXPECT_TRUE(Shown(UIName::LUCKY_SPIN));
  UntilStopped();
  EXPECT_FALSE(Wheel().IsSpinning());
  EXPECT_TRUE(PlayerTank::Hub().playerTank[1].isUnlock());
  EXPECT_EQ(DataManager::spinSpecialGiftIndex(), 1);
  // The next prize is the third tank; tickets held, only the ticket button shows.
  EXPECT_EQ(Wheel().pieces[0].rewardType, RewardType::TANK_3);
  EXPECT_EQ(Buttons(), "T");
  clock->Set(clock->NowUtcMs() + 20 * 3'600'000 - 1000);
  Spin().OnFrame();
  EXPECT_EQ(Buttons(), "T");
  clock->Set(clock->NowUtcMs() + 1000);
  Spin().OnFrame();
  EXPECT_EQ(Buttons(), "F");
  Spin().Hide(false);
  EXPECT_FALSE(Shown(UIName::LUCKY_SPIN));
}

TEST_F(LuckySpinTest, TicketsGemsAndAdsPayForASpinOnlyWhenHeld) {
  Start();
  DataManager::SetTutorialSpin(3);
  DataManager::SetLastSpin();
  Open();
  EXPECT_EQ(Buttons(), "GA");
  EXPECT_EQ(TextAt(std::string(kSide) + "timeFree"), "Free spin in 20:00:00");
  EXPECT_EQ(TextAt(std::string(kSide) + "adsSpinButton/Count"), "Free 5/5");

  // Gems: one short of the price does nothing (and opens no shop); the price itself pays.
  const int price = Spin().priceSpin;
  GameRes::AddRes(RES_type::CRYSTAL, price - 1 - GameRes::getRes(RES_type::CRYSTAL, 0), "test");
  Spin().GoldSpinClick();
  EXPECT_FALSE(Wheel().IsSpinning());
  GameRes::AddRes(RES_type::CRYSTAL, 1, "test");
  Spin().GoldSpinClick();
  EXPECT_TRUE(Wheel().IsSpinning());
  EXPECT_EQ(GameRes::getRes(RES_type::CRYSTAL, 0), 0);
  Spin().GoldSpinClick();  // a second request while it turns is ignored
  EXPECT_EQ(GameRes::getRes(RES_type::CRYSTAL, 0), 0);
  UntilStopped();

  // A ticket: one goes, the wheel turns.
  GameRes::AddRes(RES_type::SPINTICKET, 1, "test");
  Spin().ChangeState();
  EXPECT_EQ(Buttons(), "T");
  const int tickets = GameRes::getRes(RES_type::SPINTICKET, 0);
  Spin().TicketSpinClick();
  EXPECT_TRUE(Wheel().IsSpinning());
  EXPECT_EQ(GameRes::getRes(RES_type::SPINTICKET, 0), tickets - 1);
  UntilStopped();

  // No ad spins left: the spent face, and the button does nothing.
  DataManager::SetCountAdsSpinInDay(0);
  Spin().ChangeState();
  EXPECT_EQ(Spin().adsSpinButton.Get()->Obj().GetComponent<engine::Image>()->sprite.path, "ui_kit/button_grey");
  Spin().AdsSpinClick();
  EXPECT_FALSE(Wheel().IsSpinning());
}

TEST_F(LuckySpinTest, TheSpecialPieceFollowsTheTanksHeld) {
  Start();
  Open();
  struct Case {
    int k;
    bool second, third;
    RewardType prize;
  };
  const Case cases[] = {
      {0, false, false, RewardType::TANK_2}, {1, false, false, RewardType::TANK_3},
      {0, true, false, RewardType::TANK_3},  {1, true, true, RewardType::GEM},
      {2, false, false, RewardType::GEM},    {0, true, true, RewardType::GEM},
  };
  auto& roster = PlayerTank::Hub().playerTank;
  for (const Case& c : cases) {
    Wheel().pieces[0].rewardType = RewardType::TANK_2;
    DataManager::SetSpinSpecialGiftIndex(c.k);
    roster[1].SetIsUnlock(c.second);
    roster[2].SetIsUnlock(c.third);
    Spin().ChangeState();
    EXPECT_EQ(Wheel().pieces[0].rewardType, c.prize) << c.k << c.second << c.third;
    if (c.prize == RewardType::GEM) {
      EXPECT_EQ(Wheel().pieces[0].amount, 200);
    }
  }
}

TEST(PickerWheelTest, APieceWithoutAChanceIsNeverTheResult) {
  engine::Scene scene;
  scene.MakeCurrent();
  PickerWheel& wheel = *scene.CreateObject("Wheel")->AddComponent<PickerWheel>();
  wheel.pieces = {{"", "", RewardType::GOLD, 1, 0.0f},
                  {"", "", RewardType::GEM, 1, 3.0f},
                  {"", "", RewardType::GOLD, 2, 0.0f},
                  {"", "", RewardType::GEM, 2, 1.0f}};
  std::set<int> seen;
  for (int i = 0; i < 400; ++i) seen.insert(wheel.ResultFor(-1));
  EXPECT_EQ(seen, (std::set<int>{1, 3}));
  seen.clear();
  for (int i = 0; i < 200; ++i) seen.insert(wheel.ResultFor(0));  // aimed at a piece that cannot win
  EXPECT_EQ(seen, (std::set<int>{1, 3}));
  EXPECT_EQ(wheel.ResultFor(3), 3);
  for (WheelPiece& piece : wheel.pieces) piece.chance = 0.0f;
  EXPECT_EQ(wheel.ResultFor(-1), -1);
}

}  // namespace
