// The trade popup over the shipped canvas: the count stays within 1, the limit and what the player
// can pay for, whatever is tapped or typed; a free offer is bounded by its limit; the buy pays the
// count once, grants the bundle times the count in one gift popup and tells the opener.

#include "screens/trade/trade_item_popup.h"

#include <gtest/gtest.h>

#include "../screens_fixture.h"
#include "../text_check.h"
#include "data/hub/hub_screen_requests.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "events/event_manager.h"

namespace {

using mygame::sdk::GameRes;

// Gives the trade popup chosen offers and drives its count, price and purchase by taps and direct
// calls. Open starts the scene, finds the popup and makes the first offer; Offer can then be
// repeated on the same popup. Each offer sets the gems before the popup is initialised with it.
// The buy callback appends to `bought`, which therefore shows both how often the opener was told
// and with which count.
class TradePopupTest : public ScreensTest {
 protected:
  /// Opens an offer of 20 gold a bundle for `price` gems, at most `limit` bundles, with `gems`.
  void Open(int price, int limit, int gems, std::string_view language = "default") {
    Start(language);
    Manager().ShowUI(UIName::TRADEITEM, true);
    popup = Screen<TradeItemPopup>(UIName::TRADEITEM);
    // Offer goes through this pointer, so a missing popup has to end Open here.
    ASSERT_NE(popup, nullptr);
    Tick();
    Offer(price, limit, gems);
  }
  /// The popup opened again with a new offer, as the event screen opens it.
  void Offer(int price, int limit, int gems) {
    SetGems(gems);
    Manager().ShowUI(UIName::TRADEITEM, true);
    // One bundle is 20 gold and the price is in gems. The final false selects payment from the
    // player's own balance; the event test passes true.
    popup->Initialized(
        ItemBuy(RewardType::GEM, price, {GiftData({}, RewardType::GOLD, 20)}), limit,
        [this](int count) { bought.push_back(count); }, false);
    Tick();
  }
  static int Gems() { return GameRes::getRes(mygame::sdk::RES_type::CRYSTAL, 0); }
  static int Gold() { return GameRes::getRes(RewardType::GOLD, 0); }
  // Adds the difference to the present balance: going from 100 to 30 adds -70.
  void SetGems(int value) { hub->AddGem(value - Gems(), 0.0f, "test", false); }
  bool Interactable(const engine::Ref<engine::Button>& button) { return button.Get()->IsInteractable(); }
  std::string Price() { return popup->priceText.Get()->text; }

