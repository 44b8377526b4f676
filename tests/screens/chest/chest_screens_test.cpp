// The chest shop, the chest-opening screen and the gift popups: what a slot costs and opens, how the
// rewards come out one at a time, and what an "x2" ad pays.

#include <memory>
#include <string>

#include "../battle/battle_screens_fixture.h"
#include "data/hub/data_manager.h"
#include "data/hub/hub_screen_requests.h"
#include "data/player/game_res.h"
#include "data/roster/player_tank.h"
#include "engine/core/object.h"
#include "engine/ui/selectable.h"
#include "screens/chest/chest_open_ui.h"
#include "screens/chest/chest_ui.h"
#include "screens/gifts/ui_gift_popup.h"
#include "screens/widgets/reward_list_ui.h"
#include "screens/widgets/skeleton_graphic.h"

namespace {

using mygame::sdk::GameRes;
using mygame::sdk::RES_type;

int Gold() { return GameRes::getRes(RES_type::GOLD, 0); }
int Gems() { return GameRes::getRes(RES_type::CRYSTAL, 0); }
// Reaches the wanted balance by adding the difference, which may be negative: going from 50 to 0
// adds -50.
void SetGems(int gems) { GameRes::AddRes(RES_type::CRYSTAL, gems - Gems(), "test"); }

// Needs every parent to be switched on as well, so the parts of a closed popup count as inactive.
// Null gives false.
bool Active(const engine::Object* object) { return object && object->ActiveInHierarchy(); }
template <class T>
bool Active(const engine::Ref<T>& component) {
  return component.Get() && component->Obj().ActiveInHierarchy();
}

// The amounts a reward list shows, in order.
std::vector<std::string> Amounts(const RewardListUI& list) {
  // Cells that are missing or switched off are skipped, so the result holds just what the list
  // displays.
  std::vector<std::string> shown;
  for (const auto& cell : list.allItems)
    if (cell.Get() && cell->Obj().ActiveSelf()) shown.push_back(cell->amountTxt->text);
  return shown;
}

// Places the opening screen and both gift popups, builds the shop panel from its template, and
// only then starts the game. The tests call the click handlers directly and answer ads themselves
// through AdsAnswer.
class ChestScreensTest : public BattleScreensTest {
 protected:
  ChestScreensTest() {
    opening = Place<ChestOpenUI>("UI/Screens/Chest/ChestOpen");
    gift = Place<ui::UIGiftPopup>("UI/Screens/Gift/GiftPopup");
    subGift = Place<ui::UISubGiftPopup>("UI/Screens/Gift/GiftSubPopup");
    // The ASSERT macros return from the function they are in, which a constructor does not allow,
    // so this has to be an EXPECT.
    auto panelTemplate = engine::Assets::Load<engine::Template>("UI/Screens/Chest/ChestPanel");
    EXPECT_TRUE(panelTemplate);
    panel = engine::Instantiate(*panelTemplate->Root(), canvas)->GetComponent<ChestUI>();
    Start();
  }

  /// Taps through the opening until the screen closes; answers how many rewards it revealed.
  int TapThrough() {
    // Half a second passes before each tap, because taps that come too early are ignored. The
    // result counts taps, lost ones and those on the summary included. The limit of 50 ends the
    // loop if the screen never closes.
    int taps = 0;
    while (Active(&opening->Obj()) && taps < 50) {
      Run(0.5f);
      opening->OnNextGift();
      ++taps;
    }
    return taps;
  }

