// Commands that use the interface as a player's finger would: through real hit testing.

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"

namespace drive {
namespace {

constexpr std::int64_t kDriverFinger = 1;

// The control whose path is `name` or ends with "/name"; fails unless exactly one matches.
engine::UiSystem::ControlInfo FindControl(Driver& driver, const std::string& name) {
  auto& ui = driver.GetScene().System<engine::UiSystem>();
  ui.Layout();
  std::vector<engine::UiSystem::ControlInfo> found;
  for (auto& control : ui.Controls()) {
    if (control.path == name || control.path.ends_with("/" + name)) found.push_back(control);
  }
  if (found.empty()) {
    // Inactive controls are not listed; name them hidden rather than missing.
    for (engine::Selectable* control : driver.GetScene().FindComponents<engine::Selectable>(true)) {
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

// A finger at a control's tap point, in the window's drawable pixels (y up).
engine::InputEvent FingerAt(Driver& driver, engine::InputEventType type, const engine::UiSystem::ControlInfo& c) {
  const float height = static_cast<float>(driver.Options().height);
  return engine::InputEvent::Finger(type, kDriverFinger, glm::vec2(c.tapPoint.x, height - c.tapPoint.y));
}

void Press(Driver& driver, const std::vector<std::string>& args, Json& answer) {
  if (args.size() != 1) throw CommandError{"usage: press PATH"};
  const auto control = FindControl(driver, args[0]);
  driver.QueueInput(FingerAt(driver, engine::InputEventType::FingerDown, control));
  driver.RunTicks(1);
  answer["control"] = control.path;
}

void Release(Driver& driver, const std::vector<std::string>& args, Json& answer) {
  if (args.size() != 1) throw CommandError{"usage: release PATH"};
  auto& ui = driver.GetScene().System<engine::UiSystem>();
  ui.Layout();
  // A held control may since be covered by what its press opened; release it where it is.
  for (auto& control : ui.Controls()) {
    if (control.path == args[0] || control.path.ends_with("/" + args[0])) {
      driver.QueueInput(FingerAt(driver, engine::InputEventType::FingerUp, control));
      driver.RunTicks(1);
      answer["control"] = control.path;
      return;
    }
  }
  throw CommandError{fmt::format("no control \"{}\"", args[0])};
}

void Tap(Driver& driver, const std::vector<std::string>& args, Json& answer) {
  if (args.size() != 1) throw CommandError{"usage: tap PATH"};
  const auto control = FindControl(driver, args[0]);
  driver.QueueInput(FingerAt(driver, engine::InputEventType::FingerDown, control));
  driver.RunTicks(1);
  driver.QueueInput(FingerAt(driver, engine::InputEventType::FingerUp, control));
  driver.RunTicks(1);
  answer["control"] = control.path;
}

const bool registered = [] {
  Driver::AddCommand("tap", Tap);
  Driver::AddCommand("press", Press);
  Driver::AddCommand("release", Release);
  Driver::AddStateField("controls", [](Driver& driver, Json& state) {
    state["controls"] = Json::array();
    if (auto* ui = driver.GetScene().FindSystem<engine::UiSystem>()) {
      ui->Layout();
      state["controls"] = ui->ReachableControls();
    }
  });
  Driver::AddStateField("texts", [](Driver& driver, Json& state) {
    Json texts = Json::object();
    if (auto* ui = driver.GetScene().FindSystem<engine::UiSystem>()) {
      for (auto& [path, text] : ui->VisibleTexts()) texts[path] = text;
    }
    state["texts"] = texts;
  });
  return true;
}();

}  // namespace
}  // namespace drive
