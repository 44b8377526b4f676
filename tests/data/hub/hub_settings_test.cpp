/*
 * Checks the hub's stored settings and the lookups built on them: defaults on an empty store,
 * tolerant parsing, the tank template cache, bounded picture numbers, local texts and tutorial
 * progress. Tests prepare raw prefs, table fields or asset files and then ask DataManager. The
 * fixture has already started the hub by then, so the booster list has to be loaded by calling
 * OnStart again.
 */
#include <gtest/gtest.h>

#include "data/store/player_prefs_base.h"
#include "engine/core/template.h"
#include "hub_fixture.h"

namespace {

TEST_F(HubTest, FreshInstallDefaults) {
  EXPECT_EQ(hub->CurrentTank(), "Tank_1");
  EXPECT_TRUE(DataManager::firstLogin());
  EXPECT_TRUE(DataManager::isFirstBuyFlashSell());
  EXPECT_EQ(DataManager::TutorialSpinSMC(), 5);
  // A lone comma is the empty list.
  EXPECT_EQ(DataManager::listMailDelete(), ",");
  EXPECT_EQ(DataManager::CountX4WinInDay(), 5);
  EXPECT_EQ(DataManager::lastTimePostDataUserInfor(), clock->NowUtcMs());
  EXPECT_FALSE(DataManager::IsLogin());
  // A Game Center id alone is enough to count as logged in.
  DataManager::SetGameCenterId("gc");
  EXPECT_TRUE(DataManager::IsLogin());
}

TEST_F(HubTest, BooleansReadTrueOnlyForOne) {
  mygame::sdk::PlayerPrefsBase::Instance().setInt("daily_gift_claim", 2);
  EXPECT_FALSE(DataManager::isDailyGiftClaim());
  DataManager::SetIsDailyGiftClaim(true);
  EXPECT_TRUE(DataManager::isDailyGiftClaim());
}

TEST_F(HubTest, UnreadableTimesAndBoosterNamesFallBackToTheirDefaults) {
  // The whole text must be a number: "12x" is not read as 12 but gives the default 0. The spin
  // time has another default, 20 hours before now.
  engine::Prefs().SetString("last_save_login", "12x");
  engine::Prefs().SetString("last_spin_time", "");
  EXPECT_EQ(DataManager::lastTimeSaveLogin(), 0);
  EXPECT_EQ(DataManager::lastSpinTime(), clock->NowUtcMs() - 20 * kHour);

  DataManager::SetListUseBoosterData("HP,ROCKET,SHIELD");
  hub->OnStart();
  EXPECT_EQ(hub->listUseBooster, (std::vector<EBoosterType>{EBoosterType::HP, EBoosterType::SHIELD}));
  // Saving writes the parsed list, so the unknown ROCKET disappears from the store while the order
  // of the others is kept.
  hub->SaveListUseBooster();
  EXPECT_EQ(DataManager::listUseBoosterData(), "HP,SHIELD");
}

TEST_F(HubTest, CurrentTankTemplateIsCachedByPathAndFallsBackToTheFirstTank) {
  WriteAsset("templates/Tanks/T1.json", "{}");
  WriteAsset("templates/Tanks/T1_v2.json", "{}");
  std::shared_ptr<engine::Template> first = hub->GetCurrentTank();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(hub->GetCurrentTank(), first);
  // Tank 1 has a second form, so evolve level 2 selects T1_v2.json. The new path misses the cached
  // template and a different one is loaded.
  tables.tanks[0].evolveLevel = 2;
  std::shared_ptr<engine::Template> second = hub->GetCurrentTank();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);

  hub->SetCurrentTank("Tank_99");  // names no model
  // The fallback is the first tank in its present state, still evolved, hence the second template
  // and not the first.
  EXPECT_EQ(hub->GetCurrentTank(), second);
}

TEST_F(HubTest, AvatarAndFrameNumbersAreBounded) {
  // Avatar numbers clamp to the nearest end: of three avatars, 5 gives the last and -2 the first.
  // Frame numbers behave differently, as both 9 and -1 give frame 0.
  EXPECT_EQ(hub->GetTankAva(static_cast<RewardType>(3), 5), "a3");
  EXPECT_EQ(hub->GetTankAva(static_cast<RewardType>(3), -2), "a1");
  EXPECT_EQ(hub->GetTankAva(RewardType::TANK_1, 1), "");
  EXPECT_EQ(DataManager::GetFrameCard(5), "ui_kit/tile_red");
  EXPECT_EQ(DataManager::GetFrameCard(9), DataManager::GetFrameCard(0));
  EXPECT_EQ(DataManager::GetFrameCard(-1), DataManager::GetFrameCard(0));
}

TEST_F(HubTest, CurrentDronesFollowTheCurrentTemplate) {
  WriteAsset("templates/Tanks/T1.json", "{}");
  tables.tanks[0].leftDrone = 1;
  EXPECT_TRUE(hub->GetCurrentDrone().empty());  // no template taken yet
  // Taking the template is what makes the drones available, so the order of these two calls
  // matters.
  hub->GetCurrentTank();
  EXPECT_EQ(hub->GetCurrentDrone(), std::vector<int>{1});
}

TEST_F(HubTest, LocalTextsFallBackToTheDefaultLanguage) {
  WriteAsset("texts/LangsLocal/en.json", R"({"hello":"Hello","bye":"Bye"})");
  WriteAsset("texts/LangsLocal/vi.json", R"({"hello":"Xin chao"})");
  // The fallback works per key: "hello" comes from vi.json and "bye", which it lacks, from
  // en.json.
  hub->SetupLocalLang("vi", "en");
  EXPECT_EQ(hub->dicLocalLang().at("hello"), "Xin chao");
  EXPECT_EQ(hub->dicLocalLang().at("bye"), "Bye");
  DataManager other;
  other.SetupLocalLang("xx", "en");
  EXPECT_EQ(other.dicLocalLang().at("hello"), "Hello");
}

TEST_F(HubTest, CloseTutorialMarksEveryTutorialDone) {
  DataManager::CloseTutorial();
  EXPECT_EQ(DataManager::TutorialUpgrade(), 2);
  EXPECT_EQ(DataManager::TutorialEvolve(), 4);
  EXPECT_EQ(DataManager::TutorialControl(), 1);
  EXPECT_EQ(DataManager::TutorialSpin(), 3);
  // The finished value differs per tutorial and need not be the highest: this one goes from 5 on a
  // fresh store down to 1.
  EXPECT_EQ(DataManager::TutorialSpinSMC(), 1);
  EXPECT_TRUE(DataManager::TutorialCM());
}

}  // namespace
