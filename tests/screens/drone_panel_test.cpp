// The garage's drone panel on its own, opened as the garage opens it (activate, then Setup for a tank
// and a slot): the list, unlocking and upgrading with their prices, equipping, and the texts.

#include "screens/garage/drone_ui.h"

#include <gtest/gtest.h>

#include "data/config/config_stats.h"
#include "data/player/game_res.h"
#include "data/roster/player_drone.h"
#include "data/roster/player_tank.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/ui/small_components.h"
#include "screens_fixture.h"
#include "text_check.h"

namespace {

// Positions in the drone roster. The tests rely on these two being paid for in different
// currencies, so a new order in the roster means changing them here.
constexpr int kGnat = 0;     // COIN, rarity D
constexpr int kSparrow = 2;  // GEM, rarity C

// One panel serves the whole test: the first Open builds it and later ones show it again, as
// closing only hides it. Drones and tanks come from the shared rosters, so a change made through
// them is what the panel reads.
class DronePanelTest : public ScreensTest {
 protected:
  void Open(int tank, int dir, std::string_view language = "default") {
    // The game is started and the panel built only on the first call, so the language given to a
    // later call has no effect.
    if (!panel) {
      Start(language);
      auto asset = engine::Assets::Load<engine::Template>("UI/Screens/Garage/DronePanel");
      ASSERT_TRUE(asset);
      engine::Object* root = engine::Instantiate(*asset, canvas);
      panel = root->GetComponent<DroneUI>();
      ASSERT_NE(panel, nullptr);
    }
    panel->Obj().SetActive(true);
    panel->Setup(tank, dir);
    Tick();
  }
  // Returns a reference into the shared roster, so tests change the real drone and not a copy.
  static Drone& DroneAt(int i) { return PlayerDrone::Hub().playerDrone[static_cast<size_t>(i)]; }
  static Tank& TankAt(int i) { return PlayerTank::Hub().playerTank[static_cast<size_t>(i)]; }
  static int Gold() { return mygame::sdk::GameRes::getRes(mygame::sdk::RES_type::GOLD, 0); }
  static int Gems() { return mygame::sdk::GameRes::getRes(mygame::sdk::RES_type::CRYSTAL, 0); }
  // Adds the difference to the present balance, which may be negative.
  void SetGold(int value) { hub->AddCoin(value - Gold(), 0.0f, "test", false); }
  void SetGems(int value) { hub->AddGem(value - Gems(), 0.0f, "test", false); }
  // A missing label reads as an empty text here, so compare with a text that is not empty.
  std::string TextOf(const engine::Ref<engine::Text>& label) { return label.Get() ? label.Get()->text : ""; }
  // Looks at the parents too, so nothing in a closed panel counts as shown.
  bool ShownObj(engine::Object* object) { return object && object->ActiveInHierarchy(); }
  /// Taps the list cell of a drone, named by its key.
  void TapCell(int index) { ASSERT_TRUE(Tap("Cells/" + DroneAt(index).keyData)) << index; }

