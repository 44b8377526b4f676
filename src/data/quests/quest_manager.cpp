/*
 * Saves quest progress, claim flags and milestone points as integers under keys built from a
 * quest's kind or a milestone's number, and works out from them what can still be claimed. The
 * static reads and writes go straight to the shared settings store, while the resets and
 * notification tests also need the definition lists that OnCreate copies from the game tables.
 * Claiming a daily or weekly quest feeds its period's bar, whose milestones carry claim flags of
 * their own.
 */
#include "data/quests/quest_manager.h"

#include "data/store/player_prefs_base.h"
#include "data/tables/game_tables.h"
#include "data/tables/gift_fields.h"
#include "engine/core/component_types.h"

ENGINE_COMPONENT(QuestManager);

namespace {

using mygame::sdk::PlayerPrefsBase;

// The value must be a declared enumerator, because the looked-up name is dereferenced without a
// test. The name goes into the saved keys, so renaming an enumerator cuts its stored progress off.
template <class E>
std::string NameOf(E value) {
  return *DescribeEnum(value).NameOf(static_cast<int64_t>(value));
}

// A key never written reads 0, which means no progress for a counter and "still to claim" for a
// flag.
int Read(const std::string& key) { return PlayerPrefsBase::Instance().getInt(key, 0); }
void Write(const std::string& key, int64_t value) {
  // The store saturates what it cannot keep; the sum is taken wide so that it cannot wrap first.
  PlayerPrefsBase::Instance().setInt(key, static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)));
}
// Adding 1 to a stored 2147483647 gives 2147483648 in 64 bits, which Write then holds at
// 2147483647 instead of wrapping to a negative count.
void Add(const std::string& key, int value) { Write(key, static_cast<int64_t>(Read(key)) + value); }

std::string DailyKey(DailyQuestType type) { return "daily_quest_" + NameOf(type); }
std::string DailyClaimKey(DailyQuestType type) { return "daily_quest_Claim_" + NameOf(type); }
std::string WeeklyKey(WeeklyQuestType type) { return "weekly_quest_" + NameOf(type); }
std::string WeeklyClaimKey(WeeklyQuestType type) { return "weekly_quest_Claim_" + NameOf(type); }
std::string AchievementKey(AchievementType type) { return "achievement_quest_" + NameOf(type); }
// The tiers of one achievement share its progress key but have a flag each: index 2 of SPIN is
// kept under "achievement_quest_Claim_SPIN_2". The index is the tier's place in the table, so
// reordering tiers hands saved flags to other tiers.
std::string AchievementClaimKey(AchievementType type, int index) {
  return "achievement_quest_Claim_" + NameOf(type) + "_" + std::to_string(index);
}
std::string DailyMilestoneClaimKey(int k) { return "daily_milestone_claim_" + std::to_string(k); }
std::string WeeklyMilestoneClaimKey(int k) { return "weekly_milestone_claim_" + std::to_string(k); }
std::string MonthlyClaimKey(int k) { return "monthly_milestone_claim_" + std::to_string(k); }

// Milestone 3 needs 75 points; at 74 only milestones 1 and 2 are reached.
bool Reached(int points, int k) { return points >= QuestManager::kPointsPerMilestone * k; }

/// Whether a bar of `milestones` milestones holds a reached one still to claim, or a list a done
/// quest still to claim.
template <class Quest>
bool AnyToClaim(int points, size_t milestones, bool (*stillToClaim)(int k), const std::vector<Quest>& quests) {
  // Counting starts at 1 to match the saved milestone keys; a milestone 0 would count as reached
  // with no points at all.
  for (int k = 1; k <= static_cast<int>(milestones); ++k) {
    if (Reached(points, k) && stillToClaim(k)) return true;
  }
  for (const Quest& quest : quests) {
    if (quest.IsComplete() && quest.IsClaim()) return true;
  }
  return false;
}

}  // namespace

// Records.

int QuestManager::DailyQuestData::Progress() const { return GetDailyQuestProgress(questType); }
bool QuestManager::DailyQuestData::IsClaim() const { return GetDailyClaimState(questType); }
// Neither the progress nor the flag is tested here, and a second call would add the points again,
// so the caller checks IsComplete and IsClaim first.
void QuestManager::DailyQuestData::Claim() const {
  SetDailyClaimState(questType);
  SetDailyMilestone(dailyMilestone() + milestonePoint);
}