  ChestOpenUI* opening = nullptr;
  ui::UIGiftPopup* gift = nullptr;
  ui::UISubGiftPopup* subGift = nullptr;
  ChestUI* panel = nullptr;
};

// Buying needs strictly more gems than the price, so each slot is tried at the price and at one
// above it.
TEST_F(ChestScreensTest, GemChestsNeedABalanceAboveThePrice) {
  struct Case {
    // A pointer to the handler lets one loop click either slot.
    void (ChestUI::*click)();
    RewardType chest;
    int price;
  };
  for (const Case& slot : {Case{&ChestUI::OnClickFreeChest, RewardType::CHEST_COMMON, ChestUI::kCommonPrice},
                           Case{&ChestUI::OnClickLegendChest, RewardType::CHEST_SUPPER, ChestUI::kSupremePrice}}) {
    SCOPED_TRACE(slot.price);
    SetGems(slot.price);
    const int gold = Gold();
    (panel->*slot.click)();
    EXPECT_EQ(Gems(), slot.price) << "a balance equal to the price buys nothing";
    EXPECT_FALSE(Active(&opening->Obj()));
    // Contents are granted at the moment of buying, so unchanged gold shows that nothing was
    // bought.
    EXPECT_EQ(Gold(), gold);

    SetGems(slot.price + 1);
    (panel->*slot.click)();
    // The price is taken once, and a balance of exactly 1 also means that the chest paid out no
    // gems.
    EXPECT_EQ(Gems(), 1);
    EXPECT_TRUE(Active(&opening->Obj()));
    EXPECT_GE(Gold(), gold + 3000) << "granted at once, before anything is revealed";
    // Closes the opening, since the next pass expects to find it closed after its refused
    // purchase.
    TapThrough();
    EXPECT_FALSE(Active(&opening->Obj()));
  }
}

TEST_F(ChestScreensTest, AHeldChestOpensWithoutPayingAndItsSlotCountsDown) {
  DataManager::AddChestData(RewardType::CHEST_EPIC, 2);
  DataManager::AddChestData(RewardType::CHEST_FREE_1, 1);
  // The chests were added behind the panel's back, so its labels are brought up to date by hand.
  panel->updateUI();
  // Position 1 in the panel's label lists is the epic slot, and position 4, used below, is the one
  // for CHEST_FREE_1.
  const auto& open = panel->opentChestTxt[1];
  EXPECT_TRUE(Active(open));
  EXPECT_FALSE(Active(panel->priceChestTxt[1]));
  EXPECT_EQ(open->text, "Open x2");

  // With no gems at all, the chest can open only because one is held.
  SetGems(0);
  panel->OnClickNormalChest();
  EXPECT_EQ(DataManager::GetChestData(RewardType::CHEST_EPIC), 1);
  EXPECT_EQ(open->text, "Open x1");
  // Clears the first opening away, so that an active screen further down must come from the ad
  // chest.
  TapThrough();

  const int shows = network->giftShows;
  panel->OnClickAdsNormalChest();
  EXPECT_EQ(network->giftShows, shows) << "a held ad chest needs no ad";
  EXPECT_EQ(DataManager::GetChestData(RewardType::CHEST_FREE_1), 0);
  EXPECT_TRUE(Active(&opening->Obj()));
  EXPECT_FALSE(Active(panel->opentChestTxt[4]));
  // With the last held chest used up, the slot shows its price again.
  EXPECT_TRUE(Active(panel->priceChestTxt[4]));
}

TEST_F(ChestScreensTest, AdChestsOpenOnlyForAPayingAdAndTheLastCountsItsAds) {
  const int gems = Gems();
  panel->OnClickAdsEpicChest();
  // A failed ad opens nothing, and it must not block the next try.
  AdsAnswer(AD_State::AD_REWARD_FAIL);
  EXPECT_FALSE(Active(&opening->Obj()));
  panel->OnClickAdsEpicChest();
  AdsAnswer(AD_State::AD_REWARD_OK);
  EXPECT_TRUE(Active(&opening->Obj()));
  EXPECT_GT(Gems(), gems) << "the free chest's gems are granted";
  TapThrough();

  const int needed = ConfigStats::cfAdsFreeChest();
  // Starts two ads short, so one success shows progress and the next completes it. If five were
  // needed, the count would go 3, 4 and then back to 0 as the chest opens.
  ChestUI::SetCountAdsFreeChest(needed - 2);
  panel->OnClickAdsLegendChest();
  AdsAnswer(AD_State::AD_REWARD_FAIL);
  // An ad that does not pay leaves the count alone.
  EXPECT_EQ(ChestUI::countAdsFreeChest(), needed - 2);
  panel->OnClickAdsLegendChest();
  AdsAnswer(AD_State::AD_REWARD_OK);
  EXPECT_EQ(ChestUI::countAdsFreeChest(), needed - 1);
  EXPECT_FALSE(Active(&opening->Obj()));
  EXPECT_EQ(panel->countAdsText->text, fmt::format("Watch {}/{}", needed - 1, needed));
  panel->OnClickAdsLegendChest();
  AdsAnswer(AD_State::AD_REWARD_OK);
  EXPECT_EQ(ChestUI::countAdsFreeChest(), 0);
  EXPECT_TRUE(Active(&opening->Obj()));
  EXPECT_EQ(panel->countAdsText->text, fmt::format("Watch 0/{}", needed));
}

TEST_F(ChestScreensTest, RewardsComeOutOneAtATimeThenAsAListThenTheScreenCloses) {
  // Three different amounts, so the text on screen tells which reward is out.
  const GiftList rewards{{"", RewardType::GOLD, 100}, {"", RewardType::GEM, 7}, {"", RewardType::SpinTicket, 2}};
  ASSERT_TRUE(ChestOpenUI::Present(rewards));
  // The first second is the chest opening: taps are lost.
  Run(0.5f);
  opening->OnNextGift();
  EXPECT_EQ(opening->idx, 0);
  // Brings the time to 1.1 seconds, just past the opening.
  Run(0.6f);
  EXPECT_TRUE(Active(opening->chestAnim.Get()));
  EXPECT_EQ(opening->itemAmount->text, "100");
  opening->OnNextGift();
  EXPECT_EQ(opening->idx, 1);
  Run(0.2f);
  EXPECT_EQ(opening->itemAmount->text, "7");
  // Left alone, the next reward comes by itself after three seconds.
  Run(3.3f);
  EXPECT_EQ(opening->idx, 2);
  EXPECT_EQ(opening->itemAmount->text, "2");
  Run(0.5f);
  opening->OnNextGift();  // past the last: the summary
  EXPECT_TRUE(Active(opening->rewardListUI));
  EXPECT_FALSE(Active(opening->chestAnim.Get()));
  EXPECT_EQ(Amounts(*opening->rewardListUI), (std::vector<std::string>{"100", "7", "2"}));
  opening->OnNextGift();  // the summary is still coming in: ignored
  EXPECT_TRUE(Active(&opening->Obj()));
  // Longer than the three seconds after which a reward moves on by itself, so the summary is shown
  // to have no such timer.
  Run(3.5f);
  EXPECT_TRUE(Active(&opening->Obj())) << "the summary waits for a tap";
  opening->OnNextGift();
  EXPECT_FALSE(Active(&opening->Obj()));

  // One reward: the tap after its reveal shows the summary, the next after 0.25 s closes.
  bool called = false;
  ASSERT_TRUE(ChestOpenUI::Present({{"", RewardType::GOLD, 5}}, [&] { called = true; }));
  Run(1.05f);
  // The callback has already run while the first reward is out, before the summary and the
  // closing.
  EXPECT_TRUE(called);
  opening->OnNextGift();
  EXPECT_TRUE(Active(opening->rewardListUI));
  Run(0.3f);
  opening->OnNextGift();
  EXPECT_FALSE(Active(&opening->Obj()));
}

TEST_F(ChestScreensTest, AnX2AdPaysTheGiftAgainOnceAndDoublesWhatShows) {
  hub->ReceiveGift(true, true, "test", nullptr, {{"", RewardType::GOLD, 100}});
  ASSERT_TRUE(Active(&gift->Obj()));
  // Read after the popup has opened, so it already includes the first 100.
  const int afterFirst = Gold();
  EXPECT_EQ(Amounts(*gift->rewardList), std::vector<std::string>{"100"});
  ASSERT_TRUE(Active(gift->x2Button));

  gift->OnX2Click();
  AdsAnswer(AD_State::AD_REWARD_FAIL);
  EXPECT_EQ(Gold(), afterFirst);
  EXPECT_TRUE(Active(gift->x2Button)) << "a skipped ad leaves the offer";

  gift->OnX2Click();
  AdsAnswer(AD_State::AD_REWARD_OK);
  EXPECT_EQ(Gold(), afterFirst + 100) << "200 in all";
  EXPECT_EQ(Amounts(*gift->rewardList), std::vector<std::string>{"200"});
  // Once paid, the offer goes away, so a gift can be doubled one time only.
  EXPECT_FALSE(Active(gift->x2Button));

  // A caller that keeps its records sees them doubled.
  auto records = std::make_shared<GiftList>(GiftList{{"", RewardType::GEM, 5}, {"", RewardType::GOLD, 30}});
  // Read before the gift arrives, so the rise of 10 below covers both payments of 5.
  const int gems = Gems();
  // The list is passed as a shared pointer, so the popup doubles the caller's own records, from 5
  // to 10 and from 30 to 60.
  hub->ReceiveGift(true, true, "test", nullptr, records);
  gift->OnX2Click();
  AdsAnswer(AD_State::AD_REWARD_OK);
  EXPECT_EQ(Gems(), gems + 10);
  EXPECT_EQ((*records)[0].amount, 10);
  EXPECT_EQ((*records)[1].amount, 60);
}

TEST_F(ChestScreensTest, ALoneTankShowsAsTheTankWithoutX2AndTheHideCallbackRunsOnce) {
  int hidden = 0;
  hub->ReceiveGift(true, true, "test", [&] { ++hidden; }, {{"", RewardType::TANK_2, 1}});
  EXPECT_TRUE(Active(gift->skeletonGraphic));
  EXPECT_FALSE(Active(gift->rewardList));
  EXPECT_FALSE(Active(gift->x2Button));
  // Tank kinds count from 1 and the roster from 0, so TANK_2 is entry 1.
  EXPECT_EQ(gift->nameItem->text, PlayerTank::Hub().playerTank[1].name);
  gift->Hide(false);
  // Reopens the popup without a new gift. The callback has to be dropped after its first run, or
  // this second closing would call it again.
  ui->ShowUI(UIName::GIFTPOPUP);
  gift->Hide(false);
  EXPECT_EQ(hidden, 1);

  // Beside other gifts a tank is one cell of the list.
  hub->ReceiveGift(true, false, "test", nullptr, {{"", RewardType::TANK_3, 1}, {"", RewardType::GOLD, 10}});
  EXPECT_TRUE(Active(gift->rewardList));
  EXPECT_FALSE(Active(gift->skeletonGraphic));
  EXPECT_EQ(Amounts(*gift->rewardList).size(), 2u);
}

TEST_F(ChestScreensTest, TheSubscriptionPopupShowsTheDayOfThePeriod) {
  ::UISubGiftPopup::ShowGift(nullptr, 1, 30, false, {{"", RewardType::GEM, 20}});
  ASSERT_TRUE(Active(&subGift->Obj()));
  EXPECT_EQ(subGift->dayText->text, "day 1/30");
  EXPECT_FALSE(Active(subGift->x2Button));
  ::UISubGiftPopup::ShowGift(nullptr, 3, 7, false, {{"", RewardType::TANK_3, 1}});
  EXPECT_EQ(subGift->dayText->text, "day 3/7");
  EXPECT_TRUE(Active(subGift->skeletonGraphic));
  // Gives the tank's place in the roster, counted from 0, so TANK_3 answers 2. A list without a
  // tank, or with two of them, gives no value and is shown as a list.
  EXPECT_EQ(ui::LoneTankPosition({{"", RewardType::TANK_3, 1}}), 2);
  EXPECT_EQ(ui::LoneTankPosition({{"", RewardType::GOLD, 1}}), std::nullopt);
  EXPECT_EQ(ui::LoneTankPosition({{"", RewardType::TANK_3, 1}, {"", RewardType::TANK_4, 1}}), std::nullopt);
}

TEST_F(ChestScreensTest, TheFixedRecipesDrawDistinctCardKinds) {
  const GiftList cards = ChestUI::GetListReward(5);
  ASSERT_EQ(cards.size(), 5u);
  // Compares each pair once, ten pairs for five cards: a repeated kind would show up as two
  // smaller stacks of the same card.
  for (size_t i = 0; i < cards.size(); ++i)
    for (size_t j = i + 1; j < cards.size(); ++j) EXPECT_NE(cards[i].rewardType, cards[j].rewardType);
  const int gold = Gold();
  // Called directly and not through the slot's click, because the contents are tested here and not
  // the price.
  panel->onOpenChestSupper();
  // A lower bound, so a chest that pays more gold also passes.
  EXPECT_GE(Gold(), gold + 30000);
  EXPECT_EQ(opening->allReward.size(), 7u);  // gold, the general cards, five card kinds
}

}  // namespace
