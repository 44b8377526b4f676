/*
 * Runs the boss mode screen: choosing a boss slot and starting its fight, claiming experience
 * rewards, and reading the ranking. Show fills the reward rows, the boss panel and the experience
 * bar, then opens the reward tab. The arrows change curBoss and call LoadBossData, which derives
 * bossID; PlayBossMode uses both. The ranking loads when its tab is first opened, with a timeout
 * running beside the request, and every route ends in TruthRanking.
 */
#include "screens/boss/boss_map_ui.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/game_manager.h"
#include "core/level/level_manager.h"
#include "data/hub/data_manager.h"
#include "data/player/game_res.h"
#include "data/quests/quest_manager.h"
#include "data/roster/player_tank.h"
#include "engine/base/log.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "online/data_base_ctrl.h"
#include "platform/game_helper.h"
#include "screens/boss/boss_ranking.h"
#include "screens/online/rank_scroll_view.h"
#include "screens/ui_extention.h"
#include "screens/ui_manager.h"
#include "screens/widgets/loading_panel.h"
#include "screens/widgets/reward_list_ui.h"
#include "screens/widgets/skeleton_graphic.h"

ENGINE_COMPONENT(BossRewardOb);

namespace {

using mygame::sdk::FormatText;
using mygame::sdk::GameRes;
using mygame::sdk::Level_type;
using mygame::sdk::StateCapText;

constexpr const char* kWhere = "boss_reward";
constexpr int64_t kDayMs = 24LL * 60 * 60 * 1000;

void SetActive(engine::Object* object, bool active) {
  if (object) object->SetActive(active);
}
// Takes a reference to a component and switches the whole object it sits on; a dead reference is
// ignored.
template <class T>
void SetActive(const engine::Ref<T>& ref, bool active) {
  if (T* live = ref.Get()) live->Obj().SetActive(active);
}
// A face missing from the layout's list leaves the image as it was.
void SetFace(engine::Image* image, const std::vector<std::string>& faces, size_t face) {
  if (image && face < faces.size()) image->sprite.path = faces[face];
}

LoadingPanel* Loading() {
  UIManager* ui = UIManager::Instance();
  return ui ? ui->GetUI<LoadingPanel>(UIName::LOADING) : nullptr;
}

}  // namespace

// --- reward rows ------------------------------------------------------------------------------------

void BossRewardOb::Describe(engine::Fields& fields) {
  fields("icon", icon)("buttonIcon", buttonIcon)("rankIndex", rankIndex)("rewardListUI", rewardListUI);
  fields("claimButton", claimButton)("complete", complete)("id", id);
}

void BossRewardOb::OnCreate() {
  if (engine::Button* claim = claimButton.Get()) claim->onClick.AddListener(*this, [this] { ClaimGift(); });
}

// Sets a row to one of three states. A tier not reached shows a dead button with face 0; one
// reached and not taken shows a live button with face 1; one already taken hides the button and
// shows the complete mark. The index counts from 1 and is also the key under which the claim is
// stored.
void BossRewardOb::Initialized(int index, const BossRewardData& rewardData, const std::string& ic) {
  id = index;
  bossRewardData = rewardData;
  UIExtention::SetValue(rankIndex.Get(), index);
  if (RewardListUI* gifts = rewardListUI.Get()) gifts->Initialized(rewardData.allGift, false);
  if (engine::Image* picture = icon.Get()) picture->sprite.path = ic;
  const bool done = rewardData.IsComplete();
  // Despite its name, IsClaim is true while the gift can still be taken and false once Claim has
  // run.
  const bool open = BossRewardData::IsClaim(index);
  if (engine::Button* claim = claimButton.Get()) {
    claim->SetInteractable(done && open);
    SetFace(claim->Obj().GetComponent<engine::Image>(), buttonIcon, done && open ? 1 : 0);
    claim->Obj().SetActive(!(done && !open));
  }
  SetActive(complete.Get(), done && !open);
}

// Hands over the tier's gifts, then redraws the row as taken by hand, matching what Initialized
// would show for a claimed tier.
void BossRewardOb::ClaimGift() {
  // The button is only live on a reached tier not yet taken; a second tap finds it taken.
  if (!bossRewardData.IsComplete() || !BossRewardData::IsClaim(id)) return;
  if (DataManager* hub = DataManager::Instance())
    hub->ReceiveGift(false, false, kWhere, nullptr, bossRewardData.allGift);
  if (engine::Button* claim = claimButton.Get()) {
    SetFace(claim->Obj().GetComponent<engine::Image>(), buttonIcon, 0);
    claim->Obj().SetActive(false);
  }
  SetActive(complete.Get(), true);
  // Stores the claim, which makes the check at the top turn away a further tap.
  BossRewardData::Claim(id);
}