int QuestManager::WeeklyQuestData::Progress() const { return GetWeeklyQuestProgress(questType); }
bool QuestManager::WeeklyQuestData::IsClaim() const { return GetWeeklyClaimState(questType); }
void QuestManager::WeeklyQuestData::Claim() const {
  SetWeeklyClaimState(questType);
  SetWeeklyMilestone(weeklyMilestone() + milestonePoint);
}

int QuestManager::AchievementData::Progress() const { return GetAchievementProgress(questType); }
// ID picks the flag, so the answer is for the right tier only after OnCreate has numbered it;
// until then every tier has ID 0.
bool QuestManager::AchievementData::IsClaim() const { return GetAchievementClaimState(questType, ID); }
void QuestManager::AchievementData::Claim() const { SetAchievementClaimState(questType, ID); }
// Only the tier's own members are listed; ID, description and questType are filled in by OnCreate.
void QuestManager::AchievementData::Describe(engine::Fields& fields) {
  fields("iconAchievement", iconAchievement)("require", require);
  data::tables::DescribeGifts(fields, "giftData", giftData);
}

void QuestManager::AchievementDataGroup::Describe(engine::Fields& fields) {
  fields("description", description)("questType", questType)("achievementData", achievementData);
}

// Items are appended, so a repeated call with the same list holds them twice. Describe leaves this
// collection out, which keeps it apart from the table's rewards.
void QuestManager::MilestoneGift::SetEventCollection(const std::vector<GiftData>& items) {
  eventCollection.insert(eventCollection.end(), items.begin(), items.end());
}
void QuestManager::MilestoneGift::Describe(engine::Fields& fields) {
  data::tables::DescribeGifts(fields, "rewards", rewards);
}

void QuestManager::Definitions::Describe(engine::Fields& fields) {
  fields("dailyQuestData", dailyQuestData)("weeklyQuestData", weeklyQuestData);
  fields("achievementDataGroup", achievementDataGroup)("dailyMilestoneGift", dailyMilestoneGift);
  fields("weeklyMilestoneGift", weeklyMilestoneGift)("monthlyMilestoneGift", monthlyMilestoneGift);
}

// The manager.

void QuestManager::OnCreate() {
  Master::SingletonPattern::Register(GetScene(), this);
  // The lists are copied, so numbering the tiers here or adding event items to a gift later leaves
  // the shared table unchanged.
  const Definitions& table = data::tables::GameTables::Get().quests;
  dailyQuestData = table.dailyQuestData;
  weeklyQuestData = table.weeklyQuestData;
  achievementDataGroup = table.achievementDataGroup;
  dailyMilestoneGift = table.dailyMilestoneGift;
  weeklyMilestoneGift = table.weeklyMilestoneGift;
  monthlyMilestoneGift = table.monthlyMilestoneGift;
  // Tiers get their group's text and kind so that each can be handed to a row on its own. The
  // third tier of a group gets ID 2.
  for (AchievementDataGroup& group : achievementDataGroup) {
    for (size_t i = 0; i < group.achievementData.size(); ++i) {
      AchievementData& tier = group.achievementData[i];
      tier.ID = static_cast<int32_t>(i);
      tier.description = group.description;
      tier.questType = group.questType;
    }
  }
}

void QuestManager::AddDailyQuestProgress(DailyQuestType type, int value) { Add(DailyKey(type), value); }
int QuestManager::GetDailyQuestProgress(DailyQuestType type) { return Read(DailyKey(type)); }
bool QuestManager::GetDailyClaimState(DailyQuestType type) { return Read(DailyClaimKey(type)) == 0; }
void QuestManager::SetDailyClaimState(DailyQuestType type) { Write(DailyClaimKey(type), 1); }
void QuestManager::AddWeeklyQuestProgress(WeeklyQuestType type, int value) { Add(WeeklyKey(type), value); }
int QuestManager::GetWeeklyQuestProgress(WeeklyQuestType type) { return Read(WeeklyKey(type)); }
bool QuestManager::GetWeeklyClaimState(WeeklyQuestType type) { return Read(WeeklyClaimKey(type)) == 0; }
void QuestManager::SetWeeklyClaimState(WeeklyQuestType type) { Write(WeeklyClaimKey(type), 1); }

// With 12 stored and a value of 5, adding gives 17 and replacing gives 5. Replacing can therefore
// lower the progress.
void QuestManager::AddAchievementProgress(AchievementType type, int value, bool isAddValue) {
  if (isAddValue)
    Add(AchievementKey(type), value);
  else
    Write(AchievementKey(type), value);
}
int QuestManager::GetAchievementProgress(AchievementType type) { return Read(AchievementKey(type)); }
bool QuestManager::GetAchievementClaimState(AchievementType type, int index) {
  return Read(AchievementClaimKey(type, index)) == 0;
}
void QuestManager::SetAchievementClaimState(AchievementType type, int index) {
  Write(AchievementClaimKey(type, index), 1);
}

