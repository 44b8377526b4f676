// Commands that use the interface as a player's finger would: through real hit testing.

#include <fmt/format.h>

#include <map>
#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"
#include "host/desktop_mediation_network.h"

namespace drive {
namespace {

// The control whose path is `name` or ends with "/name"; fails unless exactly one matches.
engine::UiSystem::ControlInfo FindControl(Driver& driver, const std::string& name) {
  engine::Scene& scene = driver.Session().InputScene();
  auto& ui = scene.System<engine::UiSystem>();
  ui.Layout();
  std::vector<engine::UiSystem::ControlInfo> found;
  for (auto& control : ui.Controls()) {
    if (control.path == name || control.path.ends_with("/" + name)) found.push_back(control);
  }
  if (found.empty()) {
    // Inactive controls are not listed; name them hidden rather than missing.
    for (engine::Selectable* control : scene.FindComponents<engine::Selectable>(true)) {
      const std::string path = control->Obj().Path();
      if (path == name || path.ends_with("/" + name)) throw CommandError{fmt::format("{} is hidden", path)};
    }
    throw CommandError{fmt::format("no control \"{}\"", name)};
  }
  if (found.size() > 1)
    throw CommandError{fmt::format("\"{}\" names {} controls; give more of the path", name, found.size())};
  const auto& control = found.front();
  if (!control.visible) throw CommandError{fmt::format("{} is hidden", control.path)};
  if (!control.interactable) throw CommandError{fmt::format("{} is not interactable", control.path)};
  if (control.covered) throw CommandError{fmt::format("{} is covered", control.path)};
  return control;
}

// A finger event at a point that the interface reports (window pixels, y down).
engine::InputEvent FingerAt(Driver& driver, engine::InputEventType type, int64_t finger, glm::vec2 at) {
  const float height = static_cast<float>(driver.Options().height);
  return engine::InputEvent::Finger(type, finger, glm::vec2(at.x, height - at.y));
}

// The held finger on the control named `name` (any unique end of its path).
std::map<std::string, Driver::HeldFinger>::iterator HeldOn(Driver& driver, const std::string& name) {
  auto& held = driver.HeldFingers();
  for (auto it = held.begin(); it != held.end(); ++it) {
    if (it->first == name || it->first.ends_with("/" + name)) return it;
  }
  return held.end();
}

// Puts a new finger down on the control and keeps it there; a finger that held it already is
// lifted first, as a player presses again.
Driver::HeldFinger& PutDown(Driver& driver, const std::string& name, Json& answer) {
  const auto control = FindControl(driver, name);
  if (auto held = HeldOn(driver, name); held != driver.HeldFingers().end()) {
    const Driver::HeldFinger old = held->second;
    driver.HeldFingers().erase(held);
    driver.QueueInput(FingerAt(driver, engine::InputEventType::FingerUp, old.id, glm::vec2(old.x, old.y)));
  }
  Driver::HeldFinger& finger = driver.HeldFingers()[control.path];
  finger = {driver.NewFinger(), control.tapPoint.x, control.tapPoint.y};
  driver.QueueInput(FingerAt(driver, engine::InputEventType::FingerDown, finger.id, control.tapPoint));
  answer["control"] = control.path;
  return finger;
}

void Press(Driver& driver, const std::vector<std::string>& args, Json& answer) {
  if (args.size() != 1) throw CommandError{"usage: press PATH"};
  PutDown(driver, args[0], answer);
  driver.RunTicks(1);
}

// drag PATH DX DY: a finger on the control (or the one already holding it) moves to DX, DY window
// pixels (y up) from where it went down, and stays there until `release`: a joystick held over.
void Drag(Driver& driver, const std::vector<std::string>& args, Json& answer) {
  if (args.size() != 3) throw CommandError{"usage: drag PATH DX DY"};
  const glm::vec2 by(static_cast<float>(ParseNumber(args[1], "dx")), static_cast<float>(ParseNumber(args[2], "dy")));
  auto held = HeldOn(driver, args[0]);
  Driver::HeldFinger* finger = nullptr;
  if (held != driver.HeldFingers().end()) {
    finger = &held->second;
    answer["control"] = held->first;
  } else {
    finger = &PutDown(driver, args[0], answer);
  }
  engine::InputEvent move = FingerAt(driver, engine::InputEventType::FingerMove, finger->id, {finger->x, finger->y});
  move.position += by;  // finger positions run with y up, as DY does
  driver.QueueInput(move);
  driver.RunTicks(1);
}

void Release(Driver& driver, const std::vector<std::string>& args, Json& answer) {
  if (args.size() != 1) throw CommandError{"usage: release PATH"};
  // A held control may since be covered by what its press opened, or gone: the finger lifts where
  // it went down all the same.
  auto held = HeldOn(driver, args[0]);
  if (held == driver.HeldFingers().end()) throw CommandError{fmt::format("no finger holds \"{}\"", args[0])};
  const Driver::HeldFinger finger = held->second;
  answer["control"] = held->first;
  driver.HeldFingers().erase(held);
  driver.QueueInput(FingerAt(driver, engine::InputEventType::FingerUp, finger.id, glm::vec2(finger.x, finger.y)));
  driver.RunTicks(1);
}

void Tap(Driver& driver, const std::vector<std::string>& args, Json& answer) {
  if (args.size() != 1) throw CommandError{"usage: tap PATH"};
  const auto control = FindControl(driver, args[0]);
  const int64_t finger = driver.NewFinger();
  driver.QueueInput(FingerAt(driver, engine::InputEventType::FingerDown, finger, control.tapPoint));
  driver.RunTicks(1);
  driver.QueueInput(FingerAt(driver, engine::InputEventType::FingerUp, finger, control.tapPoint));
  driver.RunTicks(1);
  answer["control"] = control.path;
}

const bool registered = [] {
  Driver::AddCommand("tap", Tap);
  Driver::AddCommand("press", Press);
  Driver::AddCommand("release", Release);
  Driver::AddCommand("drag", Drag);
  Driver::AddStateField("controls", [](Driver& driver, Json& state) {
    state["controls"] = Json::array();
    if (auto* ui = driver.Session().InputScene().FindSystem<engine::UiSystem>()) {
      ui->Layout();
      state["controls"] = ui->ReachableControls();
    }
  });
  Driver::AddStateField("texts", [](Driver& driver, Json& state) {
    Json texts = Json::object();
    // The game's texts, then those of the ads over it.
    for (engine::Scene* scene : {&driver.GetScene(), &driver.Session().AdNetwork().Overlay()}) {
      if (auto* ui = scene->FindSystem<engine::UiSystem>()) {
        for (auto& [path, text] : ui->VisibleTexts()) texts[path] = text;
      }
    }
    state["texts"] = texts;
  });
  Driver::AddStateField("images", [](Driver& driver, Json& state) {
    // The pictures of the interface that show now, by path: a tap that only swaps a picture (a
    // chosen cell, a tick that moves, a face that greys) shows here.
    Json images = Json::object();
    for (engine::Image* image : driver.GetScene().FindComponents<engine::Image>()) {
      const engine::Object& object = image->Obj();
      if (!image->Enabled() || !object.ActiveInHierarchy() || image->sprite.path.empty()) continue;
      if (engine::CanvasGroup::AlphaOf(object) <= 0.0f) continue;
      images[object.Path()] = image->sprite.path;
    }
    state["images"] = images;
  });
  return true;
}();

}  // namespace
}  // namespace drive
