#include "screens/ui_manager.h"

#include <charconv>

#include "data/lang/mutil_language.h"
#include "data/player/sdk_util.h"
#include "engine/base/log.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "engine/storage/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "platform/age_confirm_popup.h"
#include "screens/gifts/ui_gift_popup.h"
#include "screens/top_ui.h"
#include "screens/widgets/notification_popup.h"
#include "screens/widgets/save_notice.h"
#include "screens/widgets/ui_toast.h"

ENGINE_COMPONENT(UIManager);
ENGINE_COMPONENT(ScreenSlot);

void ScreenSlot::Describe(engine::Fields& fields) { fields("screen", screen); }

engine::Object* ScreenSlot::Fill() {
  if (engine::Object* done = filled_.Get()) return done;
  auto prefab = engine::Assets::Load<engine::Template>(screen);
  if (!prefab) {
    // The screen's owner delivers it separately; until then its place stays empty.
    engine::Log::Warn("ScreenSlot: no screen template \"{}\" yet", screen);
    return nullptr;
  }
  engine::Object* copy = engine::Instantiate(*prefab, &Obj());
  filled_.Reset(copy);
  return copy;
}

UIManager::UIManager() {
  dir[UIName::MODE_SLT] = "3-UI/Screens/ModeSltUI";
  dir[UIName::LOGIN] = "35-UI/Screens/LoginUI";
}

void UIManager::Describe(engine::Fields& fields) {
  fields("listScreen", listScreen);
  fields("uiToast", uiToast);
  fields("rootOb", rootOb);
  fields("topUI", topUI);
  fields("ageConfirmPopup", ageConfirmPopup);
}

void UIManager::OnCreate() {
  Singleton<UIManager>::OnCreate();
  for (const engine::Ref<UIBase>& screen : listScreen) {
    UIBase* live = screen.Get();
    if (!live) continue;
    if (GetUI(live->uiName)) {
      engine::Log::Error("UIManager: two placed screens share the id {}", static_cast<int>(live->uiName));
      return;
    }
    Cache(live->uiName, live);
  }
  for (engine::Object* child : std::vector<engine::Object*>(Obj().Children())) {
    ScreenSlot* slot = child->GetComponent<ScreenSlot>();
    engine::Object* copy = slot ? slot->Fill() : nullptr;
    if (!copy) continue;
    // The top bar, the toast, the age question and the save notice come in slots too, but are no screens.
    if (TopUI* bar = copy->GetComponent<TopUI>()) {
      topUI.Reset(bar);
      continue;
    }
    if (UIToast* toast = copy->GetComponent<UIToast>()) {
      uiToast.Reset(toast);
      continue;
    }
    if (AgeConfirmPopup* age = copy->GetComponent<AgeConfirmPopup>()) {
      ageConfirmPopup.Reset(age);
      continue;
    }
    if (copy->GetComponent<SaveNotice>()) continue;  // a sign of its own, over every screen
    UIBase* live = copy->GetComponent<UIBase>();
    if (!live) {
      engine::Log::Error("ScreenSlot: template \"{}\" holds no screen", slot->screen);
      continue;
    }
    if (GetUI(live->uiName)) {
      engine::Log::Error("UIManager: two placed screens share the id {}", static_cast<int>(live->uiName));
      return;
    }
    Cache(live->uiName, live);
  }
  // Vietnamese takes the alternative font, which has all its letters.
  if (MutilLanguage::Instance()->isChangeFont())
    for (engine::Text* label : Obj().GetComponentsInChildren<engine::Text>(true)) label->font = "Alternative";
  // Grants that the data hub shows come to the cached gift popups.
  ui::ConnectGiftRequests(*this);
  // A notice asked for by code that holds no popup (the data hub) shows on the cached one.
  NotificationRequests::onShow.Connect(
      this, [this](const std::string& tile, const std::string& desc, std::function<void()> onHide) {
        auto* popup = GetUI<NotificationPopup>(UIName::NOTIFICATION);
        if (!popup) return;
        if (!popup->Obj().ActiveInHierarchy()) ShowUI(UIName::NOTIFICATION);
        popup->Fill(tile, desc, std::move(onHide));
      });
  if (mygame::sdk::SdkUtil::isiPad())
    if (auto* canvas = Obj().GetComponent<engine::Canvas>()) canvas->matchWidthOrHeight = kTabletMatch;
}

