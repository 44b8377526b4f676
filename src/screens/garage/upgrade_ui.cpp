/*
 * Drives the garage screen: a carousel with a page for each tank, the stats and buttons of the
 * tank on show, and the evolution, skins and drone panels around it. Swipes, arrows and jumps end
 * in SelectTank, which redraws the screen from the model and sets tankIndex, tank, currentTank and
 * skeletonGraphic together. loadListTank builds the pages and Hide destroys them, so page
 * references hold only in between. During a tutorial lockUpgradeAction and AbleSwip keep the
 * player on one tank.
 */
#include "screens/garage/upgrade_ui.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/config/config_stats.h"
#include "data/hub/data_manager.h"
#include "data/player/game_res.h"
#include "data/quests/table_screen_requests.h"
#include "data/roster/drone.h"
#include "data/roster/player_tank.h"
#include "data/roster/tank_evolution.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/ui/page_swiper.h"
#include "framework/ui/small_components.h"
#include "platform/fir_helper.h"
#include "screens/battle/result_screen.h"
#include "screens/garage/garage_drone_panel.h"
#include "screens/garage/garage_parts.h"
#include "screens/garage/ui_skins_slt.h"
#include "screens/home/main_ui.h"
#include "screens/shop_link.h"
#include "screens/top_ui.h"
#include "screens/ui_extention.h"
#include "screens/ui_manager.h"
#include "screens/widgets/skeleton_graphic.h"
#include "screens/widgets/tank_evolution_view.h"

ENGINE_COMPONENT(UpgradeUI);

using mygame::sdk::GameRes;
using mygame::sdk::RES_type;

using battle_screens::SetActive;

namespace {

constexpr const char* kEmotion = "Emotion";
constexpr const char* kIdle = "Idle";
constexpr int kTopGroupCurrency = 0;
constexpr int kTopGroupCards = 1;
constexpr int kStarsAWrap = 5;  // a row of stars wraps into upgraded stars past five

TopUI* TopBar() {
  UIManager* ui = UIManager::Instance();
  return ui ? ui->topUI.Get() : nullptr;
}

void ShowTopGroup(int group) {
  if (TopUI* top = TopBar()) top->ShowTopGroup(group);
}

}  // namespace

void UpgradeUI::Describe(engine::Fields& fields) {
  UIBase::Describe(fields);
  fields("tankPrefab", tankPrefab)("otherUnlock", otherUnlock)("evolution", evolution)("droneUI", droneUI);
  fields("upgradeTutorial", upgradeTutorial)("evolveTutorial", evolveTutorial)("tankContent", tankContent);
  fields("userText", userText)("starImages", starImages)("iconBt", iconBt)("upgrade", upgrade);
  fields("notBuyOb", notBuyOb)("maxOb", maxOb)("upgradeGem", upgradeGem)("tankUpgrade", tankUpgrade);
  fields("tankElvove", tankElvove)("drone", drone)("unlock", unlock)("select", select);
  fields("nextTank", nextTank)("backTank", backTank)("elvoveBtn", elvoveBtn)("upgradeBtn", upgradeBtn);
  fields("droneBtn", droneBtn)("droneIcon", droneIcon)("tankName", tankName)("level", level);
  fields("tankRality", tankRality)("goldUpgrade", goldUpgrade)("gemUpgrade", gemUpgrade);
  fields("priceUnlock", priceUnlock)("hp", hp)("damage", damage)("speed", speed)("selTank", selTank);
  fields("upgradeFx", upgradeFx)("buttonSkins", buttonSkins)("iSkinsSlt", iSkinsSlt)("droneAt", droneAt);
  fields("stage", stage)("tabFaces", tabFaces);
}

