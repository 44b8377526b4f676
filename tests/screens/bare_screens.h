#pragma once
// The screens that a battle's start and end reach for, bare: a plain UIBase each, named after its
// screen, under a screen manager that knows them. For the tests of the flow between screens, which
// need no real layout.

#include <string>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "screens/ui_base.h"
#include "screens/ui_manager.h"
#include "screens/ui_name.h"

namespace bare_screens {

inline std::string ScreenName(UIName name) { return *DescribeEnum(name).NameOf(static_cast<int64_t>(name)); }

/// The canvas with the home, battle, win, lose, revive, boss and survival-end screens, all hidden.
inline UIManager* Add(engine::Scene& scene) {
  engine::Object* canvas = scene.CreateObject("Canvas");
  canvas->SetActive(false);
  UIManager* ui = canvas->AddComponent<UIManager>();
  for (UIName name : {UIName::MAIN, UIName::GAMEPLAY, UIName::WIN, UIName::LOSE, UIName::SECOND_CHANCE,
                      UIName::BOSSMODE, UIName::ENDSURVIVAl}) {
    engine::Object* object = scene.CreateObject(ScreenName(name), canvas);
    object->SetActive(false);
    UIBase* screen = object->AddComponent<UIBase>();
    screen->uiName = name;
    ui->listScreen.emplace_back(screen);
  }
  canvas->SetActive(true);
  return ui;
}

}  // namespace bare_screens
