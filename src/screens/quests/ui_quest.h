#pragma once
// The quests screen (DAILY_QUEST): three tabs, the daily quests, the weekly quests and the
// achievements. The daily and weekly tabs carry their milestone bar and the time left to their
// reset. Rows are copies of each tab's template row, made on a tab's first filling and reused;
// the screen keeps the last chosen tab between showings.

#include <vector>

#include "data/quests/quest_manager.h"
#include "engine/core/assets.h"
#include "engine/core/lifetime.h"
#include "engine/drawing/sprite_asset.h"
#include "screens/ui_base.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine
class AchievementObj;
class DailyQuestObj;
class QuestMilestoneUI;
class WeeklyQuestObj;

// In a namespace of its own: the quest records keep a request class of the same name.
namespace ui {

class UIQuest : public UIBase {
 public:
  static constexpr int kDaily = 0, kWeekly = 1, kAchievements = 2;
  static constexpr float kResetSizeRate = 0.9f;

  /// The cached quests screen, or null.
  static UIQuest* Cached();

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnFrame() override;
  void SetUp() override;
  void Show() override;

  /// Refreshes the chosen tab; true tweens the milestone bar to its new points.
  void Initialized(bool isFillMileStoneBar);
  void RefreshNotification();
  void OnClickDailyGift();
  void OnClickWeeklyGift();
  void OnClickAchievement();

  static std::vector<QuestManager::DailyQuestData> GetDailySortData();
  static std::vector<QuestManager::WeeklyQuestData> GetWeeklySortData();
  static std::vector<QuestManager::AchievementData> GetAchievementSortData();

  /// The tab buttons' faces: [0] chosen, [1] the others.
  std::vector<engine::Asset<engine::SpriteAsset>> buttonIcon;
  engine::Ref<engine::Button> dailyGiftButton, weeklyGiftButton, achievementButton;
  engine::Ref<DailyQuestObj> dailyQuestObj;
  engine::Ref<WeeklyQuestObj> weeklyQuestObj;
  engine::Ref<AchievementObj> achievementObj;
  engine::Ref<QuestMilestoneUI> milestoneUI;
  engine::Ref<engine::Object> dailyQuest, weeklyQuest, achievement;
  engine::Ref<engine::Object> dailyNotification, weeklyNotification, achievementNotification;
  engine::Ref<engine::Text> resetTime;

  std::vector<engine::Ref<DailyQuestObj>> allDailyQuestObjs;
  std::vector<engine::Ref<WeeklyQuestObj>> allWeeklyQuestObjs;
  std::vector<engine::Ref<AchievementObj>> allAchievementObjs;
  int selectState = -1;

 private:
  void PushTankAchievements();
  void ShowTab();
  void FillDaily();
  void FillWeekly();
  void FillAchievements();
  void RefreshResetTime();
};

}  // namespace ui
