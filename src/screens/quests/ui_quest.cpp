/*
 * Runs the quests screen around one piece of state, selectState, which names the tab being shown.
 * Tab taps, a new showing and refresh requests all end in Initialized, which pushes the tank
 * counts into the achievements, shows the tab's panel, binds its rows to a sorted list and then
 * updates the dots and the countdown. Rows are pooled per tab: Fill adds what is missing and hides
 * what is left over. selectState stays at -1 until SetUp, and until then Show and the refresh
 * requests leave the rows alone.
 */
#include "screens/quests/ui_quest.h"

#include <algorithm>

#include "core/game_manager.h"
#include "data/hub/data_manager.h"
#include "data/quests/achievement_obj.h"
#include "data/quests/table_screen_requests.h"
#include "data/roster/player_tank.h"
#include "data/roster/tank.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/quests/quest_milestone_ui.h"
#include "screens/quests/quest_order.h"
#include "screens/quests/quest_row.h"
#include "screens/ui_extention.h"
#include "screens/ui_manager.h"
#include "screens/widgets/achievement_row_view.h"

namespace ui {

ENGINE_COMPONENT(UIQuest);

namespace {

void SetShown(engine::Object* object, bool shown) {
  if (object) object->SetActive(shown);
}

/// A new row copied from the template, under the template's parent, shown.
template <class Row>
Row* NewRow(Row& rowTemplate) {
  Row* row = engine::Instantiate(rowTemplate, rowTemplate.Obj().Parent());
  // Fill has switched the template off by the time it is copied, so the copy is switched on
  // explicitly.
  if (row) row->Obj().SetActive(true);
  return row;
}

/// Grows `rows` to `count`, then binds row i to entry i; rows past the list are hidden.
template <class Row, class Entry, class Bind>
void Fill(Row* rowTemplate, std::vector<engine::Ref<Row>>& rows, const std::vector<Entry>& entries, Bind bind) {
  // Without a template nothing can be copied, and rows made earlier stay as they are.
  if (!rowTemplate) return;
  rowTemplate->Obj().SetActive(false);
  // With 3 rows and 5 entries this adds two rows, whose names end in 4 and 5.
  while (rows.size() < entries.size()) {
    Row* row = NewRow(*rowTemplate);
    // Numbered from the top, so that each place in the list has a name of its own.
    if (row) row->Obj().SetName(rowTemplate->Obj().Name() + std::to_string(rows.size() + 1));
    // Stored even when the copy failed: the list has to grow on each pass or the loop would not
    // end. The empty slot is skipped below and keeps row i matched to entry i.
    rows.emplace_back(row);
  }
  // Walks the rows rather than the entries, so that surplus ones are reached too: with 5 rows and
  // 3 entries, the last two are hidden and not bound.
  for (size_t i = 0; i < rows.size(); ++i) {
    Row* row = rows[i].Get();
    if (!row) continue;
    row->Obj().SetActive(i < entries.size());
    if (i < entries.size()) bind(*row, entries[i]);
  }
}

}  // namespace

UIQuest* UIQuest::Cached() {
  UIManager* manager = UIManager::Instance();
  return manager ? manager->GetUI<UIQuest>(UIName::DAILY_QUEST) : nullptr;
}

void UIQuest::Describe(engine::Fields& fields) {
  UIBase::Describe(fields);
  fields("buttonIcon", buttonIcon)("dailyGiftButton", dailyGiftButton)("weeklyGiftButton", weeklyGiftButton);
  fields("achievementButton", achievementButton)("dailyQuestObj", dailyQuestObj)("weeklyQuestObj", weeklyQuestObj);
  fields("achievementObj", achievementObj)("milestoneUI", milestoneUI)("dailyQuest", dailyQuest);
  fields("weeklyQuest", weeklyQuest)("achievement", achievement)("dailyNotification", dailyNotification);
  fields("weeklyNotification", weeklyNotification)("achievementNotification", achievementNotification);
  fields("resetTime", resetTime);
}

void UIQuest::OnCreate() {
  // The rows and the achievement records ask for a refresh after a claim.
  ::UIQuest::onInitialized.Connect(this, [this](bool fill) {
    // A request that arrives before SetUp is dropped; nothing is lost, since SetUp fills the
    // screen itself.
    if (selectState != -1) Initialized(fill);
  });
}

void UIQuest::SetUp() {
  UIBase::SetUp();
  if (engine::Button* button = dailyGiftButton.Get())
    button->onClick.AddListener(*this, [this] { OnClickDailyGift(); });
  if (engine::Button* button = weeklyGiftButton.Get())
    button->onClick.AddListener(*this, [this] { OnClickWeeklyGift(); });
  if (engine::Button* button = achievementButton.Get())
    button->onClick.AddListener(*this, [this] { OnClickAchievement(); });
  // The tab has to be set before the call below, which picks what to fill by it.
  selectState = kDaily;
  Initialized(false);
}

void UIQuest::Show() {
  UIBase::Show();
  // The tab chosen last is kept, but its rows are bound again because quest data may have changed
  // while the screen was hidden.
  if (selectState != -1) Initialized(false);
  GameManager::CheckTimeSync();
}

void UIQuest::OnClickDailyGift() {
  // Only the state changes here; panels, button faces and rows all follow from it in Initialized.
  // The false sets the milestone bar without a tween, as the points have not just been earned.
  selectState = kDaily;
  Initialized(false);
}

void UIQuest::OnClickWeeklyGift() {
  selectState = kWeekly;
  Initialized(false);
}

void UIQuest::OnClickAchievement() {
  selectState = kAchievements;
  Initialized(false);
}

void UIQuest::Initialized(bool isFillMileStoneBar) {
  // Comes first so that the achievement rows and the achievement dot further down are worked out
  // with the present tank counts.
  PushTankAchievements();
  ShowTab();
  switch (selectState) {
    case kDaily:
      FillDaily();
      if (QuestMilestoneUI* bar = milestoneUI.Get()) bar->Initialized(true, isFillMileStoneBar);
      break;
    case kWeekly:
      FillWeekly();
      if (QuestMilestoneUI* bar = milestoneUI.Get()) bar->Initialized(false, isFillMileStoneBar);
      break;
    case kAchievements: FillAchievements(); break;
    default: break;
  }
  RefreshNotification();
  RefreshResetTime();
}

void UIQuest::PushTankAchievements() {
  int lv10 = 0, lv20 = 0, lv30 = 0, lv40 = 0, lv50 = 0, highest = 0, unlocked = 0;
  // The level counts are cumulative: a tank counts for each threshold it has reached. Tanks at
  // levels 12, 25 and 50 give lv10 = 3, lv20 = 2, lv30 = lv40 = lv50 = 1 and highest = 50.
  for (const Tank& tank : PlayerTank::Hub().playerTank) {
    const int level = tank.level();
    lv10 += level >= 10;
    lv20 += level >= 20;
    lv30 += level >= 30;
    lv40 += level >= 40;
    lv50 += level >= 50;
    highest = std::max(highest, level);
    unlocked += tank.isUnlock();
  }
  // These are whole totals, counted afresh at each refresh, and go in with false; the daily claim,
  // which reports a single step of 1, passes true.
  QuestManager::AddAchievementProgress(AchievementType::UPGRADETANKLV10, lv10, false);
  QuestManager::AddAchievementProgress(AchievementType::UPGRADETANKLV20, lv20, false);
  QuestManager::AddAchievementProgress(AchievementType::UPGRADETANKLV30, lv30, false);
  QuestManager::AddAchievementProgress(AchievementType::UPGRADETANKLV40, lv40, false);
  QuestManager::AddAchievementProgress(AchievementType::UPGRADETANKLV50, lv50, false);
  QuestManager::AddAchievementProgress(AchievementType::UPGRADE1TANK, highest, false);
  QuestManager::AddAchievementProgress(AchievementType::UNLOCKTANK, unlocked, false);
}

void UIQuest::ShowTab() {
  SetShown(dailyQuest.Get(), selectState == kDaily);
  SetShown(weeklyQuest.Get(), selectState == kWeekly);
  SetShown(achievement.Get(), selectState == kAchievements);
  // The order must match kDaily, kWeekly and kAchievements, because the array index is compared
  // with selectState. On the weekly tab, button 1 gets face 0 and the other two get face 1.
  const engine::Ref<engine::Button>* tabs[] = {&dailyGiftButton, &weeklyGiftButton, &achievementButton};
  for (int tab = 0; tab < 3; ++tab) {
    engine::Button* button = tabs[tab]->Get();
    if (!button) continue;
    const size_t face = tab == selectState ? 0 : 1;
    auto* image = button->Obj().GetComponent<engine::Image>();
    if (image && face < buttonIcon.size()) image->sprite = buttonIcon[face];
  }
  // The achievements have no milestone bar, so it is hidden on their tab, and Initialized does not
  // update it there.
  if (QuestMilestoneUI* bar = milestoneUI.Get()) bar->Obj().SetActive(selectState != kAchievements);
}

void UIQuest::FillDaily() {
  // The daily rows are made once, one a quest, and afterwards only bound again.
  Fill(dailyQuestObj.Get(), allDailyQuestObjs, GetDailySortData(),
       [](DailyQuestObj& row, const QuestManager::DailyQuestData& entry) { row.Initialized(entry); });
}

void UIQuest::FillWeekly() {
  Fill(weeklyQuestObj.Get(), allWeeklyQuestObjs, GetWeeklySortData(),
       [](WeeklyQuestObj& row, const QuestManager::WeeklyQuestData& entry) { row.Initialized(entry); });
}

void UIQuest::FillAchievements() {
  Fill(achievementObj.Get(), allAchievementObjs, GetAchievementSortData(),
       [](AchievementObj& row, const QuestManager::AchievementData& step) {
         // The record takes its new step first; only then is the view on the same object redrawn.
         // A row without a view is still bound.
         row.Initialized(step);
         if (auto* view = row.Obj().GetComponent<AchievementRowView>()) view->Refresh();
       });
}

void UIQuest::RefreshNotification() {
  const QuestManager* quests = QuestManager::Instance();
  // All three dots are set whichever tab is open, so a reward waiting on another tab still shows.
  // Without a quest manager all three are hidden.
  SetShown(dailyNotification.Get(), quests && quests->HasDailyQuestActive());
  SetShown(weeklyNotification.Get(), quests && quests->HasWeeklyQuestActive());
  SetShown(achievementNotification.Get(), quests && quests->HasAchievementActive());
}

// Runs each frame to keep the countdown moving while a tab stays open.
void UIQuest::OnFrame() { RefreshResetTime(); }

void UIQuest::RefreshResetTime() {
  engine::Text* label = resetTime.Get();
  if (!label) return;
  // Only the daily and weekly quests reset. The label is emptied on the achievements tab, and also
  // while selectState is still -1, as a frame may come before SetUp.
  if (selectState != kDaily && selectState != kWeekly) {
    UIExtention::SetValue(label, "");
    return;
  }
  // The time left is worked out anew from the game's clock instead of being counted down, so slow
  // or missed frames cause no drift.
  const int64_t now = DataManager::MillisecondToDateTime(GameManager::GetCurrentTime());
  const quests::Countdown left = selectState == kDaily ? quests::DailyReset(now) : quests::WeeklyReset(now);
  UIExtention::SetText(label, "reset_in_x", kResetSizeRate, UIExtention::StateCapText::None,
                       UIExtention::FormatText::F_String, left.Text());
}

std::vector<QuestManager::DailyQuestData> UIQuest::GetDailySortData() {
  const QuestManager* quests = QuestManager::Instance();
  // Without a quest manager the list is empty, which makes Fill hide the rows it already has.
  return quests ? quests::SortForDisplay(quests->dailyQuestData) : std::vector<QuestManager::DailyQuestData>{};
}

std::vector<QuestManager::WeeklyQuestData> UIQuest::GetWeeklySortData() {
  const QuestManager* quests = QuestManager::Instance();
  return quests ? quests::SortForDisplay(quests->weeklyQuestData) : std::vector<QuestManager::WeeklyQuestData>{};
}

std::vector<QuestManager::AchievementData> UIQuest::GetAchievementSortData() {
  const QuestManager* quests = QuestManager::Instance();
  // Achievements are stored in groups, so their list is built by AchievementList rather than by
  // the sort the quests use.
  return quests ? quests::AchievementList(quests->achievementDataGroup) : std::vector<QuestManager::AchievementData>{};
}

}  // namespace ui
