// The promo scheduler on a bare scene: which kind each trigger offers, which home buttons show, the
// remote offer table's faults, and the countdown texts of the popups and the buttons.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/config/config_stats.h"
#include "data/hub/data_manager.h"
#include "data/player/game_res.h"
#include "data/promo/promo_offer_table.h"
#include "data/tables/game_tables.h"
#include "engine/base/log.h"
#include "engine/core/assets.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/storage/prefs.h"
#include "engine/ui/selectable.h"
#include "screens/promo/base_promo.h"
#include "screens/promo/promo_manager.h"
#include "test_assets.h"

namespace {

using data::promo::DataConfig;
using mygame::sdk::GameRes;
using mygame::sdk::Level_type;

constexpr int64_t kNow = 1772409600000;  // 2026-03-02 00:00 UTC
constexpr int64_t kDay = 86'400'000;

class PromoSchedulerTest : public ::testing::Test {
 protected:
  PromoSchedulerTest() {
    engine::Prefs().DeleteAll();
    // The game's tables: the prize tanks of some kinds are looked up in the roster.
    engine::Assets::SetRoots(test_assets::GameRoots());
    std::vector<std::string> errors;
    data::tables::GameTables::Use(data::tables::GameTables::Load(errors));
    for (const std::string& error : errors) ADD_FAILURE() << error;
    data::tables::GameTables::Get().SetupTables();
    scene.MakeCurrent();
    scene.SetClock(clock);
    manager = scene.CreateObject("Promo")->AddComponent<PromoManager>();
  }
  ~PromoSchedulerTest() override {
    data::tables::GameTables::Use(nullptr);
    engine::Assets::SetRoots({});
    engine::Assets::ClearCache();
    engine::Prefs().DeleteAll();
  }

