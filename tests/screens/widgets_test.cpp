// The top bar's figures and counters, the reward list, the loading panel, the notice and the toast,
// over the shipped canvas.

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/top_ui.h"
#include "screens/widgets/loading_panel.h"
#include "screens/widgets/notification_popup.h"
#include "screens/widgets/reward_list_ui.h"
#include "screens/widgets/ui_toast.h"
#include "screens_fixture.h"

namespace {

using mygame::sdk::GameRes;
using mygame::sdk::RES_type;

class WidgetsTest : public ScreensTest {
 protected:
  // Usable only after Start(), since the manager's bar is used unchecked.
  TopUI& Bar() { return *Manager().topUI; }
  std::string Coins() { return Bar().coinText->GetText(); }
};

TEST(TopUIMoney, MillionsShowAsWholeMillions) {
  // The cases sit on both sides of the limit: 999999 is written in full and 1000000 becomes "1M".
  // Above it the rest is cut off, not rounded, so 1999999 is still "1M" and 2500000 is "2M". A
  // negative figure is written in full.
  const std::pair<int64_t, const char*> cases[] = {{0, "0"},        {999999, "999999"}, {1000000, "1M"},
                                                   {1999999, "1M"}, {2500000, "2M"},    {-7, "-7"}};
  for (const auto& [money, shown] : cases) EXPECT_EQ(TopUI::ConvertMoneyToString(money), shown) << money;
}

TEST_F(WidgetsTest, TheBarShowsTheStoreAndCountsAGrantAfterItsDelay) {
  // Both grants come before Start(), so the bar has to read the store when it opens and not wait
  // for a change.
  GameRes::AddRes(RES_type::GOLD, 1500000, "test");
  GameRes::AddRes(RES_type::EVOLUTION_CARD_TANK, 1500000, "test");
  Start();
  EXPECT_EQ(Coins(), "1M");
  EXPECT_EQ(Bar().evoCardText->GetText(), "1500000");  // the card count is never shortened

  // The change of -1499900 takes the store from 1500000 to 100, and the counter is told to wait
  // 1.5 s.
  hub->AddCoin(-1500000 + 100, 1.5f, "test", true);
  Run(1.4f);
  EXPECT_EQ(Coins(), "1M");  // the delay
  Run(0.4f);
  // At 1.8 s the count is about 0.3 s under way. The text may still be "1M", which stoi would read
  // as 1, so it is replaced by 1000000 before the bounds are checked.
  const int shown = std::stoi(Coins() == "1M" ? "1000000" : Coins());
  EXPECT_LT(shown, 1500000);
  EXPECT_GT(shown, 100);
  Run(1.0f);
  EXPECT_EQ(Coins(), "100");
}

TEST_F(WidgetsTest, ACounterEndsAtZeroAndOnlyAGrowingShownCountPopsTheIcon) {
  Start();
  engine::Object* coinIcon = Bar().coinFx.Get();
  const glm::vec3 rest = coinIcon->LocalScale();
  // The second figure is the target and not a change: a change of -5 would end at 35. The target
  // lies below zero, and the text stops at "0".
  Bar().SetCoinText(40, -5, 0.0f, true);
  Run(0.3f);
  EXPECT_EQ(coinIcon->LocalScale(), rest);  // counting down: no effect
  Run(1.0f);
  EXPECT_EQ(Coins(), "0");

  Bar().SetCoinText(0, 50, 0.0f, false);
  Run(0.1f);
  EXPECT_EQ(coinIcon->LocalScale(), rest);  // no animation asked
  // The same count as before with only the last flag turned on, so the different scale comes from
  // that flag.
  Bar().SetCoinText(0, 50, 0.0f, true);
  Run(0.1f);
  EXPECT_NE(coinIcon->LocalScale(), rest);
}

TEST_F(WidgetsTest, TheDataHubCountsTheSharedCardsOnTheLiveBar) {
  Start();
  // Called without an instance, so the function has to find the live bar by itself. The 1.1 s
  // leave the count time to finish.
  TopUI::SetEvoCardText(0, 12);
  Run(1.1f);
  EXPECT_EQ(Bar().evoCardText->GetText(), "12");
}

// A won battle's cards and a spend reach the store without a call to the counter; the bar follows
// the store, as it does after a restart.
TEST_F(WidgetsTest, TheSharedCardCounterFollowsEveryStoredChange) {
  Start();
  hub->AddRes(7, RewardType::EVOLUTION_CARD_TANK, 0.0f, "win", true);
  Run(1.1f);
  EXPECT_EQ(Bar().evoCardText->GetText(), "7");
  // Written straight to the store, past the hub: 7 - 3 leaves 4.
  GameRes::AddRes(RES_type::EVOLUTION_CARD_TANK, -3, "evolve");
  Run(1.1f);
  EXPECT_EQ(Bar().evoCardText->GetText(), "4");
  GameRes::AddRes(RES_type::EVOLUTION_CARD_TANK_2, 9, "chest");  // a tank's own cards are not the shared ones
  // The same wait as for a real change; if the other card type were counted, the text would have
  // time to reach 13.
  Run(1.1f);
  EXPECT_EQ(Bar().evoCardText->GetText(), "4");
}

// A reward list built by hand: a layout with a hidden template cell.
class RewardListTest : public WidgetsTest {
 protected:
  // Start() comes first because the row is placed under its canvas. The cell is handed to the list
  // as the template for its items and is left active here.
  void Build() {
    Start();
    engine::Object* row = scene.CreateObject("Row", canvas);
    row->AddComponent<engine::RectTransform>();
    engine::Object* cell = scene.CreateObject("Cell", row);
    cell->AddComponent<engine::RectTransform>();
    UIItem* item = cell->AddComponent<UIItem>();
    // The fourth colour is half transparent, so the tests can see that a cell replaces the alpha
    // and keeps the rest of the colour.
    item->bg_Color = {engine::Color::FromBytes(255, 200, 0), engine::Color::FromBytes(240, 60, 160),
                      engine::Color::FromBytes(70, 220, 255), engine::Color::FromBytes(140, 80, 230, 128)};
    engine::Object* back = scene.CreateObject("Back", cell);
    engine::Object* glow = scene.CreateObject("Glow", cell);
    // Index 0 is the back and index 1 the glow, the order in which the colour test addresses them.
    item->bg = {back->AddComponent<engine::Image>(), glow->AddComponent<engine::Image>()};
    engine::Object* amount = scene.CreateObject("Amount", cell);
    item->amountTxt.Reset(amount->AddComponent<engine::Text>());
    item->icon.Reset(cell->AddComponent<engine::Image>());
    list = row->AddComponent<RewardListUI>();
    list->uiItem.Reset(item);
  }
  // Amounts rise by ten, so the third gift shows "30". There are five kinds, hence n must not
  // exceed 5.
  static GiftList Gifts(int n) {
    GiftList gifts;
    // The order matters: the colour test expects the ticket in cell 2, the chest in cell 3 and the
    // cards in cell 4.
    const RewardType kinds[] = {RewardType::GOLD, RewardType::GEM, RewardType::SpinTicket, RewardType::CHEST_EPIC,
                                RewardType::EVOLUTION_CARD_TANK};
    for (int i = 0; i < n; ++i) gifts.emplace_back("", kinds[i], 10 * (i + 1));
    return gifts;
  }
  RewardListUI* list = nullptr;
};

TEST_F(RewardListTest, CellsAreReusedAndTheSurplusHidden) {
  Build();
  list->Initialized(Gifts(5), false);
  ASSERT_EQ(list->allItems.size(), 5u);
  UIItem* third = list->allItems[2].Get();
  list->Initialized(Gifts(3), false);
  // Three gifts leave all five cells in the list; the last two are only switched off, ready for a
  // longer list.
  ASSERT_EQ(list->allItems.size(), 5u);
  EXPECT_EQ(list->allItems[2].Get(), third);
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(list->allItems[i]->Obj().ActiveSelf(), i < 3) << i;
  // Build() left the template active, so hiding it is the list's own work.
  EXPECT_FALSE(list->uiItem->Obj().ActiveSelf());
  EXPECT_EQ(third->amountTxt->GetText(), "30");
}

TEST_F(RewardListTest, EachKindHasItsColourAndTheFourthCellGrowsLast) {
  Build();
  list->Initialized(Gifts(5), true);
  const auto tint = [&](size_t cell, size_t image) { return list->allItems[cell]->bg[image]->color; };
  EXPECT_EQ(tint(2, 0), list->uiItem->bg_Color[2]);      // spin ticket
  // Only the red channel is compared, because the cell's alpha is set to 1 while the source colour
  // has about 0.5.
  EXPECT_EQ(tint(3, 0).r, list->uiItem->bg_Color[3].r);  // a chest: any other kind
  EXPECT_FLOAT_EQ(tint(3, 0).a, 1.0f);
  EXPECT_FLOAT_EQ(tint(3, 1).a, UIItem::kSecondBgAlpha);
  EXPECT_EQ(tint(4, 0).g, list->uiItem->bg_Color[3].g);  // evolution cards too

  engine::Object& fourth = list->allItems[3]->Obj();
  // The fourth cell is still at scale 0 after 0.58 s and at full size by 0.88 s, so its whole
  // growth falls between the two checks.
  Run(0.58f);
  EXPECT_FLOAT_EQ(fourth.LocalScale().x, 0.0f);
  Run(0.3f);
  EXPECT_FLOAT_EQ(fourth.LocalScale().x, 1.0f);
}

TEST_F(WidgetsTest, TheLoadingPanelHidesItselfOnlyAfterTheLastTimedCall) {
  Start();
  auto* loading = Manager().ShowUI<LoadingPanel>(UIName::LOADING);
  loading->Initialized(8.0f);
  Run(0.2f);
  EXPECT_EQ(loading->loadingText->GetText(), "Loading.");
  loading->Init();  // no longer hides by itself
  // 9.2 s have now passed since the timed call of 8 s, so its hide would have come by now if
  // Init() had not cancelled it.
  Run(9.0f);
  EXPECT_TRUE(Shown(UIName::LOADING));
  // A new timed call hides the panel again, counted from this call: it is still shown after 1.2 s
  // and gone after 1.4 s.
  loading->Initialized(1.3f);
  Run(1.2f);
  EXPECT_TRUE(Shown(UIName::LOADING));
  Run(0.2f);
  EXPECT_FALSE(Shown(UIName::LOADING));
}

TEST_F(WidgetsTest, ANoticeRunsItsCallbackOnEveryHideAndShowsItselfWhenFilledFromAfar) {
  Start();
  int closed = 0;
  // The data hub fills the notice without showing it first.
  NotificationPopup::Initialized("Title", "Text", [&] { ++closed; });
  ASSERT_TRUE(Shown(UIName::NOTIFICATION));
  auto* notice = Screen<NotificationPopup>(UIName::NOTIFICATION);
  EXPECT_EQ(notice->descText->GetText(), "Text");
  Tick();
  ASSERT_TRUE(Tap("Notification/Panel/closeBtn"));
  EXPECT_FALSE(Shown(UIName::NOTIFICATION));
  // The notice is already hidden, yet this call runs the callback again. Together with the close
  // button that makes 2, so the callback is not dropped after its first use.
  notice->Hide(false);
  EXPECT_EQ(closed, 2);
  // Filling the notice with a null callback replaces the old one, and hiding it then runs nothing.
  Manager().ShowUI<NotificationPopup>(UIName::NOTIFICATION)->Initialized("A", "B", nullptr);
  notice->Hide(false);
  EXPECT_EQ(closed, 2);
}

TEST_F(WidgetsTest, TheToastShowsAtItsPlaceAndGoesByItself) {
  Start();
  Manager().ShowToast("Saved");
  UIToast& toast = *Manager().uiToast;
  engine::Object* part = toast.anim.Get();
  EXPECT_TRUE(part->ActiveSelf());
  EXPECT_EQ(toast.toastText->GetText(), "Saved");
  // With no place given, the toast stands at its default one.
  EXPECT_EQ(part->GetComponent<engine::RectTransform>()->AnchoredPosition(), toast.defaultAnchored);
  // The first toast is still playing; the second call takes over the same object with a new text
  // and place.
  Manager().ShowToast("Here", {0.0f, 200.0f});
  EXPECT_EQ(part->GetComponent<engine::RectTransform>()->AnchoredPosition(), glm::vec2(0.0f, 200.0f));
  // Measured from the second call, with 0.1 s to spare.
  Run(UIToast::Length() + 0.1f);
  EXPECT_FALSE(part->ActiveSelf());
  EXPECT_FALSE(toast.IsPlaying());
}

}  // namespace
