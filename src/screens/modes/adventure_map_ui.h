#pragma once
// The adventure map: one chapter of eight levels at a time on its picture, the level buttons joined
// by a path, the chapter's star chest (it opens at 8, 16 and 24 stars), arrows to the neighbouring
// chapters, the list of all chapters and the Play button. A level button opens the level popup.
//
// The chapter chest claims live below the screens, in the plain store (data/catalogue), so that the
// cloud-sync record reads and restores them; this screen shares their name and static calls.

#include <string>
#include <vector>

#include "data/catalogue/adventure_map_ui.h"
#include "data/gift_data.h"
#include "screens/ui_base.h"

namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine
class SkeletonGraphic;
class UILineRenderer;
class LevelSltPopup;

/// One level button on the map: its number, cleared/newest/locked face, its stars and, every fourth
/// level, the boss that waits there.
class LevelStlBtn : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnDisable() override;

  void SetUpBtn(int level);
  void OnClickBtn();

  std::vector<std::string> btnSprite;   // 0 cleared, 1 newest, 2 locked
  std::vector<std::string> starSprite;  // 0 empty, 1 earned
  std::vector<engine::Ref<engine::Image>> starImage;
  engine::Ref<engine::Image> background;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Object> selected, bossIcon, starBg;
  engine::Ref<SkeletonGraphic> skeletonAnimation;
  /// Canvas scale of a boss whose table scale is 1; the table's scales are relative to it.
  float bossScaleUnit = 1.0f;
  int thisLevel = 1;
};

/// One entry of the chapter list.
class ChapterBtn : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnCreate() override;

  void SetUp(int idx);
  void OnClickBtn();

  int thisChapter = 1;
  engine::Ref<engine::Text> chapterText, levelText;
  engine::Ref<engine::Object> completeImg;
};

namespace ui {

class AdventureMapUI : public UIBase, public ::AdventureMapUI {
 public:
  static constexpr int kLevelsPerChapter = 8;
  static constexpr int kStarsPerChest = 8;
  static constexpr int kMaxClaimChest = 3;
  static constexpr const char* kWhere = "campaign_map";

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void Show() override;
  void Hide(bool hasShowOutAnim) override;
  void OnDisable() override;

  /// Lays the current chapter out.
  void SetChapter();
  using ::AdventureMapUI::SetChapter;
  /// The chapter of the level after `level` (the number of a level just won), clamped.
  void GoToChapter(int level);
  void ShowPopup(int level);
  void ClickBtnPlay();
  void OnClickLeft();
  void OnClickRight();
  void OnClickListChapter();
  void OnClickChest();

  /// The chest's rewards, drawn afresh: its two fixed rewards, general cards and three kinds of a
  /// tank's own cards.
  GiftList RollChestReward() const;
  int ChapterCount() const;

  int currentChapter = 0;
  engine::Ref<engine::Text> starChest;
  engine::Ref<LevelStlBtn> levelStlBtn;
  std::vector<engine::Ref<LevelStlBtn>> levelStlBtns;
  engine::Ref<engine::Object> btnPosHolder;
  engine::Ref<engine::Image> map;
  engine::Ref<engine::Text> chapterName;
  engine::Ref<UILineRenderer> lineRenderer;
  engine::Ref<engine::Button> chestBtn, leftBtn, rightBtn;
  engine::Ref<engine::Object> lightChest;
  engine::Ref<engine::Object> chapterHolder, scrollViewChapter;
  engine::Ref<engine::Button> listChapterBtn;
  engine::Ref<engine::Text> posText;
  engine::Ref<LevelSltPopup> sltPopup;
  GiftList chestReward;
  std::vector<engine::Ref<ChapterBtn>> allChapterBtn;
  engine::Ref<engine::Button> btnPlay;

 private:
  /// The newest level's stars of the current chapter, as the chest counts them.
  int ChapterStars() const;
  void DrawChest(int stars, int claimed);
  void DropLevelButtons();
};

}  // namespace ui