int QuestManager::dailyMilestone() { return Read("daily_milestone"); }
void QuestManager::SetDailyMilestone(int points) { Write("daily_milestone", points); }
int QuestManager::weeklyMilestone() { return Read("weekly_milestone"); }
void QuestManager::SetWeeklyMilestone(int points) { Write("weekly_milestone", points); }
int QuestManager::monthlyMilestone() { return Read("monthly_milestone"); }
void QuestManager::SetMonthlyMilestone(int count) { Write("monthly_milestone", count); }

bool QuestManager::GetDailyMilestoneClaimState(int k) { return Read(DailyMilestoneClaimKey(k)) == 0; }
bool QuestManager::GetWeeklyMilestoneClaimState(int k) { return Read(WeeklyMilestoneClaimKey(k)) == 0; }
bool QuestManager::GetMonlyMilestoneClaimState(int k) { return Read(MonthlyClaimKey(k)) == 0; }
void QuestManager::SetDailyMilestoneClaimState(int k) { Write(DailyMilestoneClaimKey(k), 1); }
void QuestManager::SetWeeklyMilestoneClaimState(int k) { Write(WeeklyMilestoneClaimKey(k), 1); }

// The count rises on every call, whether or not gift k was already claimed, so the caller reads
// the claim state first.
void QuestManager::ClaimMonlyMilestoneGift(int k) {
  SetMonthlyMilestone(monthlyMilestone() + 1);
  Write(MonthlyClaimKey(k), 1);
}

// Progress and flags are cleared together: with the flag alone cleared, a finished quest could be
// claimed again at once. The kinds come from the list's size, not from its rows, so six rows clear
// kinds 0 to 5, and the list must not be longer than the enum.
void QuestManager::ResetDailyAllQuestProgress() {
  for (int i = 0; i < static_cast<int>(dailyQuestData.size()); ++i) {
    const auto type = static_cast<DailyQuestType>(i);
    Write(DailyKey(type), 0);
    Write(DailyClaimKey(type), 0);
  }
  for (int k = 1; k <= static_cast<int>(dailyMilestoneGift.size()); ++k) Write(DailyMilestoneClaimKey(k), 0);
  SetDailyMilestone(0);
}

// Works as the daily reset does, on the weekly keys; here too the list's size must stay within the
// number of declared kinds.
void QuestManager::ResetAllWeeklyQuestProgress() {
  for (int i = 0; i < static_cast<int>(weeklyQuestData.size()); ++i) {
    const auto type = static_cast<WeeklyQuestType>(i);
    Write(WeeklyKey(type), 0);
    Write(WeeklyClaimKey(type), 0);
  }
  for (int k = 1; k <= static_cast<int>(weeklyMilestoneGift.size()); ++k) Write(WeeklyMilestoneClaimKey(k), 0);
  SetWeeklyMilestone(0);
}

void QuestManager::ResetAllMonthlyGift() {
  // Monthly gifts are numbered from 0, unlike the bars' milestones. A claim made with k equal to
  // the list's size would not be cleared here.
  for (int k = 0; k < static_cast<int>(monthlyMilestoneGift.size()); ++k) Write(MonthlyClaimKey(k), 0);
  SetMonthlyMilestone(0);
}

// The bar's points and the quests are tested separately, since a reached milestone can remain
// unclaimed after every quest has been claimed.
bool QuestManager::HasDailyQuestActive() const {
  return AnyToClaim(dailyMilestone(), dailyMilestoneGift.size(), GetDailyMilestoneClaimState, dailyQuestData);
}

bool QuestManager::HasWeeklyQuestActive() const {
  return AnyToClaim(weeklyMilestone(), weeklyMilestoneGift.size(), GetWeeklyMilestoneClaimState, weeklyQuestData);
}

// Achievements feed no bar, so only tiers are tested. At progress 30, tiers that require 10 and 20
// are both complete, and claiming the first still leaves the second to report.
bool QuestManager::HasAchievementActive() const {
  for (const AchievementDataGroup& group : achievementDataGroup) {
    for (const AchievementData& tier : group.achievementData) {
      if (tier.IsComplete() && tier.IsClaim()) return true;
    }
  }
  return false;
}

bool QuestManager::HasQuestActive() const {
  return HasDailyQuestActive() || HasWeeklyQuestActive() || HasAchievementActive();
}