  /// An entry with a home button of its own.
  void Add(PromoType type, PositionPack side, int priority, int64_t showTime = 3600) {
    PromoManager::PromoData entry;
    entry.type = type;
    entry.position = side;
    entry.priority = priority;
    entry.showTime = showTime;
    entry.showButton = scene.CreateObject("button", &manager->Obj())->AddComponent<engine::Button>();
    manager->allPromoData.push_back(entry);
  }
  /// The kinds every trigger may offer, on the right.
  void AddOfferedKinds() {
    for (PromoType type : {PromoType::StarterPack, PromoType::GemTicket, PromoType::FinalBossPack, PromoType::StarsPack,
                           PromoType::SubPack, PromoType::DestroyerPack, PromoType::FlashSell})
      Add(type, PositionPack::RIGHT, 1);
  }
  /// The kinds whose window opened now.
  std::vector<PromoType> Opened() const {
    std::vector<PromoType> opened;
    for (const auto& entry : manager->allPromoData)
      if (PromoManager::GetTimeRemain(entry.type) == clock->NowUtcMs()) opened.push_back(entry.type);
    return opened;
  }
  bool ButtonShown(PromoType type) {
    const auto* entry = manager->Entry(type);
    return entry && entry->showButton.Get()->Obj().ActiveSelf();
  }

  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>(kNow);
  engine::Scene scene;
  PromoManager* manager = nullptr;
};

TEST_F(PromoSchedulerTest, TheLoginDayRulesPickTheirKindFromDayEight) {
  AddOfferedKinds();
  scene.Tick();
  const struct {
    int day;
    std::vector<PromoType> offered;
  } cases[] = {
      {1, {}},
      {7, {}},
      {8, {PromoType::GemTicket}},
      {9, {PromoType::StarsPack}},
      {10, {PromoType::FinalBossPack}},
      {11, {PromoType::SubPack}},
      {14, {PromoType::DestroyerPack}},
      {15, {PromoType::FinalBossPack}},  // five is asked before three
      {20, {PromoType::GemTicket}},      // four is asked before five
  };
  for (const auto& c : cases) {
    clock->Advance(1000);
    manager->ShowPromo(c.day, data::promo::kTriggerDailyStep);
    EXPECT_EQ(Opened(), c.offered) << "day " << c.day;
  }
}

TEST_F(PromoSchedulerTest, TheStarterPackFollowsWinsAtMostTwiceADayAndATableRowComesFirst) {
  AddOfferedKinds();
  manager->dataConfig = {DataConfig{PromoType::FlashSell, 18, data::promo::kTriggerWin},
                         DataConfig{PromoType::GemTicket, 4, data::promo::kTriggerLosses}};
  scene.Tick();
  const auto winAt = [&](int level) {
    clock->Advance(1000);
    GameRes::SetLevel(Level_type::Normal, level);
    manager->ShowPromo(level, data::promo::kTriggerWin);
    return Opened();
  };
  EXPECT_EQ(winAt(7), std::vector<PromoType>{});
  EXPECT_EQ(winAt(8), std::vector<PromoType>{PromoType::StarterPack});
  EXPECT_EQ(winAt(9), std::vector<PromoType>{});
  EXPECT_EQ(winAt(18), std::vector<PromoType>{PromoType::FlashSell});  // the row, not the starter rule
  EXPECT_EQ(winAt(13), std::vector<PromoType>{PromoType::StarterPack});
  EXPECT_EQ(winAt(23), std::vector<PromoType>{}) << "a third showing on one day";
  EXPECT_EQ(DataManager::CountShowFirstIapInDay(), 2);

  // Losses offer only what the table says.
  clock->Advance(1000);
  manager->ShowPromo(3, data::promo::kTriggerLosses);
  EXPECT_EQ(Opened(), std::vector<PromoType>{});
  manager->ShowPromo(4, data::promo::kTriggerLosses);
  EXPECT_EQ(Opened(), std::vector<PromoType>{PromoType::GemTicket});
  manager->ShowPromo(4, 7);  // no such trigger
  clock->Advance(1000);
  EXPECT_EQ(Opened(), std::vector<PromoType>{});
}

TEST_F(PromoSchedulerTest, EachSideShowsItsActivePacksOfHighestPriorityUpToItsLimit) {
  Add(PromoType::GemTicket, PositionPack::LEFT, 5);
  Add(PromoType::StarsPack, PositionPack::LEFT, 5);
  Add(PromoType::DestroyerPack, PositionPack::LEFT, 3);
  Add(PromoType::FlashSell, PositionPack::LEFT, 4);
  for (PromoType type :
       {PromoType::PromotionPack1, PromoType::PromotionPack2, PromoType::ConquestPack, PromoType::DoraPack})
    Add(type, PositionPack::RIGHT, 2);
  Add(PromoType::PackageWarning, PositionPack::RIGHT, 1);
  scene.Tick();
  for (const auto& entry : std::vector<PromoManager::PromoData>(manager->allPromoData))
    manager->ActivePromo(entry.type, false, false);

  // Left, 5, 5, 4, 3: the two of 5 show, since two are higher than the 4 and the limit is 2.
  EXPECT_TRUE(ButtonShown(PromoType::GemTicket));
  EXPECT_TRUE(ButtonShown(PromoType::StarsPack));
  EXPECT_FALSE(ButtonShown(PromoType::FlashSell));
  EXPECT_FALSE(ButtonShown(PromoType::DestroyerPack));
  // Right, four of 2 and one of 1: equal priorities do not push each other out.
  for (PromoType type :
       {PromoType::PromotionPack1, PromoType::PromotionPack2, PromoType::ConquestPack, PromoType::DoraPack})
    EXPECT_TRUE(ButtonShown(type));
  EXPECT_FALSE(ButtonShown(PromoType::PackageWarning));

  // A pack bought once goes although its window is open, and frees its place.
  PromoManager::SetEverBought(PromoType::GemTicket);
  manager->Initialized();
  EXPECT_FALSE(ButtonShown(PromoType::GemTicket));
  EXPECT_TRUE(ButtonShown(PromoType::FlashSell));
  EXPECT_EQ(manager->allActivePromoData.size(), 6u);
}

TEST_F(PromoSchedulerTest, AnEndedWindowTakesItsButtonWithinASecondButNotTheStarterOrSubscriptionButtons) {
  Add(PromoType::FlashSell, PositionPack::RIGHT, 3, 90);
  Add(PromoType::StarterPack, PositionPack::LEFT, 3, 60);
  Add(PromoType::SubPack, PositionPack::LEFT, 2, 60);
  scene.Tick();
  // The starter and subscription buttons show before any window opens.
  EXPECT_TRUE(ButtonShown(PromoType::StarterPack));
  EXPECT_TRUE(ButtonShown(PromoType::SubPack));
  EXPECT_FALSE(ButtonShown(PromoType::FlashSell));
  for (PromoType type : {PromoType::FlashSell, PromoType::StarterPack}) manager->ActivePromo(type, false, false);
  EXPECT_TRUE(ButtonShown(PromoType::FlashSell));
  for (int second = 0; second < 91; ++second) {
    clock->Advance(1000);
    scene.Tick();
  }
  EXPECT_FALSE(ButtonShown(PromoType::FlashSell));
  EXPECT_TRUE(ButtonShown(PromoType::StarterPack));
  EXPECT_TRUE(ButtonShown(PromoType::SubPack));

  // Removing a pack ends its window at once.
  manager->ActivePromo(PromoType::FlashSell, false, false);
  PromoManager::RemovePack(PromoType::FlashSell);
  EXPECT_EQ(PromoManager::GetTimeRemain(PromoType::FlashSell), 0);
  manager->Initialized();
  EXPECT_FALSE(ButtonShown(PromoType::FlashSell));
}

TEST_F(PromoSchedulerTest, TheFlaggedPackOfHighestPriorityOpensOnceAtHome) {
  Add(PromoType::GemTicket, PositionPack::RIGHT, 1);
  Add(PromoType::StarsPack, PositionPack::RIGHT, 4);
  Add(PromoType::FlashSell, PositionPack::RIGHT, 4);
  scene.Tick();
  manager->ActivePromo(PromoType::GemTicket, false, true);
  manager->ActivePromo(PromoType::StarsPack, false, true);
  manager->ActivePromo(PromoType::FlashSell, false, true);
  const auto flagged = [&] {
    std::vector<PromoType> kinds;
    for (const auto& entry : manager->allPromoData)
      if (entry.isActiveIfFistHome) kinds.push_back(entry.type);
    return kinds;
  };
  manager->CheckActiveIfHome();  // the first of the two of priority 4
  EXPECT_EQ(flagged(), (std::vector<PromoType>{PromoType::GemTicket, PromoType::FlashSell}));
  manager->CheckActiveIfHome();
  manager->CheckActiveIfHome();
  EXPECT_EQ(flagged(), std::vector<PromoType>{});
}

TEST(PromoOfferTableTest, ABrokenTableIsRefusedWholeAndBadRowsAreLeftOut) {
  for (const char* broken : {"", "not json", "{\"promoType\": 1}", "[1, 2]", "[{\"promoType\": \"GemTicket\"}]",
                             "[{\"promoType\": 1.5, \"valueCheck\": 3, \"typeCf\": 0}]"})
    EXPECT_FALSE(data::promo::ParseOfferTable(broken)) << broken;

  const auto table = data::promo::ParseOfferTable(R"([
    {"promoType": 3, "valueCheck": 12, "typeCf": 0},
    {"promoType": 10, "valueCheck": 12, "typeCf": 0},
    {"promoType": 17, "valueCheck": 5, "typeCf": 1},
    {"promoType": -1, "valueCheck": 6, "typeCf": 1},
    {"promoType": 2, "valueCheck": 6, "typeCf": 3},
    {"promoType": 2, "typeCf": 2},
    {"promoType": 0, "valueCheck": 18446744073709551615, "typeCf": 2},
    {"promoType": 1, "valueCheck": 9, "typeCf": 2}
  ])");
  ASSERT_TRUE(table);
  ASSERT_EQ(table->size(), 2u);
  EXPECT_EQ((*table)[0].promoType, PromoType::GemTicket);  // the first of two rows for one trigger
  EXPECT_EQ((*table)[1].promoType, PromoType::DestroyerPack);
  EXPECT_EQ((*table)[1].typeCf, data::promo::kTriggerDailyStep);
}

