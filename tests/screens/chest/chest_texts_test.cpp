// Every text of the chest shop, the chest opening and the gift popups reads whole in every language
// and shape, on the game's own canvas.

#include "../screens_fixture.h"
#include "../text_check.h"
#include "data/hub/hub_screen_requests.h"
#include "screens/chest/chest_open_ui.h"
#include "screens/chest/chest_ui.h"
#include "screens/gifts/ui_gift_popup.h"

namespace {

// The parameter is the language the game starts in. One test walks through all the screens in
// turn, at every shape.
class ChestTexts : public ScreensTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ChestTexts, NothingIsClippedOrTooSmall) {
  Start(GetParam());
  auto panelTemplate = engine::Assets::Load<engine::Template>("UI/Screens/Chest/ChestPanel");
  ASSERT_TRUE(panelTemplate);
  engine::Object* shopTab = engine::Instantiate(*panelTemplate->Root(), canvas);
  // The panel shares the canvas with the screens opened later, so it is switched on only for its
  // own check and kept out of theirs.
  shopTab->SetActive(false);
  // Six different kinds with amounts from one to five digits, so that both short and long figures
  // have to fit their cells.
  const GiftList haul{{"", RewardType::GOLD, 48'500},
                      {"", RewardType::GEM, 1200},
                      {"", RewardType::EVOLUTION_CARD_TANK, 350},
                      {"", RewardType::EVOLUTION_CARD_TANK_4, 69},
                      {"", RewardType::SpinTicket, 5},
                      {"", RewardType::CHEST_SUPPER, 1}};
  engine::UiSystem& ui = scene.System<engine::UiSystem>();
  text_check::AtEachShape(
      ui, *canvas, GetParam(), [&] { Tick(); },
      [&](const auto& check) {
        // A dozen held chests put a two-digit count on the slot's label.
        DataManager::AddChestData(RewardType::CHEST_SPECIAL, 12);
        shopTab->SetActive(true);
        check("chest shop");
        shopTab->SetActive(false);
        // Taken away again, or the count would grow with each shape: 12, then 24, then 36.
        DataManager::MinusChestData(RewardType::CHEST_SPECIAL, 12);

        ASSERT_TRUE(ChestOpenUI::Present(haul));
        // The opening takes a second, after which the first reward is on screen.
        Run(1.0f);
        check("a reward coming out");
        auto* opening = Screen<ChestOpenUI>(UIName::CHEST_OPEN_UI);
        // Goes straight to the summary without tapping through six rewards; the half second after
        // it lets the list come in.
        opening->ShowAllGift();
        Run(0.5f);
        check("the haul");
        opening->Hide(false);

        UIGiftPopup::ShowGift(nullptr, true, haul);
        check("gift popup");
        // The popup is still open from the haul and is given a new gift, which changes it from the
        // list to the single tank.
        UIGiftPopup::ShowGift(nullptr, true, {{"", RewardType::TANK_3, 1}});
        check("a tank won");
        Screen<UIBase>(UIName::GIFTPOPUP)->Hide(false);
        // Day 30 of 30 has two digits on both sides, a longer text than the first days give.
        UISubGiftPopup::ShowGift(nullptr, 30, 30, false, {{"", RewardType::GEM, 100}, {"", RewardType::GOLD, 5000}});
        check("subscription gift");
        Screen<UIBase>(UIName::GIFTSUBPOPUP)->Hide(false);
      });
}

// Each language is a test of its own, with its own game start, so a failure names the language.
INSTANTIATE_TEST_SUITE_P(Languages, ChestTexts, ::testing::Values("default", "es", "vi"));

}  // namespace
