#pragma once
// The garage's skins panel: the looks of a model to preview on its carousel page and to choose. The
// first tank alone has one, once it has evolved to its second form and the player owns its extra
// skin: the evolution's own look (index -1) and the extra skin (index 0, the skin after the two
// of its second skeleton that it never offers). The choice is saved in the model at once; closing
// puts the chosen look back on the page.

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/lifetime.h"

namespace engine {
class Button;
class Image;
class Object;
}  // namespace engine
class SkeletonGraphic;
class Tank;
class UpgradeUI;
class SkinObj;

class UISkinsSlt : public engine::Component {
 public:
  static constexpr int kFirstOfferedSkin = 2;  // skins 0 and 1 of the skeleton are not offered

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;

  void ShowUI(UpgradeUI* garage, Tank* model, SkeletonGraphic* page);
  void ChangeText();
  void Refresh();
  void PreviewSkin(SkinObj* cell, const std::string& skinName);
  void ClickSelect();
  /// Shows a look on the carousel page, from its set-up pose, idling.
  void SetSkin(const std::string& skinName);
  void HideUI();

  const std::string& SkinSelected() const { return skinSelected; }
  void SetSkinSelected(std::string name) { skinSelected = std::move(name); }
  /// The name of a look: the evolution's for -1, else the offered skin k of the page's skeleton.
  std::string LookName(int indexSkin) const;

  engine::Ref<engine::Button> buttonBack, buttonSelect;
  engine::Ref<engine::Object> SkinsContain;
  engine::Ref<SkinObj> skinObj;
  std::string sprNone;
  std::vector<std::string> sprIconButton;  // 0 the previewed look is the chosen one, 1 otherwise
  engine::Ref<SkinObj> currentSkins;
  std::vector<engine::Ref<SkinObj>> listSkins;
  engine::Ref<UpgradeUI> upgradeUI;
  Tank* tank = nullptr;
  std::string skeletonDataAsset;
  engine::Ref<SkeletonGraphic> skeletonGraphic;
  std::string skinSelected;
  std::string currentSkinName;
};

class SkinObj : public engine::Component {
 public:
  static constexpr engine::Color kChosen{0.36f, 0.85f, 0.32f, 1.0f};
  static constexpr engine::Color kPreviewed{1.0f, 0.82f, 0.2f, 1.0f};
  static constexpr engine::Color kOther{0.55f, 0.57f, 0.62f, 1.0f};

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;

  void InitSkin(UISkinsSlt* panel, const std::string& picture, int index, Tank* model, SkeletonGraphic* page);
  void PreviewSkin();
  void SelectSkin(bool refresh);
  void Refesh();

  engine::Ref<engine::Button> buttonPick;
  engine::Ref<engine::Image> imgSkin, imgBoder;
  engine::Ref<UISkinsSlt> uiSkinsSlt;
  Tank* tank = nullptr;
  int indexSkin = -1;
  engine::Ref<SkeletonGraphic> skeletonGraphic;
  std::string _skinName;

 private:
  void TakeBorder();
};
