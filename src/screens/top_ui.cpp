/*
 * Shows the player's currencies and animates their changes. Change signals carry an old and a new
 * figure and end in Count, which runs a tween between the two. UpdateAllText writes the stored
 * amounts at once instead, and runs each time ShowTopGroup switches the visible set. The plus
 * buttons ask HasTopUI first and then open a shop tab.
 */
#include "screens/top_ui.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "data/catalogue/item_data.h"
#include "data/hub/data_manager.h"
#include "data/player/game_res.h"
#include "data/quests/table_screen_requests.h"
#include "data/roster/player_tank.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/shop_link.h"
#include "screens/ui_extention.h"
#include "screens/ui_manager.h"

ENGINE_COMPONENT(TopUI);

namespace {

constexpr float kFxPunch = 0.25f;    // share the icon swells by when a figure grows
constexpr float kFxSeconds = 0.35f;  // length of that swell
// Compared with the name OnResChanged reports, so it has to match the stored counter's name
// exactly.
constexpr std::string_view kSharedCardCounter = "evolution_card_tank";

}  // namespace

void TopUIGroup::Describe(engine::Fields& fields) { fields("groupItem", groupItem); }

std::string TopUI::ConvertMoneyToString(int64_t money) {
  if (money < kMillion) return std::to_string(money);
  // Integer division cuts the remainder: 999999 stays in digits, while 1999999 reads "1M".
  return std::to_string(money / kMillion) + "M";
}

void TopUI::Describe(engine::Fields& fields) {
  UIBase::Describe(fields);
  fields("coinText", coinText)("gemText", gemText)("evoCardText", evoCardText)("evoTankCardText", evoTankCardText);
  fields("iconTankEvoCard", iconTankEvoCard);
  fields("plusCoin", plusCoin)("plusGem", plusGem)("plusEvoCard", plusEvoCard)("plusEvoTankCard", plusEvoTankCard);
  fields("coinFx", coinFx)("gemFx", gemFx);
  fields("uiGroup", uiGroup);
}

void TopUI::OnCreate() {
  UIBase::OnCreate();
  // The card counters are asked for by code that holds no bar; the live bar answers them.
  TopUICards::onSetEvoCardText.Connect(
      this, [this](int from, int to, float delay, bool anim) { Count(evoCardText, {}, from, to, delay, anim); });
  TopUICards::onSetEvoTankCardText.Connect(
      this, [this](int from, int to, float delay, bool anim) { SetEvoTankCardText(from, to, delay, anim); });
  // Cards also arrive without a call to the counter (a won battle's share): the shared counter
  // follows every stored change of its figure as well.
  mygame::sdk::GameRes::OnResChanged.Connect(this, [this](const std::string& name, int from, int to) {
    // The other resources share this signal, so changes under any other name are ignored.
    if (name == kSharedCardCounter) Count(evoCardText, {}, from, to, 0.0f, false);
  });
}

void TopUI::SetUp() {
  UIBase::SetUp();
  DataManager::OnAddCoin.Connect(
      this, [this](int from, int to, float delay, bool anim) { SetCoinText(from, to, delay, anim); });
  DataManager::OnAddGem.Connect(
      this, [this](int from, int to, float delay, bool anim) { SetGemText(from, to, delay, anim); });
  if (auto* b = plusCoin.Get()) b->onClick.AddListener(*this, [this] { OnClickPlusCoin(); });
  if (auto* b = plusGem.Get()) b->onClick.AddListener(*this, [this] { OnClickPlusGem(); });
  if (auto* b = plusEvoCard.Get()) b->onClick.AddListener(*this, [this] { OnClickPlusEvoCard(); });
  if (auto* b = plusEvoTankCard.Get()) b->onClick.AddListener(*this, [this] { OnClickPlusEvoTankCard(); });
  // Starts on the currencies and also fills in the figures, since ShowTopGroup ends in
  // UpdateAllText.
  ShowTopGroup(0);
}

void TopUI::ShowTopGroup(int index) {
  // Everything goes off before the chosen group goes on, so an object listed in two groups still
  // ends up visible. An index outside the list leaves all groups hidden.
  for (const TopUIGroup& group : uiGroup)
    for (const auto& item : group.groupItem)
      if (engine::Object* o = item.Get()) o->SetActive(false);
  if (index >= 0 && index < static_cast<int>(uiGroup.size()))
    for (const auto& item : uiGroup[static_cast<size_t>(index)].groupItem)
      if (engine::Object* o = item.Get()) o->SetActive(true);
  UpdateAllText();
}