void UpgradeUI::OnCreate() {
  UIBase::OnCreate();
  // What the evolution panel asks of its garage.
  GarageRequests::onEvoTab.Connect(this, [this] { OnClickEvoTab(); });
  GarageRequests::onEvolution.Connect(this, [this] { Evolution(); });
  GarageRequests::onAbleSwip.Connect(this, [this](bool able) { AbleSwip(able); });
  GarageRequests::onReleaseUpgradeLock.Connect(this, [this] { lockUpgradeAction = false; });
  // The drone panel comes in a template of its own, copied into its slot once.
  if (engine::Object* slot = droneUI.Get())
    if (ScreenSlot* place = slot->GetComponent<ScreenSlot>()) place->Fill();
  // The panel is known here only by its interface, which has no object, so the cast to Component
  // is what reaches the object to hide.
  if (GarageDronePanel* panel = DronePanel())
    if (auto* component = dynamic_cast<engine::Component*>(panel)) component->Obj().SetActive(false);
}

// Looked up at each call and not stored. The true makes the search take in inactive objects, which
// it must, because the panel stays hidden until a drone slot is pressed.
GarageDronePanel* UpgradeUI::DronePanel() const {
  engine::Object* slot = droneUI.Get();
  return slot ? slot->GetComponentInChildren<GarageDronePanel>(true) : nullptr;
}

// Falls back to the shared roster while data is still null. The pointer aims into the roster's
// vector, and an index out of range gives null.
Tank* UpgradeUI::RosterTank(int index) const {
  PlayerTank& roster = data ? *data : PlayerTank::Hub();
  if (index < 0 || index >= static_cast<int>(roster.playerTank.size())) return nullptr;
  return &roster.playerTank[static_cast<size_t>(index)];
}

int UpgradeUI::RosterSize() const {
  const PlayerTank& roster = data ? *data : PlayerTank::Hub();
  return static_cast<int>(roster.playerTank.size());
}

// Answers 0 when there is no hub or no tank has the stored key, so the garage then opens on the
// first tank.
int UpgradeUI::IndexOfCurrentTank() const {
  const DataManager* hub = DataManager::Instance();
  const std::string current = hub ? hub->CurrentTank() : std::string();
  for (int i = 0; i < RosterSize(); ++i)
    if (RosterTank(i)->keyData == current) return i;
  return 0;
}

void UpgradeUI::SetUp() {
  UIBase::SetUp();
  data = &PlayerTank::Hub();
  Initialized();
}

// Builds the carousel and binds the buttons. Binding belongs here and not in Show, which runs at
// each opening and would add the listeners again. Once isInitialized is set, a wanted tank can be
// jumped to directly.
void UpgradeUI::Initialized() {
  loadListTank();
  UpdateSkin();
  isInitialized = true;
  // The carousel was paged to tankIndex as it was built.
  if (::swipe* pager = swipe.Get()) pager->Obj().SetActive(true);
  battle_screens::Bind(*this, upgrade, [this] { UpgradeClick(); });
  battle_screens::Bind(*this, select, [this] { SelectClick(); });
  battle_screens::Bind(*this, unlock, [this] { UnLockClick(); });
  battle_screens::Bind(*this, nextTank, [this] { NextTankClick(); });
  battle_screens::Bind(*this, backTank, [this] { BackTankClick(); });
  battle_screens::Bind(*this, elvoveBtn, [this] { OnClickEvoTab(); });
  battle_screens::Bind(*this, upgradeBtn, [this] { OnClickUpgradeTab(); });
  for (size_t i = 0; i < droneBtn.size(); ++i)
    battle_screens::Bind(*this, droneBtn[i], [this, i] { OnClickSelectDrone(static_cast<int>(i)); });
  battle_screens::Bind(*this, buttonSkins, [this] { OnClickSkins(); });
}

