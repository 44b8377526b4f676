/*
 * Fills a row from one achievement tier and grants the tier's gifts on a click. Initialized copies
 * the tier and derives what is shown from its saved progress and claim flag; ClickClaim works on
 * that copy, so a row must be initialized before it can be claimed.
 */
#include "data/quests/achievement_obj.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/hub/data_manager.h"
#include "data/lang/mutil_language.h"
#include "data/quests/table_screen_requests.h"
#include "engine/core/component_types.h"

ENGINE_COMPONENT(AchievementObj);

void AchievementObj::Initialized(const QuestManager::AchievementData& tier) {
  data = tier;
  description = MutilLanguage::getStringWithKey(tier.description, mygame::sdk::StateCapText::None,
                                                mygame::sdk::FormatText::F_Int, tier.require, tier.description);
  icon = tier.iconAchievement;
  rewards = tier.giftData;
  const int progress = tier.Progress();
  // With a requirement of 40, progress 10 fills 0.25 and progress 55 is held to 40 and fills 1. A
  // requirement of 0 would divide by zero, so it shows a full bar.
  progressFill = tier.require > 0
                     ? static_cast<float>(std::clamp(progress, 0, tier.require)) / static_cast<float>(tier.require)
                     : 1.0f;
  const bool complete = tier.IsComplete();
  const bool claimable = tier.IsClaim();
  progressText = complete ? MutilLanguage::getStringWithKeyNormal("Complete", "Complete")
                          : fmt::format("{}/{}", progress, tier.require);
  // Only a tier both complete and claimed takes the other branch; an incomplete one keeps its
  // button, with the normal face.
  if (!complete || claimable) {
    claimButtonShown = true;
    claimButtonFace = complete && claimable ? kButtonClaimable : kButtonNormal;
    doneMarkShown = false;
    notificationShown = complete && claimable;
    rewardCoverShown = false;
  } else {
    ShowClaimed();
  }
}

void AchievementObj::ShowClaimed() {
  claimButtonShown = false;
  notificationShown = false;
  doneMarkShown = true;
  rewardCoverShown = true;
}

void AchievementObj::ClickClaim() {
  // The flag is read again: a row bound to a claimed tier never pays it twice.
  if (!data.IsComplete() || !data.IsClaim()) return;
  if (DataManager* hub = DataManager::Instance()) hub->ReceiveGift(false, false, "achievement", nullptr, data.giftData);
  ShowClaimed();
  // The flag is saved before the events below go out, so a listener that reads the claim state
  // finds this tier claimed.
  data.Claim();
  SoundRequests::Play(SoundRequests::Sound::Reward);
  MainUIBadges::SetNotification();
  UIQuest::Initialized(false);
}
