// The tech tree screen over the shipped canvas: techs bought strictly in order once the rank allows,
// the cells' looks and bonus texts, the progress bar, the info panel and its closing.

#include "screens/tech/ui_tech.h"

#include <gtest/gtest.h>

#include "data/config/config_stats.h"
#include "data/military/military_rank.h"
#include "data/player/game_res.h"
#include "data/roster/player_tank.h"
#include "engine/ui/image.h"
#include "engine/ui/loop_scroll_list.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/tech/tech_info.h"
#include "screens/tech/tech_item.h"
#include "screens/tech/tech_scroll_view.h"
#include "screens_fixture.h"
#include "text_check.h"

namespace {

// Opens the tech screen, taps, scrolls and buys on it, and compares the cells, the panel and the
// bar with the tech tree and the gold. Open starts the scene and fills `screen`; View, Info and
// Cell go through that pointer and can be used only after it. Bought writes straight to the shared
// TechData::Hub(), with no taps or gold, so a test can prepare the tree before the screen is
// opened. Purchases made by tapping end up in the same tree, which is why the tests read their
// results from there.
class TechScreenTest : public ScreensTest {
 protected:
  // The short run gives the list time to build its cells before they are looked up. The asserts
  // leave only this helper: after a failure here the calling test goes on.
  void Open(std::string_view language = "default") {
    Start(language);
    Manager().ShowUI(UIName::TECH);
    Run(0.1f);
    screen = Screen<UITech>(UIName::TECH);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(Shown(UIName::TECH));
  }
  static TechData& Tree() { return TechData::Hub(); }
  static int Gold() { return mygame::sdk::GameRes::getRes(mygame::sdk::RES_type::GOLD, 0); }
  // There is no direct write of the balance, so the difference is added: from 20 gold, SetGold(5)
  // adds -15.
  void SetGold(int value) { hub->AddCoin(value - Gold(), 0.0f, "test", false); }
  /// Marks techs 0..last bought, as a run of purchases leaves them.
  static void Bought(int last) {
    // Flags are set but not cleared, so a smaller `last` does not undo an earlier call. The index
    // is refreshed after the loop, when all the flags are in place.
    for (int i = 0; i <= last; ++i) Tree().allDataInfos[static_cast<size_t>(i)].SetIsActive(1);
    Tree().SetTechIndex();
  }
  TechScrollView& View() { return *screen->techScrollView.Get(); }
  TechInfo& Info() { return *screen->techInfo.Get(); }
  bool InfoShown() { return Info().Obj().ActiveInHierarchy(); }
  // Searches the cells the list shows at this moment and gives null for a tech that is scrolled
  // out of view. Ask again after scrolling instead of keeping an old pointer.
  TechItem* Cell(int index) {
    for (const auto& [i, item] : View().list.Get()->ShownItems())
      if (i == index) return item->GetComponent<TechItem>();
    return nullptr;
  }
  /// A finger on a shown cell.
  bool TapCell(int index) { return Tap(fmt::format("Content/{}", index)); }
  std::string Sprite(const engine::Ref<engine::Image>& image) { return image.Get()->sprite.path; }
  // Looks at the whole hierarchy, so a closed panel also counts as no button. Tests that expect
  // false check InfoShown as well where the difference matters.
  bool BuyShown() { return Info().unlockButton.Get()->Obj().ActiveInHierarchy(); }