// --- the screen -------------------------------------------------------------------------------------

namespace ui {

ENGINE_COMPONENT(BossMapUI);

// Without a DataManager the base number of fights applies, with no bonus.
int BossMapUI::MaxKillInDay() {
  DataManager* hub = DataManager::Instance();
  return kBaseFightsInDay + (hub ? hub->GetBonusAttackBoss() : 0);
}

void BossMapUI::Describe(engine::Fields& fields) {
  UIBase::Describe(fields);
  fields("bossRewardOb", bossRewardOb)("iconTopSprite", iconTopSprite)("rankScrollView", rankScrollView)("user", user);
  fields("notConnect", notConnect)("leftBtn", leftBtn)("rightBtn", rightBtn)("attackBtn", attackBtn);
  fields("rankingBtn", rankingBtn)("rewardBtn", rewardBtn)("rewardTab", rewardTab)("rankingTab", rankingTab);
  fields("count", count)("progressExp", progressExp)("exp", exp)("level", level)("resetTime", resetTime);
  fields("attackText", attackText)("bossName", bossName)("bossLevelPass", bossLevelPass);
  fields("skeletonGraphic", skeletonGraphic)("lockObj", lockObj)("btnSprite", btnSprite)("tabSprite", tabSprite);
  fields("WaitRefreshTime", WaitRefreshTime);
}

void BossMapUI::SetUp() {
  UIBase::SetUp();
  if (engine::Button* b = leftBtn.Get()) b->onClick.AddListener(*this, [this] { OnClickLeft(); });
  if (engine::Button* b = rightBtn.Get()) b->onClick.AddListener(*this, [this] { OnClickRight(); });
  if (engine::Button* b = attackBtn.Get()) b->onClick.AddListener(*this, [this] { PlayBossMode(); });
  if (engine::Button* b = rankingBtn.Get()) b->onClick.AddListener(*this, [this] { OnClickRank(); });
  if (engine::Button* b = rewardBtn.Get()) b->onClick.AddListener(*this, [this] { OnClickReward(); });
}

void BossMapUI::Show() {
  UIBase::Show();
  GameManager::CheckTimeSync();
  if (rewardData.empty()) rewardData = BossRewardTable::Hub().rewards;
  InitializedRewardList();
  LoadBossData();
  const int experience = DataManager::ExpBossMode();
  if (!rewardData.empty()) {
    // Finds the first tier whose requirement is still above the experience, stopping at the last
    // one. With requirements 10, 30, 60 and experience 35 it ends at index 2: level 3, "35/60",
    // bar at 0.58. Experience equal to a requirement moves on to the next tier. With 80 the text
    // reads "80/60" and the clamp keeps the bar full.
    size_t tier = 0;
    while (tier + 1 < rewardData.size() && rewardData[tier].requireExp <= experience) ++tier;
    const int require = rewardData[tier].requireExp;
    UIExtention::SetText(level.Get(), "Level_x", StateCapText::None, FormatText::F_Int, static_cast<int>(tier + 1));
    engine::Log::Info("ExpBossMode__{}", experience);
    UIExtention::SetValue(exp.Get(), fmt::format("{}/{}", experience, require));
    if (engine::Image* fill = progressExp.Get())
      fill->SetFillAmount(require > 0 ? std::clamp(static_cast<float>(experience) / require, 0.0f, 1.0f) : 1.0f);
  }
  SetTabs(true);
}

void BossMapUI::Hide(bool) {
  // Made anew on every visit: hiding ends this copy.
  isCache = false;
  UIBase::Hide(false);
}

// Closes the mode choice and the main screen along with this one, so that none of them stays over
// the fight that PlayBossMode started.
void BossMapUI::OnHide() {
  if (UIManager* ui = UIManager::Instance()) {
    for (UIName screen : {UIName::MODE_SLT, UIName::MAIN})
      if (UIBase* shown = ui->GetUI(screen)) shown->Hide(false);
  }
  Hide(false);
}

std::vector<int> BossMapUI::Slots() const { return DataManager::listBossActive(); }

// Redraws the panel for the slot curBoss. The slot list holds boss numbers from 1 while bossID is
// an index from 0: a slot holding 3 gives bossID 2. An empty list or a number outside the boss
// table falls back to index 0.
void BossMapUI::LoadBossData() {
  const std::vector<int> slots = Slots();
  const int last = std::max(0, static_cast<int>(slots.size()) - 1);
  // The list of active bosses can be shorter than the last choice, so the slot is brought back
  // into range before it is used.
  curBoss = std::clamp(curBoss, 0, last);
  const std::vector<BossData>& bosses = BossTank::Hub().bossDatas;
  bossID = slots.empty() ? 0 : slots[static_cast<size_t>(curBoss)] - 1;
  if (bossID < 0 || bossID >= static_cast<int>(bosses.size())) bossID = 0;
  if (!bosses.empty()) {
    const BossData& boss = bosses[static_cast<size_t>(bossID)];
    UIExtention::SetValue(bossName.Get(), boss.name);
    if (SkeletonGraphic* graphic = skeletonGraphic.Get()) {
      graphic->skeleton.path = boss.bossSkeletonDir;
      // The skin name belonged to the skeleton shown before; it is cleared before Initialize so
      // that it is not applied to the new one.
      graphic->skin.clear();
      graphic->Initialize();
      graphic->SetToSetupPose();
      // The scale is relative to the default of BossData, so a boss with the default value is
      // drawn at 1.
      graphic->Obj().SetLocalScale(glm::vec3(boss.scaleValueBossMode / BossData().scaleValueBossMode));
    }
  }
  UIExtention::SetText(bossLevelPass.Get(), "Pass_level_unlock", StateCapText::None, FormatText::F_Int,
                       curBoss * 4 + 4);
  // Arrows are only switched off here. OnClickLeft and OnClickRight switch the opposite arrow back
  // on before they call this method.
  if (curBoss == 0)
    SetActive(leftBtn, false);
  else if (curBoss == last)
    SetActive(rightBtn, false);

  engine::Button* attack = attackBtn.Get();
  engine::Image* face = nullptr;
  if (attack) {
    // The button's face is the first child with an image; without one, the image on the button
    // itself is used.
    for (engine::Object* child : attack->Obj().Children())
      if ((face = child->GetComponent<engine::Image>())) break;
    if (!face) face = attack->Obj().GetComponent<engine::Image>();
  }
  // Each slot after the first needs four more levels, by whole division: at level 7 the result is
  // 1, so slots 0 and 1 are open and slot 2 waits for level 8. PlayBossMode repeats this test.
  const bool locked = GameRes::GetLevel(Level_type::Normal) / 4 < curBoss;
  SetActive(lockObj.Get(), locked);
  // A locked slot has no fights to count, so the count and the reset time go blank and the label
  // moves to the middle. The lines after this block must undo each of these for an open slot.
  if (locked) {
    UIExtention::SetInteractable(attack, false);
    SetFace(face, btnSprite, 1);
    if (engine::RectTransform* label = attackText.Get()) label->SetAnchoredPosition({0.0f, 0.0f});
    UIExtention::SetValue(count.Get(), "");
    if (engine::Text* reset = resetTime.Get()) reset->SetEnabled(false);
    return;
  }
  const int max = MaxKillInDay();
  // Fights are counted by slot number from 1, not by boss number; PlayBossMode reads the same key.
  const int fought = DataManager::GetCountKillBossInDay(curBoss + 1);
  UIExtention::SetInteractable(attack, true);
  // A slot with no fights left takes the dull face but its button stays live; PlayBossMode is what
  // refuses the fight.
  SetFace(face, btnSprite, fought >= max ? 1 : 0);
  if (engine::RectTransform* label = attackText.Get()) label->SetAnchoredPosition({0.0f, kAttackLabelY});
  UIExtention::SetValue(count.Get(), fmt::format("{}/{}", max - fought, max));
  if (engine::Text* reset = resetTime.Get()) reset->SetEnabled(true);
}

// Fits the rows to the reward table: rows already made are filled again, absent ones are copied
// from the template beside it, and rows beyond the table's end are hidden. The template itself
// stays hidden and is not one of the rows.
void BossMapUI::InitializedRewardList() {
  BossRewardOb* rowTemplate = bossRewardOb.Get();
  if (!rowTemplate) return;
  rowTemplate->Obj().SetActive(false);
  const size_t n = std::max(allBossRewardObs.size(), rewardData.size());
  for (size_t i = 0; i < n; ++i) {
    BossRewardOb* row = i < allBossRewardObs.size() ? allBossRewardObs[i].Get() : nullptr;
    if (i >= rewardData.size()) {
      if (row) row->Obj().SetActive(false);
      continue;
    }
    if (!row) {
      // Copies are not kept: the screen lives for one visit and makes its rows once.
      row = engine::Instantiate(*rowTemplate, rowTemplate->Obj().Parent());
      row->Obj().SetName(fmt::format("Tier{}", i + 1));  // each tier found by its place
      allBossRewardObs.emplace_back(row);
    }
    row->Initialized(static_cast<int>(i) + 1, rewardData[i], rewardData[i].rankIcon);
    row->Obj().SetActive(true);
  }
}

// Checks the daily limit and the level lock again, because the button can be tapped with no fights
// left. Nothing is changed until both managers are known to exist.
void BossMapUI::PlayBossMode() {
  if (DataManager::GetCountKillBossInDay(curBoss + 1) >= MaxKillInDay()) return;
  if (GameRes::GetLevel(Level_type::Normal) / 4 < curBoss) return;
  GameManager* game = GameManager::Instance();
  LevelManager* levels = LevelManager::Instance();
  if (!game || !levels) return;
  game->gameMode = GameMode::BOSSFIGHT;
  levels->ChooseDiffLevel(GameMode::BOSSFIGHT, ELevelDiff::EASY);
  // The + 1 turns the table index back into a boss number counted from 1.
  game->PlayGame(bossID + 1, false);
  // Counts a fight started, whatever its result.
  QuestManager::AddWeeklyQuestProgress(WeeklyQuestType::PLAYBOSSMODE, 1);
  // Input stays with this screen until it goes: a second tap before then finds the fight started.
  if (engine::Button* attack = attackBtn.Get()) attack->SetInteractable(false);
  Invoke("OnHide", kHideAfterAttack, [this] { OnHide(); });
}

void BossMapUI::OnClickLeft() {
  curBoss = std::max(0, curBoss - 1);
  SetActive(rightBtn, true);
  LoadBossData();
}

void BossMapUI::OnClickRight() {
  // An empty slot list gives an upper bound of 0 instead of -1.
  curBoss = std::min(std::max(0, static_cast<int>(Slots().size()) - 1), curBoss + 1);
  SetActive(leftBtn, true);
  LoadBossData();
}

// Shows one tab and hides the other; face 0 marks the open tab's button and face 1 the other.
void BossMapUI::SetTabs(bool rewards) {
  SetActive(rewardTab.Get(), rewards);
  SetActive(rankingTab.Get(), !rewards);
  if (engine::Button* b = rewardBtn.Get()) SetFace(b->Obj().GetComponent<engine::Image>(), tabSprite, rewards ? 0 : 1);
  if (engine::Button* b = rankingBtn.Get()) SetFace(b->Obj().GetComponent<engine::Image>(), tabSprite, rewards ? 1 : 0);
}

void BossMapUI::OnClickReward() { SetTabs(true); }

void BossMapUI::OnClickRank() {
  SetTabs(false);
  LoadRanking();
}

// Shows the ranking at once if it was loaded before; otherwise asks the server and starts
// WaitRanking beside the request. Whichever finishes first fills the list. A reply after the
// timeout still redraws it, if the screen is still there.
void BossMapUI::LoadRanking() {
  // Holds the screen by Ref because the reply can come after the screen has been closed.
  auto show = [ref = engine::Ref<BossMapUI>(this)] {
    BossMapUI* self = ref.Get();
    GameManager* game = GameManager::Instance();
    if (self && game) self->TruthRanking(game->rankBossMode(), GameRes::PlayerTopBossModeGlobal());
  };
  if (DataBaseCtrl::isLoadRankBossMode) {
    show();
    return;
  }
  if (LoadingPanel* loading = Loading()) {
    loading->Show();
    loading->Init();
  }
  DataBaseCtrl::getDataRankBossModeGlobal([show] {
    DataBaseCtrl::isLoadRankBossMode = true;
    if (LoadingPanel* loading = Loading()) loading->Hide(false);
    show();
  });
  StartRoutine(WaitRanking(GetTime().RealNow()));
}

// Watches the request in real time and ends quietly once the reply has set the flag.
engine::Routine BossMapUI::WaitRanking(float started) {
  for (;;) {
    if (DataBaseCtrl::isLoadRankBossMode) co_return;
    if (GetTime().RealNow() - started > kRankWaitSeconds) {
      // No reply in time: the cached ranking stands.
      DataBaseCtrl::isLoadRankBossMode = true;
      HideLoading();
      GameManager* game = GameManager::Instance();
      if (game) TruthRanking(game->rankBossMode(), GameRes::PlayerTopBossModeGlobal());
      co_return;
    }
    co_await engine::NextStep();
  }
}

void BossMapUI::HideLoading() {
  if (LoadingPanel* loading = Loading(); loading && loading->Obj().ActiveSelf()) loading->Hide(false);
}

int BossMapUI::getIndexByRankBossMode(const PlayerDataRank& playerData) const {
  return boss_ranking::IndexByBossScore(playerData, DataManager::BossModeHighScore());
}

// Draws the list and the player's own row. The own entry is built from local data, so it carries
// the current scores even when the ranking is old.
void BossMapUI::TruthRanking(const PlayerDataRank& playerData, int defaultTop) {
  HideLoading();
  // PutOwnRow works on this copy, so the ranking passed in keeps its contents.
  PlayerDataRank shown = playerData;
  PlayerDataRank::Infor own;
  own.userId = GameRes::PlayerId();
  own.name = GameRes::PlayerName();
  if (own.name.empty()) own.name = MutilLanguage::getStringWithKeyNormal("player_default_name", "Commander");
  own.country = GameHelper::Instance().countryCode;
  own.power = PlayerTank::SumPower();
  own.level = GameRes::GetLevel(Level_type::Normal);
  own.top = 0;
  own.highscore_survival = DataManager::SurvivalHighScore();
  own.highscore_boss = DataManager::BossModeHighScore();
  const int index = boss_ranking::PutOwnRow(shown, own);
  if (shown.data.empty()) {
    const float now = GetTime().RealNow();
    // A lastTimeRefresh of 0 means no reload has been asked for yet, so the first one need not
    // wait.
    const bool due = lastTimeRefresh == 0.0f || now - lastTimeRefresh > kReloadSeconds;
    if (DataBaseCtrl::reachable() && !isLoading && due) {
      // Set before the request because its callback comes back into this method: if the list is
      // still empty then, the flag and the time stop another request, and the notConnect object is
      // shown instead.
      isLoading = true;
      lastTimeRefresh = now;
      if (LoadingPanel* loading = Loading()) {
        loading->Show();
        loading->Initialized(kReloadPanelSeconds);
      }
      DataBaseCtrl::getDataRankBossModeGlobal([ref = engine::Ref<BossMapUI>(this)] {
        DataBaseCtrl::isLoadRankBossMode = true;
        BossMapUI* self = ref.Get();
        GameManager* game = GameManager::Instance();
        if (self && game) self->TruthRanking(game->rankBossMode(), GameRes::PlayerTopBossModeGlobal());
      });
    } else {
      SetActive(notConnect.Get(), true);
    }
  } else {
    SetActive(notConnect.Get(), false);
  }
  if (RankScrollView* list = rankScrollView.Get()) list->Initialized(shown, iconTopSprite);
  // The own row is drawn apart from the list; OwnPlace works out its place from the index in the
  // list and the stored top.
  if (RankObject* row = user.Get())
    row->Initialized(boss_ranking::OwnPlace(index, defaultTop), std::string(), own, iconTopSprite);
}

// Gives the time left in the local day as hh:mm:ss. At 18:30:00.000 the span is 19800999 ms, which
// shows as 05:30:00. Midnight shows 24:00:00, and the last millisecond of the day 00:00:01, so
// zero does not appear.
std::string BossMapUI::ResetCountdown(int64_t localMs) {
  // The remainder of a negative time is negative in C++; adding a day and taking it again brings
  // it into range, so -1 becomes 86399999.
  const int64_t intoDay = ((localMs % kDayMs) + kDayMs) % kDayMs;
  // The day ends at 23:59:59.999; the reset comes a second after.
  const int64_t span = (kDayMs - 1 - intoDay) + 1000;
  const int64_t seconds = span / 1000;
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// Rewrites the countdown each frame from the game's own clock, also while LoadBossData has the
// text disabled, so it is current when an open slot shows it again.
void BossMapUI::OnFrame() {
  const int64_t now = DataManager::MillisecondToDateTime(GameManager::GetCurrentTime());
  UIExtention::SetText(resetTime.Get(), "Boss_reset_x", 0.9f, StateCapText::None, FormatText::F_String,
                       ResetCountdown(now));
}

}  // namespace ui
