/*
 * Draws one chapter of eight levels at a time, along with the chapter list and the star chest.
 * SetChapter is the centre: the arrows, the chapter list, GoToChapter and Show all set or keep
 * currentChapter and then call it to place the level buttons, draw the path and refresh the chest.
 * Level buttons and list entries hold a number and reach the map through CachedMap, so a tap on a
 * level ends in ShowPopup. Stars come from the adventure difficulty group, while chest claims come
 * from the inherited claim store. Level buttons live while the map is shown and are destroyed when
 * it hides; list entries are made once and refreshed.
 */
#include "screens/modes/adventure_map_ui.h"

#include <algorithm>
#include <charconv>

#include "core/level/level_manager.h"
#include "data/boss/boss_data.h"
#include "data/catalogue/chapter.h"
#include "data/hub/data_manager.h"
#include "data/player/game_res.h"
#include "data/roster/player_tank.h"
#include "data/tables/gift_fields.h"
#include "engine/core/assets.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "engine/drawing/sprite_asset.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/random_utils.h"
#include "screens/battle/result_screen.h"
#include "screens/chest/chest_open_ui.h"
#include "screens/modes/level_slt_popup.h"
#include "screens/ui_extention.h"
#include "screens/ui_manager.h"
#include "screens/widgets/skeleton_graphic.h"
#include "screens/widgets/ui_line.h"

ENGINE_COMPONENT(LevelStlBtn);
ENGINE_COMPONENT(ChapterBtn);

using battle_screens::Bind;
using battle_screens::SetActive;
using battle_screens::SetSprite;
using mygame::sdk::GameRes;
using mygame::sdk::Level_type;
using FormatText = UIExtention::FormatText;
using StateCapText = UIExtention::StateCapText;

