#pragma once
// The screen base that the battle screens derive from. Until the screen framework's own header is
// in the tree, a minimal base with the same operations stands here so the battle screens build.

#if __has_include("screens/ui_base.h")
#include "screens/ui_base.h"
#else
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/selectable.h"

ENGINE_ENUM(UIName, int32_t, MAIN = 0, GAMEPLAY = 1, WIN = 2, LOSE = 3, SECOND_CHANCE = 4, MODE_SLT = 5, UPGRADE = 6,
            PAUSE = 7, SETTING = 8, BOSSMODE = 14, GIFTPOPUP = 15, ENDSURVIVAl = 16, NOTIFICATION = 17,
            FEATUREUNLOCK = 18, BUY_BOOSTER_POPUP = 26, ADVENTURE_MAP_UI = 27, INGAME_GIFT = 32)

class UIBase : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields("uiName", uiName)("isCache", isCache)("closeBtn", closeBtn); }
  virtual void SetUp() {}
  virtual void Show() { Obj().SetActive(true); }
  virtual void Hide(bool /*hasShowOutAnim*/) { Obj().SetActive(false); }
  void OnClickClose() { Hide(false); }

  UIName uiName = UIName::MAIN;
  bool isCache = true;
  engine::Ref<engine::Button> closeBtn;
};
#endif