  DroneUI* panel = nullptr;
};

TEST_F(DronePanelTest, TheFirstOpeningShowsTheFirstDroneAndALaterOneKeepsTheLastShown) {
  Open(0, 0);
  EXPECT_EQ(panel->curDrone, &DroneAt(kGnat));
  // The list has one cell for each drone in the roster, in the same order, which lets the tests
  // use one index for both.
  EXPECT_EQ(panel->allItems.size(), PlayerDrone::Hub().playerDrone.size());
  EXPECT_EQ(TextOf(panel->droneName), DroneAt(kGnat).name);
  EXPECT_EQ(TextOf(panel->hp), std::to_string(DroneAt(kGnat).GetHp()));
  TapCell(kSparrow);
  EXPECT_EQ(panel->curDrone, &DroneAt(kSparrow));
  ASSERT_TRUE(Tap("closeButton"));
  // The panel is hidden and not destroyed, which is how it still knows the last drone when it
  // opens again.
  EXPECT_FALSE(panel->Obj().ActiveSelf());
  Open(0, 1);
  EXPECT_EQ(panel->curDrone, &DroneAt(kSparrow));
  // The slot comes from the new call, while the drone shown is kept from before.
  EXPECT_EQ(panel->dirDrone, 1);
}

TEST_F(DronePanelTest, UnlockPaysInTheDronesCurrencyAndTooLittleChangesNothing) {
  Open(0, 0);
  // Gnat costs gold, Sparrow gems; the unlock button shows the price and its currency.
  struct Case {
    int drone;
    bool gems;
  };
  for (const Case& c : {Case{kGnat, false}, Case{kSparrow, true}}) {
    SCOPED_TRACE(c.drone);
    Drone& drone = DroneAt(c.drone);
    TapCell(c.drone);
    EXPECT_EQ(TextOf(panel->priceUnlock), std::to_string(drone.price));
    EXPECT_EQ(panel->iconUnlockRes.Get()->Obj().GetComponent<engine::Image>()->sprite.path,
              c.gems ? "ui_icons/gem" : "ui_icons/coin");
    EXPECT_FALSE(ShownObj(&panel->selectBtn.Get()->Obj()));
    // One short of the price, the closest balance that must still be refused.
    c.gems ? SetGems(drone.price - 1) : SetGold(drone.price - 1);
    ASSERT_TRUE(Tap("unlockBtn"));
    EXPECT_FALSE(drone.isUnlock());
    EXPECT_EQ(c.gems ? Gems() : Gold(), drone.price - 1);
    // Seven above the price: exactly 7 left afterwards shows that the full price was taken, once,
    // from the right currency.
    c.gems ? SetGems(drone.price + 7) : SetGold(drone.price + 7);
    ASSERT_TRUE(Tap("unlockBtn"));
    EXPECT_TRUE(drone.isUnlock());
    EXPECT_EQ(c.gems ? Gems() : Gold(), 7);
    EXPECT_TRUE(ShownObj(&panel->selectBtn.Get()->Obj()));
    EXPECT_FALSE(ShownObj(&panel->unlockBtn.Get()->Obj()));
    // The cell in the list drops its lock at once, without the panel being opened again.
    EXPECT_FALSE(ShownObj(panel->allItems[static_cast<size_t>(c.drone)].Get()->lockObj.Get()));
  }
}

TEST_F(DronePanelTest, EveryFifthLevelCostsTheGemsTheButtonShowsAndRarityDStopsAt25) {
  Drone& gnat = DroneAt(kGnat);
  gnat.SetIsUnlock(true);
  // Level 3 is one step before the step that costs gems, so both kinds of price are met in two
  // taps.
  gnat.SetLevel(3);
  Open(0, 0);
  SetGold(1'000'000);
  SetGems(10'000);
  // Level 3 to 4: gold, at the price shown.
  const int goldPrice = ConfigStats::GetDroneUpgradeGold(3, Rality::D);
  EXPECT_EQ(TextOf(panel->goldUpgrade), std::to_string(goldPrice));
  EXPECT_FALSE(ShownObj(panel->upgradeGem.Get()));
  ASSERT_TRUE(Tap("upgradeBtn"));
  EXPECT_EQ(gnat.level(), 4);
  EXPECT_EQ(Gold(), 1'000'000 - goldPrice);
  // Level 4 to 5: gems, the figure of level 5.
  const int gemPrice = ConfigStats::GetDroneUpgradeGem(5, Rality::D);
  EXPECT_TRUE(ShownObj(panel->upgradeGem.Get()));
  EXPECT_EQ(TextOf(panel->gemUpgrade), std::to_string(gemPrice));
  ASSERT_TRUE(Tap("upgradeBtn"));
  EXPECT_EQ(gnat.level(), 5);
  EXPECT_EQ(Gems(), 10'000 - gemPrice);
  // A gem step takes no gold on top.
  EXPECT_EQ(Gold(), 1'000'000 - goldPrice);
  EXPECT_EQ(TextOf(panel->level), "Level 5");

  // From 24 the last step costs gems, GetDroneUpgradeGem(25, D); at 25 the cap mark replaces the button.
  gnat.SetLevel(24);
  // The level was set past the panel, which goes on showing the old price until it is refreshed.
  panel->Refresh();
  SetGems(10'000);
  const int lastPrice = ConfigStats::GetDroneUpgradeGem(25, Rality::D);
  EXPECT_EQ(TextOf(panel->gemUpgrade), std::to_string(lastPrice));
  ASSERT_TRUE(Tap("upgradeBtn"));
  EXPECT_EQ(gnat.level(), 25);
  EXPECT_EQ(Gems(), 10'000 - lastPrice);
  EXPECT_TRUE(ShownObj(panel->maxOb.Get()));
  // The tap finds no button to press, so the handler is called directly after it to show that the
  // cap holds there too.
  EXPECT_FALSE(Tap("upgradeBtn"));
  panel->OnClickUpgrade();
  EXPECT_EQ(gnat.level(), 25);
  EXPECT_EQ(Gems(), 10'000 - lastPrice);
}

TEST_F(DronePanelTest, AnUpgradeShortOfCurrencyChangesNothing) {
  Drone& gnat = DroneAt(kGnat);
  gnat.SetIsUnlock(true);
  Open(0, 0);
  // One coin short of the step from level 1 to 2.
  SetGold(ConfigStats::GetDroneUpgradeGold(1, Rality::D) - 1);
  const int before = Gold();
  ASSERT_TRUE(Tap("upgradeBtn"));
  EXPECT_EQ(gnat.level(), 1);
  EXPECT_EQ(Gold(), before);
  // A locked drone offers no upgrade, and a call for one does nothing.
  Drone& wisp = DroneAt(1);
  TapCell(1);
  EXPECT_FALSE(ShownObj(&panel->upgradeBtn.Get()->Obj()));
  // Plenty of gold, so only the lock can be what stops the upgrade.
  SetGold(1'000'000);
  panel->OnClickUpgrade();
  EXPECT_EQ(wisp.level(), 1);
  EXPECT_EQ(Gold(), 1'000'000);
}

TEST_F(DronePanelTest, EquippingTakesTheSlotFromItsHolderAndMovesTheDroneBetweenTanks) {
  Drone& a = DroneAt(kGnat);
  Drone& b = DroneAt(1);
  a.SetIsUnlock(true);
  b.SetIsUnlock(true);
  // The second drone holds the slot first, so equipping the other one has to push it out.
  b.EquipOn(TankAt(0), 0);
  Open(0, 0);
  EXPECT_EQ(TextOf(panel->selectLabel), "Select");
  ASSERT_TRUE(Tap("selectBtn"));
  EXPECT_EQ(TankAt(0).GetDrone(0), &a);
  // The drone pushed out is told as well; otherwise it would go on claiming a slot that another
  // drone holds.
  EXPECT_EQ(b.EquipPosition(), Drone::kNotEquipped);
  EXPECT_EQ(TextOf(panel->selectLabel), "Selected");
  EXPECT_EQ(panel->selectBtn.Get()->Obj().GetComponent<engine::Image>()->sprite.path, panel->iconBt[0]);
  // Pressing again keeps it there.
  ASSERT_TRUE(Tap("selectBtn"));
  EXPECT_EQ(TankAt(0).GetDrone(0), &a);
  // Opened for the second tank's right slot, the same drone moves over.
  Open(1, 1);
  EXPECT_EQ(TextOf(panel->selectLabel), "Select");
  ASSERT_TRUE(Tap("selectBtn"));
  EXPECT_EQ(TankAt(1).GetDrone(1), &a);
  // A drone sits in one place at a time, so moving it empties the old slot.
  EXPECT_EQ(TankAt(0).GetDrone(0), nullptr);
  // The place is kept as text: the tank's key, a comma and the slot number.
  EXPECT_EQ(a.EquipPosition(), TankAt(1).keyData + ",1");
}

TEST_F(DronePanelTest, ACellLightsOneStarMoreThanItsRarityAndLocksWhileNotOwned) {
  Open(0, 0);
  const auto& roster = PlayerDrone::Hub().playerDrone;
  for (size_t d = 0; d < roster.size(); ++d) {
    const DroneUIItem& cell = *panel->allItems[d].Get();
    // The rarity is used as a number: 0 lights the star at index 0 alone, and 2 lights three.
    const int rarity = static_cast<int>(roster[d].rality);
    for (size_t i = 0; i < cell.imageChange.size(); ++i) {
      const auto* image = cell.imageChange[i].Get()->Obj().GetComponent<engine::Image>();
      EXPECT_EQ(image->sprite.path, static_cast<int>(i) <= rarity ? "ui_garage/star_lit" : "ui_garage/star_empty")
          << roster[d].name << " star " << i;
    }
    EXPECT_EQ(ShownObj(cell.lockObj.Get()), !roster[d].isUnlock()) << roster[d].name;
  }
}

class DronePanelTexts : public DronePanelTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DronePanelTexts, EveryTextFits) {
  // With one drone unlocked and the other still locked, the upgrade texts and the unlock texts
  // both get checked.
  DroneAt(kGnat).SetIsUnlock(true);
  Open(0, 0, GetParam());
  for (int d : {kGnat, kSparrow}) {
    TapCell(d);
    // The tap has changed the texts, so they are laid out again before being measured.
    scene.System<engine::UiSystem>().Layout();
    // Compared with an empty list, so that a failure prints the faulty texts themselves.
    EXPECT_EQ(text_check::Faults(panel->Obj()), std::vector<std::string>{}) << "drone " << d;
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, DronePanelTexts, ::testing::Values("default", "es", "vi"));

}  // namespace