// Gems are stored as CRYSTAL. The tank's own card figure is left out, because it depends on a
// roster index that is not known here.
void TopUI::UpdateAllText() {
  UIExtention::SetValue(coinText.Get(),
                        ConvertMoneyToString(mygame::sdk::GameRes::getRes(mygame::sdk::RES_type::GOLD, 0)), 1.0f);
  UIExtention::SetValue(gemText.Get(),
                        ConvertMoneyToString(mygame::sdk::GameRes::getRes(mygame::sdk::RES_type::CRYSTAL, 0)), 1.0f);
  UIExtention::SetValue(evoCardText.Get(), mygame::sdk::GameRes::getRes(mygame::sdk::RES_type::EVOLUTION_CARD_TANK, 0),
                        1.0f);
}

// Writes the figure directly, without counting, and sets the icon to the card type of that tank.
void TopUI::SetEvoTankCardText(int index) {
  UIExtention::SetValue(evoTankCardText.Get(), PlayerTank::GetEvoCard(index), 1.0f);
  if (engine::Image* icon = iconTankEvoCard.Get())
    icon->sprite.path = ItemData::Hub().GetIcon(PlayerTank::GetEvoCardType(index));
}

void TopUI::SetCoinText(int startValue, int endValue, float delayTime, bool showAnim) {
  Count(coinText, coinFx, startValue, endValue, delayTime, showAnim);
}

void TopUI::SetGemText(int startValue, int endValue, float delayTime, bool showAnim) {
  Count(gemText, gemFx, startValue, endValue, delayTime, showAnim);
}

// Counts the figure only; the icon stays as the overload with a roster index last set it.
void TopUI::SetEvoTankCardText(int startValue, int endValue, float delayTime, bool showAnim) {
  Count(evoTankCardText, {}, startValue, endValue, delayTime, showAnim);
}

// The digits count for a second whatever showAnim says; that flag governs the icon's swell alone.
// The tween works in floats, which hold whole numbers exactly up to 16777216, so figures below a
// million, shown digit by digit, keep their last digit.
void TopUI::Count(engine::Ref<engine::Text> label, engine::Ref<engine::Object> fx, int startValue, int endValue,
                  float delayTime, bool showAnim) {
  // A negative end figure counts down to 0.
  const int target = std::max(endValue, 0);
  // With showAnim and an icon given, 500 to 800 swells the icon, while 800 to 500 or an unchanged
  // figure does not. The card counters pass no icon and so never swell.
  const bool playFx = fx.Get() && startValue < target && showAnim;
  // Real seconds: the bar also counts over a paused battle's popups.
  engine::Tweens::Float(
      this, static_cast<float>(startValue), static_cast<float>(target), kCountSeconds,
      [label](float value) { UIExtention::SetValue(label.Get(), ConvertMoneyToString(std::lround(value))); })
      .Delay(delayTime)
      .RealTime()
      .OnStart([fx, playFx] {
        // Looked up again as the count starts, because the delay may have outlasted the object.
        engine::Object* icon = fx.Get();
        if (!playFx || !icon) return;
        engine::Tweens::PunchScale(icon, glm::vec3(kFxPunch, kFxPunch, 0.0f), kFxSeconds).RealTime();
      });
}

bool TopUI::HasTopUI() const {
  UIManager* manager = UIManager::Instance();
  if (!manager) return false;
  for (UIName id : {UIName::FEATUREUNLOCK, UIName::CHEST_OPEN_UI})
    if (UIBase* screen = manager->GetUI(id); screen && screen->Obj().ActiveInHierarchy()) return true;
  return false;
}

void TopUI::OnClickPlusCoin() {
  // Keeps the shop from opening over the unlock popup or the chest.
  if (HasTopUI()) return;
  shop_link::OpenShop(shop_link::kCurrencyTab);
}

void TopUI::OnClickPlusGem() {
  if (HasTopUI()) return;
  shop_link::OpenShop(shop_link::kCurrencyTab);
}

void TopUI::OnClickPlusEvoCard() {
  if (HasTopUI()) return;
  // The bar returns to the currencies only if the shop did open; otherwise the group on show
  // stays.
  if (shop_link::OpenShop(shop_link::kEvoCardTab)) ShowTopGroup(0);
}

// A tank's own cards lead to the same shop tab as the shared ones.
void TopUI::OnClickPlusEvoTankCard() { OnClickPlusEvoCard(); }
