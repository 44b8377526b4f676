#pragma once
// A scene with one canvas, and short ways to build controls and move fingers, for the interface tests.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace engine::testing {

class UiFixture : public ::testing::Test {
 protected:
  UiFixture() : ui(scene.System<UiSystem>()) {
    ui.SetScreenSize({1280.0f, 720.0f});
    Object* root = scene.CreateObject("Canvas");
    canvas = root->AddComponent<Canvas>();
  }

  Object* CanvasObject() const { return &canvas->Obj(); }

  /// A box anchored at the parent's centre, `pos` from it, with an image (or none).
  Object* Box(const std::string& name, Object* parent, glm::vec2 pos, glm::vec2 size, bool image = true) {
    Object* o = scene.CreateObject(name, parent ? parent : CanvasObject());
    auto* rect = o->AddComponent<RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(pos);
    if (image) o->AddComponent<Image>()->sprite = "ui/" + name;
    return o;
  }

  /// A full-screen box.
  Object* FullScreen(const std::string& name, Object* parent = nullptr, bool image = true) {
    Object* o = Box(name, parent, {0.0f, 0.0f}, {0.0f, 0.0f}, image);
    o->GetComponent<RectTransform>()->Stretch();
    return o;
  }

  Button* MakeButton(const std::string& name, Object* parent, glm::vec2 pos, glm::vec2 size = {200.0f, 80.0f}) {
    Object* o = Box(name, parent, pos, size);
    auto* button = o->AddComponent<Button>();
    button->onClick.AddListener(*button, [this, name] { clicks.push_back(name); });
    return button;
  }

  /// The window pixel (y down) at the centre of an object's rectangle.
  glm::vec2 CentreOf(const Object* o) {
    ui.Layout();
    return ui.CanvasToWindow(o->GetComponent<RectTransform>()->PixelBounds().Center());
  }

  void Pointer(int id, UiPointerPhase phase, glm::vec2 window) {
    ui.PushPointer({id, window, phase, UiPointerKind::Finger});
  }
  void Down(int id, glm::vec2 window) { Pointer(id, UiPointerPhase::Down, window); }
  void Move(int id, glm::vec2 window) { Pointer(id, UiPointerPhase::Move, window); }
  void Up(int id, glm::vec2 window) { Pointer(id, UiPointerPhase::Up, window); }
  void Tap(int id, glm::vec2 window) {
    Down(id, window);
    Up(id, window);
    scene.Tick();
  }

  Scene scene;
  UiSystem& ui;
  Canvas* canvas = nullptr;
  std::vector<std::string> clicks;
};

}  // namespace engine::testing