namespace {

// Both ends of these ranges can be drawn: RollChestReward passes the maximum plus one as the upper
// bound.
constexpr int kChestGoldMin = 3000, kChestGoldMax = 4999;
constexpr int kChestGems = 25;
constexpr int kChestCardsMin = 10, kChestCardsMax = 14;
constexpr const char* kChestSkin = "special";  // the chest rig's look for a chapter chest
constexpr int kTankCardsMin = 5, kTankCardsMax = 9;
constexpr int kTankCardKinds = 3;
constexpr int kCardRosterCount = 14;  // roster indices 0..13 give the chest's tank cards

int Newest() { return GameRes::GetLevel(Level_type::Normal); }

// Null while there is no level manager or no adventure group. Cleared and SumStar turn that into
// 0, so the map can still be drawn, with no stars earned.
LevelDiffGroup* AdventureGroup() {
  LevelManager* levels = LevelManager::TryInstance();
  if (!levels || !levels->levelDiffCtrl.HasGroup(GameMode::ADVENTURE)) return nullptr;
  return levels->levelDiffCtrl.GetDataGroup(GameMode::ADVENTURE);
}

int Cleared(int level) {
  LevelDiffGroup* group = AdventureGroup();
  return group ? group->DiffPassedLevel(level) : 0;
}

int SumStar(int first, int last) {
  LevelDiffGroup* group = AdventureGroup();
  return group ? group->SumStar(first, last) : 0;
}

/// The layout number of a chapter picture named word-N; 1 when the name carries none.
int LayoutOf(const std::string& picture) {
  // The last dash counts, so "a-2-5" gives 5. Parsing stops at the first character that is not a
  // digit, and a failed parse leaves the 1 set below. A number of 0 is raised to 1, because
  // SetChapter subtracts one to get a child index.
  const size_t dash = picture.rfind('-');
  int number = 1;
  if (dash == std::string::npos) return number;
  const char* first = picture.data() + dash + 1;
  std::from_chars(first, picture.data() + picture.size(), number);
  return std::max(1, number);
}

// Null when there is no UI manager or it has no such screen; both button types then ignore the
// tap.
ui::AdventureMapUI* CachedMap() {
  UIManager* ui = UIManager::Instance();
  return ui ? ui->GetUI<ui::AdventureMapUI>(UIName::ADVENTURE_MAP_UI) : nullptr;
}

/// "9/16": the stars against the next chest of a chapter.
std::string StarsAgainst(int stars, int threshold) { return std::to_string(stars) + "/" + std::to_string(threshold); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// LevelStlBtn

void LevelStlBtn::Describe(engine::Fields& fields) {
  fields("btnSprite", btnSprite)("starSprite", starSprite)("starImage", starImage)("background", background);
  fields("levelText", levelText)("selected", selected)("bossIcon", bossIcon)("starBg", starBg);
  fields("skeletonAnimation", skeletonAnimation)("bossScaleUnit", bossScaleUnit)("thisLevel", thisLevel);
}

void LevelStlBtn::OnCreate() {
  if (auto* button = Obj().GetComponent<engine::Button>()) button->onClick.AddListener(*this, [this] { OnClickBtn(); });
}

// Clearing the path drops the boss chosen for the old level; SetUpBtn fills it in again.
void LevelStlBtn::OnDisable() {
  // The boss's skeleton is loaded again when the button next shows it.
  if (SkeletonGraphic* boss = skeletonAnimation.Get()) boss->skeleton.path.clear();
}

// Sets every part both ways, on or off, because the same button is reused for another level when
// the chapter changes.
void LevelStlBtn::SetUpBtn(int level) {
  thisLevel = level;
  UIExtention::SetValue(levelText.Get(), level);
  const int newest = Newest();
  // With newest level 10, level 9 gets face 0, level 10 face 1 and level 11 face 2.
  size_t face = 0;
  if (level == newest)
    face = 1;
  else if (level > newest)
    face = 2;
  SetSprite(background.Get(), btnSprite, face);
  SetActive(selected.Get(), level == newest);
  SetActive(starBg.Get(), level <= newest);
  const int stars = Cleared(level);
  // One star stands for one cleared difficulty, filled from the first image on: 2 cleared lights
  // images 0 and 1.
  for (size_t i = 0; i < starImage.size(); ++i)
    SetSprite(starImage[i].Get(), starSprite, static_cast<int>(i) < stars ? 1 : 0);
  if (engine::Image* back = background.Get()) back->Obj().SetLocalRotation(0.0f);

  const std::vector<BossData>& bosses = BossTank::Hub().bossDatas;
  // An empty boss table also rules a boss out, which keeps the modulo below from dividing by zero.
  const bool bossLevel = level % 4 == 0 && !bosses.empty();
  SetActive(bossIcon.Get(), bossLevel);
  SkeletonGraphic* boss = skeletonAnimation.Get();
  if (!boss) return;
  boss->Obj().SetActive(bossLevel);
  if (!bossLevel) return;
  // Bosses follow the table in order and wrap around. With 5 bosses, level 4 takes index 0, level
  // 8 index 1, level 20 index 4 and level 24 index 0 again.
  const BossData& data = bosses[static_cast<size_t>(((level - 4) / 4) % static_cast<int>(bosses.size()))];
  // Without the skeleton asset just the figure is hidden; bossIcon stays on, so the level is still
  // marked as a boss level.
  if (!engine::Assets::Exists<engine::SkeletonAsset>(data.bossSkeletonDir)) {
    boss->Obj().SetActive(false);
    return;
  }
  // The path has to be in place before Initialize, and the pose is reset before the looping
  // animation starts on track 0.
  boss->skeleton.path = data.bossSkeletonDir;
  boss->Initialize();
  boss->SetToSetupPose();
  boss->SetAnimation(0, data.animName, true);
  const float scale = data.scaleValue * bossScaleUnit;
  boss->Obj().SetLocalScale(glm::vec3(scale, scale, 1.0f));
}

void LevelStlBtn::OnClickBtn() {
  // A locked level ignores the tap; the newest level and those before it open the popup.
  if (thisLevel > Newest()) return;
  if (ui::AdventureMapUI* map = CachedMap()) map->ShowPopup(thisLevel);
}

// ---------------------------------------------------------------------------------------------
// ChapterBtn

void ChapterBtn::Describe(engine::Fields& fields) {
  fields("thisChapter", thisChapter)("chapterText", chapterText)("levelText", levelText)("completeImg", completeImg);
}

void ChapterBtn::OnCreate() {
  if (auto* button = Obj().GetComponent<engine::Button>()) button->onClick.AddListener(*this, [this] { OnClickBtn(); });
}

// idx counts chapters from 1, unlike the map's currentChapter, which counts from 0.
void ChapterBtn::SetUp(int idx) {
  thisChapter = idx;
  UIExtention::SetText(chapterText.Get(), "Chapter_x", 0.9f, StateCapText::None, FormatText::F_Int, idx);
  const int per = ui::AdventureMapUI::kLevelsPerChapter;
  // Chapter 2 sums levels 9 to 16: 8 * 2 - 7 = 9 up to 8 * 2 = 16.
  const int stars = SumStar(per * idx - (per - 1), per * idx);
  // Complete means all 24 stars, three for each of the eight levels, and a newest level that has
  // reached the chapter's last one.
  const bool complete = stars == per * 3 && Newest() / per >= idx;
  SetActive(completeImg.Get(), complete);
  if (complete) {
    SetActive(levelText, false);
    UIExtention::SetText(levelText.Get(), "Complete");
    return;
  }
  SetActive(levelText, true);
  // The target follows the stars alone, not the chests claimed: 7 stars read "7/8", 8 read "8/16"
  // and 16 or more count against 24.
  const int threshold = stars <= 7 ? 8 : (stars <= 15 ? 16 : 24);
  UIExtention::SetValue(levelText.Get(), StarsAgainst(stars, threshold));
}

void ChapterBtn::OnClickBtn() {
  ui::AdventureMapUI* map = CachedMap();
  if (!map) return;
  // Back to the map's count from 0. The chapter must be set before SetChapter, which reads it.
  map->currentChapter = thisChapter - 1;
  map->SetChapter();
  // The list is open when one of its entries is tapped, so this toggle closes it.
  map->OnClickListChapter();
}

// ---------------------------------------------------------------------------------------------
// AdventureMapUI

namespace ui {

ENGINE_COMPONENT(AdventureMapUI);

void AdventureMapUI::Describe(engine::Fields& fields) {
  UIBase::Describe(fields);
  fields("currentChapter", currentChapter)("starChest", starChest)("levelStlBtn", levelStlBtn);
  fields("btnPosHolder", btnPosHolder)("map", map)("chapterName", chapterName)("lineRenderer", lineRenderer);
  fields("chestBtn", chestBtn)("leftBtn", leftBtn)("rightBtn", rightBtn)("lightChest", lightChest);
  fields("chapterHolder", chapterHolder)("scrollViewChapter", scrollViewChapter)("listChapterBtn", listChapterBtn);
  fields("posText", posText)("sltPopup", sltPopup)("btnPlay", btnPlay);
  data::tables::DescribeGifts(fields, "chestReward", chestReward);
}

int AdventureMapUI::ChapterCount() const { return static_cast<int>(Chapter::Hub().chapterDatas.size()); }

void AdventureMapUI::OnCreate() {
  UIBase::OnCreate();
  Bind(*this, leftBtn, [this] { OnClickLeft(); });
  Bind(*this, rightBtn, [this] { OnClickRight(); });
  Bind(*this, listChapterBtn, [this] { OnClickListChapter(); });
  Bind(*this, chestBtn, [this] { OnClickChest(); });
  Bind(*this, btnPlay, [this] { ClickBtnPlay(); });
  // Starts on the chapter of the newest level. Taking one off first keeps a chapter's last level
  // in it: level 8 gives 0, level 9 gives 1. Past the final chapter the index stays at the last,
  // and with no chapters it is 0.
  currentChapter = std::clamp((Newest() - 1) / kLevelsPerChapter, 0, std::max(0, ChapterCount() - 1));
  SetChapter();
}

void AdventureMapUI::Show() {
  UIBase::Show();
  // Comes after the base Show, as SetChapter lays nothing out while the map is inactive. The
  // buttons dropped by the last Hide are made again here.
  SetChapter();
  SetActive(scrollViewChapter.Get(), false);
  SetActive(sltPopup, false);
}

void AdventureMapUI::Hide(bool hasShowOutAnim) {
  UIBase::Hide(hasShowOutAnim);
  DropLevelButtons();
}

void AdventureMapUI::OnDisable() {
  UIBase::OnDisable();
  // Also when the map goes without its Hide (the start hides every screen at once).
  DropLevelButtons();
}

// Destroys the whole object of each button still alive and then forgets the references. A second
// call, as when Hide and OnDisable both run, finds an empty list and does nothing.
void AdventureMapUI::DropLevelButtons() {
  for (auto& button : levelStlBtns)
    if (LevelStlBtn* live = button.Get()) GetScene().Destroy(&live->Obj());
  levelStlBtns.clear();
}

void AdventureMapUI::SetChapter() {
  const std::vector<ChapterData>& chapters = Chapter::Hub().chapterDatas;
  if (chapters.empty()) return;
  // Callers may set currentChapter to any number; it is brought into range here before it is used
  // as an index.
  currentChapter = std::clamp(currentChapter, 0, static_cast<int>(chapters.size()) - 1);
  // A hidden map only keeps its chapter: its buttons are made when it shows, and go when it hides.
  if (!Obj().ActiveInHierarchy()) return;
  const ChapterData& data = chapters[static_cast<size_t>(currentChapter)];
  // With the picture asset absent the image keeps what it showed before, though the positions
  // below still follow the new name.
  if (engine::Image* picture = map.Get(); picture && engine::Assets::Exists<engine::SpriteAsset>(data.chapterImage))
    picture->sprite.path = data.chapterImage;
  UIExtention::SetValue(chapterName.Get(), data.chapterName);
  UIExtention::SetValue(posText.Get(), std::to_string(currentChapter + 1) + "/" + std::to_string(chapters.size()));

  engine::Object* holder = btnPosHolder.Get();
  // Layouts are numbered from 1 and children from 0: layout 3 uses the holder's child 2. When
  // there is no such child, positions is null and the buttons are placed at the origin.
  const int layout = LayoutOf(data.chapterImage);
  engine::Object* positions =
      holder && layout <= static_cast<int>(holder->Children().size()) ? holder->Child(layout - 1) : nullptr;
  // Filled with zeros up front so that the line has eight points even if a button cannot be made
  // or has gone.
  std::vector<glm::vec2> path(kLevelsPerChapter, glm::vec2(0.0f));
  int stars = 0;
  LevelStlBtn* prototype = levelStlBtn.Get();
  for (int i = 0; i < kLevelsPerChapter; ++i) {
    // Buttons are copied from the prototype on the first layout after a showing; moving to another
    // chapter finds eight in the list and sets them up again.
    if (static_cast<int>(levelStlBtns.size()) <= i) {
      if (!prototype) break;
      LevelStlBtn* copy = engine::Instantiate(*prototype, prototype->Obj().Parent());
      // Named by their place on the chapter, so that a finger (or a script) can find each.
      copy->Obj().SetName("LevelSlot" + std::to_string(i + 1));
      levelStlBtns.emplace_back(copy);
    }
    LevelStlBtn* button = levelStlBtns[static_cast<size_t>(i)].Get();
    if (!button) continue;
    button->Obj().SetActive(true);
    engine::Object* spot =
        positions && i < static_cast<int>(positions->Children().size()) ? positions->Child(i) : nullptr;
    const auto* spotRect = spot ? spot->GetComponent<engine::RectTransform>() : nullptr;
    const glm::vec2 at = spotRect ? spotRect->AnchoredPosition() : glm::vec2(0.0f);
    if (auto* rect = button->Obj().GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(at);
    // Chapter index 2 with slot 3 is level 2 * 8 + 3 + 1 = 20.
    const int level = currentChapter * kLevelsPerChapter + i + 1;
    button->SetUpBtn(level);
    path[static_cast<size_t>(i)] = at;
    // Added up as the buttons are set up, so the chest below is drawn from the same per-level
    // counts as the star images.
    stars += Cleared(level);
  }
  for (size_t i = kLevelsPerChapter; i < levelStlBtns.size(); ++i) SetActive(levelStlBtns[i], false);
  if (UILineRenderer* line = lineRenderer.Get()) line->points = path;

  DrawChest(stars, ChapterChestClaim(currentChapter));
  // An arrow with no chapter behind it is hidden; OnClickLeft and OnClickRight check the same
  // bounds again.
  SetActive(leftBtn, currentChapter > 0);
  SetActive(rightBtn, currentChapter < static_cast<int>(chapters.size()) - 1);
}

int AdventureMapUI::ChapterStars() const {
  // For chapter index 1 this sums levels 9 to 16.
  const int first = currentChapter * kLevelsPerChapter + 1;
  return SumStar(first, first + kLevelsPerChapter - 1);
}

// claimed is the number of chests already taken in this chapter, and it sets the next target. With
// 1 claimed the target is 16, so 17 stars read "17/16" and light the chest. With 3 claimed the
// target would be 32 but is held at 24, and the light and the button are off.
void AdventureMapUI::DrawChest(int stars, int claimed) {
  const int next = kStarsPerChest * claimed + kStarsPerChest;
  SetActive(lightChest.Get(), claimed < kMaxClaimChest && stars >= next);
  UIExtention::SetValue(starChest.Get(), StarsAgainst(stars, std::min(next, kStarsPerChest * kMaxClaimChest)));
  SetActive(chestBtn, claimed < kMaxClaimChest);
}

void AdventureMapUI::GoToChapter(int level) {
  // No one is taken off here, unlike in OnCreate, because the level has been won and the next one
  // matters: winning level 8 gives chapter index 1, winning level 7 gives 0.
  currentChapter = std::clamp(level / kLevelsPerChapter, 0, std::max(0, ChapterCount() - 1));
  SetChapter();
}

void AdventureMapUI::ShowPopup(int level) {
  LevelSltPopup* popup = sltPopup.Get();
  if (!popup) return;
  // Must be set before the popup is activated, since its OnEnable reads the level.
  popup->thisLevel = level;
  // Re-opening an open popup judges it afresh too.
  popup->Obj().SetActive(false);
  popup->Obj().SetActive(true);
}

// Opens the newest level whichever chapter is on view.
void AdventureMapUI::ClickBtnPlay() { ShowPopup(Newest()); }

void AdventureMapUI::OnClickLeft() {
  if (currentChapter <= 0) return;
  --currentChapter;
  SetChapter();
}

void AdventureMapUI::OnClickRight() {
  if (currentChapter >= ChapterCount() - 1) return;
  ++currentChapter;
  SetChapter();
}

void AdventureMapUI::OnClickListChapter() {
  engine::Object* holder = chapterHolder.Get();
  if (!holder) return;
  // The first opening builds the entries from the holder's first child; later openings reuse them.
  // If that child is missing or has no ChapterBtn, the list stays empty and the next tap tries
  // again.
  if (allChapterBtn.empty()) {
    engine::Object* entry = holder->Children().empty() ? nullptr : holder->Child(0);
    ChapterBtn* prototype = entry ? entry->GetComponent<ChapterBtn>() : nullptr;
    if (prototype) {
      // The prototype is not an entry itself, so it is hidden, and every copy is switched on
      // explicitly.
      prototype->Obj().SetActive(false);
      for (int c = 1; c <= ChapterCount(); ++c) {
        ChapterBtn* copy = engine::Instantiate(*prototype, holder);
        copy->Obj().SetActive(true);
        copy->SetUp(c);
        allChapterBtn.emplace_back(copy);
      }
    }
  } else {
    // Entries were added in chapter order, so index 0 is chapter 1. They are refreshed because
    // stars may have changed since the last opening.
    for (size_t i = 0; i < allChapterBtn.size(); ++i)
      if (ChapterBtn* entry = allChapterBtn[i].Get()) entry->SetUp(static_cast<int>(i) + 1);
  }
  // Opens a closed list and closes an open one, by the list's own active flag.
  if (engine::Object* list = scrollViewChapter.Get()) list->SetActive(!list->ActiveSelf());
}

GiftList AdventureMapUI::RollChestReward() const {
  engine::Random& rng = Master::Random::S_RandomU::Generator();
  GiftList gifts;
  // Gold and gems are copies of the two table entries with just the amount replaced. With fewer
  // than two entries both are left out, and the cards are still given.
  if (chestReward.size() >= 2) {
    GiftData gold = chestReward[0];
    gold.amount = rng.Range(kChestGoldMin, kChestGoldMax + 1);
    gifts.push_back(gold);
    GiftData gems = chestReward[1];
    gems.amount = kChestGems;
    gifts.push_back(gems);
  }
  gifts.emplace_back("", RewardType::EVOLUTION_CARD_TANK, rng.Range(kChestCardsMin, kChestCardsMax + 1));
  // The roster may be shorter than 14, so the draw is limited to the tanks it holds; an empty one
  // skips the loop.
  const int roster = std::min(kCardRosterCount, static_cast<int>(PlayerTank::Hub().playerTank.size()));
  // The cap of 1000 tries ends the loop when fewer than three different kinds exist.
  std::vector<RewardType> kinds;
  // Three kinds, pairwise different; a roster with fewer kinds gives what it has.
  for (int tries = 0; static_cast<int>(kinds.size()) < kTankCardKinds && roster > 0 && tries < 1000; ++tries) {
    const RewardType kind = PlayerTank::GetEvoCardType(rng.Range(0, roster));
    // A repeated kind is drawn again, not merged: draws of A, A, B, C give A, B and C, each with
    // its own amount of 5 to 9.
    if (kind == RewardType::NONE || std::find(kinds.begin(), kinds.end(), kind) != kinds.end()) continue;
    kinds.push_back(kind);
    gifts.emplace_back("", kind, rng.Range(kTankCardsMin, kTankCardsMax + 1));
  }
  return gifts;
}

void AdventureMapUI::OnClickChest() {
  const int chapter = currentChapter;
  const int stars = ChapterStars();
  const int claimed = ChapterChestClaim(chapter);
  // The button can be tapped while the chest is unlit, so the price is checked here: with 1
  // claimed it takes 16 stars.
  if (claimed >= kMaxClaimChest || stars < kStarsPerChest * (claimed + 1)) return;
  // Rolled once; this list goes to the grant and then to the chest screen.
  GiftList gifts = RollChestReward();
  // Counted before granting, so a chest is never paid twice; the grant itself is saved with the frame.
  SetChapterChestClaim(chapter);
  if (DataManager* hub = DataManager::Instance()) hub->ReceiveGift(false, false, kWhere, nullptr, gifts);
  ChestOpenUI::Present(gifts, nullptr, kChestSkin);
  // One tap pays one chest. With 16 stars and none claimed, the chest stays lit after the first,
  // because the next target is 16.
  DrawChest(stars, claimed + 1);
}

}  // namespace ui
