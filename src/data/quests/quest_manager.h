#pragma once
// QuestManager keeps the progress and claim flags of the daily and weekly quests, the achievements,
// the daily and weekly milestone bars and the monthly login gifts in the settings store (all
// scrambled integers, default 0), and holds their definitions from the quest table. Game events
// add progress; the quest screens claim through the reward distributor; the day roll-over resets
// the daily, weekly and monthly sets.
//
// A claim-state read answers whether the reward is still to be claimed: true while the flag is 0.
// Milestone k (from 1) of a bar is reached at 25 × k points.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/gift_data.h"
#include "data/quests/quest_types.h"
#include "data/reward_type.h"
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/lifetime.h"
#include "framework/singleton.h"

class QuestManager : public engine::Component {
 public:
  static constexpr int kPointsPerMilestone = 25;

  /// A quest of a day or a week, as the table gives it: its kind, look, requirement, reward and
  /// the points it adds to its bar once claimed.
  template <class QuestType, QuestType kFirst>
  struct PeriodQuest {
    void Describe(engine::Fields& fields) {
      fields("questType", questType)("icon", icon)("require", require)("description", description);
      fields("rewardType", rewardType)("milestonePoint", milestonePoint)("amount", amount);
    }

    QuestType questType = kFirst;
    std::string icon;
    int32_t require = 0;
    std::string description;  // text key with one whole-number argument, the requirement
    RewardType rewardType = RewardType::GOLD;
    int32_t milestonePoint = 0;
    int32_t amount = 0;
  };

  struct DailyQuestData : PeriodQuest<DailyQuestType, DailyQuestType::LOGIN> {
    int Progress() const;
    bool IsComplete() const { return Progress() >= require; }
    bool IsClaim() const;
    /// Marks it claimed and adds its points to the daily bar.
    void Claim() const;
  };

  struct WeeklyQuestData : PeriodQuest<WeeklyQuestType, WeeklyQuestType::PASSCAMPAIN> {
    int Progress() const;
    bool IsComplete() const { return Progress() >= require; }
    bool IsClaim() const;
    /// Marks it claimed and adds its points to the weekly bar.
    void Claim() const;
  };

  /// One tier of an achievement. ID, description and questType are those of its group once the
  /// manager is created.
  struct AchievementData {
    int Progress() const;
    bool IsComplete() const { return Progress() >= require; }
    bool IsClaim() const;
    void Claim() const;
    void Describe(engine::Fields& fields);

    int32_t ID = 0;
    std::string iconAchievement;
    int32_t require = 0;
    std::string description;
    std::vector<GiftData> giftData;
    AchievementType questType = AchievementType::PASSADVENTURE;
  };

  struct AchievementDataGroup {
    void Describe(engine::Fields& fields);

    std::string description;  // text key with one whole-number argument, the tier's requirement
    AchievementType questType = AchievementType::PASSADVENTURE;
    std::vector<AchievementData> achievementData;
  };

  struct MilestoneGift {
    void SetEventCollection(const std::vector<GiftData>& items);
    const std::vector<GiftData>& Collection() const { return eventCollection; }
    void Describe(engine::Fields& fields);

    std::vector<GiftData> rewards;
    std::vector<GiftData> eventCollection;  // live events add their items; empty at creation
  };

  /// The quest table as it is edited.
  struct Definitions {
    static constexpr std::string_view kPath = "tables/quests.json";

    void Describe(engine::Fields& fields);

    std::vector<DailyQuestData> dailyQuestData;
    std::vector<WeeklyQuestData> weeklyQuestData;
    std::vector<AchievementDataGroup> achievementDataGroup;
    std::vector<MilestoneGift> dailyMilestoneGift;
    std::vector<MilestoneGift> weeklyMilestoneGift;
    std::vector<MilestoneGift> monthlyMilestoneGift;
  };

  /// The manager created last; nullptr before any (or once it is gone).
  static QuestManager* Instance() { return Master::SingletonPattern::Registered<QuestManager>(); }

  /// Registers, takes the definitions from the game's tables and numbers every tier.
  void OnCreate() override;

  // Progress and claims.
  static void AddDailyQuestProgress(DailyQuestType type, int value);
  static int GetDailyQuestProgress(DailyQuestType type);
  static bool GetDailyClaimState(DailyQuestType type);
  static void SetDailyClaimState(DailyQuestType type);
  static void AddWeeklyQuestProgress(WeeklyQuestType type, int value);
  static int GetWeeklyQuestProgress(WeeklyQuestType type);
  static bool GetWeeklyClaimState(WeeklyQuestType type);
  static void SetWeeklyClaimState(WeeklyQuestType type);
  static void AddAchievementProgress(AchievementType type, int value, bool isAddValue);
  static int GetAchievementProgress(AchievementType type);
  static bool GetAchievementClaimState(AchievementType type, int index);
  static void SetAchievementClaimState(AchievementType type, int index);

  // Milestones and monthly gifts.
  static int dailyMilestone();
  static void SetDailyMilestone(int points);
  static int weeklyMilestone();
  static void SetWeeklyMilestone(int points);
  static int monthlyMilestone();
  static void SetMonthlyMilestone(int count);
  static bool GetDailyMilestoneClaimState(int k);
  static bool GetWeeklyMilestoneClaimState(int k);
  static bool GetMonlyMilestoneClaimState(int k);
  static void SetDailyMilestoneClaimState(int k);
  static void SetWeeklyMilestoneClaimState(int k);
  /// One more monthly gift claimed; the monthly-gift screen grants its rewards.
  static void ClaimMonlyMilestoneGift(int k);

  // Resets.
  void ResetDailyAllQuestProgress();
  void ResetAllWeeklyQuestProgress();
  void ResetAllMonthlyGift();

  // Notification tests.
  bool HasDailyQuestActive() const;
  bool HasWeeklyQuestActive() const;
  bool HasAchievementActive() const;
  bool HasQuestActive() const;

  std::vector<DailyQuestData> dailyQuestData;
  std::vector<WeeklyQuestData> weeklyQuestData;
  std::vector<AchievementDataGroup> achievementDataGroup;
  std::vector<MilestoneGift> dailyMilestoneGift;
  std::vector<MilestoneGift> weeklyMilestoneGift;
  std::vector<MilestoneGift> monthlyMilestoneGift;
};
