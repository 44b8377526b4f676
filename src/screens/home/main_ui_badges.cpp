// The home screen's badges and its news ticker.
#include <algorithm>

#include "core/game_manager.h"
#include "data/config/config_stats.h"
#include "data/hub/data_manager.h"
#include "data/lang/mutil_language.h"
#include "data/player/game_res.h"
#include "data/quests/quest_manager.h"
#include "data/tech/tech_data.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/random_utils.h"
#include "screens/chest/chest_ui.h"
#include "screens/home/main_ui.h"
#include "screens/ui_extention.h"

using mygame::sdk::GameRes;
using mygame::sdk::RES_type;

namespace {

/// A badge shows only on a button that shows: a hidden button's badge stays out of the way.
void Light(const engine::Ref<engine::Object>& badge, bool lit) {
  if (engine::Object* dot = badge.Get()) dot->SetActive(lit);
}

}  // namespace

bool MainUI::hasNotiEvent() {
  // The live events' reward tiers join this test with the events hub; the monthly gifts are here.
  QuestManager* quests = QuestManager::Instance();
  // Without a quest manager there are no gifts to ask about, so the badge stays dark.
  if (!quests) return false;
  const int today = DataManager::GetIndexDayInMonth();
  const int gifts = static_cast<int>(quests->monthlyMilestoneGift.size());
  // Gift i counts once today's index has reached i: with today at 2, entries 0, 1 and 2 are asked
  // for their claim state and later ones are passed over.
  for (int i = 0; i < gifts; ++i)
    if (today >= i && QuestManager::GetMonlyMilestoneClaimState(i)) return true;
  return false;
}

bool MainUI::canReceiveVip() {
  // VIP 0 skips the loop and gives false; VIP 3 asks about levels 1, 2 and 3 and stops at the
  // first gift not yet received.
  for (int level = 1; level <= DataManager::Vip(); ++level)
    if (!DataManager::IsReceiveFirstUnlockVip(level)) return true;
  return false;
}

bool MainUI::hasTech() {
  // The tech screen sells the techs in order: the badge follows the one it offers next.
  const TechData& tree = TechData::Hub();
  const int next = TechData::lastActiveTechIndex() + 1;
  // With ten techs and the last active one at index 9, next is 10, so a finished tree lights
  // nothing and the index below stays in range.
  if (next < 0 || next >= static_cast<int>(tree.allDataInfos.size())) return false;
  const TechData::TechDataInfo& tech = tree.allDataInfos[static_cast<size_t>(next)];
  // Gold exactly equal to the price is enough.
  return tech.isUnlock() && GameRes::getRes(RES_type::GOLD, 0) >= tech.price;
}

// Reads every state afresh on each call and keeps none of it, so a change behind a button reaches
// its badge only when this runs again.
void MainUI::SetNotification() {
  QuestManager* quests = QuestManager::Instance();
  GameManager* game = GameManager::Instance();
  Light(notiDailyGift, !DataManager::isDailyGiftClaim());
  Light(notiSpin, DataManager::IsFreeSpin());
  // A missing manager switches the badge off instead of leaving its last state on show.
  Light(notiDailyQuest, quests && quests->HasQuestActive());
  Light(notiMail, game && game->CheckMailIsRead());
  Light(notiMilitary, !DataManager::isClaimMilitaryInDay());
  Light(notiSlotMachine, DataManager::HasChipSlotMachine());
  Light(notiEvent, hasNotiEvent());
  UIExtention::SetValue(vipText.Get(), DataManager::Vip());
  Light(notiVip, canReceiveVip());
  Light(notiTech, hasTech());
  Light(notiShop, ChestUI::HasChestToOpen());
}

// ---------------------------------------------------------------------------------------------
// News ticker

void MainUI::OnFrame() {
  if (idxNoti < 0) return;
  if (curTime > 0.0f) {
    curTime -= GetScene().GetTime().deltaTime;
    return;
  }
  DataManager* hub = DataManager::Instance();
  idxNoti = hub ? hub->GetCurNotiServer() : int16_t{-1};
  ShowNextNoti();
  const float span = static_cast<float>(ConfigStats::cfTimeSpanShowNotiServer());
  // A configured span of 60 gives a wait of 50 to 70 seconds. It counts from the start of the
  // scroll, not its end, so the two passes use up part of it.
  curTime = Master::Random::S_RandomU::Generator().Range(span - 10.0f, span + 10.0f);
}

void MainUI::ShowNextNoti() {
  if (idxNoti < 0) return;
  // Lines left from the notice already loaded go first, one per call; a new notice is read from
  // the cache only when none remain.
  if (!cuDicNoti.empty()) {
    ScrollNoti();
    return;
  }
  DataManager* hub = DataManager::Instance();
  if (!hub || !hub->cacheNotiServer()) return;
  FileCacheNotiServer& cache = *hub->cacheNotiServer();
  curKey = MutilLanguage::Instance() ? MutilLanguage::Instance()->languageCode4mutil() : std::string("default");
  const NotiFromServer::Lines* lines = cache.GetCurDic(idxNoti, curKey);
  // This has to be a copy: the notice is emptied below, while its remaining lines wait here for
  // later ticks.
  cuDicNoti = lines ? *lines : NotiFromServer::Lines{};
  if (!cuDicNoti.empty()) ScrollNoti();
  // Shown once, also when it had nothing to show in this language: the next tick takes the next
  // notice instead of asking for this one for ever.
  NotiFromServer& notice = cache.listNoti[static_cast<size_t>(idxNoti)];
  notice.hasShow = true;
  notice.EmptyData();
  // Saving comes after both changes, so the stored cache has the notice marked as shown.
  hub->SaveCacheNotiServer();
}

// Needs at least one line in cuDicNoti, since front() on an empty container is undefined; both
// calls in ShowNextNoti test for that first.
void MainUI::ScrollNoti() {
  if (engine::Object* strip = holdNotiServer.Get()) strip->SetActive(true);
  // The binding holds a copy of the entry, so key and line do not depend on the element erased
  // below.
  const auto [key, line] = cuDicNoti.front();
  UIExtention::Dictionary table{{key, line}};
  UIExtention::SetTextFromDic(txtNotiServer.Get(), key, &table, 1.0f, UIExtention::StateCapText::None,
                              UIExtention::FormatText::None);
  cuDicNoti.erase(cuDicNoti.begin());
  MoveNoti(2);
}

// passesLeft includes the pass now starting: 2 runs one pass and calls again with 1, whose end
// hides the strip. At 8 seconds a pass, a line takes about 16 seconds.
void MainUI::MoveNoti(int passesLeft) {
  engine::RectTransform* line = recNotiServer.Get();
  if (!line) return;
  // A line may still be moving when the next one starts; ending its tween first keeps two tweens
  // from setting the same position.
  engine::Tweens::Kill(notiTween_);
  line->SetAnchoredPositionX(startMoveNotiX);
  notiTween_ = engine::Tweens::Float(this, startMoveNotiX, endMoveNotiX, duMoveNoti,
                                     [line](float x) { line->SetAnchoredPositionX(x); })
                   .Ease(easeMoveNoti)
                   .OnComplete([this, passesLeft] {
                     if (passesLeft > 1) {
                       MoveNoti(passesLeft - 1);
                     } else if (engine::Object* strip = holdNotiServer.Get()) {
                       strip->SetActive(false);
                     }
                   });
}