  TradeItemPopup* popup = nullptr;
  std::vector<int> bought;
};

TEST_F(TradePopupTest, TheAddButtonsStopAtTheLimitOrAtWhatThePlayerCanPayFor) {
  // The maximum is the smaller of the limit and gems / 15, but at least 1: 150 gems would pay for
  // 10 and the limit cuts that to 3, 30 pay for 2, and 14 pay for none, which still leaves 1.
  const struct { int limit, gems, most; } cases[] = {{3, 150, 3}, {5, 30, 2}, {5, 14, 1}};
  Open(15, 1, 0);
  for (const auto& c : cases) {
    Offer(15, c.limit, c.gems);
    // Ten taps are more than any case allows. Their results are not asserted, because the button
    // stops being interactable at the maximum.
    for (int i = 0; i < 10; ++i) Tap("addTradeItem");
    EXPECT_EQ(popup->tradeAmount, c.most) << c.limit << " " << c.gems;
    EXPECT_FALSE(Interactable(popup->addTradeItem));
    popup->RemoveAllTradeItemClick();
    EXPECT_EQ(popup->tradeAmount, 1);
    EXPECT_FALSE(Interactable(popup->removeTradeItem));
    EXPECT_FALSE(Interactable(popup->removeAllTradeItem));
    popup->AddAllTradeItemClick();
    EXPECT_EQ(popup->tradeAmount, c.most);
    EXPECT_EQ(Price(), std::to_string(15 * c.most));
    // With a maximum of 1 the count is at both ends at once, so the remove button stays off even
    // after add-all.
    EXPECT_EQ(Interactable(popup->removeTradeItem), c.most != 1);
  }
}

TEST_F(TradePopupTest, ATypedCountIsReadSafelyAndKeptWithinOneAndWhatIsAffordable) {
  Open(15, 5, 30);  // two bundles affordable
  const struct {
    const char* typed;
    int count;
  } cases[] = {{"9", 2},  {"2", 2},  {"1", 1},   {"0", 1},  {"-4", 1},
               {"", 1},   {"  ", 1}, {"abc", 1}, {"2x", 1}, {"99999999999999", 2},
               {" 2 ", 2}};
  for (const auto& c : cases) {
    // Text that is not wholly a number counts as 1, so "2x" gives 1, while spaces around a number
    // are ignored. The long number does not fit a 32-bit int and must end at the upper bound, 2,
    // not at 1. The field is then rewritten with the accepted count.
    popup->InputEndEdit(c.typed);
    EXPECT_EQ(popup->tradeAmount, c.count) << '"' << c.typed << '"';
    EXPECT_EQ(popup->textInput.Get()->GetText(), std::to_string(c.count));
  }
}

TEST_F(TradePopupTest, TheCountNeverFallsBelowOneNorThePriceBelowZero) {
  Open(15, 5, 0);  // nothing affordable: add-all must not make it 0
  popup->AddAllTradeItemClick();
  EXPECT_EQ(popup->tradeAmount, 1);
  popup->RemoveTradeItemClick();
  popup->RemoveTradeItemClick();
  EXPECT_EQ(popup->tradeAmount, 1);
  EXPECT_EQ(Price(), "15");
  // A count of 1 is shown although it can't be paid for, so the buy itself has to refuse: 15 gems
  // are asked and 0 are there.
  popup->BuyItemClick();
  EXPECT_EQ(Gems(), 0);
  EXPECT_TRUE(bought.empty());
}

TEST_F(TradePopupTest, AFreeOfferIsBoundedByItsLimit) {
  Open(0, 4, 0);
  // At price 0 the balance sets no bound, so add-all goes to the limit of 4, which grants 4 * 20 =
  // 80 gold.
  popup->AddAllTradeItemClick();
  EXPECT_EQ(popup->tradeAmount, 4);
  popup->InputEndEdit("50");
  EXPECT_EQ(popup->tradeAmount, 4);
  const int gold = Gold();
  popup->BuyItemClick();
  EXPECT_EQ(Gold(), gold + 80);
  EXPECT_EQ(bought, std::vector<int>{4});
}

TEST_F(TradePopupTest, BuyingFourBundlesPaysSixtyGrantsEightyGoldInOnePopupAndTellsTheOpener) {
  Open(15, 10, 100);
  std::vector<GiftList> popups;
  // Collects the gifts of each gift popup, so that one popup with 80 gold can be told from four
  // with 20.
  UIGiftPopup::onShowGift.Connect(popup, [&](auto, bool x2, const GiftList& gifts) {
    EXPECT_FALSE(x2);
    popups.push_back(gifts);
  });
  // The count starts at 1, so three taps make 4: the price is 4 * 15 = 60, which leaves 40 of the
  // 100 gems.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(Tap("addTradeItem"));
  ASSERT_EQ(popup->tradeAmount, 4);
  EXPECT_EQ(Price(), "60");
  const int gold = Gold();
  ASSERT_TRUE(Tap("buyButton"));
  EXPECT_EQ(Gems(), 40);
  EXPECT_EQ(Gold(), gold + 80);
  ASSERT_EQ(popups.size(), 1u);
  ASSERT_EQ(popups[0].size(), 1u);
  EXPECT_EQ(popups[0][0].amount, 80);
  EXPECT_EQ(bought, std::vector<int>{4});
  EXPECT_FALSE(Shown(UIName::TRADEITEM));
  // The bundle itself is unchanged for the next opening.
  EXPECT_EQ(popup->currentItem.allGift[0].amount, 20);
}

TEST_F(TradePopupTest, TheBuyChecksTheBalanceAgainWhenItIsTapped) {
  Open(15, 10, 100);
  popup->AddAllTradeItemClick();
  // 100 / 15 gives 6, below the limit of 10.
  ASSERT_EQ(popup->tradeAmount, 6);
  SetGems(30);  // spent elsewhere since the count was chosen
  // Six bundles cost 90 and only 30 gems are left. The buy is refused as a whole, not cut down to
  // the two that could be paid for, and the popup stays open.
  popup->BuyItemClick();
  EXPECT_EQ(Gems(), 30);
  EXPECT_TRUE(bought.empty());
  EXPECT_TRUE(Shown(UIName::TRADEITEM));
}

TEST_F(TradePopupTest, InEventModeThePriceIsPaidInTheEventsItems) {
  Open(3, 10, 0);
  auto* events = scene.CreateObject("EventManager")->AddComponent<EventManager>();
  events->totals[RewardType::EVENT_COLLECTION_EXCHANGE] = 10;
  // Replaces the gem offer made by Open. Ten event items at 3 each pay for 3 bundles and leave 1,
  // and 3 * 5 gems are granted.
  popup->Initialized(
      ItemBuy(RewardType::EVENT_COLLECTION_EXCHANGE, 3, {GiftData({}, RewardType::GEM, 5)}), 10,
      [this](int count) { bought.push_back(count); }, true);
  popup->AddAllTradeItemClick();
  ASSERT_EQ(popup->tradeAmount, 3);
  popup->BuyItemClick();
  EXPECT_EQ(events->GetAllEventCollection(RewardType::EVENT_COLLECTION_EXCHANGE), 1);
  EXPECT_EQ(Gems(), 15);
  EXPECT_EQ(bought, std::vector<int>{3});
}

class TradeTexts : public TradePopupTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TradeTexts, NothingIsClippedOrTooSmall) {
  // Large numbers make the texts long: 1,000,000 / 1500 allows 666 bundles, under the limit of
  // 999, at a price of 999000.
  Open(1500, 999, 1'000'000, GetParam());
  popup->AddAllTradeItemClick();
  engine::UiSystem& ui = scene.System<engine::UiSystem>();
  text_check::AtEachShape(
      ui, *canvas, GetParam(), [&] { Tick(); }, [&](const auto& check) { check("trade"); });
}

INSTANTIATE_TEST_SUITE_P(Languages, TradeTexts, ::testing::Values("default", "es", "vi"));

}  // namespace