  UITech* screen = nullptr;
};

TEST_F(TechScreenTest, AFreshPlayerSeesTheFirstTechBrightAndCanBuyIt) {
  Open();
  // With nothing bought the index is -1, which makes tech 0 the next in order.
  ASSERT_EQ(TechData::lastActiveTechIndex(), -1);
  EXPECT_EQ(View().list.Get()->ItemCount(), static_cast<int>(Tree().allDataInfos.size()));
  ASSERT_NE(Cell(0), nullptr);
  EXPECT_FLOAT_EQ(View().fill.Get()->fillAmount, 0.0f);
  // A reference into the tree, not a copy: isActive() below sees the purchase.
  const auto& tech0 = Tree().allDataInfos[0];
  EXPECT_EQ(Sprite(Cell(0)->icon), tech0.icSpr);
  EXPECT_EQ(Sprite(Cell(0)->bg), "tech/cell_off");
  // Tech 1 has to wait for tech 0, so it wears the disabled icon until the purchase below makes it
  // the next one.
  EXPECT_EQ(Sprite(Cell(1)->icon), Tree().allDataInfos[1].disIcSpr);
  EXPECT_FALSE(InfoShown());

  // Five gold more than the price: exactly 5 left afterwards shows that the price was taken once.
  SetGold(tech0.price + 5);
  ASSERT_TRUE(TapCell(0));
  ASSERT_TRUE(InfoShown());
  EXPECT_TRUE(BuyShown());
  EXPECT_EQ(Info().priceText.Get()->text, std::to_string(tech0.price));
  ASSERT_TRUE(Tap("techInfo/unlockButton"));
  EXPECT_EQ(TechData::lastActiveTechIndex(), 0);
  EXPECT_TRUE(tech0.isActive());
  EXPECT_EQ(Gold(), 5);
  EXPECT_FALSE(InfoShown());
  EXPECT_EQ(Sprite(Cell(0)->bg), tech0.bgSpr);
  EXPECT_EQ(Sprite(Cell(1)->icon), Tree().allDataInfos[1].icSpr);
  // The tap-catcher stays until the next tap, which only closes it.
  EXPECT_TRUE(screen->hideInf.Get()->Obj().ActiveInHierarchy());
  ASSERT_TRUE(Tap("hideInf"));
  EXPECT_FALSE(screen->hideInf.Get()->Obj().ActiveInHierarchy());
}

TEST_F(TechScreenTest, OnlyTheNextTechOffersItsPurchaseAndTooLittleGoldBuysNothing) {
  Bought(1);
  Open();
  // Gold is plentiful here, so a missing button can't be put down to the price.
  SetGold(1'000'000);
  // An earlier, bought tech and a later one open the panel without the button.
  for (int index : {1, 3}) {
    ASSERT_TRUE(TapCell(index)) << index;
    EXPECT_TRUE(InfoShown());
    EXPECT_FALSE(BuyShown()) << index;
    // The tap-catcher has to be closed before the next cell is tapped.
    ASSERT_TRUE(Tap("hideInf"));
  }
  ASSERT_TRUE(TapCell(2));
  EXPECT_TRUE(BuyShown());
  const int price = Tree().allDataInfos[2].price;
  // One gold short. The button is still there and can be tapped, but index, flag and balance must
  // stay as they were.
  SetGold(price - 1);
  ASSERT_TRUE(Tap("techInfo/unlockButton"));
  EXPECT_EQ(TechData::lastActiveTechIndex(), 1);
  EXPECT_FALSE(Tree().allDataInfos[2].isActive());
  EXPECT_EQ(Gold(), price - 1);
}

TEST_F(TechScreenTest, ATechAboveThePlayersRankShowsItsLockAndNoButton) {
  // Techs 0..3 need rank 0; tech 4 (health, level 1) needs the second rank.
  Bought(3);
  // The lock depends on the player's rank, so the starting rank is asserted before anything is
  // read from the cell.
  ASSERT_EQ(MilitaryRankSO::Hub().CurrentMilitaryRankLevel(), 0);
  Open();
  TechItem* cell = Cell(4);
  // Tech 4 may lie outside the cells shown at opening. The list is then scrolled to it, given time
  // to build the cell and searched again.
  if (!cell) {
    View().list.Get()->ScrollToIndex(4);
    Run(0.1f);
    cell = Cell(4);
  }
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(cell->lockOb.Get()->ActiveInHierarchy());
  EXPECT_TRUE(cell->rality.Get()->Obj().ActiveInHierarchy());
  EXPECT_EQ(Sprite(cell->rality), "tech/rank_locked");
  EXPECT_EQ(Sprite(cell->ralityIcon), MilitaryRankSO::Hub().militaryRank[1].militaryIcon);
  EXPECT_EQ(cell->ralityIcon.Get()->color.a, TechItem::kLockedBadge.a);
  // The next in order, but not yet reached: the icon is bright, the button absent.
  EXPECT_EQ(Sprite(cell->icon), Tree().allDataInfos[4].icSpr);
  cell->ViewTech();
  Tick();
  EXPECT_TRUE(InfoShown());
  EXPECT_FALSE(BuyShown());
  // Upgrade is called directly, past the absent button, and the last bought tech must still be 3.
  Info().Upgrade();
  EXPECT_EQ(TechData::lastActiveTechIndex(), 3);
}

TEST_F(TechScreenTest, BuyingTheLastTechLeavesNoButtonAnywhere) {
  const int last = static_cast<int>(Tree().allDataInfos.size()) - 1;
  Bought(last);
  EXPECT_EQ(TechData::lastActiveTechIndex(), last);
  Open();
  // Goes through the cells shown at opening. With every tech bought there is no next one, so no
  // panel may offer a purchase.
  for (const auto& [index, item] : View().list.Get()->ShownItems()) {
    item->GetComponent<TechItem>()->ViewTech();
    Tick();
    EXPECT_FALSE(BuyShown()) << index;
  }
}

TEST_F(TechScreenTest, ScrollingClosesTheInfoPanelAndTheBarFollowsTheCellsShown) {
  Bought(2);
  Open();
  ASSERT_TRUE(TapCell(2));
  ASSERT_TRUE(InfoShown());
  engine::ScrollRect* scroll = View().list.Get()->Obj().GetComponent<engine::ScrollRect>();
  // Moves the list by code, without a finger; the panel has to close on the scroll itself.
  scroll->SetNormalizedPosition({0.3f, 0.0f});
  Run(0.1f);
  EXPECT_FALSE(InfoShown());
  // Bought up to 2 from the first cell shown: (2 - s) / n, or nothing once the run is out of view.
  const auto shown = View().list.Get()->ShownItems();
  ASSERT_FALSE(shown.empty());
  // The bar starts at the first cell shown, not at tech 0. With s = 1 and 4 cells shown the fill
  // is (2 - 1) / 4 = 0.25; from s = 2 on it is 0.
  const int s = shown.front().first;
  const float expected = s < 2 ? static_cast<float>(2 - s) / static_cast<float>(shown.size()) : 0.0f;
  EXPECT_FLOAT_EQ(View().fill.Get()->fillAmount, expected);
  EXPECT_FLOAT_EQ(View().fillBar.Get()->Size().x, static_cast<float>(shown.size()) * TechScrollView::kCellPitch);
}

TEST_F(TechScreenTest, ThePurchaseAnimatesTheBarToTheNewTech) {
  Bought(0);
  Open();
  SetGold(1'000'000);
  const float before = View().fill.Get()->fillAmount;
  ASSERT_TRUE(TapCell(1));
  ASSERT_TRUE(Tap("techInfo/unlockButton"));
  EXPECT_EQ(TechData::lastActiveTechIndex(), 1);
  // Runs slightly past the animation's length, so the fill is compared at rest and not halfway.
  Run(TechScrollView::kFillSeconds + 0.1f);
  EXPECT_GT(View().fill.Get()->fillAmount, before);
  EXPECT_FLOAT_EQ(View().fill.Get()->fillAmount, View().FillTarget());
}

TEST_F(TechScreenTest, BonusTextsFollowTheKindsFormula) {
  struct Case {
    TypeTech kind;
    int level;
    const char* shown;
  };
  Open();
  TechItem& cell = *Cell(0);
  // One cell is initialised again for each case with a hand-made tech, so the text depends on kind
  // and level and not on the shipped tree. Levels count from 0: Defence at level 0 already gives
  // +5.
  for (const Case& c : {Case{TypeTech::Hp, 3, "+160"}, Case{TypeTech::Defence, 0, "+5"},
                        Case{TypeTech::BossDame, 1, "+1.5"}, Case{TypeTech::Damage, 2, "+70"}}) {
    TechData::TechDataInfo info;
    info.typeTech = c.kind;
    info.level = c.level;
    cell.Initialized(0, info, View().hideBgSprites, View().ralityBgSprites);
    EXPECT_EQ(cell.inf.Get()->text, c.shown);
  }
}

TEST_F(TechScreenTest, ABoughtDamageTechRaisesTheTanksDamage) {
  // Only the scene is started, without opening the screen: the tank takes its damage from the tree
  // itself.
  Start();
  Tank* tank = PlayerTank::GetCurrentTank();
  ASSERT_NE(tank, nullptr);
  const int before = tank->GetDamage();
  Bought(0);  // health: no damage
  EXPECT_EQ(tank->GetDamage(), before);
  // Marks techs 0 and 1, and the damage must rise by the level 0 bonus exactly once above the
  // value read before any tech was bought.
  Bought(1);  // damage, level 0
  EXPECT_EQ(tank->GetDamage(), before + ConfigStats::GetDamageTech(0));
}

class TechScreenTexts : public TechScreenTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TechScreenTexts, EveryTextFits) {
  Open(GetParam());
  for (int index : {0, 1, 2}) {
    ASSERT_TRUE(TapCell(index)) << index;
    // Faults reads sizes from the finished layout, so this must come after the tap that changes
    // the panel's texts. Comparing with an empty list prints the faults when the test fails.
    scene.System<engine::UiSystem>().Layout();
    EXPECT_EQ(text_check::Faults(screen->Obj()), std::vector<std::string>{}) << "tech " << index;
    ASSERT_TRUE(Tap("hideInf"));
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, TechScreenTexts, ::testing::Values("default", "es", "vi"));

}  // namespace