// Pages are built only while the list is empty, so calling this from each Show is fine: Hide
// empties the list and the next Show fills it again. Choosing the index and setting up the
// carousel happen on every call that has pages.
void UpgradeUI::loadListTank() {
  SkeletonGraphic* prefab = tankPrefab.Get();
  engine::Object* content = tankContent.Get();
  if (listTank.empty() && prefab && content) {
    if (!data) data = &PlayerTank::Hub();
    for (int i = 0; i < RosterSize(); ++i) {
      SkeletonGraphic* page = engine::Instantiate(*prefab, content);
      if (!page) continue;
      page->Initialize();
      page->SetAnimation(0, kIdle, true);
      listTank.emplace_back(page);
      // The drone picture is copied onto the last tank's page alone, and only while no copy is
      // alive. Its position and scale are then set under the new parent.
      if (i == RosterSize() - 1) {
        if (!droneClone.Get())
          if (engine::Object* picture = drone.Get()) {
            engine::Object* clone = engine::Instantiate(*picture, &page->Obj());
            clone->SetActive(true);
            droneClone.Reset(clone);
          }
        if (engine::Object* clone = droneClone.Get()) {
          if (auto* rect = clone->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(droneAt);
          clone->SetLocalScale(glm::vec3(1.0f));
        }
      }
      page->Obj().SetActive(true);
      if (lastTankIndex == -1 &&
          RosterTank(i)->keyData == (DataManager::Instance() ? DataManager::Instance()->CurrentTank() : ""))
        tankIndex = i;
    }
  }
  // A tank asked for through OnSetSelectTank wins over the tank in use; -1 means that none was
  // asked for.
  if (lastTankIndex != -1) tankIndex = lastTankIndex;
  UpdateSkin();
  if (listTank.empty()) return;
  // The return above is needed here: with no pages the upper bound would be -1, below the lower
  // bound of 0, and std::clamp is undefined for such a range.
  tankIndex = std::clamp(tankIndex, 0, static_cast<int>(listTank.size()) - 1);
  ::swipe::Carousel(content, swipe, tankIndex, [this](int page) { SelectTank(page); });
  SetActive(tankContent.Get(), true);
}

// Page i takes its look from roster tank i, so the pages must keep the roster's order.
void UpgradeUI::UpdateSkin() {
  for (size_t i = 0; i < listTank.size(); ++i)
    if (SkeletonGraphic* page = listTank[i].Get()) PlayerTank::SetTankGraphicPreview(*page, static_cast<int>(i), -1);
}

// Gives each star a picture state: 0 not reached, 1 reached, 2 upgraded, or -1 for hidden. The
// tank has t = rarity + evolve level stars. With five stars, t = 3 gives 1 1 1 0 0; t = 7 passes
// the row by 7 % 5 = 2 and gives 2 2 1 1 1.
std::vector<int> UpgradeUI::StarStates(int starCount, int rality, int evolveLevel, int evolveSteps) {
  const int t = rality + evolveLevel;
  const bool limit = ConfigStats::isClaimTankStar();
  std::vector<int> states(static_cast<size_t>(std::max(starCount, 0)));
  for (int s = 0; s < starCount; ++s) {
    int state = 1;
    if (s >= t)
      state = 0;
    else if (t > kStarsAWrap && s < t % kStarsAWrap)
      state = 2;
    // With the limit on, stars past rarity plus evolution steps are hidden, since this tank cannot
    // reach them. Rarity 1 with 3 steps hides star 4 and those after it.
    if (limit && s >= rality + evolveSteps) state = -1;
    states[static_cast<size_t>(s)] = state;
  }
  return states;
}

// The first field tells whether the price is in gems. With a gem step every five levels, level 4
// pays the gem price looked up for level 5, while level 3 pays the gold price looked up for level
// 3.
UpgradeUI::UpgradePrice UpgradeUI::PriceOfUpgrade(int level, int rality) {
  const auto r = static_cast<Rality>(rality);
  if (level % kGemLevelEvery == kGemLevelEvery - 1) return {true, ConfigStats::GetTankUpgradeGem(level + 1, r)};
  return {false, ConfigStats::GetTankUpgradeGold(level, r)};
}

// Puts tank id on show and redraws what depends on it. It does not move the carousel, so callers
// that change the index themselves also call ChangePage. An id without a model or a page changes
// nothing.
void UpgradeUI::SelectTank(int id) {
  Tank* model = RosterTank(id);
  if (!model || id >= static_cast<int>(listTank.size())) return;
  skeletonGraphic = listTank[static_cast<size_t>(id)];
  tank = model;

  // The skins button needs all three: this one model, exactly this evolve level, and at least one
  // of the extra skin's item.
  const bool skins = model->keyData == kSkinTank && model->evolveLevel() == kSkinEvolveLevel &&
                     GameRes::getRes(RewardType::SKIN_TANK_1_0, 0) > 0;
  SetActive(buttonSkins, skins);
  // The panel is told the chosen look even while it is closed, because ShowUI starts its preview
  // from this name. The 2 matches UISkinsSlt::kFirstOfferedSkin and must follow it.
  if (UISkinsSlt* panel = iSkinsSlt.Get()) {
    SkeletonGraphic* page = skeletonGraphic.Get();
    panel->SetSkinSelected(model->skinSelected() == -1 ? "Level_" + std::to_string(model->evolveLevel())
                                                       : (page ? page->SkinName(2) : std::string()));
  }

  UIExtention::SetValue(tankName.Get(), model->name, kNameScale);
  for (size_t i = 0; i < tankRality.size(); ++i)
    SetActive(tankRality[i].Get(), static_cast<int>(i) == static_cast<int>(model->rality));

  tankIndex = id;
  // With 4 tanks, index 0 hides the back arrow and index 3 the next arrow.
  SetActive(backTank, tankIndex > 0);
  SetActive(nextTank, tankIndex < RosterSize() - 1);

  const std::vector<int> stars = StarStates(static_cast<int>(starImages.size()), static_cast<int>(model->rality),
                                            model->evolveLevel(), model->EvolutionLevels());
  for (size_t s = 0; s < starImages.size(); ++s)
    if (ImageChange* star = starImages[s].Get()) {
      // State -1 only hides the star. It must not reach ChangeImageUI, which takes the state as a
      // picture index.
      star->Obj().SetActive(stars[s] >= 0);
      if (stars[s] >= 0) star->ChangeImageUI(stars[s], false);
    }

  // The old intro is stopped first, because introRoutine holds a single handle and Hide can stop
  // only the one kept there.
  StopRoutine(introRoutine);
  introRoutine = StartRoutine(PlayIntro(tankIndex));

  if (model->isUnlock()) {
    ShowOwnedStats(*model);
    SetActive(unlock, false);
    SetActive(upgrade, true);
    ShowUpgradeFace(*model);
    UIExtention::SetValue(otherUnlock.Get(), "");
    SetActive(notBuyOb.Get(), false);
  } else {
    UIExtention::SetValue(level.Get(), "");
    UIExtention::SetValue(damage.Get(), model->GetDamage());
    UIExtention::SetValue(hp.Get(), model->GetHp());
    UIExtention::SetValue(speed.Get(), fmt::format("{:.1f}", model->GetSpeed()));
    SetActive(elvoveBtn, model->evolveLevel() < model->EvolutionLevels());
    UIExtention::SetValue(goldUpgrade.Get(), model->price);
    SetActive(upgrade, false);
    SetActive(maxOb.Get(), false);
    // A note stands for a tank that is obtained elsewhere, and it takes the place of the unlock
    // button. Types that fall to the default leave it null and get a price.
    const char* note = nullptr;
    switch (model->unlockType) {
      case UnlockType::SPIN: note = "Unlock_in_spin"; break;
      case UnlockType::DAILYLOGIN: note = "Unlock_in_daily"; break;
      case UnlockType::EVENT_PVP: note = "Unlock_in_pvp"; break;
      // The store sells these; until this build has one, the note says so instead of a price.
      case UnlockType::IN_APP: note = "Unlock_in_shop"; break;
      default: break;
    }
    if (note) {
      UIExtention::SetText(otherUnlock.Get(), note);
      SetActive(notBuyOb.Get(), true);
      SetActive(unlock, false);
    } else {
      UIExtention::SetValue(otherUnlock.Get(), "");
      SetActive(notBuyOb.Get(), false);
      SetActive(unlock, true);
      // For ads the price is the number of views needed, so the label shows progress: 2/5 after
      // two of five views.
      if (model->unlockType == UnlockType::WATCH_ADS)
        UIExtention::SetValue(priceUnlock.Get(), fmt::format("{}/{}", model->NumberOfAdsView(), model->price));
      else
        UIExtention::SetValue(priceUnlock.Get(), model->price);
      // Picture 0 is for coins, 1 for gems and 2 for the remaining types that get this far, ads
      // among them.
      const int face = model->unlockType == UnlockType::COIN ? 0 : model->unlockType == UnlockType::GEM ? 1 : 2;
      if (engine::Button* button = unlock.Get())
        if (ImageChange* icon = button->Obj().GetComponentInChildren<ImageChange>(true))
          icon->ChangeImageUI(face, false);
    }
  }

  ShowSelectFace(*model);
  currentTank = model;
  // The leading :: is needed, as the plain name inside this class means the method and not the
  // widget type.
  if (::SelectTank* roster = selTank.Get()) roster->UnSelect(*model);

  // Reads currentTank, so it has to follow the assignment above.
  SetupDrone();
  FIRhelper::logEvent(fmt::format("upgrade_view_tank_{}", id));
}

void UpgradeUI::ShowOwnedStats(const Tank& model) {
  UIExtention::SetText(level.Get(), "Level_x", UIExtention::StateCapText::None, UIExtention::FormatText::F_Int,
                       model.level());
  UIExtention::SetValue(damage.Get(), model.GetDamage());
  UIExtention::SetValue(hp.Get(), model.GetHp());
  // Rounded to one decimal place: 2.46 shows as 2.5.
  UIExtention::SetValue(speed.Get(), fmt::format("{:.1f}", model.GetSpeed()));
}

// Fills both prices and shows one face. The gem test and the lookup levels are those of
// PriceOfUpgrade and must stay in step with it, or the face would promise another price.
void UpgradeUI::ShowUpgradeFace(const Tank& model) {
  const int lv = model.level();
  const auto r = model.rality;
  const bool gems = lv % kGemLevelEvery == kGemLevelEvery - 1;
  UIExtention::SetValue(goldUpgrade.Get(), ConfigStats::GetTankUpgradeGold(lv, r));
  UIExtention::SetValue(gemUpgrade.Get(), ConfigStats::GetTankUpgradeGem(lv + 1, r));
  SetActive(upgradeGem.Get(), gems);
  // The gold face gives way to the gem face on every fifth level.
  if (engine::Text* gold = goldUpgrade.Get()) SetActive(gold->Obj().Parent(), !gems);
  SetActive(maxOb.Get(), lv >= ConfigStats::GetMaxLevelUpgrade(r));
  SetActive(elvoveBtn, model.evolveLevel() < model.EvolutionLevels());
}

// The tank in use is recognised by its key. Without a hub no tank counts as in use.
void UpgradeUI::ShowSelectFace(const Tank& model) {
  const DataManager* hub = DataManager::Instance();
  const bool isCurrent = hub && model.keyData == hub->CurrentTank();
  SetActive(select, model.isUnlock());
  ShowChoiceFace(select.Get(), iconBt, isCurrent);
  SetActive(userText.Get(), isCurrent);
}

// Shared with the skins panel. It relies on the button's layout: the picture is the first child,
// and the label is the first child of the picture. A missing part is skipped, and the picture
// changes only when both faces are given, the chosen one first.
void UpgradeUI::ShowChoiceFace(engine::Button* button, const std::vector<std::string>& faces, bool chosen) {
  if (!button) return;
  engine::Object* face = button->Obj().Child(0);
  if (auto* image = face ? face->GetComponent<engine::Image>() : nullptr; image && faces.size() >= 2)
    image->sprite.path = faces[chosen ? 0 : 1];
  engine::Object* label = face ? face->Child(0) : nullptr;
  if (auto* text = label ? label->GetComponent<engine::Text>() : nullptr)
    UIExtention::SetText(text, chosen ? "Selected" : "Select");
}

engine::Routine UpgradeUI::PlayIntro(int idx) {
  if (idx < 0 || idx >= static_cast<int>(listTank.size())) co_return;
  // Held as a Ref across the wait, since Hide may destroy the pages meanwhile. The pointer is
  // fetched again before the idle loop starts.
  engine::Ref<SkeletonGraphic> shown = listTank[static_cast<size_t>(idx)];
  SkeletonGraphic* graphic = shown.Get();
  if (!graphic) co_return;
  graphic->SetAnimation(0, kEmotion, false);
  // Waits for the length of the emotion clip in real time, so the idle loop takes over as the clip
  // ends.
  co_await engine::RealSeconds(graphic->AnimationDuration(kEmotion));
  if (SkeletonGraphic* still = shown.Get()) still->SetAnimation(0, kIdle, true);
}

// A wish outside the list is pulled in: with 6 pages, 9 opens page 5 and -1 opens page 0.
void UpgradeUI::JumpTo(int index) {
  if (listTank.empty()) return;
  tankIndex = std::clamp(index, 0, static_cast<int>(listTank.size()) - 1);
  if (::swipe* pager = swipe.Get()) pager->ChangePage(tankIndex, true);
  SelectTank(tankIndex);
}

void UpgradeUI::NextTankClick() {
  // The lock stops the arrows as AbleSwip(false) stops swiping. A tutorial needs both, or the
  // player could still leave the tank.
  if (lockUpgradeAction || tankIndex + 1 >= static_cast<int>(listTank.size())) return;
  ++tankIndex;
  if (::swipe* pager = swipe.Get()) pager->ChangePage(tankIndex, false);
  SelectTank(tankIndex);
}

void UpgradeUI::BackTankClick() {
  if (lockUpgradeAction || tankIndex <= 0) return;
  --tankIndex;
  if (::swipe* pager = swipe.Get()) pager->ChangePage(tankIndex, false);
  SelectTank(tankIndex);
}

// While the garage is closed the list is empty, since Hide clears it, so the index waits in
// lastTankIndex until the next loadListTank and Show read it.
void UpgradeUI::OnSetSelectTank(int i) {
  if (isInitialized && !listTank.empty()) {
    JumpTo(i);
  } else {
    lastTankIndex = i;
  }
}

void UpgradeUI::SetupDrone() {
  const bool owned = currentTank && currentTank->isUnlock();
  // The slots lead to the drone panel; a build without the panel shows none.
  const bool panel = DronePanel() != nullptr;
  // The slot buttons need an owned tank and a panel to open, while the icons below depend only on
  // what is equipped.
  for (size_t i = 0; i < droneBtn.size(); ++i) SetActive(droneBtn[i], owned && panel);
  for (size_t i = 0; i < droneIcon.size(); ++i) {
    SkeletonGraphic* icon = droneIcon[i].Get();
    if (!icon) continue;
    // Icon i stands for drone slot i. An empty slot, or a drone without skeleton data, hides its
    // icon.
    const Drone* equipped = currentTank ? currentTank->GetDrone(static_cast<int>(i)) : nullptr;
    if (!equipped || equipped->skeletonData.empty()) {
      icon->Obj().SetActive(false);
      continue;
    }
    icon->Obj().SetActive(true);
    icon->skeleton.path = equipped->skeletonData;
    icon->Initialize();
    icon->SetAnimation(0, kIdle, true);
  }
}

void UpgradeUI::OnClickSelectDrone(int dir) {
  GarageDronePanel* panel = DronePanel();
  if (!panel) return;
  // Activation comes before Setup, because the panel's first OnEnable loads the list and chooses
  // the drone that Setup then draws.
  if (auto* component = dynamic_cast<engine::Component*>(panel)) component->Obj().SetActive(true);
  panel->Setup(tankIndex, dir);
}

void UpgradeUI::RefreshEvolutionView() {
  TankEvolution* panel = evolution.Get();
  if (!panel) return;
  panel->Initialized(tankIndex);
  if (TankEvolutionView* view = panel->GetComponent<TankEvolutionView>()) view->Refresh();
}

// Swaps the stage and the two tab pictures, with face 0 for the open tab and face 1 for the other.
// With fewer than two faces only the stage changes.
void UpgradeUI::ShowTab(bool evolutionTab) {
  SetActive(stage.Get(), !evolutionTab);
  if (tabFaces.size() < 2) return;
  const auto face = [this](const engine::Ref<engine::Button>& tab, bool chosen) {
    if (auto* image = tab.Get() ? tab->Obj().GetComponent<engine::Image>() : nullptr)
      image->sprite.path = tabFaces[chosen ? 0 : 1];
  };
  face(upgradeBtn, !evolutionTab);
  face(elvoveBtn, evolutionTab);
}

void UpgradeUI::OnClickUpgradeTab() {
  ShowTab(false);
  SetActive(tankElvove.Get(), false);
  SetActive(tankUpgrade.Get(), true);
  SetActive(tankContent.Get(), true);
  SetActive(upgradeTutorial.Get(), false);
  SetActive(evolveTutorial.Get(), false);
  // A step of the evolution tab may have changed the model's look.
  UpdateSkin();
  // Redraws the tank after the evolution tab, where its evolve level, and with it the stars, stats
  // and skins button, may have changed.
  SelectTank(tankIndex);
  ShowTopGroup(kTopGroupCurrency);
}

void UpgradeUI::OnClickEvoTab() {
  ShowTab(true);
  SetActive(tankElvove.Get(), true);
  SetActive(tankUpgrade.Get(), false);
  SetActive(tankContent.Get(), false);
  SetActive(upgradeTutorial.Get(), false);
  SetActive(evolveTutorial.Get(), false);
  RefreshEvolutionView();
  ShowTopGroup(kTopGroupCards);
  if (TopUI* top = TopBar()) top->SetEvoTankCardText(tankIndex);
}

// Acts only while the evolution tab is really on screen: ActiveInHierarchy also counts the
// parents, so a closed garage is left alone.
void UpgradeUI::Refresh() {
  if (!Obj().ActiveInHierarchy()) return;
  engine::Object* panel = tankElvove.Get();
  if (!panel || !panel->ActiveInHierarchy()) return;
  ShowTopGroup(kTopGroupCards);
  if (TopUI* top = TopBar()) top->SetEvoTankCardText(tankIndex);
  RefreshEvolutionView();
  SelectTank(tankIndex);
}

void UpgradeUI::Evolution() {
  // Refresh does nothing once the evolution tab is hidden, so it has to run before
  // OnClickUpgradeTab switches over.
  Refresh();
  OnClickUpgradeTab();
  UpdateSkin();
  SelectTank(tankIndex);
  if (currentTank) SetActive(elvoveBtn, currentTank->evolveLevel() < currentTank->EvolutionLevels());
}

void UpgradeUI::AbleSwip(bool enable) {
  if (::swipe* pager = swipe.Get()) pager->SetEnabled(enable);
}

void UpgradeUI::OnClickSkins() {
  SetActive(tankElvove.Get(), false);
  SetActive(tankUpgrade.Get(), false);
  SetActive(tankContent.Get(), true);
  SetActive(upgradeTutorial.Get(), false);
  SetActive(evolveTutorial.Get(), false);
  // Sets tank, skeletonGraphic and the panel's chosen look, all of which ShowUI takes up next.
  SelectTank(tankIndex);
  if (UISkinsSlt* panel = iSkinsSlt.Get()) {
    panel->Obj().SetActive(true);
    panel->ShowUI(this, tank, skeletonGraphic.Get());
  }
  // Hidden only now, because the SelectTank call above may have switched the button on again.
  SetActive(buttonSkins, false);
  ShowTopGroup(kTopGroupCurrency);
}

// Called by the skins panel as it closes. The button can return without a new check, since the
// panel was opened through it.
void UpgradeUI::HideSkins() {
  SetActive(tankUpgrade.Get(), true);
  SetActive(buttonSkins, true);
  ShowTopGroup(kTopGroupCurrency);
}

// Decides on a tutorial, rebuilds the pages that Hide destroyed, jumps to a tank and then puts the
// screen back on the upgrade tab with the side panels closed.
void UpgradeUI::Show() {
  UIBase::Show();
  // A tutorial moves from step 1 to 2 as soon as it is shown, so the next Show does not start it
  // again. The upgrade one goes first; if it is not due or the gold is short, the evolution one
  // gets its turn.
  if (DataManager::TutorialUpgrade() == 1 && GameRes::getRes(RES_type::GOLD, 0) >= kTutorialGold) {
    DataManager::SetTutorialUpgrade(2);
    SetActive(upgradeTutorial.Get(), true);
    SetActive(evolveTutorial.Get(), false);
    AbleSwip(false);
    lockUpgradeAction = true;
  } else if (DataManager::TutorialEvolve() == 1) {
    if (Tank* first = RosterTank(0)) {
      // Both card counters are added up and only the gap is granted: with 3 held and 10 needed, 7
      // are added, so the tutorial's evolution can be paid for.
      const int held = PlayerTank::GetEvoCard(0) + GameRes::getRes(RES_type::EVOLUTION_CARD_TANK, 0);
      const int needed = first->EvolveCost(1);
      if (held < needed) {
        GameRes::AddRes(first->evoCardType, needed - held, "tutorial_evolution");
        FIRhelper::logEvent("tutorial_evolution");
      }
      DataManager::SetTutorialEvolve(2);
      SetActive(upgradeTutorial.Get(), false);
      SetActive(evolveTutorial.Get(), true);
      AbleSwip(false);
      lockUpgradeAction = true;
      // Makes the first tank the one in use, so that IndexOfCurrentTank leads the jump below to
      // it, unless another tank was asked for.
      if (DataManager* hub = DataManager::Instance()) hub->SetCurrentTank(first->keyData);
    }
  } else {
    // With no tutorial to show, the arrows and swiping are released again, which also clears a
    // lock left from an earlier opening.
    SetActive(upgradeTutorial.Get(), false);
    SetActive(evolveTutorial.Get(), false);
    lockUpgradeAction = false;
    AbleSwip(true);
  }
  loadListTank();
  if (isInitialized) {
    JumpTo(lastTankIndex == -1 ? IndexOfCurrentTank() : lastTankIndex);
    UpdateSkin();
  }
  if (GarageDronePanel* panel = DronePanel())
    if (auto* component = dynamic_cast<engine::Component*>(panel)) component->Obj().SetActive(false);
  SetActive(tankElvove.Get(), false);
  SetActive(tankUpgrade.Get(), true);
  ShowTab(false);
  ShowTopGroup(kTopGroupCurrency);
  if (UISkinsSlt* panel = iSkinsSlt.Get()) panel->Obj().SetActive(false);
}

// Acts as a step back while the evolution tab is open: it releases the tutorial lock, returns to
// the upgrade tab and leaves the garage on screen. Only a further call closes it.
void UpgradeUI::Hide(bool hasShowOutAnim) {
  if (engine::Object* evo = tankElvove.Get(); evo && evo->ActiveSelf()) {
    lockUpgradeAction = false;
    AbleSwip(true);
    OnClickUpgradeTab();
    MainUIBadges::SetNotification();
    return;
  }
  // An open skins panel holds a page of the carousel: it closes with the garage.
  if (UISkinsSlt* panel = iSkinsSlt.Get(); panel && panel->Obj().ActiveSelf()) panel->HideUI();
  UIBase::Hide(hasShowOutAnim);
  // The wish for a certain tank is used up, so the next opening goes to the tank in use.
  lastTankIndex = -1;
  if (UIManager* ui = UIManager::Instance())
    if (MainUI* home = ui->GetUI<MainUI>(UIName::MAIN)) home->ChangeTank(-1);
  MainUIBadges::SetNotification();
  // Stopped before its page is destroyed.
  StopRoutine(introRoutine);
  ClearList(listTank);
  if (engine::Object* clone = droneClone.Get()) GetScene().Destroy(clone);
  // Must be emptied, as loadListTank makes a new copy only when this reference is null.
  droneClone.Reset(nullptr);
  skeletonGraphic.Reset(nullptr);
  tank = nullptr;
}

// Destroys the objects and not just the components, skipping references whose target is already
// gone. The empty list left behind is the sign for loadListTank to build the pages again.
template <class T>
void UpgradeUI::ClearList(std::vector<engine::Ref<T>>& list) {
  for (auto& item : list)
    if (T* element = item.Get()) GetScene().Destroy(&element->Obj());
  list.clear();
}

void UpgradeUI::OpenShop(bool gems) { shop_link::ShortOf(gems ? RewardType::GEM : RewardType::GOLD); }