void UIManager::OnStart() {
  // At the start rather than on the first enable: the screens in the slots below come to life after
  // the manager, and the home screen lays out its carousel as it shows.
  ShowUI(UIName::MAIN, true, true);
  engine::SettingsStore& store = engine::Prefs();
  if (store.GetInt(kAgeAskedKey, 0) != 0) {
    if (AgeConfirmPopup* age = ageConfirmPopup.Get()) age->Obj().SetActive(false);
  } else {
    if (AgeConfirmPopup* age = ageConfirmPopup.Get()) age->Show();
    store.SetInt(kAgeAskedKey, 1);
  }
}

void UIManager::ShowUI(UIName uIScreen, bool hasTopUI, bool hideAllScreen) {
  ShowScreen(uIScreen, hasTopUI, hideAllScreen);
}

UIBase* UIManager::ShowScreen(UIName uIScreen, bool hasTopUI, bool hideAllScreen) {
  if (hideAllScreen) {
    // Straight deactivation, not Hide: nothing is destroyed.
    for (const auto& [id, screen] : cacheScreen)
      if (UIBase* live = screen.Get(); live && !live->Discarded()) live->Obj().SetActive(false);
  }
  UIBase* screen = GetUI(uIScreen);
  if (!screen) screen = Load(uIScreen);
  if (!screen) {
    // A broken load entry has said what is wrong with it already.
    if (!dir.contains(uIScreen))
      engine::Log::Error("UIManager: screen {} is neither placed nor loadable", static_cast<int>(uIScreen));
    return nullptr;
  }
  screen->Show();
  SetTopUI(hasTopUI);
  return screen;
}

UIBase* UIManager::GetUI(UIName uIScreen) const {
  for (const auto& [id, screen] : cacheScreen)
    if (id == uIScreen) {
      UIBase* live = screen.Get();
      return live && !live->Discarded() ? live : nullptr;
    }
  return nullptr;
}

UIBase* UIManager::Load(UIName uIScreen) {
  const auto entry = dir.find(uIScreen);
  if (entry == dir.end()) return nullptr;
  const std::string& text = entry->second;
  const size_t dash = text.find('-');
  int sibling = 0;
  const auto parsed = std::from_chars(text.data(), text.data() + (dash == std::string::npos ? 0 : dash), sibling);
  if (dash == std::string::npos || parsed.ec != std::errc() || parsed.ptr != text.data() + dash) {
    engine::Log::Error("UIManager: load entry \"{}\" is not \"index-path\"", text);
    return nullptr;
  }
  const std::string path = text.substr(dash + 1, text.find('-', dash + 1) - dash - 1);
  auto prefab = engine::Assets::Load<engine::Template>(path);
  if (!prefab) {
    engine::Log::Error("UIManager: no screen template \"{}\"", path);
    return nullptr;
  }
  engine::Object* copy = engine::Instantiate(*prefab, rootOb.Get());
  UIBase* screen = copy ? copy->GetComponent<UIBase>() : nullptr;
  if (!screen) {
    engine::Log::Error("UIManager: template \"{}\" holds no screen", path);
    if (copy) GetScene().Destroy(copy);
    return nullptr;
  }
  copy->SetSiblingIndex(sibling);
  Cache(uIScreen, screen);
  return screen;
}

void UIManager::Cache(UIName uIScreen, UIBase* screen) {
  for (auto& [id, cached] : cacheScreen)
    if (id == uIScreen) {
      cached.Reset(screen);
      return;
    }
  cacheScreen.emplace_back(uIScreen, engine::Ref<UIBase>(screen));
}

void UIManager::SetTopUI(bool hasTopUI) {
  if (TopUI* bar = topUI.Get()) bar->Obj().SetActive(hasTopUI);
}

void UIManager::ShowToast(const std::string& desc) {
  if (UIToast* toast = uiToast.Get()) toast->Initialized(desc);
}

void UIManager::ShowToast(const std::string& desc, glm::vec2 anchored) {
  if (UIToast* toast = uiToast.Get()) toast->Initialized(desc, anchored);
}