TEST_F(PromoSchedulerTest, TheCachedRemoteTableReplacesTheBuiltInOneOnlyWhenItParses) {
  AddOfferedKinds();
  manager->dataConfig = {DataConfig{PromoType::FlashSell, 3, data::promo::kTriggerLosses}};
  // A row naming a kind that has no pack here is left out; the rest is taken.
  ConfigStats::SetPromoData(R"([{"promoType": 16, "valueCheck": 3, "typeCf": 1},
                                {"promoType": 3, "valueCheck": 4, "typeCf": 1}])");
  scene.Tick();
  clock->Advance(1000);
  manager->ShowPromo(3, data::promo::kTriggerLosses);
  EXPECT_EQ(Opened(), std::vector<PromoType>{});
  manager->ShowPromo(4, data::promo::kTriggerLosses);
  EXPECT_EQ(Opened(), std::vector<PromoType>{PromoType::GemTicket});

  // A new table counts from the next trigger; a broken one keeps the table in use.
  ConfigStats::SetPromoData(R"([{"promoType": 10, "valueCheck": 5, "typeCf": 1}])");
  clock->Advance(1000);
  manager->ShowPromo(5, data::promo::kTriggerLosses);
  EXPECT_EQ(Opened(), std::vector<PromoType>{PromoType::FlashSell});
  ConfigStats::SetPromoData("[{");
  clock->Advance(1000);
  manager->ShowPromo(5, data::promo::kTriggerLosses);
  EXPECT_EQ(Opened(), std::vector<PromoType>{PromoType::FlashSell});
}

TEST(PromoCountdownTest, PopupsWriteBareNumbersAndButtonsTwoDigits) {
  const struct {
    int64_t ms;
    const char* popup;
    const char* button;
  } cases[] = {
      {kDay + 3 * 3'600'000 + 59'000, "1d:3h", "01d:03h"},
      {2 * 3'600'000 + 5 * 60'000, "2h:5m", "02h:05m"},
      {5 * 60'000 + 7'000 + 999, "5:7", "05:07"},
      {0, "0:0", "00:00"},
      {-5'000, "0:0", "00:00"},  // an ended window never reads below zero
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BasePromo::CountdownText(c.ms), c.popup) << c.ms;
    EXPECT_EQ(PromoManager::ButtonCountdownText(c.ms), c.button) << c.ms;
  }
}

}  // namespace
